// Every catalogue the program carries, entry by entry, against what the code marks. The
// pseudo-locale en_XA is written from the template with every text the code marks, so its
// keys are the whole list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/Catalogue.h"
#include "platform/DialogTemplate.h"
#include "platform/PluralForms.h"
#include "platform/Resources.h"
#include "platform/Translation.h"
#include "resources/Catalogues.h"
#include "resources/ResourceNames.h"
#include "resources/Resources.h"

namespace {

using platform::Catalogue;
using resources::CompiledCatalogue;

Catalogue Read(const CompiledCatalogue& compiled) {
  std::optional<Catalogue> catalogue = Catalogue::Read(compiled.mo);
  EXPECT_TRUE(catalogue) << compiled.code << " is not a catalogue";
  return catalogue.value_or(*Catalogue::Read({}));
}

// Every key the code marks, with a context (the header and the desktop entry's texts have
// none), from the pseudo-locale written from the template.
std::vector<std::string> MarkedKeys() {
  const CompiledCatalogue* pseudo = resources::FindCompiledCatalogue("en_XA");
  EXPECT_NE(pseudo, nullptr);
  std::vector<std::string> keys;
  if (!pseudo) return keys;
  const Catalogue catalogue = Read(*pseudo);
  for (std::size_t i = 0; i < catalogue.Size(); ++i) {
    if (catalogue.Key(i).find('\x04') != std::string_view::npos) {
      keys.emplace_back(catalogue.Key(i));
    }
  }
  return keys;
}

std::multiset<std::string> Placeholders(std::string_view text) {
  std::multiset<std::string> found;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9') {
      found.insert(std::string(text.substr(i, 2)));
    }
  }
  return found;
}

int Mnemonics(std::string_view text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '&'));
}

std::vector<const CompiledCatalogue*> RealCatalogues() {
  std::vector<const CompiledCatalogue*> real;
  for (const CompiledCatalogue& catalogue : resources::CompiledCatalogues()) {
    if (!resources::IsPseudoLocale(catalogue.code)) real.push_back(&catalogue);
  }
  return real;
}

TEST(Catalogues, TheProgramCarriesTheTenLanguagesAndTheTwoPseudoLocales) {
  std::set<std::string_view> codes;
  for (const CompiledCatalogue& catalogue : resources::CompiledCatalogues()) {
    codes.insert(catalogue.code);
  }
  for (std::string_view code :
       {"de", "fr", "es", "pt_BR", "it", "nl", "pl", "tr", "zh_CN", "ar", "en_XA", "ar_XB"}) {
    EXPECT_TRUE(codes.contains(code)) << code;
  }
}

// A text with plural forms, in each of the language's forms: every form is translated, and
// keeps the English plural's placeholders, except that a form the language uses for one
// number alone (Polish's and German's for 1, Arabic's for 0, 1 and 2) may write that number
// out. The forms are reached through numbers that pick them, as the program reaches them.
void CheckPluralForms(const Catalogue& catalogue, std::string_view context,
                      std::string_view singular, std::string_view plural,
                      std::vector<std::string>& missing) {
  const platform::PluralRule& rule = catalogue.Plural();
  std::vector<std::vector<std::uint64_t>> numbers(static_cast<std::size_t>(rule.Count()));
  for (std::uint64_t n = 0; n < 1100; ++n) {
    numbers[static_cast<std::size_t>(rule.FormFor(n))].push_back(n);
  }
  for (std::size_t form = 0; form < numbers.size(); ++form) {
    SCOPED_TRACE(std::string(context) + " | " + std::string(plural) + ", form " +
                 std::to_string(form));
    ASSERT_FALSE(numbers[form].empty()) << "a form no number up to 1099 picks";
    const std::optional<std::string_view> translation =
        catalogue.FindPlural(context, singular, numbers[form].front());
    if (!translation) {
      missing.push_back(std::string(context) + " | " + std::string(plural) + " (form " +
                        std::to_string(form) + ")");
      continue;
    }
    const std::multiset<std::string> wanted = Placeholders(plural);
    const std::multiset<std::string> found = Placeholders(*translation);
    if (numbers[form].size() == 1) {
      EXPECT_TRUE(std::includes(wanted.begin(), wanted.end(), found.begin(), found.end()))
          << *translation;
    } else {
      EXPECT_EQ(found, wanted) << *translation;
    }
    EXPECT_EQ(Mnemonics(*translation), 0) << *translation;
    EXPECT_EQ(plural.ends_with(' '), translation->ends_with(' ')) << '"' << *translation << '"';
  }
}

