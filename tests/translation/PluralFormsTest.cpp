// The plural rules: every language's, from its compiled catalogue, against the forms its
// grammar needs; the parser against rules that must read and rules that must be refused,
// from the table the page's reader is checked against too (plural-rules.txt); and a
// catalogue's plural texts found through the rule.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Catalogue.h"
#include "platform/PluralForms.h"
#include "platform/Translation.h"
#include "resources/Catalogues.h"
#include "tests/translation/MoFile.h"

namespace {

using platform::Catalogue;
using platform::PluralRule;

constexpr std::array<std::uint64_t, 12> kNumbers = {0, 1, 2, 3, 5, 11, 12, 22, 100, 101, 102, 111};

struct LanguageRow {
  int count = 0;
  std::vector<int> forms;
};
struct FormRow {
  std::uint64_t n = 0;
  int form = 0;
  std::string rule;
};
struct Table {
  std::map<std::string, LanguageRow> languages;
  std::vector<FormRow> forms;
  std::vector<std::string> refused;
};

Table ReadTable() {
  std::ifstream file(MOLVAP_PLURAL_RULES);
  EXPECT_TRUE(file) << MOLVAP_PLURAL_RULES;
  Table table;
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t bar = line.find(" |");
    std::string rule;
    if (bar != std::string::npos) rule = line.substr(std::min(line.size(), bar + 3));
    std::istringstream words(line.substr(0, bar));
    std::string kind;
    words >> kind;
    if (kind == "language") {
      std::string code;
      LanguageRow row;
      words >> code >> row.count;
      for (int form; words >> form;) row.forms.push_back(form);
      table.languages[code] = row;
    } else if (kind == "form") {
      FormRow row;
      words >> row.n >> row.form;
      row.rule = rule;
      table.forms.push_back(row);
    } else if (kind == "refuse") {
      table.refused.push_back(rule);
    } else {
      ADD_FAILURE() << "a line of no known kind: " << line;
    }
  }
  return table;
}

// The value of the Plural-Forms line in a catalogue's header.
std::string PluralFormsLine(const Catalogue& catalogue) {
  const std::string header(catalogue.Find("", "").value_or(""));
  constexpr std::string_view kField = "Plural-Forms:";
  const std::size_t at = header.find(kField);
  if (at == std::string::npos) return {};
  const std::size_t end = header.find('\n', at);
  return header.substr(at + kField.size(), end - at - kField.size());
}

TEST(PluralForms, EveryLanguagesRuleReadsAndPicksTheFormsItsGrammarNeeds) {
  const Table table = ReadTable();
  std::set<std::string> checked;
  for (const resources::CompiledCatalogue& compiled : resources::CompiledCatalogues()) {
    if (resources::IsPseudoLocale(compiled.code)) continue;
    const std::string code(compiled.code);
    SCOPED_TRACE(code);
    const auto row = table.languages.find(code);
    ASSERT_NE(row, table.languages.end()) << "plural-rules.txt has no row for " << code;
    ASSERT_EQ(row->second.forms.size(), kNumbers.size());
    const std::optional<Catalogue> catalogue = Catalogue::Read(compiled.mo);
    ASSERT_TRUE(catalogue);
    // Read by the parser itself, so that a refused rule cannot pass as English's.
    const std::string line = PluralFormsLine(*catalogue);
    EXPECT_TRUE(PluralRule::Parse(line)) << "refused: " << line;
    const PluralRule& rule = catalogue->Plural();
    EXPECT_EQ(rule.Count(), row->second.count) << line;
    for (std::size_t i = 0; i < kNumbers.size(); ++i) {
      EXPECT_EQ(rule.FormFor(kNumbers[i]), row->second.forms[i]) << "n = " << kNumbers[i];
    }
    checked.insert(code);
  }
  EXPECT_EQ(checked.size(), table.languages.size()) << "a row for a language the program lacks";
}

TEST(PluralForms, RulesReadWithCsPrecedenceAndUnsignedArithmetic) {
  const Table table = ReadTable();
  ASSERT_FALSE(table.forms.empty());
  for (const FormRow& row : table.forms) {
    const std::optional<PluralRule> rule = PluralRule::Parse(row.rule);
    ASSERT_TRUE(rule) << row.rule;
    EXPECT_EQ(rule->FormFor(row.n), row.form) << row.rule << " for n = " << row.n;
  }
}

TEST(PluralForms, WhatIsNotARuleIsRefusedAndTheHeaderFallsBackToEnglish) {
  const Table table = ReadTable();
  ASSERT_FALSE(table.refused.empty());
  for (const std::string& text : table.refused) {
    EXPECT_FALSE(PluralRule::Parse(text)) << text;
    // A header with the refused rule chooses as English does, with two forms.
    const PluralRule rule = PluralRule::FromHeader("Language: xx\nPlural-Forms: " + text + "\n");
    EXPECT_EQ(rule.Count(), 2) << text;
    EXPECT_EQ(rule.FormFor(1), 0) << text;
    EXPECT_EQ(rule.FormFor(0), 1) << text;
    EXPECT_EQ(rule.FormFor(2), 1) << text;
  }
}

