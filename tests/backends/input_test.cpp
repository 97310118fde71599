// The input state's per-frame edges, the static facade and the scripted backend.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/headless/scripted_input_backend.h"
#include "platform/input/input.h"

namespace rampart {
namespace {

// Feeds scripted events through the static input facade one frame at a time and checks which keys,
// buttons and window events each frame reports. A test places events on frame numbers, calls Frame
// to poll them, and then asks Input for held states and for edges, which last a single frame. The
// InputStateTest cases skip the script and call InputState directly, so they must start their own
// frames with NewFrame. A last test checks that key names and key values convert both ways.
class InputFacadeTest : public ::testing::Test {
 protected:
  // Input is static and outlives each test, so it is reset on both sides: a key left held would
  // otherwise carry over into the next test.
  void SetUp() override { Input::Reset(); }
  void TearDown() override { Input::Reset(); }
  // Each call polls the script once. The first call delivers frame 0, so the n-th call delivers
  // what was placed at n - 1.
  void Frame() { Input::Update(script); }

  ScriptedInputBackend script;
};

TEST_F(InputFacadeTest, KeyIsPressedOneFrameHeldUntilReleasedAndReleasedOneFrame) {
  // The table below has one row per frame, 0 to 4: nothing, pressed, still held, released,
  // nothing.
  script.At(1).KeyDown(Key::R).At(3).KeyUp(Key::R);
  struct Expect {
    bool held, down, up;
  };
  const Expect frames[] = {{false, false, false},
                           {true, true, false},
                           {true, false, false},
                           {false, false, true},
                           {false, false, false}};
  for (size_t f = 0; f < std::size(frames); ++f) {
    Frame();
    EXPECT_EQ(Input::GetKey(Key::R), frames[f].held) << "frame " << f;
    EXPECT_EQ(Input::GetKeyDown(Key::R), frames[f].down) << "frame " << f;
    EXPECT_EQ(Input::GetKeyUp(Key::R), frames[f].up) << "frame " << f;
  }
}

TEST_F(InputFacadeTest, ATapInsideOneFrameIsBothPressedAndReleased) {
  // With no At, events belong to frame 0. Both edges must survive although the key is already up
  // when the frame is read; code that looked only at the held state would miss the tap.
  script.Tap(Key::U).Click({12, 34});
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(Key::U));
  EXPECT_TRUE(Input::GetKeyUp(Key::U));
  EXPECT_FALSE(Input::GetKey(Key::U));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::MousePosition(), Vec2(12, 34));
  Frame();
  EXPECT_FALSE(Input::GetKeyDown(Key::U));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputFacadeTest, ControlChordSeesBothKeysInTheSameFrame) {
  // Control goes down in frame 0 and R in frame 2, so a chord has to test Control as held and only
  // R as newly pressed.
  script.KeyDown(Key::LeftControl).At(2).KeyDown(Key::R);
  Frame();
  Frame();
  EXPECT_TRUE(Input::GetKey(Key::LeftControl));
  EXPECT_FALSE(Input::GetKeyDown(Key::LeftControl));
  EXPECT_FALSE(Input::GetKeyDown(Key::R));
  Frame();
  EXPECT_TRUE(Input::GetKey(Key::LeftControl) && Input::GetKeyDown(Key::R));
}

TEST_F(InputFacadeTest, PointerDragReportsPositionsAndButtonsPerFrame) {
  // Each pointer event carries its own position, and the release moves the pointer too, which is
  // why the last position is (60, 55).
  script.At(0).PointerDown({100, 50}).At(1).PointerMove({80, 52}).At(2).PointerUp({60, 55});
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::MousePosition().x, 100);
  Frame();
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::MousePosition().x, 80);
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::MousePosition(), Vec2(60, 55));
  // Other buttons and bad indices stay quiet.
  EXPECT_FALSE(Input::GetMouseButtonUp(1));
  // Indices outside the known buttons read as not held, so callers need not check the range first.
  EXPECT_FALSE(Input::GetMouseButton(-1));
  EXPECT_FALSE(Input::GetMouseButton(7));
}

