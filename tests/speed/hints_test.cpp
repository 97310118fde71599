// The first-shot hint (shown after 3 s unless an arrow exists) and the swipe hint (shown once
// the view has stood still for more than 5 s, hidden when it moves, dismissed for good by its
// button).
#include <gtest/gtest.h>

#include "content/projectile_templates.h"
#include "speed/speed_fixture.h"

namespace rampart {
namespace {

// --- First-shot hint -----------------------------------------------------------------------

TEST_F(SpeedTest, FirstShotHintAppearsAfterThreeSecondsWithoutAShot) {
  StartField();
  EXPECT_EQ(firstShotGroup().alpha, 0.0f);
  RunTo(2.95);
  EXPECT_EQ(firstShotGroup().alpha, 0.0f);
  RunTo(3.05);
  EXPECT_EQ(firstShotGroup().alpha, 1.0f);
  EXPECT_TRUE(Shown(kFirstShotHintPath));
}

TEST_F(SpeedTest, AShotWithinTheFirstThreeSecondsMeansTheHintNeverShows) {
  StartField();
  RunTo(2.0);
  scene().Clone(*ProjectileTemplates::Arrow(), {0.0f, 2.0f, 0.0f});
  RunTo(2.15);  // the next look (every 0.1 s) sees it
  EXPECT_FALSE(Ui(kFirstShotHintPath)->ActiveSelf());
  Tutorial* tutorial = Ui(kFirstShotHintPath)->GetScript<Tutorial>();
  EXPECT_FALSE(tutorial->IsInvoking("ShowTutorial"));
  EXPECT_FALSE(tutorial->IsInvoking("CheckFireOrNot"));
  RunTo(6.0);
  EXPECT_EQ(firstShotGroup().alpha, 0.0f);
  EXPECT_FALSE(Shown(kFirstShotHintPath));
}

TEST_F(SpeedTest, AnArrowWaitingInThePoolIsNoShot) {
  StartField();
  SceneNode& pooled = scene().Clone(*ProjectileTemplates::Arrow(), {0.0f, 2.0f, 0.0f});
  pooled.SetActive(false);
  RunTo(3.05);
  EXPECT_TRUE(Shown(kFirstShotHintPath));
  EXPECT_EQ(firstShotGroup().alpha, 1.0f);

  // A shot after the hint showed removes it too.
  pooled.SetActive(true);
  RunTo(3.2);
  EXPECT_FALSE(Shown(kFirstShotHintPath));
}

// --- Swipe hint ----------------------------------------------------------------------------

TEST_F(SpeedTest, SwipeHintShowsAtTheLookFiveTenthsAfterTheFirstFrame) {
  StartField();
  EXPECT_EQ(swipe().CameraNode(), &camera());
  // The first look, at 5 s, has seen exactly 5 s of stillness: not more than 5.
  RunTo(5.0);
  EXPECT_FALSE(Shown(kSwipeHintPath));
  RunTo(5.05);
  EXPECT_FALSE(Shown(kSwipeHintPath));
  RunTo(5.1);
  EXPECT_TRUE(Shown(kSwipeHintPath));
  EXPECT_TRUE(swipe().IsShown());
}

TEST_F(SpeedTest, MovingTheViewPutsTheHintOffAndAfterItShowedItNeverReturns) {
  StartField();
  RunTo(4.0);
  MoveCamera(0.5f);
  // Stillness counts from the look that saw the move (5.0 s): the hint is due after 10.0 s.
  RunTo(9.95);
  EXPECT_FALSE(Shown(kSwipeHintPath));
  RunTo(10.15);
  EXPECT_TRUE(Shown(kSwipeHintPath));

  MoveCamera(-0.25f);
  RunTo(10.3);
  EXPECT_FALSE(Shown(kSwipeHintPath));
  RunTo(30.0);
  EXPECT_FALSE(Shown(kSwipeHintPath));
}

TEST_F(SpeedTest, DontShowAgainHidesTheHintAndKeepsItAwayInLaterBattles) {
  StartField();
  RunTo(5.15);
  ASSERT_TRUE(Shown(kSwipeHintPath));
  Tap(std::string(kSwipeHintPath) + "/DontShowAgain");
  EXPECT_FALSE(Shown(kSwipeHintPath));
  EXPECT_EQ(store().GetInt(Helper_Swipe::kDontShowAgainKey, 0), 1);
  EXPECT_FALSE(swipe().Enabled());
  EXPECT_FALSE(swipe().IsInvoking("CheckingIdle"));

  StartField();
  EXPECT_FALSE(swipe().Enabled());
  EXPECT_EQ(swipe().CameraNode(), nullptr);  // it never had its first frame
  RunTo(12.0);
  EXPECT_FALSE(Shown(kSwipeHintPath));
}

TEST_F(SpeedTest, SwipeHintWithoutACameraCountsTheViewAsStill) {
  // The plain battle of the menu tests has no camera.
  StartBattle();
  Mark();
  RunTo(5.3);
  EXPECT_TRUE(Shown(kSwipeHintPath));
  EXPECT_TRUE(log.ContainsFragment("no main camera"));
}

}  // namespace
}  // namespace rampart
