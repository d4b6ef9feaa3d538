// The glossary (po/GLOSSARY.md) against what the program writes: every language has a row
// for every term, each with the source it was checked against; a word the glossary marks
// as the program's own (in `code`) stands in the catalogue's menus and labels or in the
// language's help book; and no language gives Record State the verb of Save, which a
// student would read as one command.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Catalogue.h"
#include "resources/Catalogues.h"

namespace {

using platform::Catalogue;

const std::vector<std::string> kTerms = {"volume",
                                         "amount of substance",
                                         "temperature",
                                         "pressure",
                                         "piston",
                                         "vessel",
                                         "molecule",
                                         "kinetic energy",
                                         "constant",
                                         "variable",
                                         "law at constant T (step 2)",
                                         "law at constant P (step 3)",
                                         "law at constant V (step 4)",
                                         "law at constant P and T (step 5)",
                                         "isothermal",
                                         "isobaric",
                                         "isochoric",
                                         "Record",
                                         "Save",
                                         "Copy",
                                         "Clear",
                                         "Table",
                                         "Graph",
                                         "Link"};

struct Key {
  const char* context;
  const char* english;
};
// The catalogue entries a term's words must stand in, every one of them: Save is the verb of
// the table's Save and of Save Picture alike.
const std::map<std::string, std::vector<Key>> kInCatalogue = {
    {"volume", {{"scene label", "Volume(liters):"}}},
    {"amount of substance", {{"scene label", "Moles:"}}},
    {"temperature", {{"scene label", "Temperature:"}}},
    {"pressure", {{"scene label", "Pressure:"}}},
    {"kinetic energy", {{"energy panel", "Molecular Kinetic Energy"}}},
    {"constant", {{"scene marker", "Constant   "}}},
    {"variable", {{"scene marker", "Variable   "}}},
    {"Record", {{"Data menu", "&Record State"}}},
    {"Save", {{"table window menu", "&Save…"}, {"Data menu", "Save &Picture…"}}},
    {"Copy", {{"table window menu", "&Copy"}, {"Data menu", "Copy &Link"}}},
    {"Clear", {{"table window menu", "C&lear"}}},
    {"Table", {{"Data menu", "&Table…"}}},
    {"Link", {{"Data menu", "Copy &Link"}}},
};
// Terms the program does not write in a catalogue, which the help book uses.
const std::set<std::string> kInHelp = {"piston",
                                       "vessel",
                                       "molecule",
                                       "law at constant T (step 2)",
                                       "law at constant P (step 3)",
                                       "law at constant V (step 4)",
                                       "law at constant P and T (step 5)",
                                       "isothermal",
                                       "isobaric",
                                       "isochoric",
                                       "Graph"};

struct Row {
  std::string words;
  std::string source;
};
struct Section {
  std::map<std::string, Row> rows;
  std::set<std::string> sources;  // the letters listed under the table
};

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file) << path;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::string cell;
  for (std::size_t i = 1; i < line.size(); ++i) {
    if (line[i] == '|') {
      const std::size_t first = cell.find_first_not_of(' ');
      const std::size_t last = cell.find_last_not_of(' ');
      cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
      cell.clear();
    } else {
      cell += line[i];
    }
  }
  return cells;
}

// The glossary's sections by language code: "## Deutsch (`de`)" and the table under it.
std::map<std::string, Section> ReadGlossary() {
  std::map<std::string, Section> sections;
  std::istringstream text(ReadFile(MOLVAP_SOURCE_DIR "/po/GLOSSARY.md"));
  const std::regex heading(R"(^## .*\(`([A-Za-z_]+)`\)\s*$)");
  const std::regex source(R"(^- \[([A-Z])\] \S)");
  Section* section = nullptr;
  std::string line;
  while (std::getline(text, line)) {
    std::smatch match;
    if (std::regex_match(line, match, heading)) {
      section = &sections[match[1]];
    } else if (section && std::regex_search(line, match, source)) {
      section->sources.insert(match[1]);
    } else if (section && line.starts_with("| ") && !line.starts_with("| Term |")) {
      const std::vector<std::string> cells = Cells(line);
      EXPECT_EQ(cells.size(), 3u) << line;
      if (cells.size() == 3) section->rows[cells[0]] = {cells[1], cells[2]};
    }
  }
  return sections;
}

std::vector<std::string> CodeSpans(const std::string& text) {
  std::vector<std::string> spans;
  const std::regex span("`([^`]+)`");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), span); it != std::sregex_iterator();
       ++it) {
    spans.push_back((*it)[1]);
  }
  return spans;
}

// A menu text as it reads: without its mnemonic ("&", or Chinese's "(&S)") and "…".
std::string AsRead(std::string_view text) {
  std::string read;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.substr(i, 2) == "(&" && i + 3 < text.size() && text[i + 3] == ')') {
      i += 3;
    } else if (text[i] == '&') {
      continue;
    } else if (text.substr(i, 3) == "…") {
      i += 2;
    } else {
      read += text[i];
    }
  }
  const std::size_t first = read.find_first_not_of(' ');
  const std::size_t last = read.find_last_not_of(' ');
  return first == std::string::npos ? "" : read.substr(first, last - first + 1);
}