TEST(Catalogues, EveryEntryIsTranslatedAndKeepsItsPlaceholdersAndMnemonic) {
  const std::vector<std::string> keys = MarkedKeys();
  ASSERT_GT(keys.size(), 50u);
  int plurals = 0;
  for (const CompiledCatalogue* compiled : RealCatalogues()) {
    const Catalogue catalogue = Read(*compiled);
    std::vector<std::string> missing;
    for (const std::string& key : keys) {
      const std::size_t split = key.find('\x04');
      const std::string_view context = std::string_view(key).substr(0, split);
      std::string_view english = std::string_view(key).substr(split + 1);
      // A text with plural forms is keyed "singular\0plural".
      if (const std::size_t end = english.find('\0'); end != std::string_view::npos) {
        SCOPED_TRACE(compiled->code);
        CheckPluralForms(catalogue, context, english.substr(0, end), english.substr(end + 1),
                         missing);
        ++plurals;
        continue;
      }
      const std::optional<std::string_view> translation = catalogue.Find(context, english);
      if (!translation) {
        missing.push_back(std::string(context) + " | " + std::string(english));
        continue;
      }
      SCOPED_TRACE(std::string(compiled->code) + ": " + std::string(context) + " | " +
                   std::string(english));
      EXPECT_EQ(Placeholders(*translation), Placeholders(english)) << *translation;
      EXPECT_EQ(Mnemonics(*translation), Mnemonics(english)) << *translation;
      if (Mnemonics(english) == 1) {
        const std::size_t at = translation->find('&');
        EXPECT_TRUE(at + 1 < translation->size() && (*translation)[at + 1] != ' ')
            << "the mnemonic marks no letter: " << *translation;
      }
      // Spaces that pad a text, or join it to the next, stay.
      EXPECT_EQ(english.ends_with(' '), translation->ends_with(' ')) << '"' << *translation << '"';
    }
    std::string list;
    for (const std::string& entry : missing) list += "\n  " + entry;
    EXPECT_TRUE(missing.empty()) << compiled->code << " lacks " << missing.size()
                                 << " translations:" << list;
  }
  EXPECT_GT(plurals, 0) << "no text with plural forms was checked";
}

// A state link's messages say what to type into a link, which is read with a point in every
// language: each number the English writes with a point stands in the translation as it is,
// with the link's names and the litre's L, even where the language writes a decimal comma.
TEST(Catalogues, StateLinkMessagesWriteNumbersAsALinkNeedsThem) {
  const std::regex decimal(R"(\d+\.\d+)");
  const std::regex name(R"((^|[^A-Za-z])([VnT])=)");
  int checked = 0;
  for (const std::string& key : MarkedKeys()) {
    const std::size_t split = key.find('\x04');
    if (key.substr(0, split) != "state link") continue;
    const std::string english = key.substr(split + 1);
    std::vector<std::string> kept;
    for (auto it = std::sregex_iterator(english.begin(), english.end(), decimal);
         it != std::sregex_iterator(); ++it) {
      kept.push_back(it->str());
    }
    for (auto it = std::sregex_iterator(english.begin(), english.end(), name);
         it != std::sregex_iterator(); ++it) {
      kept.push_back(it->str(2) + "=");
    }
    if (english.find(" L.") != std::string::npos) kept.push_back(" L");
    if (kept.empty()) continue;
    for (const CompiledCatalogue* compiled : RealCatalogues()) {
      const Catalogue catalogue = Read(*compiled);
      const std::optional<std::string_view> translation = catalogue.Find("state link", english);
      if (!translation) continue;  // the missing entry is reported above
      for (const std::string& text : kept) {
        EXPECT_NE(translation->find(text), std::string_view::npos)
            << compiled->code << " drops \"" << text << "\": " << *translation;
      }
      ++checked;
    }
  }
  EXPECT_GT(checked, 50);
}

