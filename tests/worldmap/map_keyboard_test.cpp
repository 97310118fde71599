// The world map by keyboard: the focus moves by the buttons' places on the page, turns the page
// at the end of a row, Enter presses the focused level and Escape closes the map.
#include "frontend/map_keyboard.h"

#include "map_fixture.h"

namespace rampart {
namespace {

using Entry = MapKeyboard::Entry;
using Move = MapKeyboard::Move;

// Two pages of a 3 × 2 grid, snaking like the map: entries 0 1 2 / 5 4 3 on each page.
std::vector<Entry> Grid() {
  std::vector<Entry> entries;
  for (int page = 0; page < 2; ++page) {
    for (int i = 0; i < 6; ++i) {
      const int row = i / 3;
      const int column = row == 0 ? i % 3 : 2 - i % 3;
      entries.push_back({{}, page, column, row});
    }
  }
  return entries;
}

TEST(MapKeyboardSteps, MoveByPlaceAndTurnAtTheEndOfARow) {
  const std::vector<Entry> grid = Grid();
  std::vector<bool> all(grid.size(), true);
  std::vector<bool> holes = all;
  holes[1] = false;  // page 0, column 1 of the top row
  struct Case {
    const std::vector<bool>* usable;
    int from;
    Move move;
    int entry;
    int turn;
  };
  const Case cases[] = {
      {&all, 0, Move::Right, 1, 0},    // along the top row
      {&all, 2, Move::Right, -1, 1},   // end of the row: the next page
      {&all, 0, Move::Left, -1, -1},   // start of the row: the page before
      {&all, 0, Move::Down, 5, 0},     // below: the same column of the next row
      {&all, 5, Move::Up, 0, 0},       //
      {&all, 4, Move::Up, 1, 0},       //
      {&all, 3, Move::Down, -1, 0},    // bottom row: nowhere, no turn
      {&all, 0, Move::Up, -1, 0},      // top row: nowhere
      {&all, 8, Move::Right, -1, 1},   // second page keeps its own rows
      {&all, 6, Move::Right, 7, 0},    //
      {&holes, 0, Move::Right, 2, 0},  // hidden buttons are jumped over
      {&holes, 4, Move::Up, 0, 0},     // or the nearest column of the row above is taken
      {&all, -1, Move::Right, -1, 0},  // no focus: nowhere
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "from " << c.from << " move " << static_cast<int>(c.move));
    const MapKeyboard::Step step = MapKeyboard::StepFrom(grid, *c.usable, c.from, c.move);
    EXPECT_EQ(step.entry, c.entry);
    EXPECT_EQ(step.turn, c.turn);
  }
  EXPECT_EQ(MapKeyboard::Closest(grid, all, 1, 0, 1), 11);
  EXPECT_EQ(MapKeyboard::Closest(grid, all, 1, 99, 0), 8);
  EXPECT_EQ(MapKeyboard::Closest(grid, holes, 0, 1, 0), 0);
  EXPECT_EQ(MapKeyboard::Closest(grid, all, 5, 0, 0), -1);
}

class MapKeysTest : public WorldMapTest {
 protected:
  MapKeyboard& keys() { return *mapRoot().GetScript<MapKeyboard>(); }
  /// The level number of the focused button (0 for none).
  int FocusedLevel() {
    const int entry = keys().Focused();
    if (entry < 0) return 0;
    return keys().buttons[static_cast<size_t>(entry)].button->Node().GetScript<Level>()->level;
  }
  bool RingOn(int level) {
    SceneNode* ring = keys().focusRing.Get();
    return ring->ActiveInScene() && ring->Parent() == &LevelButton(level).Node();
  }
};

TEST_F(MapKeysTest, TheFirstKeyShowsTheFocusOnTheNextLevel) {
  Progress(5);
  Open();
  EXPECT_FALSE(keys().focusRing->ActiveInScene());
  Press(Key::Right);
  EXPECT_EQ(FocusedLevel(), 6);
  EXPECT_TRUE(RingOn(6));
  // Level 6 is the second of the second row, which runs right to left: right goes to 5.
  Press(Key::Right);
  EXPECT_EQ(FocusedLevel(), 5);
  Press(Key::Up);
  EXPECT_EQ(FocusedLevel(), 4);
  Press(Key::Down);
  Press(Key::Down);
  EXPECT_EQ(FocusedLevel(), 12);
  EXPECT_TRUE(RingOn(12));
}

TEST_F(MapKeysTest, TheEndOfARowTurnsThePageAndLandsOnTheSameRow) {
  Progress(36);
  Open();
  Press(Key::Right);
  ASSERT_EQ(FocusedLevel(), 1);
  for (int i = 0; i < 3; ++i)
    Press(Key::Right);
  ASSERT_EQ(FocusedLevel(), 4);
  Press(Key::Right);
  EXPECT_FALSE(map().AllowPressButton());
  // Keys are ignored during the turn.
  Press(Key::Down);
  RunSeconds(0.2);
  harness.Step(1);
  EXPECT_EQ(map().CurrentPos(), 1);
  EXPECT_EQ(FocusedLevel(), 13);
  EXPECT_TRUE(RingOn(13));
  Press(Key::Left);
  RunSeconds(0.2);
  harness.Step(1);
  EXPECT_EQ(map().CurrentPos(), 0);
  EXPECT_EQ(FocusedLevel(), 4);
}

TEST_F(MapKeysTest, RightAtTheEndOfTheLastPageOnlyClicks) {
  Progress(36);
  Open();
  map().SetCurrentWorld(3);
  Press(Key::Right);
  for (int i = 0; i < 3; ++i)
    Press(Key::Right);
  ASSERT_EQ(FocusedLevel(), 28);
  audio().ClearEvents();
  Press(Key::Right);
  RunSeconds(0.2);
  EXPECT_EQ(audio().CountOneShots("soundClick"), 1);
  EXPECT_EQ(map().CurrentPos(), 2);
  EXPECT_EQ(FocusedLevel(), 28);
}

TEST_F(MapKeysTest, EnterPlaysTheFocusedLevelAndNotALockedOne) {
  Progress(2);
  Open();
  Press(Key::Right);
  Press(Key::Right);
  ASSERT_EQ(FocusedLevel(), 4);
  Press(Key::Return);
  EXPECT_EQ(GlobalValue::levelPlaying, 1);
  harness.Step(3);
  EXPECT_EQ(scene().Name(), kWorldMapSceneName);

  Press(Key::Left);
  Press(Key::Space);
  EXPECT_EQ(GlobalValue::levelPlaying, 3);
  harness.Step(3);
  EXPECT_EQ(scene().Name(), "Playing");
}

TEST_F(MapKeysTest, AGamepadMovesTheRingByDPadOrStickAndPlaysWithA) {
  Progress(5);
  Open();
  harness.input.PadTap(PadButton::DPadRight);
  harness.Step(1);
  EXPECT_EQ(FocusedLevel(), 6) << "the first press shows the focus";
  harness.input.PadStick({0.0f, -0.8f});
  harness.Step(1);
  harness.input.PadStick({0.0f, 0.0f});
  harness.Step(1);
  EXPECT_EQ(FocusedLevel(), 3) << "the stick's up, as the arrow's";
  harness.input.PadTap(PadButton::A);
  harness.Step(1);
  EXPECT_EQ(GlobalValue::levelPlaying, 3);
}

TEST_F(MapKeysTest, BClosesTheMap) {
  Open();
  harness.input.PadTap(PadButton::B);
  harness.Step(2);
  EXPECT_EQ(scene().Name(), "Menu");
}

TEST_F(MapKeysTest, EnterRightAwayPlaysTheNextLevel) {
  Progress(12);
  Open();
  Press(Key::Return);
  EXPECT_EQ(GlobalValue::levelPlaying, 13);
}

TEST_F(MapKeysTest, EscapeClosesTheMap) {
  Open();
  Press(Key::Escape);
  harness.Step(1);
  EXPECT_EQ(scene().Name(), "Menu");
}

TEST_F(MapKeysTest, TheCloseButtonDoesWhatEscapeDoes) {
  Open();
  Tap("Close");
  harness.Step(1);
  EXPECT_EQ(scene().Name(), "Menu");
}

}  // namespace
}  // namespace rampart
