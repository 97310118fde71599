// Input for tests: events are queued for a given frame and delivered when that frame polls.
//
//   ScriptedInputBackend input;
//   input.KeyDown(Key::LeftControl).KeyDown(Key::R);   // both arrive at the next poll
//   input.At(5).PointerDown({100, 200}).At(8).PointerUp({40, 200});
//
// Frames are counted by polls: the first Poll is frame 0. Events for a frame that has already
// passed arrive at the next poll, in the order they were queued.
#pragma once

#include <vector>

#include "platform/input/input_backend.h"

namespace rampart {

class ScriptedInputBackend : public InputBackend {
 public:
  void Poll(InputState& state) override;

  /// Following events go to the poll with this index (0 = the first poll ever).
  ScriptedInputBackend& At(int frame);
  /// Following events go to the next poll.
  ScriptedInputBackend& Next();

  ScriptedInputBackend& KeyDown(Key key);
  ScriptedInputBackend& KeyUp(Key key);
  /// Down and up in the same frame.
  ScriptedInputBackend& Tap(Key key);
  ScriptedInputBackend& PointerMove(Vec2 position);
  ScriptedInputBackend& PointerDown(Vec2 position, int button = 0);
  ScriptedInputBackend& PointerUp(Vec2 position, int button = 0);
  /// Down and up at the position in the same frame.
  ScriptedInputBackend& Click(Vec2 position, int button = 0);
  ScriptedInputBackend& Wheel(Vec2 delta);
  ScriptedInputBackend& Quit();
  ScriptedInputBackend& Resize(int width, int height);
  ScriptedInputBackend& LoseFocus();
  ScriptedInputBackend& GainFocus();
  ScriptedInputBackend& PadDown(PadButton button);
  ScriptedInputBackend& PadUp(PadButton button);
  /// Down and up in the same frame.
  ScriptedInputBackend& PadTap(PadButton button);
  /// The left stick's deflection (each axis -1 … 1, y down).
  ScriptedInputBackend& PadStick(Vec2 deflection);
  ScriptedInputBackend& PadAdded();
  ScriptedInputBackend& PadRemoved();

  /// Polls made so far.
  int FramesPolled() const { return polls_; }
  /// Events still waiting.
  int Pending() const { return static_cast<int>(events_.size()); }

 private:
  enum class Type {
    KeyDown,
    KeyUp,
    Move,
    Down,
    Up,
    Wheel,
    Quit,
    Resize,
    FocusLost,
    FocusGained,
    PadDown,
    PadUp,
    PadStick,
    PadAdded,
    PadRemoved
  };
  struct Event {
    int frame = 0;
    Type type = Type::Move;
    Key key = Key::None;
    int button = 0;
    PadButton pad = PadButton::None;
    Vec2 position;
    int width = 0;
    int height = 0;
  };
  ScriptedInputBackend& Push(Event event);

  std::vector<Event> events_;
  int polls_ = 0;
  int cursor_ = -1;  // -1: the next poll
};

}  // namespace rampart