TEST_F(InputFacadeTest, FocusLossReleasesHeldKeysAndButtons) {
  // The script contains no KeyUp or PointerUp. The release edges come from the focus loss itself,
  // as the real release may happen while another window has the focus.
  script.KeyDown(Key::Space).PointerDown({1, 1}).At(1).LoseFocus();
  Frame();
  Frame();
  EXPECT_TRUE(Input::State().LostFocus());
  EXPECT_FALSE(Input::GetKey(Key::Space));
  EXPECT_TRUE(Input::GetKeyUp(Key::Space));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  Frame();
  EXPECT_FALSE(Input::State().LostFocus());
}

TEST_F(InputFacadeTest, WindowEventsLastOneFrameButQuitStays) {
  // Wheel movements within one frame add up: 1 + 2 = 3. The next frame starts again from zero.
  script.Resize(800, 600).Wheel({0, 1}).Wheel({0, 2}).At(1).Quit();
  Frame();
  EXPECT_TRUE(Input::State().WasResized());
  EXPECT_EQ(Input::State().ResizedWidth(), 800);
  EXPECT_EQ(Input::MouseScrollDelta(), Vec2(0, 3));
  Frame();
  EXPECT_FALSE(Input::State().WasResized());
  EXPECT_EQ(Input::MouseScrollDelta(), Vec2());
  EXPECT_TRUE(Input::State().QuitRequested());
  Frame();
  EXPECT_TRUE(Input::State().QuitRequested());
}

TEST_F(InputFacadeTest, EventsForAPassedFrameArriveAtTheNextPoll) {
  Frame();
  Frame();
  // Frames 0 and 1 have already been polled. A late event is not lost but is delivered by the next
  // poll, the third.
  script.At(0).KeyDown(Key::A);
  EXPECT_EQ(script.Pending(), 1);
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(Key::A));
  EXPECT_EQ(script.Pending(), 0);
  EXPECT_EQ(script.FramesPolled(), 3);
}

TEST(InputStateTest, RepeatedDownIsNotANewPressAndUpWithoutDownIsNothing) {
  InputState s;
  s.KeyDown(Key::Escape);
  s.NewFrame();
  // The key is already held, so this second down gives no new edge. NewFrame had cleared the first
  // one, which is also why AnyKeyPressed is false at the end.
  s.KeyDown(Key::Escape);  // auto-repeat
  EXPECT_FALSE(s.KeyPressed(Key::Escape));
  EXPECT_TRUE(s.KeyHeld(Key::Escape));
  s.KeyUp(Key::F12);
  EXPECT_FALSE(s.KeyReleased(Key::F12));
  // None and Count are not real keys and have to be ignored, not stored as presses.
  s.KeyDown(Key::None);
  s.KeyDown(Key::Count);
  EXPECT_FALSE(s.AnyKeyPressed());
}

TEST_F(InputFacadeTest, PadButtonsHaveEdgesAndAPadPulledOutReleasesThem) {
  script.PadAdded().PadDown(PadButton::A).PadDown(PadButton::LeftShoulder).PadStick({0.8f, 0.0f});
  Frame();
  EXPECT_EQ(Input::State().PadsConnected(), 1);
  EXPECT_TRUE(Input::State().PadWasAdded());
  EXPECT_TRUE(Input::GetPadButtonDown(PadButton::A));
  // The stick at 0.8 to the right also counts as a button, with the same edges as a real one.
  EXPECT_TRUE(Input::GetPadButtonDown(PadButton::StickRight));
  Frame();
  EXPECT_FALSE(Input::State().PadWasAdded());
  EXPECT_FALSE(Input::GetPadButtonDown(PadButton::A));
  EXPECT_TRUE(Input::GetPadButton(PadButton::LeftShoulder));
  script.PadRemoved();
  Frame();
  EXPECT_TRUE(Input::State().PadWasRemoved());
  EXPECT_EQ(Input::State().PadsConnected(), 0);
  // No button was let go by the script: A, the shoulder and the stick direction were all still
  // held, so the removal has to release each of them with an edge.
  for (PadButton b : {PadButton::A, PadButton::LeftShoulder, PadButton::StickRight}) {
    EXPECT_FALSE(Input::GetPadButton(b)) << static_cast<int>(b);
    EXPECT_TRUE(Input::GetPadButtonUp(b)) << static_cast<int>(b);
  }
  EXPECT_EQ(Input::State().PadStickDeflection(), Vec2());
  script.PadRemoved();  // a second removal never counts below zero
  Frame();
  EXPECT_EQ(Input::State().PadsConnected(), 0);
}

