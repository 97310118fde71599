// The battle menu on the real menu tree: the start banner, the pause by time scale, the sound
// and music switches, the ending panels and leaving the battle through the loading panel.
#include <gtest/gtest.h>

#include "menus/menu_fixture.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace rampart {
namespace {

using State = GameManager::GameState;

TEST_F(MenuTest, StartBannerShowsForOneSecondThenStartsTheBattle) {
  OpenBattle();
  Mark();
  EXPECT_TRUE(Shown("StartUI"));
  EXPECT_FALSE(Shown("UI"));
  EXPECT_FALSE(Shown("CharacterContainer"));
  for (const char* panel : {"PauseUI", "VictotyUI", "FailUI", "LoadingUI"}) {
    EXPECT_FALSE(Shown(panel)) << panel;
  }

  RunTo(0.95);
  EXPECT_EQ(game().State(), State::Menu);
  EXPECT_TRUE(Shown("StartUI"));

  RunTo(1.05);
  EXPECT_EQ(game().State(), State::Playing);
  EXPECT_FALSE(Shown("StartUI"));
  EXPECT_TRUE(Shown("UI"));
  EXPECT_TRUE(Shown("CharacterContainer"));
  // The menu is a listener found by the start, so it hears the battle's end.
  EXPECT_EQ(game().ListenerCount(menu()), 1);
}

TEST_F(MenuTest, StartBannerWaitsInScaledTime) {
  OpenBattle();
  Time::SetTimeScale(0.0f);
  RunFrames(120);
  EXPECT_EQ(game().State(), State::Menu);
  Time::SetTimeScale(2.0f);
  Mark();
  RunTo(1.05);  // scaled seconds: half a second of frames
  EXPECT_EQ(game().State(), State::Playing);
}

class PauseAtSpeed : public MenuTest, public ::testing::WithParamInterface<float> {};

TEST_P(PauseAtSpeed, PauseFreezesAndResumeRestoresTheSpeed) {
  const float speed = GetParam();
  StartBattle();
  Time::SetTimeScale(speed);

  Tap("UI/PauseButton");
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  EXPECT_TRUE(Shown("PauseUI"));
  EXPECT_FALSE(Shown("UI"));
  EXPECT_FALSE(Shown("CharacterContainer"));
  // The battle's state is left alone: the pause is the time scale's.
  EXPECT_EQ(game().State(), State::Playing);
  EXPECT_EQ(audio().CountOneShots("soundPause"), 1);

  RunFrames(30);
  EXPECT_EQ(Time::TimeScale(), 0.0f);

  Tap("PauseUI/Panel/Resume");
  ASSERT_EQ(Time::TimeScale(), speed);
  EXPECT_FALSE(Shown("PauseUI"));
  EXPECT_TRUE(Shown("UI"));
  EXPECT_TRUE(Shown("CharacterContainer"));
  EXPECT_EQ(audio().CountOneShots("soundPause"), 2);
}

INSTANTIATE_TEST_SUITE_P(Speeds, PauseAtSpeed, ::testing::Values(1.0f, 2.0f));

TEST_F(MenuTest, PausingTwiceWithoutTimeBetweenLeavesTheGameRunning) {
  StartBattle();
  Time::SetTimeScale(2.0f);
  menu().Pause();
  menu().Pause();
  EXPECT_EQ(Time::TimeScale(), 2.0f);
  EXPECT_FALSE(Shown("PauseUI"));
  EXPECT_TRUE(Shown("UI"));
}

TEST_F(MenuTest, SoundSwitchFlipsThePictureAndTheEffectVolume) {
  StartBattle();
  Image* picture = menu().soundImage.Get();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->sprite, menu().soundImageOn);

  menu().TurnSound();
  EXPECT_FALSE(GlobalValue::isSound);
  EXPECT_EQ(picture->sprite, menu().soundImageOff);
  EXPECT_EQ(SoundManager::SoundVolume(), 0.0f);

  menu().TurnSound();
  EXPECT_TRUE(GlobalValue::isSound);
  EXPECT_EQ(picture->sprite, menu().soundImageOn);
  EXPECT_EQ(SoundManager::SoundVolume(), 1.0f);
}

TEST_F(MenuTest, MusicSwitchRestoresTheSceneMusicVolume) {
  StartBattle();
  SoundManager::Instance->musicsGameVolume = 0.35f;
  Image* picture = menu().musicImage.Get();
  ASSERT_NE(picture, nullptr);

  menu().TurnMusic();
  EXPECT_FALSE(GlobalValue::isMusic);
  EXPECT_EQ(picture->sprite, menu().musicImageOff);
  EXPECT_EQ(SoundManager::MusicVolume(), 0.0f);

  menu().TurnMusic();
  EXPECT_TRUE(GlobalValue::isMusic);
  EXPECT_EQ(picture->sprite, menu().musicImageOn);
  EXPECT_FLOAT_EQ(SoundManager::MusicVolume(), 0.35f);
}

TEST_F(MenuTest, SwitchedOffInTheMainMenuTheBattleStartsSilent) {
  GlobalValue::isSound = false;
  GlobalValue::isMusic = false;
  OpenBattle();
  EXPECT_EQ(menu().soundImage->sprite, menu().soundImageOff);
  EXPECT_EQ(menu().musicImage->sprite, menu().musicImageOff);
  EXPECT_EQ(SoundManager::SoundVolume(), 0.0f);
  EXPECT_EQ(SoundManager::MusicVolume(), 0.0f);

  // An effect played now is silent.
  audio().ClearEvents();
  menu().Pause();
  const AudioEvent* played = audio().Last(AudioCall::OneShot);
  ASSERT_NE(played, nullptr);
  EXPECT_EQ(played->volume, 0.0f);
}

