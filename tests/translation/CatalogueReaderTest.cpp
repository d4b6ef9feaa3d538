// The catalogue reader against files made here: the page hands it whatever bytes it
// fetched, so a damaged file must be refused whole, never read past its end.
#include <gtest/gtest.h>

#include "platform/Catalogue.h"
#include "tests/translation/MoFile.h"

namespace {

using platform::Catalogue;
using tests::MoFile;
using tests::PutWord;

const std::vector<std::pair<std::string, std::string>> kEntries = {
    {"menu bar\x04&Start", "&Starten"},
    {"tour\x04Start", "Anfang"},
    {"Start", "Beginn"},
    {"number\x04.", ","},
    {"tour\x04Untranslated", ""},
};

TEST(CatalogueReader, FindsEachTextByItsContextInEitherByteOrder) {
  for (bool bigEndian : {false, true}) {
    const std::vector<std::uint8_t> bytes = MoFile(kEntries, bigEndian);
    const std::optional<Catalogue> catalogue = Catalogue::Read(bytes);
    ASSERT_TRUE(catalogue) << "big-endian " << bigEndian;
    EXPECT_EQ(catalogue->Find("menu bar", "&Start"), "&Starten");
    EXPECT_EQ(catalogue->Find("tour", "Start"), "Anfang");
    EXPECT_EQ(catalogue->Find("", "Start"), "Beginn");
    EXPECT_EQ(catalogue->Find("number", "."), ",");
    // Another context, an unknown text and an empty translation all leave the English.
    EXPECT_EQ(catalogue->Find("Mode menu", "&Start"), std::nullopt);
    EXPECT_EQ(catalogue->Find("tour", "Stop"), std::nullopt);
    EXPECT_EQ(catalogue->Find("tour", "Untranslated"), std::nullopt);
    // A context or text that is only a prefix of a key, or longer than one, is another key.
    EXPECT_EQ(catalogue->Find("tou", "Start"), std::nullopt);
    EXPECT_EQ(catalogue->Find("tours", "Start"), std::nullopt);
    EXPECT_EQ(catalogue->Find("tour", "Star"), std::nullopt);
    EXPECT_EQ(catalogue->Find("tour", "Starts"), std::nullopt);
    EXPECT_EQ(catalogue->Find("", "Star"), std::nullopt);
    EXPECT_EQ(catalogue->Size(), kEntries.size());
  }
}

TEST(CatalogueReader, AnEmptyCatalogueFindsNothing) {
  const std::vector<std::uint8_t> bytes = MoFile({});
  const std::optional<Catalogue> catalogue = Catalogue::Read(bytes);
  ASSERT_TRUE(catalogue);
  EXPECT_EQ(catalogue->Find("menu bar", "&Start"), std::nullopt);
}

// Each case damages a good file in one way.
struct Damage {
  const char* what;
  void (*apply)(std::vector<std::uint8_t>& bytes);
};

const Damage kDamages[] = {
    {"no bytes", [](std::vector<std::uint8_t>& b) { b.clear(); }},
    {"cut inside the header", [](std::vector<std::uint8_t>& b) { b.resize(20); }},
    {"cut inside the last string", [](std::vector<std::uint8_t>& b) { b.pop_back(); }},
    {"another magic number", [](std::vector<std::uint8_t>& b) { b[0] ^= 0xFF; }},
    {"a later major revision",
     [](std::vector<std::uint8_t>& b) { PutWord(b, 4, 1u << 16, false); }},
    {"more entries than the file holds",
     [](std::vector<std::uint8_t>& b) { PutWord(b, 8, 0x10000000, false); }},
    {"a table past the end",
     [](std::vector<std::uint8_t>& b) { PutWord(b, 16, 0xFFFFFFF0, false); }},
    {"a string's offset past the end",
     [](std::vector<std::uint8_t>& b) { PutWord(b, 28 + 4, 0xFFFFFFFF, false); }},
    {"a string's length past the end",
     [](std::vector<std::uint8_t>& b) { PutWord(b, 28, 0xFFFFFFFF, false); }},
    {"a string without its closing NUL",
     [](std::vector<std::uint8_t>& b) { PutWord(b, 28, 3, false); }},
    {"originals out of order",
     [](std::vector<std::uint8_t>& b) {
       // Swap the first two originals' descriptors.
       for (int i = 0; i < 8; ++i) std::swap(b[28 + i], b[36 + i]);
     }},
};

TEST(CatalogueReader, RefusesADamagedFileWhole) {
  for (const Damage& damage : kDamages) {
    std::vector<std::uint8_t> bytes = MoFile(kEntries);
    damage.apply(bytes);
    EXPECT_FALSE(Catalogue::Read(bytes)) << damage.what;
  }
}

}  // namespace
