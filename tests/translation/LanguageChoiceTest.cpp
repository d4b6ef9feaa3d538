// Which language a desktop's environment or a browser's list asks for.
#include <gtest/gtest.h>

#include "platform/LanguageChoice.h"

namespace {

using platform::DesktopLanguage;
using platform::MatchLanguage;

const std::string_view kAvailable[] = {"ar", "de", "es", "fr", "pt_BR", "zh_CN"};

TEST(LanguageChoice, MatchesAWishWholeThenByItsLanguage) {
  const struct {
    std::string_view wish;
    std::optional<std::string> code;
  } cases[] = {
      {"de", "de"},
      {"de_DE.UTF-8", "de"},
      {"de_AT@euro", "de"},
      {"de-CH", "de"},
      {"pt_BR.UTF-8", "pt_BR"},
      {"pt-br", "pt_BR"},
      {"pt_PT", "pt_BR"},  // the one Portuguese there is
      {"zh_CN.GB18030", "zh_CN"},
      {"zh-Hans-CN", "zh_CN"},
      {"zh", "zh_CN"},
      {"zh_TW", std::nullopt},  // Traditional script: not served by Simplified
      {"zh-Hant", std::nullopt},
      {"en_GB.UTF-8", "en"},
      {"C", "en"},
      {"C.UTF-8", "en"},
      {"POSIX", "en"},
      {"ja_JP", std::nullopt},
      {"", std::nullopt},
      {".UTF-8", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MatchLanguage(c.wish, kAvailable), c.code) << c.wish;
  }
}

TEST(LanguageChoice, DesktopRanksTheOptionThenTheVariablesAsTheCLibraryDoes) {
  const struct {
    std::string_view option;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    std::string_view code;
  } cases[] = {
      {"", nullptr, nullptr, nullptr, "en"},
      {"", nullptr, nullptr, "de_DE.UTF-8", "de"},
      {"", nullptr, "fr_FR.UTF-8", "de_DE.UTF-8", "fr"},
      {"", "es_ES.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8", "es"},
      // An empty variable is not set; the next one counts.
      {"", "", "", "pt_BR.UTF-8", "pt_BR"},
      // The first one set decides, even when it names a language there is not.
      {"", "ja_JP.UTF-8", nullptr, "de_DE.UTF-8", "en"},
      {"", "C", nullptr, "de_DE.UTF-8", "en"},
      {"ar", "de_DE.UTF-8", nullptr, nullptr, "ar"},
      {"xx", "de_DE.UTF-8", nullptr, nullptr, "en"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DesktopLanguage(c.option, c.lcAll, c.lcMessages, c.lang, kAvailable), c.code)
        << "option " << c.option << ", LC_ALL " << (c.lcAll ? c.lcAll : "(unset)");
  }
}

}  // namespace
