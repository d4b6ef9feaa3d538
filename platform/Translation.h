#pragma once
// The program's language: which catalogue its texts come from, and how the language
// writes numbers and in which direction. English needs no catalogue: every text is
// written in English where it is used, and English is what a missing catalogue, a missing
// entry or an empty translation gives.
//
// Texts are marked where they are used, Tr("context", "English"), and po/update-pot.sh
// collects them into po/molvap.pot with xgettext. A comment that starts with
// "TRANSLATORS:" right above a Tr goes to the translators with it.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// Makes the compiled catalogue `mo` the program's language, `code` its locale ("de",
// "pt_BR"). The bytes must outlive the program (the desktop's are compiled in; the page
// keeps what it fetched). False, and English stays, when the bytes are not a catalogue.
bool UseCatalogue(std::string_view code, std::span<const std::uint8_t> mo);
void UseEnglish();

// The active language's code; "en" for English.
std::string_view LanguageCode();
// The active language's name in itself: "Deutsch", "Français".
std::string_view LanguageName();

// `english` in the active language.
std::string_view Tr(std::string_view context, std::string_view english);

// The form of a text with a number that suits `n` in the active language: in English
// `singular` for 1 and `plural` otherwise; in another, the form its catalogue's plural rule
// picks, of as many as the language has (Polish three, Arabic six, Chinese one). Mark such a
// text TrPlural("context", "1 row", "%1 rows", n) and put the number in with Format: a
// form may leave %1 out where it serves one number alone.
std::string_view TrPlural(std::string_view context, std::string_view singular,
                          std::string_view plural, std::uint64_t n);

// A text marked for translation where it is written, in a table, and translated where it
// is used: Tr(text).
struct MarkedText {
  std::string_view context;
  std::string_view english;
};
constexpr MarkedText Marked(std::string_view context, std::string_view english) {
  return {context, english};
}
inline std::string_view Tr(const MarkedText& text) {
  return Tr(text.context, text.english);
}

// `pattern` with %1 ... %9 replaced by the arguments, so that a translation may put them
// in its own order. A "%" not followed by the number of an argument stays as it is.
std::string Format(std::string_view pattern, std::initializer_list<std::string_view> arguments);

// The decimal separator of the active language: "." in English, "," in German.
std::string_view DecimalSeparator();
// `number` as written with "." with the active language's decimal separator instead.
std::string LocalNumber(std::string_view number);

// True for a language written right to left: menus, dialogs and boxes run that way; the
// scene does not.
bool RightToLeft();

}  // namespace platform
