// The world map's pages: the page it opens on, the dots, the arrows' black-screen turns and the
// presses ignored during one, the music while it is open, and the developer's unlock.
#include "map_fixture.h"

namespace rampart {
namespace {

// Reads the page back from what is drawn, so the tests can compare it with the page index the
// controller reports. Each test sets progress if it needs any, opens the map, drives it by taps or
// direct calls, and steps the loop before checking. Index, strip offset and dots are checked
// separately because they do not all change at the same moment during a turn.
class MapPagesTest : public WorldMapTest {
 protected:
  /// The dots' state as drawn: which one is large and yellow, and that the others are small,
  /// white and half transparent.
  int CurrentDot() {
    // Stays -1 when no dot has the current colour, which matches no page, so a caller's comparison
    // fails.
    int current = -1;
    for (int i = 0; i < kMapWorlds; ++i) {
      const Image* dot = map().Dots[static_cast<size_t>(i)].Get();
      const Vec2 size = dot->Node().GetScript<RectTransform>()->Size();
      // Colour alone picks the branch. A dot with neither colour lands in the else branch and
      // fails there.
      if (dot->color == MapControllerUI::kCurrentDotColor) {
        EXPECT_EQ(size.x, MapControllerUI::kCurrentDotSize);
        EXPECT_EQ(current, -1) << "two current dots";
        current = i;
      } else {
        EXPECT_EQ(dot->color, MapControllerUI::kDotColor) << i;
        EXPECT_EQ(size.x, MapControllerUI::kDotSize) << i;
      }
    }
    return current;
  }
  float StripX() { return map().BlockLevel->anchoredPosition.x; }
};

TEST_F(MapPagesTest, OpensOnTheWorldOfTheNextLevel) {
  struct Case {
    int levelPass;
    int page;
  };
  // Twelve levels fill a page, so the page is levelPass / 12: 11 gives 0, 12 gives 1, 35 gives 2.
  // At 36 the division gives 3, past the last page, and the map is expected to open on page 0.
  for (const Case c :
       {Case{0, 0}, Case{11, 0}, Case{12, 1}, Case{23, 1}, Case{24, 2}, Case{35, 2}, Case{36, 0}}) {
    SCOPED_TRACE(c.levelPass);
    Progress(c.levelPass);
    Open();
    EXPECT_EQ(map().CurrentPos(), c.page);
    EXPECT_EQ(map().NewPosX(), -kMapPageWidth * static_cast<float>(c.page));
    EXPECT_EQ(StripX(), map().NewPosX());
    EXPECT_EQ(CurrentDot(), c.page);
  }
}

TEST_F(MapPagesTest, WithTwelvePassedThePageOfLevelThirteenIsTheOneOnScreen) {
  Progress(12);
  Open();
  EXPECT_EQ(CurrentDot(), 1);
  // Page 1 holds levels 13 to 24. Both ends are checked, and so is the nearest level on each side.
  EXPECT_TRUE(OnScreen(13));
  EXPECT_TRUE(OnScreen(24));
  EXPECT_FALSE(OnScreen(12));
  EXPECT_FALSE(OnScreen(25));
}

TEST_F(MapPagesTest, AnArrowTurnsOnePageBehindTheBlackScreen) {
  Open();
  Tap("Next");
  EXPECT_EQ(audio().CountOneShots("soundClick"), 1);
  EXPECT_FALSE(map().AllowPressButton());
  // The index moves at once, the strip only once the screen is black.
  EXPECT_EQ(map().CurrentPos(), 1);
  EXPECT_EQ(StripX(), 0.0f);
  RunSeconds(0.1);
  EXPECT_GT(BlackScreenAlpha(), 0.3f);
  EXPECT_EQ(StripX(), 0.0f);
  // About 0.17 s after the tap the strip has jumped and presses count again, while the black
  // screen still needs time to fade out.
  RunSeconds(0.07);
  EXPECT_EQ(StripX(), -kMapPageWidth);
  EXPECT_EQ(CurrentDot(), 1);
  EXPECT_TRUE(map().AllowPressButton());
  RunSeconds(0.2);
  EXPECT_EQ(BlackScreenAlpha(), 0.0f);
  EXPECT_TRUE(OnScreen(13));

  Tap("Pre");
  RunSeconds(0.2);
  EXPECT_EQ(map().CurrentPos(), 0);
  EXPECT_EQ(StripX(), 0.0f);
  EXPECT_EQ(CurrentDot(), 0);
}

TEST_F(MapPagesTest, PressesDuringATurnAreIgnored) {
  Open();
  Tap("Next");
  // The black screen covers the arrows while it fades in, so the presses come from code here,
  // as a binding would call them.
  harness.Step(2);
  map().Next();
  map().Pre();
  RunSeconds(0.2);
  EXPECT_EQ(map().CurrentPos(), 1);
  EXPECT_EQ(StripX(), -kMapPageWidth);
  // The index alone cannot prove the presses were ignored: had both been taken, it would have gone
  // from 1 to 2 and back to 1. The single click shows that neither was.
  EXPECT_EQ(audio().CountOneShots("soundClick"), 1);
  // Once the turn is over the arrows work again.
  map().Next();
  RunSeconds(0.2);
  EXPECT_EQ(map().CurrentPos(), 2);
}

TEST_F(MapPagesTest, ATapOnAnArrowDuringATurnReachesNothing) {
  Open();
  Tap("Next");
  harness.Step(3);
  Tap("Next");
  RunSeconds(0.3);
  EXPECT_EQ(map().CurrentPos(), 1);
}

TEST_F(MapPagesTest, TheRightArrowOnTheLastPageOnlyClicks) {
  Progress(30);
  Open();
  ASSERT_EQ(map().CurrentPos(), 2);
  Tap("Next");
  EXPECT_EQ(audio().CountOneShots("soundClick"), 1);
  // Checked straight after the tap, since a turn would have blocked presses at once.
  EXPECT_TRUE(map().AllowPressButton());
  RunSeconds(0.3);
  EXPECT_EQ(map().CurrentPos(), 2);
  EXPECT_EQ(StripX(), -2.0f * kMapPageWidth);
  EXPECT_EQ(BlackScreenAlpha(), 0.0f);
  EXPECT_EQ(CurrentDot(), 2);

  Progress(0);
  Open();
  Tap("Pre");
  EXPECT_EQ(audio().CountOneShots("soundClick"), 1);
  EXPECT_EQ(map().CurrentPos(), 0);
  EXPECT_TRUE(map().AllowPressButton());
}

TEST_F(MapPagesTest, SetCurrentWorldStaysOnTheStrip) {
  Open();
  // The lowest value is one above the smallest int, so it can still be negated without overflow.
  // Only the range is required here, not a particular page.
  for (const int world : {9, -5, 1000000, -2147483647}) {
    map().SetCurrentWorld(world);
    EXPECT_GE(map().CurrentPos(), 0) << world;
    EXPECT_LE(map().CurrentPos(), kMapWorlds - 1) << world;
    EXPECT_EQ(map().NewPosX(), -kMapPageWidth * static_cast<float>(map().CurrentPos()));
    EXPECT_EQ(CurrentDot(), map().CurrentPos());
  }
}

TEST_F(MapPagesTest, ThePageShownSurvivesClosingAndReopeningTheMap) {
  Progress(12);
  Open();
  // Progress alone opens page 1, so moving to page 2 tells a kept page from one worked out again
  // on reopening.
  Tap("Next");
  RunSeconds(0.2);
  ASSERT_EQ(map().CurrentPos(), 2);
  panel().SetActive(false);
  harness.Step(1);
  panel().SetActive(true);
  harness.Step(2);
  EXPECT_EQ(map().CurrentPos(), 2);
  EXPECT_EQ(StripX(), -2.0f * kMapPageWidth);
}

TEST_F(MapPagesTest, ClosingTheMapDuringATurnFinishesTheTurn) {
  Open();
  Tap("Next");
  harness.Step(2);
  panel().SetActive(false);
  // The panel is inactive for this whole wait, so the fade has to end without it.
  RunSeconds(0.4);
  EXPECT_EQ(BlackScreenAlpha(), 0.0f);
  panel().SetActive(true);
  harness.Step(1);
  EXPECT_TRUE(map().AllowPressButton());
  EXPECT_EQ(map().CurrentPos(), 1);
  EXPECT_EQ(StripX(), -kMapPageWidth);
}

TEST_F(MapPagesTest, TheMapPlaysItsMusicWhileOpenAndTheScenesMusicAfter) {
  ASSERT_TRUE(harness.loop.Scenes().LoadSceneNow(kWorldMapSceneName));
  harness.Step(1);
  EXPECT_TRUE(log.Contains(MapControllerUI::kEnableWarning));
  EXPECT_EQ(audio().MusicClip().Name(), "musicMap");

  panel().SetActive(false);
  EXPECT_EQ(audio().MusicClip().Name(), "musicMenu");
  // Drops the warning from the first opening, so the count below covers this one only.
  log.Clear();
  panel().SetActive(true);
  EXPECT_EQ(audio().MusicClip().Name(), "musicMap");
  EXPECT_EQ(log.Count(MapControllerUI::kEnableWarning), 1);
}

TEST_F(MapPagesTest, LeavingTheSceneDoesNotStartTheMenuMusicAgain) {
  Open();
  ASSERT_EQ(audio().MusicClip().Name(), "musicMap");
  // Forgets the music started by opening the map. After this, a PlayMusic call for any clip fails
  // the test.
  audio().ClearEvents();
  harness.loop.Scenes().LoadSceneNow("Menu");
  for (const AudioEvent& e : audio().Events()) {
    EXPECT_FALSE(e.call == AudioCall::PlayMusic) << e.clip;
  }
}

TEST_F(MapPagesTest, TheDevelopersUnlockExistsOnlyInADevelopersGame) {
  Open();
  EXPECT_EQ(Node("UnlockAll"), nullptr);

  Services::SetDeveloperMode(true);
  Progress(5);
  Open();
  ASSERT_NE(Node("UnlockAll"), nullptr);
  Tap("UnlockAll");
  // The unlock adds 1000 to the levels passed, so 5 becomes 1005 and the earlier progress can
  // still be read from it.
  EXPECT_EQ(GlobalValue::LevelPass(), 1005);
  EXPECT_EQ(audio().CountOneShots("soundClick"), 1);
  harness.Step(2);
  EXPECT_EQ(scene().Name(), kWorldMapSceneName);
  for (int n = 1; n <= kMapLevelButtons; ++n)
    EXPECT_EQ(LevelButton(n).Look(), Level::LevelLook::Passed) << n;
}

}  // namespace
}  // namespace rampart
