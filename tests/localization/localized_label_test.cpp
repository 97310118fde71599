// The two label scripts on real scene nodes: when they fill their label, with which text, and
// what they leave alone; plus the second record form's lookup by language name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/localization_item.h"
#include "frontend/localized_text.h"
#include "frontend/pelmo_localized_text.h"
#include "localization_fixture.h"
#include "platform/core/loop.h"
#include "platform/ui/text.h"

namespace rampart::testing_l10n {
namespace {

// Runs the label scripts inside a loaded scene and compares the text their node shows before and
// after frames. The constructor writes a two-entry table, Build then loads a scene holding a
// manager and one label, and loop_.Step() runs the frame on which a label may fill itself. Build
// returns before any frame has run, so a test can still change the script's fields ahead of that
// first fill. After it, tests call UpdateText directly and read the result back through Label().
class LocalizedLabelTest : public LocalizationTest {
 protected:
  LocalizedLabelTest() {
    WriteEntries({R"("Key": "Arrows", "text_en": "{1} [0;0=no arrows,1=one arrow;many arrows]",
                     "text_zh": "{1} 支箭")",
                  R"("Key": "Level", "text_en": "Level", "text_zh": "关卡")"});
  }

  /// A scene with a manager and one labelled node carrying the label script T.
  template <class T>
  T& Build(bool enableLocalization, std::string key, std::string authored = "authored") {
    // The stage function captures by value, so it holds its own copies of the key, the authored
    // text and the flag.
    loop_.Scenes().Register(
        {"Labels", 0, {[=](rampart::Scene& s) {
           s.CreateNode("Localization").AddScript<LocalizationManager>(enableLocalization);
           SceneNode& label = s.CreateNode("Label");
           label.AddScript<Text>()->text = authored;
           label.AddScript<T>()->key = key;
         }}});
    loop_.Scenes().LoadSceneNow("Labels");
    return *Active().FindNode("Label")->template GetScript<T>();
  }
  rampart::Scene& Active() { return *loop_.Scenes().ActiveScene(); }
  // Needs a scene with a "Label" node, so call it only after Build; the pointers are not checked.
  std::string Label() { return Active().FindNode("Label")->GetScript<Text>()->text; }

  Loop loop_;
};

// With no value the count reads as 0, which picks "no arrows", while "{1}" stays because nothing
// replaces it.
TEST_F(LocalizedLabelTest, PelmoLabelFillsOnItsFirstFrameWithNoValuesEvenWhenSwitchedOff) {
  Build<PelmoLocalizedText>(false, "Arrows");
  EXPECT_EQ(Label(), "authored");  // nothing before the first frame
  loop_.Step();
  EXPECT_EQ(Label(), "{1} no arrows");
}

// "1" fills "{1}" and matches the rule 1=one arrow before upper-casing; "12" matches no rule and
// takes the fallback. A changed transformation shows at the next UpdateText.
TEST_F(LocalizedLabelTest, PelmoLabelTakesValuesAndItsTransformation) {
  PelmoLocalizedText& label = Build<PelmoLocalizedText>(false, "Arrows");
  label.textTransformation = TextTransformation::ToUpper;
  loop_.Step();
  label.UpdateText("1");
  EXPECT_EQ(Label(), "1 ONE ARROW");
  label.textTransformation = TextTransformation::ToLower;
  label.UpdateText("12");
  EXPECT_EQ(Label(), "12 many arrows");
}

// Localization is on here, so only the cleared flag keeps the authored text.
TEST_F(LocalizedLabelTest, PelmoLabelWithoutFirstFrameFillKeepsItsText) {
  PelmoLocalizedText& label = Build<PelmoLocalizedText>(true, "Level");
  label.updateSelfOnStart = false;
  loop_.Step(2);
  EXPECT_EQ(Label(), "authored");
}

TEST_F(LocalizedLabelTest, PlainLabelFillsOnlyWithLocalizationOn) {
  Build<LocalizedText>(false, "Level");
  loop_.Step();
  EXPECT_EQ(Label(), "authored");
  Active().FindNode("Label")->GetScript<LocalizedText>()->UpdateText();
  EXPECT_EQ(Label(), "authored");
}

TEST_F(LocalizedLabelTest, PlainLabelShowsTheChosenLanguageAndFillsValues) {
  SystemLanguage::SetOverride("zh_TW");
  LocalizedText& label = Build<LocalizedText>(true, "Level");
  loop_.Step();
  EXPECT_EQ(Label(), "关卡");
  // A new key takes effect at the next UpdateText.
  label.key = "Arrows";
  label.UpdateText("3");
  // The plain label fills placeholders but knows no plural brackets.
  EXPECT_EQ(Label(), "3 支箭");
  // The text has only "{1}", so the other five values go unused.
  const std::vector<std::string> values = {"7", "unused", "a", "b", "c", "too many"};
  label.UpdateText(values);
  EXPECT_EQ(Label(), "7 支箭");
}

TEST_F(LocalizedLabelTest, LabelsWithoutATextControlWarnOnceAndGoOn) {
  loop_.Scenes().Register({"Bare", 0, {[](rampart::Scene& s) {
                             s.CreateNode("Localization").AddScript<LocalizationManager>(true);
                             s.CreateNode("Bare").AddScript<PelmoLocalizedText>()->key = "Level";
                           }}});
  // Capturing starts before the load, so the count of 1 covers loading, the first frame and the
  // explicit UpdateText.
  LogCapture log;
  loop_.Scenes().LoadSceneNow("Bare");
  loop_.Step();
  auto* label = Active().FindNode("Bare")->GetScript<PelmoLocalizedText>();
  label->UpdateText();
  EXPECT_EQ(label->TextComponent(), nullptr);
  EXPECT_EQ(log.Count("PelmoLocalizedText on \"Bare\" has no text label to fill"), 1);
}

TEST(LocalizationItemTest, AnswersByLanguageNameIgnoringCase) {
  // "GERMAN" and "german" are equal when case is ignored, so list order decides: "Stufe" wins.
  const LocalizationItem item("1", "Level",
                              {{"English", "Level"}, {"GERMAN", "Stufe"}, {"german", "Level"}});
  EXPECT_EQ(item["english"], "Level");
  EXPECT_EQ(item["German"], "Stufe");  // the first match
  EXPECT_EQ(item["French"], "Localized text not found");
  EXPECT_TRUE(LocalizationItem("2", "Empty").translations.empty());
  const LocalizationSerialization<LocalizationItem> list{{item}};
  EXPECT_EQ(list.ToList().size(), 1u);
}

}  // namespace
}  // namespace rampart::testing_l10n
