// The player's settings panel in the menu: each control stores its setting in the save and the
// setting takes effect at once; the text size makes labels grow while every label stays inside
// its rectangle and its panel; the settings page opens it and Escape closes it alone.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "content/settings_panel.h"
#include "frontend/fps_display.h"
#include "frontend/localization_manager.h"
#include "frontend/player_settings.h"
#include "main_menu_fixture.h"
#include "platform/audio/audio_source.h"
#include "platform/store/settings_store.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/slider.h"

namespace rampart {
namespace {

constexpr std::string_view kPanel = "PlayerSettings/Panel/";

class PlayerSettingsPanelTest : public MainMenuTest {
 protected:
  PlayerSettingsPanelTest() {
    extraStage = [](Scene& s) { s.CreateNode("L10n").AddScript<LocalizationManager>(true); };
  }
  ~PlayerSettingsPanelTest() override {
    // The applied settings are the program's: put them back for the next test.
    Services::Store().DeleteAll();
    PlayerSettings::ApplyAll(false);
    ScreenMode::Reset();
  }
  void OpenOptions() {
    OpenMenu();
    home().OpenOptions(true);
    Run(0.4);
  }
  void TapInPanel(std::string_view control) { Tap(std::string(kPanel) + std::string(control)); }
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
  EXPECT_FLOAT_EQ(store().GetFloat(PlayerSettings::kMusicVolumeKey, -1.0f), 0.9f);
  EXPECT_FLOAT_EQ(AudioSource::MusicGain(), 0.9f);
  EXPECT_NEAR(audio().MusicVolume(), gameMusic * 0.9f, 1e-5f);

  // Effects: the click of the press itself is already quieter.
  TapInPanel("EffectsDown");
  TapInPanel("EffectsDown");
  EXPECT_FLOAT_EQ(store().GetFloat(PlayerSettings::kEffectsVolumeKey, -1.0f), 0.8f);
  const AudioEvent* click = audio().Last(AudioCall::OneShot);
  ASSERT_NE(click, nullptr);
  EXPECT_NEAR(click->volume, 0.8f, 1e-5f);

  TapInPanel("FullScreen");
  EXPECT_EQ(store().GetInt(PlayerSettings::kFullScreenKey), 1);
  ASSERT_TRUE(ScreenMode::LastRequest().has_value());
  EXPECT_TRUE(ScreenMode::LastRequest()->fullScreen);
  EXPECT_EQ(LabelOf("FullScreen"), "ON");

  TapInPanel("LanguageNext");
  EXPECT_EQ(store().GetString(PlayerSettings::kLanguageKey), "text_en");
  EXPECT_EQ(LabelOf("Language"), "English");
  TapInPanel("LanguageBack");
  EXPECT_EQ(store().GetString(PlayerSettings::kLanguageKey), "") << "back to the system's rule";

  TapInPanel("TextSize150");
  EXPECT_EQ(store().GetInt(PlayerSettings::kTextSizeKey), 150);
  EXPECT_FLOAT_EQ(Text::SizeScale(), 1.5f);