// Letters compared without their case where a menu capitalises a word a sentence does not
// ("Speichern", "Bild speichern"); the words in question start with Latin letters.
std::string Folded(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

bool Contains(const std::string& text, const std::string& word) {
  return Folded(text).find(Folded(word)) != std::string::npos;
}

// The help book's text with its line breaks and runs of spaces as single spaces, so that a
// name wrapped across two lines is still found.
std::string HelpText(const std::string& code) {
  const std::string html = ReadFile(MOLVAP_SOURCE_DIR "/resources/help/" + code + "/molvap.html");
  std::string text;
  for (char c : html) {
    const char spaced = (c == '\n' || c == '\t') ? ' ' : c;
    if (spaced == ' ' && !text.empty() && text.back() == ' ') continue;
    text += spaced;
  }
  return text;
}

std::vector<const resources::CompiledCatalogue*> RealCatalogues() {
  std::vector<const resources::CompiledCatalogue*> real;
  for (const resources::CompiledCatalogue& catalogue : resources::CompiledCatalogues()) {
    if (!resources::IsPseudoLocale(catalogue.code)) real.push_back(&catalogue);
  }
  return real;
}

TEST(Glossary, EveryLanguageHasEveryTermWithTheSourceItWasCheckedAgainst) {
  const std::map<std::string, Section> glossary = ReadGlossary();
  for (const resources::CompiledCatalogue* compiled : RealCatalogues()) {
    const std::string code(compiled->code);
    const auto section = glossary.find(code);
    ASSERT_NE(section, glossary.end()) << "po/GLOSSARY.md has no section for " << code;
    for (const std::string& term : kTerms) {
      const auto row = section->second.rows.find(term);
      if (row == section->second.rows.end()) {
        ADD_FAILURE() << code << " has no row for " << term;
        continue;
      }
      EXPECT_FALSE(CodeSpans(row->second.words).empty())
          << code << ", " << term << ": no word in `code` to check: " << row->second.words;
      const std::string& source = row->second.source;
      const bool listed = source.size() == 3 && source[0] == '[' && source[2] == ']' &&
                          section->second.sources.contains(source.substr(1, 1));
      EXPECT_TRUE(listed) << code << ", " << term << ": its source \"" << row->second.source
                          << "\" is not listed under the table";
    }
    EXPECT_EQ(section->second.rows.size(), kTerms.size()) << code << " has rows of no known term";
  }
  EXPECT_EQ(glossary.size(), RealCatalogues().size()) << "a section for a language not carried";
}

TEST(Glossary, TheProgramWritesTheGlossarysWordsInItsMenusLabelsAndHelp) {
  const std::map<std::string, Section> glossary = ReadGlossary();
  int checked = 0;
  for (const resources::CompiledCatalogue* compiled : RealCatalogues()) {
    const std::string code(compiled->code);
    const auto section = glossary.find(code);
    if (section == glossary.end()) continue;  // reported above
    const std::optional<Catalogue> catalogue = Catalogue::Read(compiled->mo);
    ASSERT_TRUE(catalogue) << code;
    const std::string help = HelpText(code);
    for (const auto& [term, row] : section->second.rows) {
      for (const std::string& word : CodeSpans(row.words)) {
        if (const auto keys = kInCatalogue.find(term); keys != kInCatalogue.end()) {
          for (const Key& key : keys->second) {
            const std::string text =
                AsRead(catalogue->Find(key.context, key.english).value_or(key.english));
            EXPECT_TRUE(Contains(text, word))
                << code << ", " << term << ": the glossary's \"" << word << "\" is not in \""
                << text << "\" (" << key.context << " | " << key.english << ")";
            ++checked;
          }
        } else if (kInHelp.contains(term)) {
          EXPECT_TRUE(Contains(help, word))
              << code << ", " << term << ": the help book never writes the glossary's \"" << word
              << '"';
          ++checked;
        }
      }
    }
  }
  EXPECT_GT(checked, 200);
}

TEST(Glossary, RecordStateIsNotSaidWithTheVerbOfSave) {
  const std::map<std::string, Section> glossary = ReadGlossary();
  for (const resources::CompiledCatalogue* compiled : RealCatalogues()) {
    const std::string code(compiled->code);
    const std::optional<Catalogue> catalogue = Catalogue::Read(compiled->mo);
    ASSERT_TRUE(catalogue) << code;
    const std::string record =
        AsRead(catalogue->Find("Data menu", "&Record State").value_or("&Record State"));
    const std::string save =
        AsRead(catalogue->Find("table window menu", "&Save…").value_or("&Save…"));
    ASSERT_FALSE(save.empty()) << code;
    EXPECT_FALSE(Contains(record, save))
        << code << ": Record State (\"" << record << "\") is said with Save's \"" << save << '"';
    if (const auto section = glossary.find(code); section != glossary.end()) {
      const auto recordRow = section->second.rows.find("Record");
      const auto saveRow = section->second.rows.find("Save");
      if (recordRow != section->second.rows.end() && saveRow != section->second.rows.end()) {
        for (const std::string& word : CodeSpans(recordRow->second.words)) {
          for (const std::string& verb : CodeSpans(saveRow->second.words)) {
            EXPECT_FALSE(Contains(word, verb) || Contains(verb, word))
                << code << ": the glossary gives Record \"" << word << "\" and Save \"" << verb
                << '"';
          }
        }
      }
    }
  }
}

}  // namespace