// The tour's messages are the original program's, typed with two spaces after some full
// stops; a translation keeps as many, between the same sentences. Chinese ends its sentences
// with a full-width stop and puts no space between them.
TEST(Catalogues, TourTextsKeepTheEnglishDoubleSpacesBetweenSentences) {
  const auto doubles = [](std::string_view text) {
    int found = 0;
    for (std::size_t at = text.find("  "); at != std::string_view::npos;
         at = text.find("  ", at + 2)) {
      ++found;
    }
    return found;
  };
  int checked = 0;
  for (const std::string& key : MarkedKeys()) {
    const std::size_t split = key.find('\x04');
    if (key.substr(0, split) != "tour") continue;
    const std::string english = key.substr(split + 1);
    if (doubles(english) == 0) continue;
    for (const CompiledCatalogue* compiled : RealCatalogues()) {
      if (std::string_view(compiled->code) == "zh_CN") continue;
      const std::optional<std::string_view> translation = Read(*compiled).Find("tour", english);
      if (!translation) continue;  // the missing entry is reported above
      EXPECT_EQ(doubles(*translation), doubles(english))
          << compiled->code << ": \"" << *translation << '"';
      ++checked;
    }
  }
  EXPECT_GE(checked, 7 * 9);
}

TEST(Catalogues, SeparatorAndDirectionAreTheLanguagesOwn) {
  const std::map<std::string_view, std::pair<std::string_view, bool>> expected = {
      {"de", {",", false}},    {"fr", {",", false}},    {"es", {",", false}},
      {"pt_BR", {",", false}}, {"it", {",", false}},    {"nl", {",", false}},
      {"pl", {",", false}},    {"tr", {",", false}},    {"zh_CN", {".", false}},
      {"ar", {".", true}},     {"en_XA", {",", false}}, {"ar_XB", {".", true}},
  };
  for (const auto& [code, want] : expected) {
    const CompiledCatalogue* compiled = resources::FindCompiledCatalogue(code);
    ASSERT_NE(compiled, nullptr) << code;
    ASSERT_TRUE(platform::UseCatalogue(compiled->code, compiled->mo));
    EXPECT_EQ(platform::DecimalSeparator(), want.first) << code;
    EXPECT_EQ(platform::RightToLeft(), want.second) << code;
    EXPECT_NE(platform::LanguageName(), "English") << code;
  }
  platform::UseEnglish();
  EXPECT_EQ(platform::DecimalSeparator(), ".");
  EXPECT_FALSE(platform::RightToLeft());
}

// The letters after "&" among `texts`, lower-cased as Alt+letter matches them.
std::vector<std::string> MnemonicLetters(const std::vector<std::string>& texts) {
  std::vector<std::string> letters;
  for (const std::string& text : texts) {
    const std::size_t at = text.find('&');
    if (at == std::string::npos || at + 1 >= text.size()) continue;
    // One UTF-8 character.
    std::size_t length = 1;
    const unsigned char lead = static_cast<unsigned char>(text[at + 1]);
    if (lead >= 0xF0) {
      length = 4;
    } else if (lead >= 0xE0) {
      length = 3;
    } else if (lead >= 0xC0) {
      length = 2;
    }
    std::string letter = text.substr(at + 1, length);
    if (length == 1) letter[0] = static_cast<char>(std::tolower(lead));
    letters.push_back(letter);
  }
  return letters;
}

// Pairs of items in one menu or dialog that share a mnemonic.
std::set<std::pair<std::size_t, std::size_t>> Clashes(const std::vector<std::string>& texts) {
  const std::vector<std::string> letters = MnemonicLetters(texts);
  std::set<std::pair<std::size_t, std::size_t>> clashes;
  if (letters.size() != texts.size()) return clashes;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    for (std::size_t j = i + 1; j < letters.size(); ++j) {
      if (letters[i] == letters[j]) clashes.insert({i, j});
    }
  }
  return clashes;
}