  TapInPanel("ColourBlind");
  EXPECT_EQ(store().GetInt(PlayerSettings::kColourBlindKey), 1);
  EXPECT_TRUE(PlayerSettings::ColourBlindInUse());
  EXPECT_EQ(LabelOf("ColourBlind"), "ON");
}

TEST_F(PlayerSettingsPanelTest, TheSliderSetsTheVolumeAndTheButtonsStopAtTheEnds) {
  OpenOptions();
  Slider* slider = Ui(std::string(kPanel) + "EffectsSlider/Fill Area")->GetScript<Slider>();
  ASSERT_NE(slider, nullptr);
  EXPECT_TRUE(slider->IsInteractable()) << "the pointer can drag it";
  slider->SetValue(0.25f);
  EXPECT_FLOAT_EQ(store().GetFloat(PlayerSettings::kEffectsVolumeKey), 0.25f);
  EXPECT_FLOAT_EQ(AudioSource::EffectsGain(), 0.25f);
  for (int i = 0; i < 12; ++i)
    TapInPanel("MusicUp");
  EXPECT_FLOAT_EQ(PlayerSettings::MusicVolume(), 1.0f);
  for (int i = 0; i < 12; ++i)
    TapInPanel("MusicDown");
  EXPECT_FLOAT_EQ(PlayerSettings::MusicVolume(), 0.0f);
  EXPECT_FLOAT_EQ(audio().MusicVolume(), 0.0f) << "no music at all at 0";
}

TEST_F(PlayerSettingsPanelTest, StoredSettingsAreShownAndAppliedWhenTheMenuOpens) {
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
  EXPECT_EQ(value->GetScript<Text>()->text, "30 %");
}

TEST_F(PlayerSettingsPanelTest, ATextSizeOutOfRangeReadsAsTheNearestOffered) {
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

struct LabelBox {
  Rect rect;   // the label's rectangle on screen
  Rect block;  // the text as drawn
  float pixelSize = 0.0f;
};

// Every label shown below `root`, by its node's path, as drawn now on the recording renderer.
std::map<std::string, LabelBox> Labels(SceneNode& root, RenderBackend& backend) {
  std::map<std::string, LabelBox> out;
  for (Text* text : root.GetScriptsInChildren<Text>()) {
    UiLayout layout;
    if (text->text.empty() || !text->Node().ActiveInScene() ||
        !RectTransform::LayoutOf(text->Node(), layout)) {
      continue;
    }
    const float size = text->PixelSize(layout);
    const Vec2 measured =
        backend.MeasureText(text->DisplayedText(backend, layout), size, text->fontStyle);
    const int column = static_cast<int>(text->alignment) % 3;
    const int row = static_cast<int>(text->alignment) / 3;
    const Vec2 anchor = layout.ScreenPoint(
        {0.5f * static_cast<float>(column), 1.0f - 0.5f * static_cast<float>(row)});
    const Vec2 offset = TextAlignOffset(text->alignment, measured);
    std::string path = text->Node().Name();
    for (SceneNode* n = text->Node().Parent(); n != nullptr && n != &root; n = n->Parent())
      path = n->Name() + "/" + path;
    out[path] = {text->Node().GetScript<RectTransform>()->ScreenRect(),
                 {anchor.x + offset.x, anchor.y + offset.y, measured.x, measured.y},
                 size};
  }
  return out;
}

class TextSizeLayoutTest : public PlayerSettingsPanelTest,
                           public ::testing::WithParamInterface<const char*> {};

TEST_P(TextSizeLayoutTest, LabelsGrowAndStayInsideTheirRectanglesAndPanels) {
  const std::string panelName = GetParam();
  OpenMenu();
  ASSERT_TRUE(home().OpenPanel(panelName == "PlayerSettings" ? "options" : "settings"));
  Run(0.4);
  SceneNode* parchment = Ui(panelName + "/Panel");
  ASSERT_NE(parchment, nullptr);
  const auto before = Labels(*parchment, harness.backend);
  ASSERT_FALSE(before.empty());

  PlayerSettings::TextSize(150);
  Run(0.1);
  const auto after = Labels(*parchment, harness.backend);
  ASSERT_EQ(after.size(), before.size());
  const Rect panel = parchment->GetScript<RectTransform>()->ScreenRect();
  int grown = 0;
  for (const auto& [path, box] : after) {
    const LabelBox& old = before.at(path);
    if (box.pixelSize > old.pixelSize * 1.2f) ++grown;
    EXPECT_GE(box.pixelSize, old.pixelSize - 2.0f) << path << " shrank below its 100 % size";
    EXPECT_LE(box.block.width, box.rect.width + 1.0f) << path << " runs out of its rectangle";
    EXPECT_LE(box.block.height, std::max(box.rect.height, old.block.height) + 1.0f)
        << path << " grew taller than its rectangle";
    // The title ribbon sits across the parchment's top edge; everything else is inside it.
    if (path.rfind("Ribbon/", 0) == 0) continue;
    EXPECT_GE(box.block.x, panel.x - 1.0f) << path;
    EXPECT_LE(box.block.x + box.block.width, panel.x + panel.width + 1.0f) << path;
    EXPECT_GE(box.block.y, panel.y - 1.0f) << path;
    EXPECT_LE(box.block.y + box.block.height, panel.y + panel.height + 1.0f) << path;
  }
  EXPECT_GE(grown, static_cast<int>(after.size()) / 3) << "most labels grow at 150 %";
}

INSTANTIATE_TEST_SUITE_P(Panels, TextSizeLayoutTest,
                         ::testing::Values("PlayerSettings", "Settings"));

}  // namespace
}  // namespace rampart
