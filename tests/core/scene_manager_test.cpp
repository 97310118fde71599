/*
 * Checks how scenes are requested, built, swapped and carried over. The fixture registers three
 * scenes whose stages each make one node with a counting script, then loads the first at once.
 * Requests made through LoadScene or LoadSceneAsync take effect only when the loop steps, so the
 * tests look at the active scene before and after a step.
 */
#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "platform/core/loop.h"
#include "platform/core/scene.h"

namespace rampart {
namespace {

// The counters are static because the scripts are freed with their scenes, and the totals must
// outlive them.
struct Tally : Script {
  static inline int awakened = 0;
  static inline int destroyed = 0;
  void Awake() override { ++awakened; }
  void OnDestroy() override { ++destroyed; }
};

class SceneManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Reset before the load below, which wakes the splash script, so each test begins with
    // awakened at 1.
    Tally::awakened = Tally::destroyed = 0;
    auto stage = [](const char* name) {
      return [name](Scene& s) { s.CreateNode(name).AddScript<Tally>(); };
    };
    loop.Scenes().Register({"Flash", 0, {stage("splash")}});
    loop.Scenes().Register({"Menu", 1, {stage("m1"), stage("m2"), stage("m3")}});
    loop.Scenes().Register({"Playing", 2, {stage("battle")}});
    loop.Scenes().LoadSceneNow("Flash");
  }
  SceneManager& scenes() { return loop.Scenes(); }
  Loop loop;
};

TEST_F(SceneManagerTest, LoadsByNameAndIndexAtTheEndOfTheFrame) {
  EXPECT_TRUE(scenes().LoadScene("Playing"));
  EXPECT_EQ(scenes().ActiveScene()->Name(), "Flash");
  loop.Step(1);
  EXPECT_EQ(scenes().ActiveScene()->Name(), "Playing");
  EXPECT_EQ(Tally::destroyed, 1);
  EXPECT_TRUE(scenes().LoadScene(1));
  loop.Step(1);
  EXPECT_EQ(scenes().ActiveScene()->BuildIndex(), 1);
  EXPECT_NE(scenes().ActiveScene()->FindNode("m3"), nullptr);
}

TEST_F(SceneManagerTest, UnknownScenesAreRefusedWithAMessage) {
  LogCapture log;
  EXPECT_FALSE(scenes().LoadScene("Nowhere"));
  EXPECT_FALSE(scenes().LoadScene(42));
  EXPECT_EQ(scenes().LoadSceneAsync("Nowhere"), nullptr);
  loop.Step(1);
  EXPECT_EQ(scenes().ActiveScene()->Name(), "Flash");
  EXPECT_TRUE(log.ContainsFragment("'Nowhere'"));
}

TEST_F(SceneManagerTest, BackgroundLoadReportsProgressThenActivates) {
  auto load = scenes().LoadSceneAsync("Menu");
  ASSERT_NE(load, nullptr);
  load->allowSceneActivation = false;
  std::vector<float> progress;
  for (int i = 0; i < 6; ++i) {
    loop.Step(1);
    progress.push_back(load->Progress());
  }
  // Menu has three stages and one is built per frame, each worth a third of 0.9: 0.3, 0.6, 0.9.
  // Further frames stay there while activation is held back.
  EXPECT_NEAR(progress[0], 0.3f, 1e-5);
  EXPECT_NEAR(progress[2], 0.9f, 1e-5);
  EXPECT_EQ(progress[2], 0.9f) << "every stage built reads exactly 0.9 (a bar shows 100%)";
  EXPECT_FLOAT_EQ(progress[5], 0.9f);
  EXPECT_EQ(scenes().ActiveScene()->Name(), "Flash");
  EXPECT_EQ(Tally::awakened, 1) << "a scene loading in the background is not awake yet";
  load->allowSceneActivation = true;
  loop.Step(1);
  EXPECT_TRUE(load->IsDone());
  EXPECT_FLOAT_EQ(load->Progress(), 1.0f);
  EXPECT_EQ(scenes().ActiveScene()->Name(), "Menu");
  // The splash script plus the three from Menu, all woken on activation.
  EXPECT_EQ(Tally::awakened, 4);
}

TEST_F(SceneManagerTest, PersistentNodesSurviveLoadsAndReload) {
  SceneNode& keeper = scenes().ActiveScene()->CreateNode("keeper");
  keeper.AddScript<Tally>();
  keeper.KeepAcrossLoads();
  NodeRef ref(&keeper);
  scenes().LoadScene("Playing");
  loop.Step(1);
  ASSERT_TRUE(ref);
  EXPECT_EQ(&ref->GetScene(), scenes().ActiveScene());
  EXPECT_EQ(scenes().ActiveScene()->FindScripts<Tally>().size(), 2u);
  scenes().ReloadActiveScene();
  loop.Step(1);
  EXPECT_TRUE(ref);
  // The reload rebuilds the battle node and carries the keeper over without doubling it, so the
  // count is still two.
  EXPECT_EQ(scenes().ActiveScene()->FindScripts<Tally>().size(), 2u);
}

}  // namespace
}  // namespace rampart
