// The player's choice of language: any column of the table, stored in the save and used from
// the next lookup on; the system language's rule when nothing (or a column that does not
// exist) is stored.
#include <gtest/gtest.h>

#include <string>

#include "content/settings_panel.h"
#include "frontend/pelmo_localized_text.h"
#include "frontend/player_settings.h"
#include "localization_fixture.h"
#include "platform/store/settings_store.h"
#include "platform/ui/text.h"

namespace rampart::testing_l10n {
namespace {

// Checks that a column name given to PlayerSettings::Language reaches the settings store and
// decides what later lookups return. Most tests set the choice through that setter or straight in
// the store, then read a text back through PelmoLocalizedText, so setter, store, manager and
// lookup are tested as one chain. The constructor writes the greeting table before the test body
// runs, because a manager reads the file as soon as it is added. The log capture lives as long as
// the test, so a warning can be asserted both present and absent.
class ChosenLanguageTest : public LocalizationTest {
 protected:
  ChosenLanguageTest() { WriteEntries({kGreeting}); }
  LogCapture log_;
};

TEST_F(ChosenLanguageTest, EveryColumnCanBeChosenAndTakesEffectAtOnce) {
  LocalizationManager& manager = AddManager(true);
  const struct {
    const char* column;
    const char* text;
    const char* language;
  } cases[] = {{"text_ar", "مرحبا", "arabic"}, {"text_hi", "नमस्ते", "hindi"},
               {"text_de", "Hallo", "german"}, {"text_ja", "こんにちは", "japanese"},
               {"text_zh", "你好", "chinese"}, {"text_en", "Hello", "english"}};
  for (const auto& c : cases) {
    PlayerSettings::Language(c.column);
    EXPECT_EQ(PelmoLocalizedText::GetLocalizedValue("Hello"), c.text) << c.column;
    EXPECT_EQ(manager.currentLanguage, c.language) << c.column;
    EXPECT_EQ(manager.CurrentColumn(), c.column);
    EXPECT_EQ(Services::Store().GetString(PlayerSettings::kLanguageKey), c.column)
        << "the choice is kept in the save";
  }
  // Every column of the table is offered.
  EXPECT_EQ(LanguageColumns().size(), 12u);
}

TEST_F(ChosenLanguageTest, AStoredChoiceIsUsedWhenTheTableLoads) {
  // The store is filled before the manager exists, so the load itself has to read the choice. The
  // fixture pins the system language to English, so the Russian text can only come from the stored
  // column.
  Services::Store().SetString(PlayerSettings::kLanguageKey, "text_ru");
  AddManager(true);
  EXPECT_EQ(PelmoLocalizedText::GetLocalizedValue("Hello"), "Привет");
}

TEST_F(ChosenLanguageTest, AnUnknownColumnFallsBackToTheSystemLanguageRuleWithAWarning) {
  const struct {
    const char* system;
    const char* text;
  } cases[] = {{"English", "Hello"}, {"ChineseSimplified", "你好"}, {"German", "Hello"}};
  for (const auto& c : cases) {
    SystemLanguage::SetOverride(c.system);
    Services::Store().SetString(PlayerSettings::kLanguageKey, "text_xx");
    // Each case gets its own scene, destroyed at the end of the iteration, so that a new manager
    // loads under that case's system language. German expects "Hello" although the table has a
    // German column: the system rule picks only Chinese or English.
    Scene scene("Load", 1);
    auto& manager = *scene.CreateNode("L").AddScript<LocalizationManager>(true);
    EXPECT_EQ(PelmoLocalizedText::GetLocalizedValue("Hello"), c.text) << c.system;
    EXPECT_TRUE(log_.ContainsFragment("no column \"text_xx\"")) << c.system;
    EXPECT_FALSE(manager.UseLanguage("text_xx"));
    log_.Clear();
  }
}

TEST_F(ChosenLanguageTest, AnEmptyChoiceGoesBackToTheSystemLanguageRuleQuietly) {
  // A Chinese system makes the fallback text differ from both the French choice and the English
  // default.
  SystemLanguage::SetOverride("Chinese");
  AddManager(true);
  PlayerSettings::Language("text_fr");
  ASSERT_EQ(PelmoLocalizedText::GetLocalizedValue("Hello"), "Bonjour");
  PlayerSettings::Language("");
  EXPECT_EQ(PelmoLocalizedText::GetLocalizedValue("Hello"), "你好");
  EXPECT_FALSE(log_.ContainsFragment("no column"));
}

TEST_F(ChosenLanguageTest, ShownLabelsAreRefilledInTheNewLanguageWithTheirValues) {
  WriteEntries(
      {kGreeting, R"("Key": "{1} coins", "text_en": "{1} coins", "text_de": "{1} Münzen")"});
  AddManager(true);
  SceneNode& node = scene_.CreateNode("Label");
  node.AddScript<Text>();
  auto* label = node.AddScript<PelmoLocalizedText>();
  label->key = "{1} coins";
  label->UpdateText("25");
  SceneNode& plain = scene_.CreateNode("Plain");
  plain.AddScript<Text>();
  plain.AddScript<PelmoLocalizedText>()->key = "Hello";
  plain.GetScript<PelmoLocalizedText>()->UpdateText();
  ASSERT_EQ(node.GetScript<Text>()->text, "25 coins");

  PlayerSettings::Language("text_de");
  // The value 25 is not passed again here, so the refilled label can only show it if it kept it
  // from UpdateText.
  SettingsPanel::RefreshLocalizedLabels(scene_);
  EXPECT_EQ(node.GetScript<Text>()->text, "25 Münzen") << "the label keeps the value it was given";
  EXPECT_EQ(plain.GetScript<Text>()->text, "Hallo");
}

}  // namespace
}  // namespace rampart::testing_l10n
