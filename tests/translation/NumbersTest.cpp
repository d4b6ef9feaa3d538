// Value texts write numbers as the language does, at the same widths.
#include <gtest/gtest.h>

#include <string>

#include "gas/ValueTexts.h"
#include "platform/Translation.h"
#include "resources/Catalogues.h"
#include "shell/SceneDescription.h"

namespace {

struct English : ::testing::Test {
  ~English() override { platform::UseEnglish(); }
};

using NumbersTest = English;

TEST_F(NumbersTest, EachSeparatorFamilyWritesTheSameDigitsAtTheSameWidth) {
  const struct {
    std::string_view code;
    std::string_view separator;
  } families[] = {
      {"en", "."}, {"de", ","}, {"fr", ","}, {"es", ","},    {"pt_BR", ","}, {"it", ","},
      {"nl", ","}, {"pl", ","}, {"tr", ","}, {"zh_CN", "."}, {"ar", "."},    {"en_XA", ","},
  };
  for (const auto& family : families) {
    ASSERT_TRUE(resources::UseCompiledLanguage(family.code)) << family.code << " has no catalogue";
    const auto local = [&](std::string text) {
      for (std::size_t at = text.find('.'); at != std::string::npos; at = text.find('.', at)) {
        text.replace(at, 1, family.separator);
        at += family.separator.size();
      }
      return text;
    };
    SCOPED_TRACE(std::string(family.code));
    EXPECT_EQ(VolumeValueText(0.5), local(" 0.50"));
    EXPECT_EQ(VolumeValueText(12.25), local("12.25"));
    EXPECT_EQ(MolesValueText(0.1), local("0.100"));
    EXPECT_EQ(MolesValueText(0), local("0.000"));
    // The units' words may change; the number keeps its digits and width.
    EXPECT_NE(PressureValueText(1.234).find(local(" 1.234")), std::string::npos)
        << PressureValueText(1.234);
    EXPECT_NE(PressureBarValueText(12.0).find(local(" 12.0")), std::string::npos)
        << PressureBarValueText(12.0);
    EXPECT_NE(TemperatureValueText(298).find("298"), std::string::npos);
  }
}

TEST_F(NumbersTest, TheSceneDescriptionWritesTheLanguagesNumbers) {
  GasState gas;
  gas.volume = 0.5;
  gas.moles = 0.1;
  gas.temperature = 298;
  gas.pressure = 2.447;
  gas.volumeVariable = false;
  gas.molesVariable = true;
  gas.temperatureVariable = false;
  gas.pressureVariable = true;
  ASSERT_TRUE(resources::UseCompiledLanguage("de"));
  const std::string german = DescribeScene(gas, 3, true, true, 0);
  EXPECT_NE(german.find("0,50"), std::string::npos) << german;
  EXPECT_NE(german.find("2,447"), std::string::npos) << german;
  EXPECT_EQ(german.find("0.50"), std::string::npos) << german;
  platform::UseEnglish();
  const std::string english = DescribeScene(gas, 3, true, true, 0);
  EXPECT_EQ(english,
            "Volume 0.50 litres (constant), amount 0.100 mol (variable), temperature 298 K "
            "(constant), pressure 2.447 atm (variable). 3 molecules in the vessel. Animation "
            "running. Manual mode.");
}

// The molecules are counted in the form each number takes in the language: Polish's three,
// Arabic's six (the dual a word of its own), French's singular for 0 and 1.
TEST_F(NumbersTest, TheSceneDescriptionCountsMoleculesInTheLanguagesPluralForms) {
  struct Case {
    const char* code;
    int molecules;
    const char* said;
  };
  const Case cases[] = {
      {"en", 0, "0 molecules in the vessel."},    {"en", 1, "1 molecule in the vessel."},
      {"en", 21, "21 molecules in the vessel."},  {"pl", 1, "1 cząsteczka w naczyniu."},
      {"pl", 3, "3 cząsteczki w naczyniu."},      {"pl", 5, "5 cząsteczek w naczyniu."},
      {"pl", 12, "12 cząsteczek w naczyniu."},    {"pl", 22, "22 cząsteczki w naczyniu."},
      {"ar", 0, "لا جزيئات في الوعاء."},          {"ar", 2, "جزيئان في الوعاء."},
      {"ar", 7, "7 جزيئات في الوعاء."},           {"ar", 11, "11 جزيئًا في الوعاء."},
      {"fr", 0, "0 molécule dans le récipient."}, {"fr", 2, "2 molécules dans le récipient."},
      {"zh_CN", 1, "容器中有 1 个分子。"},
  };
  const GasState gas;
  for (const Case& c : cases) {
    ASSERT_TRUE(resources::UseCompiledLanguage(c.code)) << c.code;
    const std::string said = DescribeScene(gas, c.molecules, false, true, 0);
    EXPECT_NE(said.find(c.said), std::string::npos) << c.code << " " << c.molecules << ": " << said;
  }
  platform::UseEnglish();
}

TEST(Format, PutsNumberedArgumentsWhereThePatternSays) {
  EXPECT_EQ(platform::Format("%1 of %2", {"3", "6"}), "3 of 6");
  EXPECT_EQ(platform::Format("%2: %1", {"3", "6"}), "6: 3");
  // No such argument, a lone % and 100 % stay as written.
  EXPECT_EQ(platform::Format("%3 %", {"a"}), "%3 %");
  EXPECT_EQ(platform::Format("100%", {"a"}), "100%");
}

}  // namespace
