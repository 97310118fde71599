// Loading a scene with progress: the bar and label for a progress value, the menu's load of the
// battle frame by frame, and the splash's delay before it loads the menu.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "frontend/flash_scene.h"
#include "frontend/load_progress.h"
#include "main_menu_fixture.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace rampart {
namespace {

// Checks a staged scene load at three levels. LoadProgressFor is tested alone, as a mapping from a
// number to a bar fraction and a label; the menu tests step the harness frame by frame through
// loads started with LoadScene; the splash test puts empty stages in place of the menu and runs
// the loop past the delay. Pointers into a scene are fetched after it opens and are not used once
// the next scene has taken over.
struct ProgressCase {
  float progress;
  float fraction;
  const char* text;
};

class LoadProgressTest : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(LoadProgressTest, BarIsTheProgressOverNineTenthsAndTheLabelItsTruncatedPercent) {
  const ProgressCase& c = GetParam();
  const LoadProgressView view = LoadProgressFor(c.progress);
  EXPECT_NEAR(view.fraction, c.fraction, 1e-6f);
  EXPECT_EQ(view.text, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Progress, LoadProgressTest,
    ::testing::Values(ProgressCase{0.0f, 0.0f, "0%"}, ProgressCase{0.6f, 2.0f / 3.0f, "66%"},
                      ProgressCase{0.3f, 1.0f / 3.0f, "33%"}, ProgressCase{0.9f, 1.0f, "100%"},
                      ProgressCase{1.0f, 1.0f, "100%"}, ProgressCase{-0.2f, 0.0f, "0%"},
                      ProgressCase{std::numeric_limits<float>::quiet_NaN(), 0.0f, "0%"}));

class MenuLoadTest : public MainMenuTest {};

TEST_F(MenuLoadTest, TheBattleLoadsInTheBackgroundWithItsProgressOnTheLoadingScreen) {
  OpenMenu();
  EXPECT_FALSE(Shown("Loading"));
  home().LoadScene();
  EXPECT_TRUE(Shown("Loading"));
  EXPECT_TRUE(home().IsLoading());
  Slider* bar = home().slider.Get();
  Text* label = home().progressText.Get();
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text, "0%");

  // One build stage of the three-stage battle per frame: 0.3, 0.6, then 0.9, where the load
  // is held so the last picture before the battle takes over can be seen.
  std::vector<std::string> shown;
  std::vector<float> bars;
  for (int frame = 0; frame < 5; ++frame) {
    harness.Step(1);
    // The hold has to be in place before the load reaches 0.9 at frame 3; otherwise the battle
    // could replace the menu, and the label and bar read here belong to the menu.
    if (frame == 0) home().CurrentLoad()->allowSceneActivation = false;
    shown.push_back(label->text);
    bars.push_back(bar->Value());
  }
  EXPECT_EQ(shown[0], "0%");
  EXPECT_EQ(shown[1], "33%");
  EXPECT_EQ(shown[2], "66%");
  EXPECT_NEAR(bars[2], 2.0f / 3.0f, 1e-5f);
  EXPECT_EQ(shown[3], "100%");
  EXPECT_FLOAT_EQ(bars[3], 1.0f);
  EXPECT_EQ(shown[4], "100%") << "held at 0.9 the bar stays full";
  EXPECT_EQ(scene().Name(), "Menu");
  // Releasing the hold is enough: the very next frame switches the scene, with no further call to
  // LoadScene.
  home().CurrentLoad()->allowSceneActivation = true;
  harness.Step(1);
  EXPECT_EQ(scene().Name(), "Playing");
}

TEST_F(MenuLoadTest, ASecondTapWhileLoadingDoesNotStartTheLoadAgain) {
  OpenMenu();
  home().LoadScene();
  harness.Step(2);
  const AsyncSceneLoad* first = home().CurrentLoad();
  ASSERT_NE(first, nullptr);
  const float progress = first->Progress();
  home().LoadScene();
  EXPECT_EQ(home().CurrentLoad(), first);
  harness.Step(1);
  // The same address alone would not prove that the load went on, since a new object can land
  // where a freed one was. Progress that keeps rising from the earlier value does.
  EXPECT_GT(home().CurrentLoad()->Progress(), progress);
}

TEST_F(MenuLoadTest, AnUnknownSceneIsRefusedAndTheLoadingScreenStaysAtNothing) {
  OpenMenu();
  home().LoadScene("NoSuchScene");
  harness.Step(3);
  EXPECT_EQ(scene().Name(), "Menu");
  EXPECT_EQ(home().progressText->text, "0%");
  EXPECT_TRUE(log.ContainsFragment("NoSuchScene"));
}

TEST_F(MenuLoadTest, TheTutorialOpensAtOnceWithoutTheLoadingScreen) {
  OpenMenu();
  home().Tutorial();
  EXPECT_FALSE(Shown("Loading"));
  EXPECT_EQ(audio().CountOneShots("soundClick"), 1);
  harness.Step(1);
  EXPECT_EQ(scene().Name(), "Tutorial");
}

// The splash: hidden loading panel for the delay, then the menu loads with its progress.
class SplashTest : public ::testing::Test {
 protected:
  // "Flash" is built by the real BuildFlashScene, while "Menu" gets three empty stages, so its
  // load still passes through several stages without needing the menu's content.
  SplashTest() {
    GlobalValue::ResetRunValues();
    SceneManager& scenes = harness.loop.Scenes();
    scenes.Register({"Flash", 0, {[](Scene& s) { BuildFlashScene(s); }}});
    auto empty = [](Scene&) {};
    scenes.Register({"Menu", 1, {empty, empty, empty}});
  }
  // The scenes are shut down in the destructor's body, while the services and the log still exist.
  // Members are destroyed afterwards in reverse order: harness, log, then services.
  ~SplashTest() override { harness.loop.Scenes().Shutdown(); }

  ScopedTestServices services;
  LogCapture log;
  testing::RenderHarness harness;
};

TEST_F(SplashTest, TheLoadingBarAppearsAfterTheDelayAndTheMenuFollows) {
  harness.loop.Scenes().LoadSceneNow("Flash");
  FlashScene* flash = harness.GetScene().FindScript<FlashScene>();
  ASSERT_NE(flash, nullptr);
  SceneNode* panel = flash->LoadingObj.Get();
  ASSERT_NE(panel, nullptr);
  harness.Step(1);
  EXPECT_FALSE(panel->ActiveSelf());
  // The wait is taken from the scene's own delay and stops 0.1 s short of it, so the checks below
  // see the last moments before the load begins, whatever the delay is.
  harness.loop.RunFor(flash->delay - 0.1);
  EXPECT_EQ(harness.GetScene().Name(), "Flash");
  EXPECT_FALSE(panel->ActiveSelf());
  EXPECT_EQ(flash->Load(), nullptr);
  ASSERT_TRUE(harness.loop.RunUntil([&] { return flash->Load() != nullptr; }, 0.5));
  EXPECT_TRUE(panel->ActiveSelf());
  EXPECT_EQ(flash->Load()->SceneName(), "Menu");
  // The condition asks the harness for the current scene and leaves flash and panel alone, as they
  // belong to the scene being replaced.
  ASSERT_TRUE(harness.loop.RunUntil([&] { return harness.GetScene().Name() == "Menu"; }, 0.5));
}

}  // namespace
}  // namespace rampart
