/*
 * Checks how the system's language is found: locale names are turned into engine language names,
 * and those into index numbers. Current() takes an override first, then the environment variables
 * in order of priority. Both are state of the whole process, so the fixture clears them before
 * each test and restores the variables afterwards. What is not recognised becomes "Unknown" with
 * index 42.
 */
#include "platform/base/system_language.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/base/log.h"

namespace rampart {
namespace {

TEST(SystemLanguageTest, LocaleNamesMapToEngineNames) {
  struct Case {
    const char* locale;
    const char* name;
  };
  // The encoding after "." and the variant after "@" do not count here, nor does letter case. For
  // Chinese the region picks the script, but a script that is named wins: zh_HK is traditional,
  // zh_Hans_HK simplified.
  const Case cases[] = {
      {"de_DE.UTF-8", "German"},
      {"fr", "French"},
      {"en_US.UTF-8", "English"},
      {"es_MX", "Spanish"},
      {"pt_BR.utf8", "Portuguese"},
      {"ru_RU.KOI8-R", "Russian"},
      {"ja_JP.eucJP", "Japanese"},
      {"ko_KR", "Korean"},
      {"tr_TR", "Turkish"},
      {"vi", "Vietnamese"},
      {"th_TH", "Thai"},
      {"id_ID", "Indonesian"},
      {"ar_EG", "Arabic"},
      {"nl_BE@euro", "Dutch"},
      {"pl", "Polish"},
      {"it_IT@euro", "Italian"},
      {"nb_NO", "Norwegian"},
      {"sr_RS@latin", "SerboCroatian"},
      {"zh", "Chinese"},
      {"zh_CN.UTF-8", "ChineseSimplified"},
      {"zh_SG", "ChineseSimplified"},
      {"zh_TW.Big5", "ChineseTraditional"},
      {"zh_HK", "ChineseTraditional"},
      {"zh-Hant", "ChineseTraditional"},
      {"zh_Hans_HK", "ChineseSimplified"},
      {"C", "English"},
      {"POSIX", "English"},
      {"C.UTF-8", "English"},
      {"xx_YY", "Unknown"},
      {"", "Unknown"},
      {"hi_IN", "Unknown"},
      {"DE_de", "German"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SystemLanguage::FromLocale(c.locale), c.name) << c.locale;
}

TEST(SystemLanguageTest, IndexFollowsTheEngineNumbering) {
  EXPECT_EQ(SystemLanguage::Index("Afrikaans"), 0);
  EXPECT_EQ(SystemLanguage::Index("Chinese"), 6);
  EXPECT_EQ(SystemLanguage::Index("English"), 10);
  EXPECT_EQ(SystemLanguage::Index("Hungarian"), 18);
  // The misspelt name shares number 18 with the right one.
  EXPECT_EQ(SystemLanguage::Index("Hugarian"), 18);
  EXPECT_EQ(SystemLanguage::Index("Vietnamese"), 39);
  EXPECT_EQ(SystemLanguage::Index("ChineseSimplified"), 40);
  EXPECT_EQ(SystemLanguage::Index("chinesetraditional"), 41);
  EXPECT_EQ(SystemLanguage::Index("Unknown"), 42);
  EXPECT_EQ(SystemLanguage::Index("Klingon"), 42);
}

// Sets the locale variables for one test and puts the old values back afterwards.
class LocaleEnvironment : public ::testing::Test {
 protected:
  static constexpr const char* kVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

  void SetUp() override {
    for (const char* v : kVariables) {
      const char* value = std::getenv(v);
      // nullopt marks a variable that was unset, so TearDown removes it again instead of setting
      // it to "".
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
      // Otherwise the language of the machine would decide the results.
      unsetenv(v);
    }
    SystemLanguage::ClearOverride();
  }
  void TearDown() override {
    for (size_t i = 0; i < saved_.size(); ++i) {
      if (saved_[i]) {
        setenv(kVariables[i], saved_[i]->c_str(), 1);
      } else {
        unsetenv(kVariables[i]);
      }
    }
    SystemLanguage::ClearOverride();
  }

  // One entry for each of kVariables in the same order; TearDown pairs them by index.
  std::vector<std::optional<std::string>> saved_;
};

TEST_F(LocaleEnvironment, VariablesAreReadInPriorityOrder) {
  EXPECT_EQ(SystemLanguage::FromEnvironment(), "Unknown");
  // Each step up to LANGUAGE sets a stronger variable and leaves the weaker ones in place, so a
  // changed answer proves the priority.
  setenv("LANG", "fr_FR.UTF-8", 1);
  EXPECT_EQ(SystemLanguage::Current(), "French");
  setenv("LC_MESSAGES", "de_DE.UTF-8", 1);
  EXPECT_EQ(SystemLanguage::Current(), "German");
  setenv("LC_ALL", "zh_CN.UTF-8", 1);
  EXPECT_EQ(SystemLanguage::Current(), "ChineseSimplified");
  setenv("LANGUAGE", "xx:ja_JP:en", 1);  // the first known entry of the list counts
  EXPECT_EQ(SystemLanguage::Current(), "Japanese");
  setenv("LANGUAGE", "xx:yy", 1);  // nothing known in the list: fall through to LC_ALL
  EXPECT_EQ(SystemLanguage::Current(), "ChineseSimplified");
  setenv("LC_ALL", "", 1);  // empty counts as unset
  EXPECT_EQ(SystemLanguage::Current(), "German");
}

TEST_F(LocaleEnvironment, OverrideWinsUntilCleared) {
  // This alone would give German, so the other answers below come from the override.
  setenv("LANG", "de_DE.UTF-8", 1);
  SystemLanguage::SetOverride("chinese");
  EXPECT_EQ(SystemLanguage::Current(), "Chinese");
  SystemLanguage::SetOverride("zh_TW");
  EXPECT_EQ(SystemLanguage::Current(), "ChineseTraditional");
  SystemLanguage::SetOverride("ENGLISH");
  EXPECT_EQ(SystemLanguage::Current(), "English");
  {
    LogCapture log;
    SystemLanguage::SetOverride("Elvish");
    // An unknown override still wins: the answer is "Unknown", not German from LANG.
    EXPECT_EQ(SystemLanguage::Current(), "Unknown");
    EXPECT_TRUE(log.ContainsFragment("Elvish"));
  }
  SystemLanguage::ClearOverride();
  EXPECT_EQ(SystemLanguage::Current(), "German");
}

}  // namespace
}  // namespace rampart
