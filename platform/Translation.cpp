#include "platform/Translation.h"

#include <optional>

#include "platform/Catalogue.h"

namespace platform {
namespace {

struct Language {
  std::string code = "en";
  std::optional<Catalogue> catalogue;
};

Language& Active() {
  static Language language;
  return language;
}

}  // namespace

bool UseCatalogue(std::string_view code, std::span<const std::uint8_t> mo) {
  std::optional<Catalogue> catalogue = Catalogue::Read(mo);
  if (!catalogue) return false;
  Active().code = std::string(code);
  Active().catalogue = catalogue;
  return true;
}

void UseEnglish() {
  Active() = Language{};
}

std::string_view LanguageCode() {
  return Active().code;
}

std::string_view LanguageName() {
  // TRANSLATORS: the name of this language in itself, as a list of languages shows it:
  // "Deutsch", "Français", "Português (Brasil)".
  return Tr("language", "English");
}

std::string_view Tr(std::string_view context, std::string_view english) {
  const std::optional<Catalogue>& catalogue = Active().catalogue;
  if (!catalogue) return english;
  return catalogue->Find(context, english).value_or(english);
}

std::string_view TrPlural(std::string_view context, std::string_view singular,
                          std::string_view plural, std::uint64_t n) {
  const std::optional<Catalogue>& catalogue = Active().catalogue;
  if (catalogue) {
    if (const std::optional<std::string_view> form = catalogue->FindPlural(context, singular, n)) {
      return *form;
    }
  }
  return n == 1 ? singular : plural;
}

std::string Format(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
  std::string text;
  text.reserve(pattern.size() + 16);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size()) {
      const int index = pattern[i + 1] - '1';
      if (index >= 0 && index < static_cast<int>(arguments.size())) {
        text += arguments.begin()[index];
        ++i;
        continue;
      }
    }
    text += pattern[i];
  }
  return text;
}

std::string_view DecimalSeparator() {
  // TRANSLATORS: the decimal separator, as numbers are written in this language: "," in
  // German or French. Keep it one character.
  return Tr("number", ".");
}

std::string LocalNumber(std::string_view number) {
  const std::string_view separator = DecimalSeparator();
  std::string text;
  text.reserve(number.size() + separator.size());
  for (char c : number) {
    if (c == '.') {
      text += separator;
    } else {
      text += c;
    }
  }
  return text;
}

bool RightToLeft() {
  // TRANSLATORS: write "rtl" for a language written from right to left, such as Arabic;
  // leave "ltr" otherwise. Menus, dialogs and boxes then run right to left.
  return Tr("layout", "ltr") == "rtl";
}

}  // namespace platform
