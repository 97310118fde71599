// The advertisement manager in the game: made by the boot scene for every scene with the
// desktop client on desktop, and asked for an interstitial when a battle ends.
#include <string>

#include "ads_fixture.h"
#include "battle/game_manager.h"
#include "content/game_scenes.h"
#include "platform/core/node_template.h"

namespace rampart {
namespace {

// Ends battles and loads scenes, then checks what the advertisement manager asked of its client
// through the bridge record and the log. OpenBattle starts a one-level battle and then wipes both
// records, so the counts in a test cover only what follows. The last test does without the fixture
// and follows one manager through several scene loads in its own Loop.
class BattleAdsTest : public AdsTest {
 protected:
  /// Opens a battle scene (controller with one empty level) beside the manager and starts it.
  GameManager& OpenBattle() {
    Open([](Scene& s) {
      auto* game = s.CreateNode("GameManager").AddScript<GameManager>();
      game->gameLevels.push_back(MakeTemplate("Level 1", [](SceneNode&) {}));
    });
    GameManager& game = *GameManager::Instance;
    game.StartGame();
    bridge.ClearCalls();
    log.Clear();
    return game;
  }
};

TEST_F(BattleAdsTest, AVictoryAndAGameOverEachAskForOneInterstitial) {
  // Readiness decides only the last step: {true, false} still gives one log line and one
  // isInterAdReady call, but no showInter.
  struct Case {
    bool victory;
    bool ready;
  } cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.victory ? "victory" : "game over") + (c.ready ? ", ready" : ""));
    bridge.SetAnswer("isInterAdReady", c.ready);
    GameManager& game = OpenBattle();
    if (c.victory) {
      game.Victory();
    } else {
      game.GameOver();
    }
    EXPECT_EQ(log.Count("show inter"), 1);
    EXPECT_EQ(bridge.CallCount("isInterAdReady"), 1);
    EXPECT_EQ(bridge.CallCount("showInter"), c.ready ? 1 : 0);
    // Without a ready advertisement the last call would be the query, so the argument is looked at
    // only here.
    if (c.ready) {
      EXPECT_EQ(bridge.Calls().back().argument, std::optional<std::string>(""));
    }
  }
}

TEST_F(BattleAdsTest, OnDesktopABattlesEndShowsNoInterstitial) {
  UseDesktop();
  GameManager& game = OpenBattle();
  // Counted once the battle is open, so a root node added by its end would show as a difference.
  const size_t roots = scene().RootNodes().size();
  game.Victory();
  harness.Step(2);
  EXPECT_TRUE(log.Contains("show inter"));
  EXPECT_FALSE(log.ContainsFragment("DesktopAdClient : showInter"));
  EXPECT_EQ(scene().RootNodes().size(), roots);
  EXPECT_EQ(game.State(), GameManager::GameState::Success);
}

TEST(GameStartAds, TheBootSceneKeepsOneManagerWithTheDesktopClientForEveryScene) {
  ScopedTestServices services;
  LogCapture log;
  {
    Loop loop;
    RegisterGameScenes(loop.Scenes(), {});
    ASSERT_TRUE(loop.Scenes().LoadSceneNow(kBootScene));
    ASSERT_TRUE(loop.Scenes().LoadSceneNow("Menu"));
    loop.Step(2);
    AdsManager* ads = AdsManager::Instance;
    ASSERT_NE(ads, nullptr);
    EXPECT_NE(dynamic_cast<DesktopAdClient*>(ads->Client()), nullptr);
    EXPECT_EQ(IGameAdClient::Shared(), ads->Client());
    EXPECT_EQ(InterstitialAds::Current(), ads);
    ASSERT_TRUE(loop.Scenes().LoadSceneNow("Tutorial"));
    loop.Step(2);
    EXPECT_EQ(AdsManager::Instance, ads);
    // One line after three scene loads means that the later scenes asked for no second banner.
    EXPECT_EQ(log.Count("DesktopAdClient : showBanner : no banners on desktop"), 1);
    loop.Scenes().Shutdown();
  }
  EXPECT_EQ(AdsManager::Instance, nullptr);
  EXPECT_EQ(InterstitialAds::Current(), nullptr);
  // The shared client is static and would otherwise carry over into later tests.
  IGameAdClient::SetShared(nullptr);
}

}  // namespace
}  // namespace rampart
