// The setting's text on its own, apart from where it is kept: every rate comes back from
// the text written for it, in the exact form the program has always written.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "settings/SettingsFormat.h"

namespace {

TEST(SettingsFormat, TextIsTheDecimalNumberAndCrLf) {
  EXPECT_EQ(FormatSettings(50), "50\r\n");
  EXPECT_EQ(FormatSettings(0), "0\r\n");
  EXPECT_EQ(FormatSettings(-7), "-7\r\n");
  EXPECT_EQ(FormatSettings(std::numeric_limits<std::int16_t>::min()), "-32768\r\n");
  EXPECT_EQ(FormatSettings(std::numeric_limits<std::int16_t>::max()), "32767\r\n");
}

TEST(SettingsFormat, EveryRateReadsBackFromItsText) {
  int mismatches = 0;
  for (int rate = std::numeric_limits<std::int16_t>::min();
       rate <= std::numeric_limits<std::int16_t>::max(); ++rate) {
    const SettingsRead read = ParseSettings(FormatSettings(static_cast<std::int16_t>(rate)));
    if (read.error != 0 || read.rate != rate) {
      if (++mismatches <= 5)
        ADD_FAILURE() << rate << " read back as " << read.rate << ", error " << read.error;
    }
  }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