// A tree deeper than the bound is refused however it is made deep, so that neither the
// parser nor the evaluation recurses without end; a long rule is refused before it is read.
TEST(PluralForms, DepthAndLengthAreBounded) {
  const auto nested = [](int depth, std::string_view open, std::string_view close) {
    std::string text = "nplurals=2; plural=";
    for (int i = 0; i < depth; ++i) text += open;
    text += "n";
    for (int i = 0; i < depth; ++i) text += close;
    return text + ";";
  };
  const int bound = PluralRule::kMaxDepth;
  EXPECT_TRUE(PluralRule::Parse(nested(bound - 1, "(", ")")));
  EXPECT_FALSE(PluralRule::Parse(nested(bound + 1, "(", ")")));
  EXPECT_FALSE(PluralRule::Parse(nested(100000, "(", ")")));
  EXPECT_TRUE(PluralRule::Parse(nested(bound - 2, "!", "")));
  EXPECT_FALSE(PluralRule::Parse(nested(bound + 1, "!", "")));
  EXPECT_TRUE(PluralRule::Parse(nested(bound - 2, "n==0 ? 0 : ", "")));
  EXPECT_FALSE(PluralRule::Parse(nested(bound + 1, "n==0 ? 0 : ", "")));
  // n+n+...+n nests one level for each "+".
  const auto chain = [](int terms) {
    std::string text = "nplurals=2; plural=n";
    for (int i = 1; i < terms; ++i) text += "+n";
    return text + ";";
  };
  EXPECT_TRUE(PluralRule::Parse(chain(bound)));
  EXPECT_FALSE(PluralRule::Parse(chain(bound + 1)));

  std::string padded = "nplurals=2; plural=n != 1;";
  EXPECT_TRUE(PluralRule::Parse(padded));
  padded.resize(PluralRule::kMaxLength + 1, ' ');
  EXPECT_FALSE(PluralRule::Parse(padded));
}

// Polish's three forms through a catalogue made here: the header's rule chooses the form,
// a form left empty or missing gives the English, and the singular alone finds the first.
TEST(PluralForms, ACatalogueChoosesAmongAnEntrysFormsByItsHeadersRule) {
  const std::string header =
      "Language: pl\nPlural-Forms: nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && "
      "(n%100<10 || n%100>=20) ? 1 : 2);\n";
  const std::vector<std::uint8_t> bytes = tests::MoFile({
      {"", header},
      {std::string("table\x04"
                   "1 row\0%1 rows",
                   19),
       std::string("1 wiersz\0%1 wiersze\0%1 wierszy", 30)},
      {std::string("table\x04"
                   "1 box\0%1 boxes",
                   20),
       std::string("1 pudełko\0", 11)},
      {"table\x04Row", "Wiersz"},
  });
  const std::optional<Catalogue> catalogue = Catalogue::Read(bytes);
  ASSERT_TRUE(catalogue);
  EXPECT_EQ(catalogue->Plural().Count(), 3);
  EXPECT_EQ(catalogue->FindPlural("table", "1 row", 1), "1 wiersz");
  EXPECT_EQ(catalogue->FindPlural("table", "1 row", 22), "%1 wiersze");
  EXPECT_EQ(catalogue->FindPlural("table", "1 row", 5), "%1 wierszy");
  EXPECT_EQ(catalogue->FindPlural("table", "1 row", 112), "%1 wierszy");
  EXPECT_EQ(catalogue->Find("table", "1 row"), "1 wiersz");
  // Not by its plural, in another context, or as a prefix.
  EXPECT_EQ(catalogue->FindPlural("table", "%1 rows", 5), std::nullopt);
  EXPECT_EQ(catalogue->FindPlural("tables", "1 row", 5), std::nullopt);
  EXPECT_EQ(catalogue->FindPlural("table", "1 ro", 5), std::nullopt);
  // The box's second form is empty and its third missing: English then.
  EXPECT_EQ(catalogue->FindPlural("table", "1 box", 1), "1 pudełko");
  EXPECT_EQ(catalogue->FindPlural("table", "1 box", 2), std::nullopt);
  EXPECT_EQ(catalogue->FindPlural("table", "1 box", 5), std::nullopt);
  // An entry without plural forms still reads, and its key still sorts among the others.
  EXPECT_EQ(catalogue->Find("table", "Row"), "Wiersz");

  ASSERT_TRUE(platform::UseCatalogue("pl", bytes));
  EXPECT_EQ(platform::TrPlural("table", "1 row", "%1 rows", 3), "%1 wiersze");
  EXPECT_EQ(platform::TrPlural("table", "1 box", "%1 boxes", 3), "%1 boxes");
  EXPECT_EQ(platform::TrPlural("table", "1 cell", "%1 cells", 1), "1 cell");
  platform::UseEnglish();
  EXPECT_EQ(platform::TrPlural("table", "1 row", "%1 rows", 1), "1 row");
  EXPECT_EQ(platform::TrPlural("table", "1 row", "%1 rows", 0), "%1 rows");
  EXPECT_EQ(platform::TrPlural("table", "1 row", "%1 rows", 21), "%1 rows");
}

// A catalogue without a Plural-Forms line, or with one refused, chooses as English does.
TEST(PluralForms, ACatalogueWithoutARuleItReadsChoosesAsEnglishDoes) {
  for (const std::string header :
       {"Language: xx\n", "Language: xx\nPlural-Forms: nplurals=3; plural=n%3 |;\n"}) {
    const std::vector<std::uint8_t> bytes = tests::MoFile({
        {"", header},
        {std::string("t\x04"
                     "1 row\0%1 rows",
                     15),
         std::string("A\0B\0C", 5)},
    });
    const std::optional<Catalogue> catalogue = Catalogue::Read(bytes);
    ASSERT_TRUE(catalogue);
    EXPECT_EQ(catalogue->Plural().Count(), 2) << header;
    EXPECT_EQ(catalogue->FindPlural("t", "1 row", 1), "A") << header;
    EXPECT_EQ(catalogue->FindPlural("t", "1 row", 2), "B") << header;
    EXPECT_EQ(catalogue->FindPlural("t", "1 row", 0), "B") << header;
  }
}

}  // namespace