struct Ending {
  const char* name;
  bool victory;
  const char* panel;
  const char* sting;  ///< the panel's own short music, played as it opens
};

class EndingPanel : public MenuTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(EndingPanel, ShowsOneAndAHalfSecondsAfterTheEndEvent) {
  const Ending& e = GetParam();
  StartBattle();
  Time::SetTimeScale(2.0f);
  Mark();
  if (e.victory) {
    game().Victory();
  } else {
    game().GameOver();
  }
  // The end hides the HUD at once; the controller has put the speed back to normal.
  EXPECT_FALSE(Shown("UI"));
  EXPECT_FALSE(Shown("CharacterContainer"));
  EXPECT_EQ(Time::TimeScale(), 1.0f);

  RunTo(1.4);
  EXPECT_FALSE(Shown(e.panel));
  EXPECT_EQ(audio().CountOneShots(e.sting), 0);
  RunTo(1.55);
  EXPECT_TRUE(Shown(e.panel));
  EXPECT_EQ(audio().CountOneShots(e.sting), 1);
}

INSTANTIATE_TEST_SUITE_P(Endings, EndingPanel,
                         ::testing::Values(Ending{"Victory", true, "VictotyUI",
                                                  "soundVictoryPanel"},
                                           Ending{"Failure", false, "FailUI", "soundFail"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LoadingCase {
  float progress;
  float fraction;
  const char* text;
};

class LoadingDisplay : public ::testing::TestWithParam<LoadingCase> {};

TEST_P(LoadingDisplay, BarIsTheProgressOverNineTenthsAndTextItsWholePercent) {
  const LoadingCase& c = GetParam();
  MenuManager::LoadingDisplay shown = MenuManager::LoadingFor(c.progress);
  EXPECT_FLOAT_EQ(shown.fraction, c.fraction);
  EXPECT_EQ(shown.text, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Progress, LoadingDisplay,
    ::testing::Values(LoadingCase{0.0f, 0.0f, "0%"}, LoadingCase{0.45f, 0.5f, "50%"},
                      LoadingCase{0.1f, 0.1f / 0.9f, "11%"}, LoadingCase{0.9f, 1.0f, "100%"},
                      // The last of three stages, as the scene
                      // manager computes it.
                      LoadingCase{0.9f * 3.0f / 3.0f, 1.0f, "100%"},
                      LoadingCase{0.6f, 0.6f / 0.9f, "66%"}, LoadingCase{1.0f, 1.0f, "100%"}));

TEST_F(MenuTest, RestartShowsTheLoadAndReopensTheSameLevel) {
  GlobalValue::levelPlaying = 4;
  StartBattle();
  Scene* before = &scene();
  menu().RestarLevel();
  EXPECT_EQ(audio().CountOneShots("soundClick"), 1);
  EXPECT_TRUE(Shown("LoadingUI"));
  EXPECT_EQ(menu().progressText->text, "0%");

  // The battle scene builds in two stages: half of the load's 0.9 after the first, which the
  // panel shows on the frame after.
  RunFrames(2);
  ASSERT_EQ(&scene(), before);
  EXPECT_FLOAT_EQ(menu().slider->Value(), 0.5f);
  EXPECT_EQ(menu().progressText->text, "50%");

  RunFrames(3);
  EXPECT_NE(&scene(), before);
  EXPECT_EQ(scene().Name(), "Battle");
  EXPECT_EQ(GlobalValue::levelPlaying, 4);
}

TEST_F(MenuTest, NextLevelRaisesTheLevelAndReloadsTheBattle) {
  GlobalValue::levelPlaying = 4;
  StartBattle();
  Scene* before = &scene();
  menu().LoadNextLevel();
  EXPECT_EQ(GlobalValue::levelPlaying, 5);
  RunFrames(4);
  EXPECT_NE(&scene(), before);
  EXPECT_EQ(scene().Name(), "Battle");
}

TEST_F(MenuTest, HomeLoadsTheMainMenuAndLeavesNormalSpeed) {
  StartBattle();
  Time::SetTimeScale(2.0f);
  menu().Pause();
  ASSERT_EQ(Time::TimeScale(), 0.0f);
  // Leaving from the pause panel (once it has popped up): the load runs on frames, not on game
  // time.
  RunFrames(30);
  Tap("PauseUI/Panel/Menu");
  RunFrames(4);
  EXPECT_EQ(scene().Name(), "Menu");
  EXPECT_EQ(MenuManager::Instance, nullptr);
  EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(MenuTest, SwitchingTheMenuOffRestoresNormalSpeed) {
  StartBattle();
  menu().Pause();
  menu().Node().SetActive(false);
  EXPECT_EQ(Time::TimeScale(), 1.0f);
}

// A menu without any of its references (a scene authored without panels, HUD, controller or
// sound) runs its whole life without failing.
TEST(MenuWithoutReferences, EveryOperationIsHarmless) {
  GlobalValue::ResetRunValues();
  ScopedTestServices services;
  LogCapture log;
  Loop loop;
  loop.Scenes().Register(
      {"Bare", 0, {[](Scene& s) { s.CreateNode("Menu").AddScript<MenuManager>(); }}});
  loop.Scenes().LoadSceneNow("Bare");
  loop.Step(90);
  MenuManager* menu = MenuManager::Instance;
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(log.ContainsFragment("no GameManager"));
  menu->UpdateHealthbar(10, 100, HEALTH_CHARACTER::PLAYER);
  menu->UpdateEnemyWavePercent(1, 2);
  menu->Pause();
  menu->Pause();
  menu->TurnSound();
  menu->TurnMusic();
  menu->ISuccess();
  menu->IGameOver();
  loop.Step(120);
  EXPECT_EQ(menu->HudControl(), nullptr);
  GlobalValue::ResetRunValues();
  Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace rampart
