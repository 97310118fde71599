// The player's settings over the battle's pause panel, and the colour-blind palette of the
// battle's health bars (the HUD's fortress bars and the units' floating bars).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/battle_layers.h"
#include "content/effect_templates.h"
#include "content/side_palette_look.h"
#include "frontend/player_settings.h"
#include "menu_fixture.h"
#include "platform/render/sprite_renderer.h"
#include "platform/store/settings_store.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/label_boxes.h"
#include "units/health_bar_enemy_new.h"

namespace rampart {
namespace {

// Changes player settings in a running battle and checks that the screen follows within a frame or
// two, even at time scale zero. The settings screen lies over the pause panel, so Escape has to
// peel off one layer per press. The palette tests record the usual look first, switch the palette
// on and off again, and compare with that record. Settings outlive a single scene, so the fixture
// puts them back after each test.
class PauseOptionsTest : public MenuTest {
 protected:
  // Emptying the store before applying returns the live settings to their defaults; otherwise a
  // text size or palette would carry over into the next test. This body runs before the base
  // fixture's members are destroyed, so the test services are still there.
  ~PauseOptionsTest() override {
    Services::Store().DeleteAll();
    PlayerSettings::ApplyAll();
  }
  Image* HudFill(const char* side) {
    SceneNode* n = Ui(std::string("UI/") + side + "/Bar/Fill Area/Fill");
    return n ? n->GetScript<Image>() : nullptr;
  }
  // Null when the side has no such node, which is what the palette test expects of the player's
  // bar.
  Image* HudMarks(const char* side) {
    SceneNode* n = Ui(std::string("UI/") + side + "/Bar/Fill Area/Marks");
    return n ? n->GetScript<Image>() : nullptr;
  }
};

TEST_F(PauseOptionsTest, ThePausePanelOpensTheSettingsAndEscapeClosesThemWithoutResuming) {
  StartBattle();
  Tap("UI/PauseButton");
  ASSERT_TRUE(Shown("PauseUI"));
  // Frames go on at time scale zero, and the panel needs them to pop up before its button can be
  // tapped.
  RunFrames(20);
  Tap("PauseUI/Panel/Options");
  RunFrames(20);
  ASSERT_TRUE(Shown("PlayerSettings"));
  Tap("PlayerSettings/Panel/TextSize125");
  EXPECT_FLOAT_EQ(Text::SizeScale(), 1.25f) << "applied at once, while paused";
  EXPECT_EQ(Time::TimeScale(), 0.0f);

  Press(Key::Escape);
  EXPECT_FALSE(Shown("PlayerSettings"));
  EXPECT_TRUE(Shown("PauseUI")) << "the first Escape only closes the settings";
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  RunFrames(2);
  Press(Key::Escape);
  EXPECT_FALSE(Shown("PauseUI"));
  EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(PauseOptionsTest, TheFortressBarsTakeThePaletteAtOnceAndTheEnemySideIsMarked) {
  StartBattle();
  Image* player = HudFill("PlayerFortress");
  Image* enemy = HudFill("EnemyFortress");
  ASSERT_NE(player, nullptr);
  ASSERT_NE(enemy, nullptr);
  const Color usualPlayer = player->color;
  const Color usualEnemy = enemy->color;
  ASSERT_NE(HudMarks("EnemyFortress"), nullptr);
  EXPECT_EQ(HudMarks("PlayerFortress"), nullptr) << "only the enemy side carries marks";
  // The marks are part of the tree from the start and are merely switched off under the usual
  // palette.
  EXPECT_FALSE(HudMarks("EnemyFortress")->IsActiveAndEnabled());

  PlayerSettings::ColourBlind(true);
  RunFrames(1);
  EXPECT_EQ(player->color, SidePaletteLook::kPlayerColour);
  EXPECT_EQ(enemy->color, SidePaletteLook::kEnemyColour);
  EXPECT_TRUE(HudMarks("EnemyFortress")->IsActiveAndEnabled());
  menu().UpdateHealthbar(400.0f, 1000.0f, HEALTH_CHARACTER::ENEMY);
  RunFrames(60);
  // Makes sure the fill has really dropped towards 0.4, so that the equal amounts below are not
  // just two full images.
  EXPECT_LT(enemy->fillAmount, 0.9f);
  EXPECT_FLOAT_EQ(HudMarks("EnemyFortress")->fillAmount, enemy->fillAmount)
      << "the marks cover as much as the fill";

  PlayerSettings::ColourBlind(false);
  RunFrames(1);
  EXPECT_EQ(player->color, usualPlayer);
  EXPECT_EQ(enemy->color, usualEnemy);
  EXPECT_FALSE(HudMarks("EnemyFortress")->IsActiveAndEnabled());
}

TEST_F(PauseOptionsTest, AUnitsBarShowsItsSideByShapeAndColour) {
  OpenBattle();
  TemplateRef barTemplate = EffectTemplates::Find(EffectTemplates::kHealthBar);
  ASSERT_TRUE(barTemplate);
  struct Unit {
    int layer;
    bool enemy;
  };
  // The target is a bare node whose layer is the one thing that differs between the cases, so the
  // bar must take its side from the layer. It is set before Init so that it is in place whenever
  // the bar reads it.
  for (const Unit unit : {Unit{kLayerEnemy, true}, Unit{kLayerPlayer, false}}) {
    SceneNode& target = scene().CreateNode("Unit");
    target.SetLayer(unit.layer);
    SceneNode& barNode = scene().Clone(*barTemplate);
    auto* bar = barNode.GetScript<HealthBarEnemyNew>();
    bar->Init(&target, {0.0f, 1.0f, 0.0f});
    SpriteRenderer* fill = bar->barImage.Get();
    ASSERT_NE(fill, nullptr);
    RunFrames(1);
    // A copy, because the renderer's own sprite is replaced when the palette changes.
    const Sprite usual = fill->sprite;

    PlayerSettings::ColourBlind(true);
    RunFrames(1);
    EXPECT_EQ(fill->sprite, SidePaletteLook::UnitFill(unit.enemy)) << unit.layer;
    EXPECT_NE(fill->sprite, usual);
    PlayerSettings::ColourBlind(false);
    RunFrames(1);
    EXPECT_EQ(fill->sprite, usual) << "the usual look comes back";
  }
  EXPECT_NE(SidePaletteLook::UnitFill(true), SidePaletteLook::UnitFill(false));
}

// The battle's panels at 150 %: labels grow and keep inside their rectangles and panels.
TEST_F(PauseOptionsTest, TheBattlePanelsKeepTheirLabelsInsideAtTheLargestTextSize) {
  // The cases depend on their order, since each one opens its panel from the screen the previous
  // one left behind.
  StartBattle();
  const struct {
    const char* panel;
    std::function<void()> open;
  } cases[] = {
      {"PauseUI", [this] { Tap("UI/PauseButton"); }},
      {"PlayerSettings", [this] { Tap("PauseUI/Panel/Options"); }},
      {"VictotyUI",
       [this] {
         // The first Escape closes the settings and the second resumes the battle, so that the
         // victory's delay, which counts scaled time, can run.
         Press(Key::Escape);
         Press(Key::Escape);
         RunFrames(2);
         game().Victory();
       }},
  };
  for (const auto& c : cases) {
    // Undoes the 150 % of the previous case, so the first measurement is taken at normal size.
    PlayerSettings::TextSize(100);
    c.open();
    // 150 frames are 2.5 s, past the 1.5 s before the victory panel opens. They also fall between
    // the first star at about 2.1 s and the second at 2.7 s, so no star appears between the two
    // measurements.
    RunFrames(150);
    SceneNode* parchment = Ui(std::string(c.panel) + "/Panel");
    ASSERT_NE(parchment, nullptr) << c.panel;
    ASSERT_TRUE(parchment->ActiveInScene()) << c.panel;
    const auto before = testing::LabelBoxes(*parchment, harness.backend);
    PlayerSettings::TextSize(150);
    RunFrames(2);
    const auto after = testing::LabelBoxes(*parchment, harness.backend);
    EXPECT_EQ(after.size(), before.size()) << c.panel;
    SCOPED_TRACE(c.panel);
    const int grown = testing::ExpectLabelsFit(before, after,
                                               parchment->GetScript<RectTransform>()->ScreenRect());
    // Without at least one grown label, the fit check would pass even if the text size had no
    // effect.
    EXPECT_GT(grown, 0);
  }
}

}  // namespace
}  // namespace rampart
