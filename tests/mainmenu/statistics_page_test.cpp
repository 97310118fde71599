// The menu's statistics page: its button on the home view opens the campaign's totals and each
// level's best stars and best time from the save, read again each time the page opens.
#include <gtest/gtest.h>

#include "battle/battle_statistics_panel.h"
#include "battle/campaign_statistics.h"
#include "main_menu_fixture.h"
#include "platform/ui/image.h"

namespace rampart {
namespace {

// Seeds the save with CampaignStatistics and GlobalValue, opens the page from the menu and
// compares the texts found by node path. The save is then changed while the page is closed, and a
// second opening must show the new numbers.
class StatisticsPageTest : public MainMenuTest {
 protected:
  // A missing row gives "(none)", so the comparison fails with a readable text instead of a null
  // pointer being followed.
  std::string Value(std::string_view row) {
    SceneNode* n = Ui("StatisticsUI/Page/StatisticsPage/Totals/" + std::string(row) + "/Value");
    return n ? n->GetScript<Text>()->text : std::string("(none)");
  }
  std::string BestTime(int level) {
    SceneNode* n =
        Ui("StatisticsUI/Page/StatisticsPage/Levels/Level" + std::to_string(level) + "/BestTime");
    return n ? n->GetScript<Text>()->text : std::string("(none)");
  }
  // Counts active children, each true adding one; a closed page that is still attached but
  // inactive does not count. The StatisticsUI/Page node must exist.
  int Pages() {
    SceneNode* page = Ui("StatisticsUI/Page");
    int n = 0;
    for (SceneNode* child : page->Children())
      n += child->ActiveSelf();
    return n;
  }
};

TEST_F(StatisticsPageTest, TheHomeButtonOpensThePageWithTheSavedNumbersReadAnewEachTime) {
  BattleTotals won;
  won.seconds = 95.0f;
  won.killsByArcher = 12;
  CampaignStatistics::AddBattle(1, won, true);
  GlobalValue::LevelPass(1);
  GlobalValue::LevelStar(1, 3);
  OpenMenu();
  EXPECT_FALSE(Shown("StatisticsUI"));
  Tap("Home/Statistics");
  Run(0.3);
  ASSERT_TRUE(Shown("StatisticsUI"));
  EXPECT_EQ(Value("Battles"), "1");
  EXPECT_EQ(Value("Killed by the archer"), "12");
  EXPECT_EQ(BestTime(1), BattleTimeText(95.0f));
  EXPECT_EQ(BestTime(2), "-") << "the next level, not won yet";
  SceneNode* star = Ui("StatisticsUI/Page/StatisticsPage/Levels/Level1/Star3");
  ASSERT_NE(star, nullptr);

  Press(Key::Escape);
  EXPECT_FALSE(Shown("StatisticsUI"));
  // 80 s beats the stored 95 s, so level 1's best time must change. With the lost battle on level
  // 2 the count goes from 1 to 3, one of them a defeat.
  won.seconds = 80.0f;
  CampaignStatistics::AddBattle(1, won, true);
  CampaignStatistics::AddBattle(2, BattleTotals{}, false);
  home().OpenStatistics(true);
  Run(0.1);
  EXPECT_EQ(Value("Battles"), "3") << "the page shows the battles fought since";
  EXPECT_EQ(Value("Defeats"), "1");
  EXPECT_EQ(BestTime(1), BattleTimeText(80.0f));
  EXPECT_EQ(Pages(), 1) << "the page shown before is gone";
}

}  // namespace
}  // namespace rampart
