// The guided first battle ("Tutorial") through the real scene, by pointer and keys: each step
// waits for the player, the battle cannot be lost or won before its last step, winning it leaves
// the saved progress alone, and its victory panel leads to the next level to play.
#include <gtest/gtest.h>

#include <string>

#include "battle/game_manager.h"
#include "battle/global_value.h"
#include "battle/menu_manager.h"
#include "content/battle_menus_builder.h"
#include "content/game_scenes.h"
#include "content/playing_scene.h"
#include "content/tutorial_guide.h"
#include "content/tutorial_scene.h"
#include "defence/the_fortrest.h"
#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/engine/services.h"
#include "platform/resources/resources.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "support/render_harness.h"

namespace rampart {
namespace {

using Step = TutorialGuide::Step;

std::string DataDir() {
  const char* dir = std::getenv("RAMPART_DATA");
  return dir && *dir ? dir : "data";
}

class TutorialTest : public ::testing::Test {
 protected:
  TutorialTest() {
    GlobalValue::ResetRunValues();
    Time::SetTimeScale(1.0f);
    Services::SetData(std::make_unique<Resources>(DataDir()));
    ResetLevelTableCache();
    RegisterGameScenes(harness.loop.Scenes(), {});
    harness.loop.Scenes().LoadSceneNow(kBootScene);
  }
  ~TutorialTest() override {
    ResetLevelTableCache();
    GlobalValue::ResetRunValues();
    Time::SetTimeScale(1.0f);
  }

  /// Opens the tutorial and runs past the start banner, until the guide shows its first step.
  void Open() {
    ASSERT_TRUE(harness.loop.Scenes().LoadSceneNow(kTutorialSceneName));
    ASSERT_TRUE(harness.loop.RunUntil(
        [&] {
          return guide() != nullptr && guide()->Node().ActiveInScene() &&
                 !guide()->message->text.empty();
        },
        3.0));
  }
  Scene& scene() { return *harness.loop.Scenes().ActiveScene(); }
  TutorialGuide* guide() { return scene().FindScript<TutorialGuide>(true); }
  SceneNode* Ui(std::string_view path) {
    SceneNode* root = scene().FindNode(kBattleUiNodeName, true);
    return root ? root->FindChild(path) : nullptr;
  }
  bool Shown(std::string_view path) {
    SceneNode* node = Ui(path);
    return node && node->ActiveInScene();
  }
  void Tap(std::string_view path) {
    SceneNode* node = Ui(path);
    ASSERT_NE(node, nullptr) << path;
    harness.input.Click(node->GetScript<RectTransform>()->ScreenRect().Center());
    harness.Step(1);
  }
  /// Drags the pointer across the battlefield from one x to another, over several frames.
  void Drag(float fromX, float toX) {
    harness.input.PointerDown({fromX, 420.0f});
    harness.Step(1);
    for (int i = 1; i <= 10; ++i) {
      harness.input.PointerMove({fromX + (toX - fromX) * static_cast<float>(i) / 10.0f, 420.0f});
      harness.Step(1);
    }
    harness.input.PointerUp({toX, 420.0f});
    harness.Step(1);
  }
  template <class Done>
  bool RunUntil(Done done, double seconds) {
    return harness.loop.RunUntil(done, seconds);
  }
  TheFortrest* Fortress(HEALTH_CHARACTER side) {
    for (TheFortrest* f : scene().FindScripts<TheFortrest>())
      if (f->healthCharacter == side) return f;
    return nullptr;
  }
  const std::string& Message() { return guide()->message->text; }

