// The player's settings panel in the menu: each control stores its setting in the save and the
// setting takes effect at once; the text size makes labels grow while every label stays inside
// its rectangle and its panel; the settings page opens it and Escape closes it alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/settings_panel.h"
#include "frontend/localization_manager.h"
#include "frontend/player_settings.h"
#include "main_menu_fixture.h"
#include "platform/audio/audio_source.h"
#include "platform/store/settings_store.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/slider.h"
#include "support/label_boxes.h"

namespace rampart {
namespace {

// The tests press the panel's controls by their node path below this prefix and follow each
// setting to three places: the stored key, the running program (audio gains, text scale, window
// handler) and the label on screen. The store and the applied values outlive a scene, so the
// fixture's destructor clears and reapplies them. Stored values are written before the panel opens
// when a test is about loading them. The parameterised test at the end measures the labels of two
// panels before and after the text grows.
constexpr std::string_view kPanel = "PlayerSettings/Panel/";

class PlayerSettingsPanelTest : public MainMenuTest {
 protected:
  PlayerSettingsPanelTest() {
    // Every test here gets a LocalizationManager in its scene, set up before OpenMenu, because the
    // language buttons and translated labels are part of the panel.
    extraStage = [](Scene& s) { s.CreateNode("L10n").AddScript<LocalizationManager>(true); };
  }
  ~PlayerSettingsPanelTest() override {
    // The applied settings are the program's: put them back for the next test.
    Services::Store().DeleteAll();
    // This must follow the wipe: with the store empty it applies the defaults, while in the other
    // order it would apply the test's own values once more.
    PlayerSettings::ApplyAll();
    // The handler is held outside the fixture and would otherwise stay installed for the next
    // test.
    PlayerSettings::SetFullScreenHandler({});
  }
  void OpenOptions() {
    OpenMenu();
    home().OpenOptions(true);
    Run(0.4);
  }
  void TapInPanel(std::string_view control) { Tap(std::string(kPanel) + std::string(control)); }
  // A missing label gives "(none)", so a wrong path shows up as a readable mismatch and not as a
  // crash.
  std::string LabelOf(std::string_view control) {
    SceneNode* label = Ui(std::string(kPanel) + std::string(control) + "/Label");
    return label ? label->GetScript<Text>()->text : std::string("(none)");
  }
  SettingsStore& store() { return Services::Store(); }
};

TEST_F(PlayerSettingsPanelTest, EachControlStoresItsSettingAndAppliesItAtOnce) {
  OpenOptions();
  ASSERT_TRUE(Shown("PlayerSettings"));

  // Music: the channel's volume follows at once, scaled from what the game set.
  const float gameMusic = audio().MusicVolume();
  TapInPanel("MusicDown");
  // One press takes 0.1 off the full volume of 1. The fallback of -1 is no possible volume, so a
  // key that was never written cannot pass.
  EXPECT_FLOAT_EQ(store().GetFloat(PlayerSettings::kMusicVolumeKey, -1.0f), 0.9f);
  EXPECT_FLOAT_EQ(AudioSource::MusicGain(), 0.9f);
  // The player's volume is a factor on top of the game's own: a game volume of 0.5 would come out
  // as 0.45.
  EXPECT_NEAR(audio().MusicVolume(), gameMusic * 0.9f, 1e-5f);

  // Effects: the click of the press itself is already quieter.
  TapInPanel("EffectsDown");
  // Two presses bring 1 down to 0.8, and the last one-shot in the log is the click of this second
  // press, so it must already play at 0.8.
  TapInPanel("EffectsDown");
  EXPECT_FLOAT_EQ(store().GetFloat(PlayerSettings::kEffectsVolumeKey, -1.0f), 0.8f);
  const AudioEvent* click = audio().Last(AudioCall::OneShot);
  ASSERT_NE(click, nullptr);
  EXPECT_NEAR(click->volume, 0.8f, 1e-5f);

  // The handler records every request, so the comparison below also catches a second, needless
  // one.
  std::vector<bool> windowModes;
  PlayerSettings::SetFullScreenHandler([&windowModes](bool on) { windowModes.push_back(on); });
  TapInPanel("FullScreen");
  EXPECT_EQ(store().GetInt(PlayerSettings::kFullScreenKey), 1);
  EXPECT_EQ(windowModes, std::vector<bool>{true}) << "the window is asked at once";
  EXPECT_EQ(LabelOf("FullScreen"), "ON");
  // The handler writes to a local of this test, so it is taken out while that local still exists.
  PlayerSettings::SetFullScreenHandler({});

  TapInPanel("LanguageNext");
  EXPECT_EQ(store().GetString(PlayerSettings::kLanguageKey), "text_en");
  EXPECT_EQ(LabelOf("Language"), "English");
  EXPECT_EQ(LabelOf("TextSize125"), "125 %") << "values are not translated away";
  TapInPanel("LanguageBack");
  EXPECT_EQ(store().GetString(PlayerSettings::kLanguageKey), "") << "back to the system's rule";

  TapInPanel("TextSize150");
  EXPECT_EQ(store().GetInt(PlayerSettings::kTextSizeKey), 150);
  // The scale is the stored percentage divided by 100.
  EXPECT_FLOAT_EQ(Text::SizeScale(), 1.5f);

  TapInPanel("ColourBlind");
  EXPECT_EQ(store().GetInt(PlayerSettings::kColourBlindKey), 1);
  EXPECT_TRUE(PlayerSettings::ColourBlindInUse());
  EXPECT_EQ(LabelOf("ColourBlind"), "ON");
}

TEST_F(PlayerSettingsPanelTest, AWindowModeChangedByTheKeysIsKeptWithoutAskingTheWindowAgain) {
  int asked = 0;
  PlayerSettings::SetFullScreenHandler([&asked](bool) { ++asked; });
  OpenOptions();
  // This is the route for a change that the window has already made: it stores the state but must
  // not call the handler, so asked stays at 0.
  PlayerSettings::NoteFullScreen(true);
  EXPECT_EQ(store().GetInt(PlayerSettings::kFullScreenKey), 1);
  // Closing and opening again makes the panel show the noted state, which did not come from its
  // own switch.
  home().OpenOptions(false);
  home().OpenOptions(true);
  harness.Step(1);
  EXPECT_EQ(LabelOf("FullScreen"), "ON") << "the switch shows the window as it is";
  TapInPanel("FullScreen");
  // The switch starts from the noted state, so one tap turns 1 into 0; had it missed the note, it
  // would have stored 1.
  EXPECT_EQ(store().GetInt(PlayerSettings::kFullScreenKey), 0);
  EXPECT_EQ(asked, 1) << "only the switch asks the window";
}

TEST_F(PlayerSettingsPanelTest, TheSliderSetsTheVolumeAndTheButtonsStopAtTheEnds) {
  OpenOptions();
  Slider* slider = Ui(std::string(kPanel) + "EffectsSlider/Fill Area")->GetScript<Slider>();
  ASSERT_NE(slider, nullptr);
  EXPECT_TRUE(slider->IsInteractable()) << "the pointer can drag it";
  // Setting the value is enough: the store and the gain follow at once, with no separate step to
  // apply or save.
  slider->SetValue(0.25f);
  EXPECT_FLOAT_EQ(store().GetFloat(PlayerSettings::kEffectsVolumeKey), 0.25f);
  EXPECT_FLOAT_EQ(AudioSource::EffectsGain(), 0.25f);
  // The volume starts at 1, so all twelve presses must leave it there. Going down, ten presses of
  // 0.1 reach 0 and the last two must not pass below it.
  for (int i = 0; i < 12; ++i)
    TapInPanel("MusicUp");
  EXPECT_FLOAT_EQ(PlayerSettings::MusicVolume(), 1.0f);
  for (int i = 0; i < 12; ++i)
    TapInPanel("MusicDown");
  EXPECT_FLOAT_EQ(PlayerSettings::MusicVolume(), 0.0f);
  EXPECT_FLOAT_EQ(audio().MusicVolume(), 0.0f) << "no music at all at 0";
}

TEST_F(PlayerSettingsPanelTest, StoredSettingsAreShownAndAppliedWhenTheMenuOpens) {
  // These are written before the menu opens and no control is touched afterwards, so what is
  // checked below can only come from loading them.
  store().SetFloat(PlayerSettings::kMusicVolumeKey, 0.3f);
  store().SetInt(PlayerSettings::kTextSizeKey, 125);
  store().SetInt(PlayerSettings::kColourBlindKey, 1);
  store().SetString(PlayerSettings::kLanguageKey, "text_de");
  OpenOptions();
  EXPECT_FLOAT_EQ(AudioSource::MusicGain(), 0.3f);
  EXPECT_FLOAT_EQ(Text::SizeScale(), 1.25f);
  EXPECT_TRUE(PlayerSettings::ColourBlindInUse());
  EXPECT_EQ(LabelOf("Language"), "Deutsch");
  SceneNode* value = Ui(std::string(kPanel) + "MusicValue");
  // The volume is stored as a fraction and shown as a percentage, 0.3 as "30 %".
  EXPECT_EQ(value->GetScript<Text>()->text, "30 %");
}

TEST_F(PlayerSettingsPanelTest, ATextSizeOutOfRangeReadsAsTheNearestOffered) {
  // The sizes offered are 100, 125 and 150. The middle between the first two is 112.5, so 112
  // reads as 100 and 113 as 125; 140 lies above 137.5 and reads as 150. Values beyond either end,
  // such as -5 or 100000, read as the nearest end.
  const struct {
    int stored;
    int read;
  } cases[] = {{0, 100}, {112, 100}, {113, 125}, {140, 150}, {100000, 150}, {-5, 100}};
  for (const auto& c : cases) {
    store().SetInt(PlayerSettings::kTextSizeKey, c.stored);
    EXPECT_EQ(PlayerSettings::TextSize(), c.read) << c.stored;
  }
}

TEST_F(PlayerSettingsPanelTest, TheSettingsPageOpensItAndEscapeClosesOnlyIt) {
  OpenMenu();
  home().Setting(true);
  Run(0.4);
  Tap("Settings/Panel/Options");
  Run(0.4);
  EXPECT_TRUE(Shown("PlayerSettings"));
  Press(Key::Escape);
  EXPECT_FALSE(Shown("PlayerSettings"));
  EXPECT_TRUE(Shown("Settings")) << "the settings page stays open under it";
}

// --- Text size and layout ----------------------------------------------------------------

class TextSizeLayoutTest : public PlayerSettingsPanelTest,
                           public ::testing::WithParamInterface<const char*> {};

TEST_P(TextSizeLayoutTest, LabelsGrowAndStayInsideTheirRectanglesAndPanels) {
  const std::string panelName = GetParam();
  OpenMenu();
  // OpenPanel takes the option's name, which differs from the node's name: the PlayerSettings node
  // is opened by "options".
  ASSERT_TRUE(home().OpenPanel(panelName == "PlayerSettings" ? "options" : "settings"));
  Run(0.4);
  SceneNode* parchment = Ui(panelName + "/Panel");
  ASSERT_NE(parchment, nullptr);
  // The boxes are measured at the normal size first, as the measure for growth and for the room
  // each label has.
  const auto before = testing::LabelBoxes(*parchment, harness.backend);
  ASSERT_FALSE(before.empty());

  // The size changes while the panel is open, so its labels must follow without being opened
  // again.
  PlayerSettings::TextSize(150);
  Run(0.1);
  const auto after = testing::LabelBoxes(*parchment, harness.backend);
  // The same labels must be there both times, or the comparison of the two lists would mean
  // nothing.
  ASSERT_EQ(after.size(), before.size());
  const int grown =
      testing::ExpectLabelsFit(before, after, parchment->GetScript<RectTransform>()->ScreenRect());
  // The bound is a third rounded down: of 10 labels at least 3 must have grown. It keeps the fit
  // check from passing when no label changed at all.
  EXPECT_GE(grown, static_cast<int>(after.size()) / 3) << "most labels grow at 150 %";
}

INSTANTIATE_TEST_SUITE_P(Panels, TextSizeLayoutTest,
                         ::testing::Values("PlayerSettings", "Settings"));

}  // namespace
}  // namespace rampart
