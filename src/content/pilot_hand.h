// PilotHand: the self-playing run's hand on the game's controls. It acts only as a player's
// hand can, by queuing pointer events into the app's input (a ScriptedInputBackend that the
// input system polls like any device): a tap on a control's screen rectangle, or a drag of the
// view from one screen point to another over a few frames. One gesture at a time: while a drag
// is under way the hand is busy and refuses new gestures, so a tap never lands in the middle of
// a drag (which would read as a second finger).
#pragma once

#include "platform/base/math.h"

namespace rampart {

class RectTransform;
class ScriptedInputBackend;

class PilotHand {
 public:
  /// Frames a drag takes from press to release (the view follows the pointer meanwhile).
  static constexpr int kDragFrames = 8;

  /// `input` is borrowed; a hand without input does nothing (and says so once).
  explicit PilotHand(ScriptedInputBackend* input) : input_(input) {}

  /// True while a gesture's events are still queued.
  bool Busy() const;
  /// A tap (press and release in one frame) at the centre of the control's screen rectangle.
  /// False when busy or without input.
  bool Tap(const RectTransform& control);
  /// Press at `from`, move in even steps to `to` and release there (screen pixels). False when
  /// busy or without input.
  bool Drag(Vec2 from, Vec2 to);

 private:
  bool Ready();

  ScriptedInputBackend* input_;
  int busyUntilPoll_ = 0;
  bool warned_ = false;
};

}  // namespace rampart
