/*
 * Queues input events stamped with a poll index and replays them into an InputState when that poll
 * comes. The builder methods make an event and pass it to Push, which stamps it from the cursor
 * set by At or Next; they return the backend so calls can be chained. Poll delivers what is due in
 * queue order, then removes it.
 */
#include "platform/headless/scripted_input_backend.h"

#include <algorithm>

namespace rampart {

void ScriptedInputBackend::Poll(InputState& state) {
  // Takes this poll's index and advances the count, so the first poll is 0 and `polls_` afterwards
  // names the next one.
  const int frame = polls_++;
  // Uses <= rather than ==, so an event queued for a frame already gone is delivered late instead
  // of waiting forever.
  auto due = [frame](const Event& e) { return e.frame <= frame; };
  // Order follows queueing, not frame number: if events for frames 5 and 2 are both overdue and 5
  // was queued first, it arrives first.
  for (const Event& e : events_) {
    if (!due(e)) continue;
    switch (e.type) {
      case Type::KeyDown:
        state.KeyDown(e.key);
        break;
      case Type::KeyUp:
        state.KeyUp(e.key);
        break;
      case Type::Move:
        state.PointerMoved(e.position);
        break;
      case Type::Down:
        state.PointerDown(e.button, e.position);
        break;
      case Type::Up:
        state.PointerUp(e.button, e.position);
        break;
      case Type::Wheel:
        state.Wheel(e.position);
        break;
      case Type::Quit:
        state.RequestQuit();
        break;
      case Type::Resize:
        state.WindowResized(e.width, e.height);
        break;
      case Type::FocusLost:
        state.FocusLost();
        break;
      case Type::FocusGained:
        state.FocusGained();
        break;
      case Type::PadDown:
        state.PadButtonDown(e.pad);
        break;
      case Type::PadUp:
        state.PadButtonUp(e.pad);
        break;
      case Type::PadStick:
        state.PadStick(e.position);
        break;
      case Type::PadAdded:
        state.PadAdded();
        break;
      case Type::PadRemoved:
        state.PadRemoved();
        break;
    }
  }
  // Uses the same test as the delivery loop, so exactly the delivered events go. remove_if keeps
  // the remaining ones in their queued order, which later polls rely on.
  events_.erase(std::remove_if(events_.begin(), events_.end(), due), events_.end());
}

// The cursor stays put until At or Next is called again, so several events can share a frame.
// Negative frames become 0 because -1 is reserved for "next poll".
ScriptedInputBackend& ScriptedInputBackend::At(int frame) {
  cursor_ = std::max(frame, 0);
  return *this;
}

ScriptedInputBackend& ScriptedInputBackend::Next() {
  cursor_ = -1;
  return *this;
}

ScriptedInputBackend& ScriptedInputBackend::Push(Event event) {
  // In next-poll mode the index is fixed now, at queueing: after three polls `polls_` is 3, the
  // index the fourth poll will use.
  event.frame = cursor_ < 0 ? polls_ : cursor_;
  events_.push_back(event);
  return *this;
}

namespace {
// The scripted events, built field by field (partial designated initialisers warn).
template <typename E, typename T>
E MakeEvent(T type, Key key = Key::None, int button = 0, Vec2 position = {}, int width = 0,
            int height = 0) {
  // The type arrives as a template parameter because Event is private to the class and this free
  // function could not name it.
  E e;
  e.type = type;
  e.key = key;
  e.button = button;
  e.position = position;
  e.width = width;
  e.height = height;
  return e;
}
}  // namespace

ScriptedInputBackend& ScriptedInputBackend::KeyDown(Key key) {
  return Push(MakeEvent<Event>(Type::KeyDown, key));
}
ScriptedInputBackend& ScriptedInputBackend::KeyUp(Key key) {
  return Push(MakeEvent<Event>(Type::KeyUp, key));
}
ScriptedInputBackend& ScriptedInputBackend::Tap(Key key) {
  // Both events get the same frame, so the key goes down and up within one poll, in that order.
  return KeyDown(key).KeyUp(key);
}
ScriptedInputBackend& ScriptedInputBackend::PointerMove(Vec2 position) {
  return Push(MakeEvent<Event>(Type::Move, Key::None, 0, position));
}
ScriptedInputBackend& ScriptedInputBackend::PointerDown(Vec2 position, int button) {
  return Push(MakeEvent<Event>(Type::Down, Key::None, button, position));
}
ScriptedInputBackend& ScriptedInputBackend::PointerUp(Vec2 position, int button) {
  return Push(MakeEvent<Event>(Type::Up, Key::None, button, position));
}
ScriptedInputBackend& ScriptedInputBackend::Click(Vec2 position, int button) {
  return PointerDown(position, button).PointerUp(position, button);
}
// The scroll amount travels in the event's position field, which Poll hands to Wheel as a delta.
ScriptedInputBackend& ScriptedInputBackend::Wheel(Vec2 delta) {
  return Push(MakeEvent<Event>(Type::Wheel, Key::None, 0, delta));
}
ScriptedInputBackend& ScriptedInputBackend::Quit() {
  return Push(MakeEvent<Event>(Type::Quit));
}
ScriptedInputBackend& ScriptedInputBackend::Resize(int width, int height) {
  return Push(MakeEvent<Event>(Type::Resize, Key::None, 0, {}, width, height));
}
ScriptedInputBackend& ScriptedInputBackend::LoseFocus() {
  return Push(MakeEvent<Event>(Type::FocusLost));
}
ScriptedInputBackend& ScriptedInputBackend::GainFocus() {
  return Push(MakeEvent<Event>(Type::FocusGained));
}
ScriptedInputBackend& ScriptedInputBackend::PadDown(PadButton button) {
  Event e = MakeEvent<Event>(Type::PadDown);
  // MakeEvent has no pad parameter, so the button is filled in before Push copies the event into
  // the queue.
  e.pad = button;
  return Push(e);
}
ScriptedInputBackend& ScriptedInputBackend::PadUp(PadButton button) {
  Event e = MakeEvent<Event>(Type::PadUp);
  e.pad = button;
  return Push(e);
}
ScriptedInputBackend& ScriptedInputBackend::PadTap(PadButton button) {
  return PadDown(button).PadUp(button);
}
// Like the wheel, the deflection is carried in the position field; it is passed on as given,
// without clamping to the -1 to 1 range.
ScriptedInputBackend& ScriptedInputBackend::PadStick(Vec2 deflection) {
  return Push(MakeEvent<Event>(Type::PadStick, Key::None, 0, deflection));
}
ScriptedInputBackend& ScriptedInputBackend::PadAdded() {
  return Push(MakeEvent<Event>(Type::PadAdded));
}
ScriptedInputBackend& ScriptedInputBackend::PadRemoved() {
  return Push(MakeEvent<Event>(Type::PadRemoved));
}

}  // namespace rampart
