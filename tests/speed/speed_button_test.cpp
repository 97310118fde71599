// The speed button: toggling the time scale with its label, sound and blinking marker, the
// one-time hint and its stored key, and the end of a battle leaving the button alone.
#include <gtest/gtest.h>

#include "speed/speed_fixture.h"

namespace rampart {
namespace {

TEST_F(SpeedTest, FirstFrameShowsNormalSpeedWithTheMarkerAndNoHint) {
  StartField();
  EXPECT_EQ(Label(), "Speed x1");
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_TRUE(MarkerShown());
  EXPECT_FALSE(Shown(kSpeedHintPath));
}

TEST_F(SpeedTest, PressingTwiceGoesToDoubleSpeedAndBackWithTheMarkerLeftShown) {
  StartField();
  TapSpeed();
  EXPECT_EQ(Time::TimeScale(), 2.0f);
  EXPECT_EQ(Label(), "Speed x2");
  EXPECT_EQ(audio().CountOneShots("soundTimeUp"), 1);

  // Let the blink run into its hidden part before going back.
  Mark();
  RunTo(0.85);
  ASSERT_FALSE(MarkerShown());

  TapSpeed();
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_EQ(Label(), "Speed x1");
  EXPECT_TRUE(MarkerShown());
  EXPECT_EQ(audio().CountOneShots("soundTimeDown"), 1);
  EXPECT_EQ(speed().RunningRoutineCount(), 0);
  // The blink has stopped: the marker stays on.
  RunFrames(120);
  EXPECT_TRUE(MarkerShown());
}

TEST_F(SpeedTest, MarkerBlinksEightTenthsOnAndTwoTenthsOffInGameTime) {
  StartField();
  TapSpeed();
  Mark();
  // Scaled seconds: at speed 2 one cycle takes half a second of frames. Each wait ends on the
  // first frame at or past its time, so the samples keep a few frames from the switches.
  const struct {
    double at;
    bool shown;
  } samples[] = {{0.4, true}, {0.75, true},  {0.85, false}, {0.95, false},
                 {1.4, true}, {1.95, false}, {2.5, true}};
  for (const auto& s : samples) {
    RunTo(s.at);
    EXPECT_EQ(MarkerShown(), s.shown) << "at " << s.at;
  }
}

TEST_F(SpeedTest, BlinkComesBackAfterAPauseAtDoubleSpeed) {
  StartField();
  TapSpeed();
  menu().Pause();
  EXPECT_EQ(speed().RunningRoutineCount(), 0);  // the hidden HUD ends its routines
  menu().Pause();
  ASSERT_EQ(Time::TimeScale(), 2.0f);
  Mark();
  RunTo(0.85);
  EXPECT_FALSE(MarkerShown());
  RunTo(1.05);
  EXPECT_TRUE(MarkerShown());
}

TEST_F(SpeedTest, LabelShowsTheRaisedFactorInItsShortestForm) {
  EXPECT_EQ(IncreaseGameSpeed::SpeedLabel(1.0f), "Speed x1");
  EXPECT_EQ(IncreaseGameSpeed::SpeedLabel(2.0f), "Speed x2");
  EXPECT_EQ(IncreaseGameSpeed::SpeedLabel(1.5f), "Speed x1.5");
  EXPECT_EQ(IncreaseGameSpeed::SpeedLabel(3.25f), "Speed x3.25");
}

TEST_F(SpeedTest, AnUnusableRaisedSpeedFallsBackToDouble) {
  StartField();
  speed().timeSpeedUp = 0.0f;
  TapSpeed();
  EXPECT_EQ(Time::TimeScale(), 2.0f);
  EXPECT_EQ(Label(), "Speed x2");
  EXPECT_TRUE(log.ContainsFragment("timeSpeedUp"));
}

TEST_F(SpeedTest, AnyScaleOtherThanOneGoesBackToNormal) {
  StartField();
  Time::SetTimeScale(1.5f);
  TapSpeed();
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_EQ(audio().CountOneShots("soundTimeDown"), 1);
}

TEST_F(SpeedTest, HintShowsTenSecondsAfterTheFirstFrameUntilTheButtonIsUsed) {
  StartField();
  RunTo(9.9);
  EXPECT_FALSE(Shown(kSpeedHintPath));
  RunTo(10.05);
  EXPECT_TRUE(Shown(kSpeedHintPath));
  EXPECT_EQ(store().GetInt(IncreaseGameSpeed::kDontShowAgainKey, 0), 0);

  TapSpeed();
  EXPECT_FALSE(Shown(kSpeedHintPath));
  EXPECT_EQ(store().GetInt(IncreaseGameSpeed::kDontShowAgainKey, 0), 1);
}

TEST_F(SpeedTest, UsedOnceTheHintNeverShowsInALaterBattle) {
  StartField();
  TapSpeed();  // before the hint is due
  TapSpeed();
  RunTo(11.0);
  EXPECT_FALSE(Shown(kSpeedHintPath));

  // The next battle reads the stored key.
  StartField();
  RunTo(11.0);
  EXPECT_FALSE(Shown(kSpeedHintPath));
  EXPECT_EQ(Label(), "Speed x1");
}

struct EndCase {
  const char* name;
  bool victory;
};

class SpeedAtTheEnd : public SpeedTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(SpeedAtTheEnd, EndOfBattleResetsTheScaleButNotTheLabelOrTheMarker) {
  StartField();
  TapSpeed();
  Mark();
  RunTo(0.85);  // the marker is in its hidden part
  const bool marker = MarkerShown();
  ASSERT_FALSE(marker);
  if (GetParam().victory) {
    game().Victory();
  } else {
    game().GameOver();
  }
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_EQ(Label(), "Speed x2");
  EXPECT_EQ(MarkerShown(), marker);
  EXPECT_EQ(audio().CountOneShots("soundTimeDown"), 0);
  RunFrames(120);
  EXPECT_EQ(Label(), "Speed x2");
  EXPECT_EQ(MarkerShown(), marker);
}

INSTANTIATE_TEST_SUITE_P(Endings, SpeedAtTheEnd,
                         ::testing::Values(EndCase{"Victory", true}, EndCase{"GameOver", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rampart