// Every menu level and the variables dialog's check boxes, as registered in the active
// language.
std::map<std::string, std::vector<std::string>> Groups() {
  RegisterResources();
  std::map<std::string, std::vector<std::string>> groups;
  for (const auto& [name, label] : {std::pair{resources::kLabMenu.Text(), "lab"},
                                    {resources::kRateMenu.Text(), "rate"},
                                    {resources::kTableMenu.Text(), "table"},
                                    {resources::kGraphMenu.Text(), "graph"}}) {
    const platform::MenuTemplate* menu = platform::LoadMenu(name);
    if (!menu) continue;
    // Named by position, which is the same in every language.
    for (std::size_t i = 0; i < menu->size(); ++i) {
      const platform::MenuItem& item = (*menu)[i];
      groups[std::string(label) + " menu bar"].push_back(item.text);
      for (const platform::MenuItem& inner : item.popup) {
        // A separator has no text, and takes no letter.
        if (inner.text.empty() && inner.id == 0) continue;
        groups[std::string(label) + " menu " + std::to_string(i)].push_back(inner.text);
      }
    }
  }
  const platform::DialogTemplate* dialog =
      platform::LoadDialog(resources::kParametersDialog.Text());
  if (dialog) {
    for (const platform::DialogControl& control : dialog->controls) {
      if (control.className == "BorCheck") groups["variables dialog"].push_back(control.text);
    }
  }
  return groups;
}

TEST(Catalogues, NoTwoMnemonicsAlikeInOneMenuOrDialogBeyondWhatEnglishShares) {
  platform::UseEnglish();
  const std::map<std::string, std::vector<std::string>> english = Groups();
  ASSERT_FALSE(english.empty());
  std::vector<std::set<std::pair<std::size_t, std::size_t>>> allowed;
  for (const auto& [name, texts] : english) allowed.push_back(Clashes(texts));

  for (const CompiledCatalogue& compiled : resources::CompiledCatalogues()) {
    ASSERT_TRUE(platform::UseCatalogue(compiled.code, compiled.mo));
    const std::map<std::string, std::vector<std::string>> translated = Groups();
    ASSERT_EQ(translated.size(), english.size()) << compiled.code;
    std::size_t group = 0;
    for (const auto& [name, texts] : translated) {
      EXPECT_EQ(MnemonicLetters(texts).size(), texts.size())
          << compiled.code << ", " << name << ": an item without a mnemonic";
      for (const auto& clash : Clashes(texts)) {
        EXPECT_TRUE(allowed[group].contains(clash))
            << compiled.code << ", " << name << ": \"" << texts[clash.first] << "\" and \""
            << texts[clash.second] << "\" share a mnemonic";
      }
      ++group;
    }
  }
  platform::UseEnglish();
  RegisterResources();
}

}  // namespace

namespace {

TEST(Catalogues, EveryLanguageOpensItsOwnHelpBooks) {
  RegisterResources();
  for (const CompiledCatalogue* compiled : RealCatalogues()) {
    ASSERT_TRUE(platform::UseCatalogue(compiled->code, compiled->mo));
    std::string tag(compiled->code);
    std::replace(tag.begin(), tag.end(), '_', '-');
    for (const char* book : {"molvap.HLP", "WINHELP.HLP"}) {
      const std::string* html = platform::LoadHelpBook(book);
      ASSERT_NE(html, nullptr) << compiled->code << " " << book;
      EXPECT_NE(html->find("lang=\"" + tag + "\""), std::string::npos)
          << compiled->code << " opens another language's " << book;
    }
  }
  platform::UseEnglish();
  const std::string* english = platform::LoadHelpBook("molvap.HLP");
  ASSERT_NE(english, nullptr);
  EXPECT_EQ(english->find("lang=\"de\""), std::string::npos);
}

}  // namespace