  ScopedTestServices services;
  LogCapture log;
  testing::RenderHarness harness;
};

TEST_F(TutorialTest, EachStepWaitsForThePlayerAndTheBattleIsWonAtTheEnd) {
  GlobalValue::LevelPass(4);
  GlobalValue::LevelStar(1, 2);
  GlobalValue::levelPlaying = 9;
  Open();
  EXPECT_EQ(GlobalValue::levelPlaying, kTutorialRulesLevel);
  EXPECT_EQ(Ui("UI/LevelName")->GetScript<Text>()->text, "TUTORIAL");

  // Watch: the archer shoots by himself; only then can the step be confirmed, and it waits.
  ASSERT_EQ(guide()->CurrentStep(), Step::Watch);
  EXPECT_EQ(Message(), "Your archer aims and shoots on his own!");
  EXPECT_EQ(guide()->counter->text, "Step 1 of 5");
  ASSERT_TRUE(RunUntil([&] { return Shown("UI/TutorialGuide/Plate/Ok"); }, 20.0));
  harness.loop.RunFor(10.0);
  EXPECT_EQ(guide()->CurrentStep(), Step::Watch);
  Tap("UI/TutorialGuide/Plate/Ok");
  ASSERT_EQ(guide()->CurrentStep(), Step::Drag);
  EXPECT_TRUE(Shown("UI/TutorialGuide/Swipe"));

  // Drag: a short drag is not enough, a long one is.
  Drag(700.0f, 600.0f);
  harness.Step(2);
  EXPECT_EQ(guide()->CurrentStep(), Step::Drag);
  Drag(1000.0f, 400.0f);
  harness.Step(2);
  ASSERT_EQ(guide()->CurrentStep(), Step::Summon);
  EXPECT_FALSE(Shown("UI/TutorialGuide/Swipe"));
  EXPECT_EQ(Message(), "Tap a soldier below to summon him with mana");

  // Summon: the hand points down at the first summon button; the step waits for a summon.
  harness.loop.RunFor(4.0);
  EXPECT_EQ(guide()->CurrentStep(), Step::Summon);
  EXPECT_TRUE(Shown("UI/TutorialGuide/HandDown"));
  Tap("CharacterContainer/SummonKnight");
  harness.Step(1);
  ASSERT_EQ(guide()->CurrentStep(), Step::SpeedUp);
  EXPECT_TRUE(Shown("UI/TutorialGuide/HandUp"));
  EXPECT_FALSE(Shown("UI/TutorialGuide/HandDown"));
  EXPECT_EQ(guide()->counter->text, "Step 4 of 5");

  // Speed up by the HUD's button.
  harness.loop.RunFor(5.0);
  EXPECT_EQ(guide()->CurrentStep(), Step::SpeedUp);
  Tap(kSpeedButtonPath);
  harness.Step(1);
  ASSERT_EQ(guide()->CurrentStep(), Step::Win);
  EXPECT_EQ(Message(), "Now destroy the enemy fortress to win!");

  // Win: the archer brings the small enemy fortress down; the victory panel offers the next
  // level.
  EXPECT_LE(Fortress(HEALTH_CHARACTER::ENEMY)->maxHealth, kTutorialEnemyFortressHealth);
  ASSERT_TRUE(RunUntil([&] { return Shown("VictotyUI/Panel/Next"); }, 120.0));
  EXPECT_EQ(guide()->CurrentStep(), Step::Done);
  EXPECT_FALSE(Shown("UI/TutorialGuide/Plate"));
  EXPECT_GE(GameManager::Instance->levelStarGot, 1);
  // Nothing of the saved progress changed.
  EXPECT_EQ(GlobalValue::LevelPass(), 4);
  EXPECT_EQ(GlobalValue::LevelStar(1), 2);

  Tap("VictotyUI/Panel/Next");
  ASSERT_TRUE(RunUntil([&] { return scene().Name() == "Playing"; }, 5.0));
  EXPECT_EQ(GlobalValue::levelPlaying, 5);
}

TEST_F(TutorialTest, EnterConfirmsTheFirstStepOnceTheArcherHasShot) {
  Open();
  harness.input.Tap(Key::Return);
  harness.Step(1);
  EXPECT_EQ(guide()->CurrentStep(), Step::Watch);
  ASSERT_TRUE(RunUntil([&] { return Shown("UI/TutorialGuide/Plate/Ok"); }, 20.0));
  harness.input.Tap(Key::Space);
  harness.Step(1);
  EXPECT_EQ(guide()->CurrentStep(), Step::Drag);
}

TEST_F(TutorialTest, NeitherFortressFallsBeforeTheLastStep) {
  Open();
  TheFortrest* player = Fortress(HEALTH_CHARACTER::PLAYER);
  TheFortrest* enemy = Fortress(HEALTH_CHARACTER::ENEMY);
  ASSERT_TRUE(player && enemy);
  // Heavy blows every frame for a while: each is held back at its floor.
  for (int i = 0; i < 120; ++i) {
    player->TakeDamage(player->maxHealth * 0.2f, {}, {}, nullptr);
    enemy->TakeDamage(enemy->maxHealth * 0.2f, {}, {}, nullptr);
    harness.Step(1);
  }
  EXPECT_EQ(GameManager::Instance->State(), GameManager::GameState::Playing);
  EXPECT_GE(player->currentHealth, player->maxHealth * 0.4f - 0.01f);
  EXPECT_GE(enemy->currentHealth, enemy->maxHealth * 0.5f - 0.01f);
}

TEST_F(TutorialTest, RestartPlaysTheTutorialAgainAndHomeGoesToTheMenu) {
  Open();
  MenuManager::Instance->RestarLevel();
  ASSERT_TRUE(RunUntil(
      [&] { return MenuManager::Instance && !MenuManager::Instance->CurrentLoad(); }, 5.0));
  EXPECT_EQ(scene().Name(), kTutorialSceneName);
  MenuManager::Instance->LoadHomeMenuScene();
  ASSERT_TRUE(RunUntil([&] { return scene().Name() == "Menu"; }, 5.0));
}

}  // namespace
}  // namespace rampart
