// The HUD: fortress bars with their numbers, the wave bar, counters and the level title; the
// bars glide towards their targets in scaled time.
#include <gtest/gtest.h>

#include <cmath>

#include "menus/menu_fixture.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace rampart {
namespace {

// Feeds the HUD through the menu's update calls and checks it at two points. The call itself sets
// the target and the number text at once, while the slider closes the gap to the target over the
// following frames. Tests therefore check targets and texts straight after a call and run frames
// before they check a bar. Coins and mana take another path: the HUD picks them up by itself on a
// frame.
class HudTest : public MenuTest {
 protected:
  // HudControl is null for a menu without a HUD, so call this only once the battle scene is open.
  UI_UI& hud() { return *menu().HudControl(); }
  float PlayerBar() { return hud().healthSlider->Value(); }
  float EnemyBar() { return hud().enemyHealthSlider->Value(); }
  float WaveBar() { return hud().enemyWavePercentSlider->Value(); }
};

TEST_F(HudTest, FirstFrameFillsThePlayerBarEmptiesTheWaveBarAndNamesTheLevel) {
  // Set before the scene is built, so the HUD finds 12 when it first fills the title.
  GlobalValue::levelPlaying = 12;
  StartBattle();
  EXPECT_FLOAT_EQ(PlayerBar(), 1.0f);
  EXPECT_FLOAT_EQ(hud().HealthTarget(), 1.0f);
  EXPECT_FLOAT_EQ(WaveBar(), 0.0f);
  // Without a translation table the key is the text.
  EXPECT_EQ(hud().levelName->text, "Level 12");
  // The fortress reported itself on its first frame.
  EXPECT_EQ(hud().health->text, "1000/1000");
}

TEST_F(HudTest, BarsGlideByTheirSpeedTimesTheScaledFrame) {
  StartBattle();
  menu().UpdateHealthbar(250.0f, 1000.0f, HEALTH_CHARACTER::PLAYER);
  EXPECT_FLOAT_EQ(hud().HealthTarget(), 0.25f);
  EXPECT_EQ(hud().health->text, "250/1000");

  // value += (target − value) × lerpSpeed × dt each frame: the gap shrinks geometrically.
  hud().lerpSpeed = 3.0f;
  const float start = PlayerBar();
  const int frames = 30;
  RunFrames(frames);
  // Each frame keeps 1 - 3/60 = 0.95 of the gap. From a full bar, 30 frames keep about 0.215 of
  // the 0.75 gap, which leaves the bar near 0.411.
  const double keep = std::pow(1.0 - 3.0 / 60.0, frames);
  EXPECT_NEAR(PlayerBar(), 0.25 + (start - 0.25) * keep, 1e-4);

  // Twice the speed: twice the frame's share.
  Time::SetTimeScale(2.0f);
  const float before = PlayerBar();
  RunFrames(1);
  EXPECT_NEAR(PlayerBar(), before + (0.25f - before) * (3.0f * 2.0f / 60.0f), 1e-5);
}

TEST_F(HudTest, BarsStandStillWhilePaused) {
  StartBattle();
  // Both targets are moved before the pause, because a bar already at its target would stand still
  // anyway.
  menu().UpdateHealthbar(100.0f, 1000.0f, HEALTH_CHARACTER::PLAYER);
  menu().UpdateEnemyWavePercent(4.0f, 5.0f);
  menu().Pause();
  const float player = PlayerBar();
  const float wave = WaveBar();
  RunFrames(60);
  // Exact equality holds because a scaled frame of zero length adds nothing to the value.
  EXPECT_EQ(PlayerBar(), player);
  EXPECT_EQ(WaveBar(), wave);
  // The same call resumes when the battle is paused, and the bars then move on to the targets set
  // earlier.
  menu().Pause();
  RunFrames(60);
  EXPECT_LT(PlayerBar(), player);
  EXPECT_GT(WaveBar(), wave);
}

TEST_F(HudTest, EachSideGoesToItsOwnBar) {
  StartBattle();
  menu().UpdateHealthbar(900.0f, 1200.0f, HEALTH_CHARACTER::ENEMY);
  EXPECT_FLOAT_EQ(hud().EnemyHealthTarget(), 0.75f);
  EXPECT_EQ(hud().enemyHealth->text, "900/1200");
  EXPECT_FLOAT_EQ(hud().HealthTarget(), 1.0f);
  EXPECT_EQ(hud().health->text, "1000/1000");

  RunFrames(600);
  // The glide approaches its target without a fixed end, hence the tolerance even after ten
  // seconds of frames.
  EXPECT_NEAR(EnemyBar(), 0.75f, 0.01f);
  EXPECT_NEAR(PlayerBar(), 1.0f, 1e-6f);

  // A value outside the two sides changes nothing.
  menu().UpdateHealthbar(1.0f, 1200.0f, static_cast<HEALTH_CHARACTER>(7));
  // Taken for either side, 1 of 1200 would have dropped that target almost to zero.
  EXPECT_FLOAT_EQ(hud().EnemyHealthTarget(), 0.75f);
  EXPECT_FLOAT_EQ(hud().HealthTarget(), 1.0f);
}

struct HealthCase {
  float current;
  float max;
  float target;
  const char* text;
};

class HealthNumbers : public HudTest, public ::testing::WithParamInterface<HealthCase> {};

// Clamping applies to the bar's target and not to the text: 1500 of 1000 fills the bar to 1 but
// still reads "1500/1000". Truncation goes towards zero, so -12.7 reads -12 and 999.9 does not
// round up to 1000.
TEST_P(HealthNumbers, TargetIsClampedAndTheNumbersTruncated) {
  const HealthCase& c = GetParam();
  StartBattle();
  menu().UpdateHealthbar(c.current, c.max, HEALTH_CHARACTER::PLAYER);
  EXPECT_FLOAT_EQ(hud().HealthTarget(), c.target);
  EXPECT_EQ(hud().health->text, c.text);
}

INSTANTIATE_TEST_SUITE_P(Values, HealthNumbers,
                         ::testing::Values(HealthCase{999.9f, 1000.0f, 0.9999f, "999/1000"},
                                           HealthCase{-12.7f, 1000.0f, 0.0f,
                                                      "-12/1000"},  // a fallen fortress
                                           HealthCase{1500.0f, 1000.0f, 1.0f, "1500/1000"},
                                           HealthCase{0.5f, 1250.5f, 0.5f / 1250.5f, "0/1250"}));

TEST_F(HudTest, WaveTargetIsTheReleasedShareClamped) {
  StartBattle();
  menu().UpdateEnemyWavePercent(1.0f, 5.0f);
  EXPECT_FLOAT_EQ(hud().WaveTarget(), 0.2f);
  // 7 of 5 gives 1.4, which is held at 1.
  menu().UpdateEnemyWavePercent(7.0f, 5.0f);
  EXPECT_FLOAT_EQ(hud().WaveTarget(), 1.0f);
  menu().UpdateEnemyWavePercent(5.0f, 5.0f);
  RunFrames(900);
  EXPECT_NEAR(WaveBar(), 1.0f, 1e-3f);
}

TEST_F(HudTest, CountersShowTheCoinsAndTheManaOfNow) {
  StartBattle();
  EXPECT_EQ(hud().coinTxt->text, std::to_string(GlobalValue::SavedCoins()));
  GlobalValue::SavedCoins(1234);
  LevelManager::Instance->mana = 75;
  // Nobody tells the HUD about the new values; one frame is enough for it to read them.
  RunFrames(1);
  EXPECT_EQ(hud().coinTxt->text, "1234");
  EXPECT_EQ(hud().manaTxt->text, "75");
}

}  // namespace
}  // namespace rampart