TEST_F(InputFacadeTest, FocusLossReleasesPadButtonsToo) {
  script.PadAdded().PadDown(PadButton::RightShoulder).At(1).LoseFocus();
  Frame();
  Frame();
  EXPECT_FALSE(Input::GetPadButton(PadButton::RightShoulder));
  EXPECT_EQ(Input::State().PadsConnected(), 1) << "the pad itself is still there";
}

TEST(InputStateTest, TheStickPressesADirectionPastTheThresholdAndKeepsItUntilBackNearTheMiddle) {
  struct Case {
    float x;
    bool held;     // StickRight held after this value
    bool pressed;  // a new press in this frame
  };
  // A direction is pressed from 0.5 upwards but let go only somewhere between 0.4 and 0.3, so a
  // stick trembling around 0.5 does not press repeatedly. That is why 0.4 is held after 0.9, while
  // 0.49 on the way up is not. A value past the range, 2.0, still presses, and NaN counts as
  // released.
  const Case cases[] = {{0.3f, false, false}, {0.49f, false, false}, {0.5f, true, true},
                        {0.9f, true, false},  {0.4f, true, false},   {0.3f, false, false},
                        {0.6f, true, true},   {-0.6f, false, false}, {2.0f, true, true},
                        {NAN, false, false}};
  // One state runs through all the rows, so each result depends on the row before it and the order
  // matters.
  InputState s;
  for (const Case& c : cases) {
    s.NewFrame();
    s.PadStick({c.x, 0.0f});
    EXPECT_EQ(s.PadHeld(PadButton::StickRight), c.held) << c.x;
    EXPECT_EQ(s.PadPressed(PadButton::StickRight), c.pressed) << c.x;
  }
  s.NewFrame();
  // A diagonal presses one direction on each axis at the same time.
  s.PadStick({-0.6f, 0.7f});
  EXPECT_TRUE(s.PadPressed(PadButton::StickLeft));
  EXPECT_TRUE(s.PadPressed(PadButton::StickDown)) << "y grows downwards";
  EXPECT_FALSE(s.PadHeld(PadButton::StickUp));
  EXPECT_EQ(s.PadStickDeflection(), Vec2(-0.6f, 0.7f));
}

TEST(KeyTest, EveryKeyHasADistinctNameThatRoundTrips) {
  std::set<std::string_view> seen;
  // Starts past value 0 and relies on the key values running without gaps up to kKeyCount.
  for (int i = 1; i < kKeyCount; ++i) {
    Key key = static_cast<Key>(i);
    std::string_view name = KeyName(key);
    EXPECT_FALSE(name.empty()) << i;
    EXPECT_TRUE(seen.insert(name).second) << name;
    EXPECT_EQ(KeyFromName(name), key) << name;
  }
  EXPECT_EQ(KeyName(Key::LeftControl), "LeftControl");
  EXPECT_EQ(KeyName(Key::F11), "F11");
  EXPECT_EQ(KeyFromName("Banana"), Key::None);
}

}  // namespace
}  // namespace rampart
