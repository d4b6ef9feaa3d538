// The page reads a language's stamps from a file it fetched (platform/StampFile.h): what
// the build writes must read back as written, and anything else, cut short, damaged or
// made to mislead, must be refused as a whole without a byte read outside the file.
#include "platform/StampFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using platform::StampFileEntry;
using platform::StampRun;

const std::vector<StampFileEntry> kEntries = {
    {"Volumen(Liter):", 1, {98, 15}, {{0, 1, 4, 0}, {3, -2, 7, 1}, {14, 90, 97, 0}}},
    {"Volumen(Liter):", 2, {98, 15}, {{-1, 0, 300, 0}}},
    {"\xd8\xa7\xd9\x84\xd8\xb6\xd8\xba\xd8\xb7", 3, {43, 15}, {}},
};

std::vector<std::uint8_t> Written(const std::vector<StampFileEntry>& entries) {
  std::vector<std::uint8_t> bytes;
  EXPECT_TRUE(platform::WriteStampFile(entries, bytes));
  return bytes;
}

bool SameRuns(const std::vector<StampRun>& a, const std::vector<StampRun>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].y != b[i].y || a[i].x0 != b[i].x0 || a[i].x1 != b[i].x1 || a[i].ink != b[i].ink) {
      return false;
    }
  }
  return true;
}

// Refused, read from a buffer of exactly its size, so that a sanitizer build catches any
// read past the end.
bool Refused(const std::vector<std::uint8_t>& bytes) {
  const std::vector<std::uint8_t> exact(bytes.begin(), bytes.end());
  return !platform::ReadStampFile(exact).has_value();
}

void PutLittle(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

TEST(StampFile, ReadsBackWhatWasWritten) {
  const std::optional<std::vector<StampFileEntry>> read =
      platform::ReadStampFile(Written(kEntries));
  ASSERT_TRUE(read.has_value());
  ASSERT_EQ(read->size(), kEntries.size());
  for (std::size_t i = 0; i < kEntries.size(); ++i) {
    EXPECT_EQ((*read)[i].text, kEntries[i].text);
    EXPECT_EQ((*read)[i].scale, kEntries[i].scale);
    EXPECT_EQ((*read)[i].extent.cx, kEntries[i].extent.cx);
    EXPECT_EQ((*read)[i].extent.cy, kEntries[i].extent.cy);
    EXPECT_TRUE(SameRuns((*read)[i].runs, kEntries[i].runs)) << kEntries[i].text;
  }
  const std::optional<std::vector<StampFileEntry>> none = platform::ReadStampFile(Written({}));
  ASSERT_TRUE(none.has_value());
  EXPECT_TRUE(none->empty());
}

TEST(StampFile, RefusesEveryFileCutShort) {
  const std::vector<std::uint8_t> whole = Written(kEntries);
  for (std::size_t size = 0; size < whole.size(); ++size) {
    EXPECT_TRUE(Refused({whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size)}))
        << "cut to " << size << " of " << whole.size() << " bytes";
  }
}

// The first entry starts after the header (magic, version, count): its text's length, the
// text, then scale, width, height and the run count; its first run follows.
constexpr std::size_t kHeader = 8 + 2 + 4;
const std::size_t kFirstText = kHeader + 2;
const std::size_t kFirstScale = kFirstText + kEntries[0].text.size();
const std::size_t kFirstRunCount = kFirstScale + 1 + 2 + 2;
const std::size_t kFirstRun = kFirstRunCount + 4;

TEST(StampFile, RefusesDamagedOrMisleadingFiles) {
  const struct {
    const char* what;
    std::function<void(std::vector<std::uint8_t>&)> damage;
  } cases[] = {
      {"wrong magic", [](auto& b) { b[0] = 'X'; }},
      {"a later version", [](auto& b) { PutLittle(b, 8, platform::kStampFileVersion + 1, 2); }},
      {"one entry more than there are", [](auto& b) { PutLittle(b, 10, kEntries.size() + 1, 4); }},
      {"a count of four thousand million", [](auto& b) { PutLittle(b, 10, 0xffffffffu, 4); }},
      {"a text longer than the file", [](auto& b) { PutLittle(b, kHeader, 0xffff, 2); }},
      {"an empty text", [](auto& b) { PutLittle(b, kHeader, 0, 2); }},
      {"more runs than there are", [](auto& b) { PutLittle(b, kFirstRunCount, 4, 4); }},
      {"a run count past the end", [](auto& b) { PutLittle(b, kFirstRunCount, 0xffffffffu, 4); }},
      {"scale 0", [](auto& b) { b[kFirstScale] = 0; }},
      {"scale past the largest", [](auto& b) { b[kFirstScale] = platform::kMaxStampScale + 1; }},
      {"a run that ends where it starts", [](auto& b) { PutLittle(b, kFirstRun + 4, 1, 2); }},
      {"a third ink", [](auto& b) { b[kFirstRun + 6] = 2; }},
      {"a byte after the last entry", [](auto& b) { b.push_back(0); }},
      {"a text twice at one scale", [](auto& b) { b[kFirstScale] = 2; }},
  };
  const std::vector<std::uint8_t> whole = Written(kEntries);
  ASSERT_FALSE(Refused(whole));
  for (const auto& test : cases) {
    std::vector<std::uint8_t> bytes = whole;
    test.damage(bytes);
    EXPECT_TRUE(Refused(bytes)) << test.what;
  }
}

TEST(StampFile, WritesNothingTheLayoutCannotHold) {
  const StampRun kRun{0, 0, 1, 0};
  const StampFileEntry cases[] = {
      {"", 1, {1, 1}, {kRun}},          {std::string(70000, 'a'), 1, {1, 1}, {kRun}},
      {"a", 0, {1, 1}, {kRun}},         {"a", 1, {-1, 1}, {kRun}},
      {"a", 1, {1, 70000}, {kRun}},     {"a", 1, {1, 1}, {{40000, 0, 1, 0}}},
      {"a", 1, {1, 1}, {{0, 5, 5, 0}}}, {"a", 1, {1, 1}, {{0, 0, 1, 3}}},
  };
  for (const StampFileEntry& entry : cases) {
    std::vector<std::uint8_t> bytes;
    EXPECT_FALSE(platform::WriteStampFile(std::vector{entry}, bytes))
        << entry.text.substr(0, 8) << " " << entry.scale << " " << entry.extent.cx;
  }
}

}  // namespace
