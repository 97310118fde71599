/*
 * Steps a state machine over sprite clips. Update feeds Advance, which moves the state's time,
 * fires the events passed, refreshes the frame and then tests the transitions; an event that
 * changes the state cuts that chain short. All state changes go through EnterState, which restarts
 * the clock and bumps generation_, the counter by which the event code notices the change. Frames
 * reach the renderer and the listener through RefreshFrame, which works before the animator sits
 * on a node, while Advance needs Awake to have run first.
 */
#include "platform/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/base/log.h"
#include "platform/core/scene_node.h"
#include "platform/core/time.h"
#include "platform/render/sprite_renderer.h"

namespace rampart {
namespace {

// A huge step over a tiny looping clip would otherwise call its events thousands of times in
// one frame; passes beyond this many are skipped (time still advances).
constexpr long long kMaxPassesPerAdvance = 64;

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
  SetController(std::move(controller));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  // The shared controller is const and may have other users, so preparation works on a private
  // copy.
  if (controller && !controller->prepared) {
    AnimatorController copy = *controller;
    PrepareAnimatorController(copy);
    controller = std::make_shared<const AnimatorController>(std::move(copy));
  }
  controller_ = std::move(controller);
  // values_ runs parallel to the controller's parameters: the index Lookup returns serves both.
  values_.assign(controller_ ? controller_->parameters.size() : 0, Value{});
  // -2 matches neither a real index nor the -1 for "none", so the next refresh cannot mistake the
  // new controller's frame for the one already shown.
  frameClip_ = frameIndex_ = -2;
  ResetToDefault();
}

void Animator::ResetToDefault() {
  if (!controller_) {
    current_ = -1;
    return;
  }
  for (size_t i = 0; i < values_.size(); ++i) {
    const AnimatorParameter& p = controller_->parameters[i];
    // Only a Bool takes defaultBool; a trigger starts unset whatever its default says.
    values_[i] = {p.defaultBool && p.type == AnimatorParameterType::Bool, p.defaultFloat,
                  p.defaultInt};
  }
  int index = controller_->defaultStateIndex;
  // Without a usable default state the parameters are still reset, but Advance does nothing until
  // Play enters a state.
  if (index < 0 || index >= static_cast<int>(controller_->states.size())) {
    current_ = -1;
    return;
  }
  EnterState(index);
}

// Restarts the clock even when `index` is already the current state. startPending_ makes the next
// advance include time 0, so that events placed there fire.
void Animator::EnterState(int index) {
  current_ = index;
  time_ = previousTime_ = 0.0;
  startPending_ = true;
  lastAdvanceHadStart_ = false;
  advanced_ = false;
  ++generation_;
  RefreshFrame(false);
}

// ---- Parameters ----

std::string Animator::Where() const {
  std::string where = "Animator";
  if (controller_ && !controller_->name.empty()) where += " '" + controller_->name + "'";
  return where + " on '" + Node().Name() + "'";
}

// `message` is a callable so that the text is built only when it is logged. The record lasts as
// long as the animator, across controller changes too.
template <class MakeMessage>
void Animator::WarnOnce(char kind, std::string_view name, MakeMessage message) const {
  for (const Warned& w : warned_) {
    if (w.kind == kind && w.name == name) return;
  }
  warned_.push_back({kind, std::string(name)});
  Log::Warning(message());
}

int Animator::Lookup(std::string_view name, AnimatorParameterType type) const {
  int index = controller_ ? controller_->FindParameter(name) : -1;
  if (index < 0) {
    WarnOnce('p', name,
             [&] { return Where() + ": no parameter named '" + std::string(name) + "'"; });
    return -1;
  }
  AnimatorParameterType actual = controller_->parameters[index].type;
  if (actual != type) {
    WarnOnce('t', name, [&] {
      return Where() + ": parameter '" + std::string(name) + "' is a " + ParameterTypeName(actual) +
             ", not a " + ParameterTypeName(type);
    });
    return -1;
  }
  return index;
}

void Animator::SetTrigger(std::string_view name) {
  if (int i = Lookup(name, AnimatorParameterType::Trigger); i >= 0) values_[i].b = true;
}

void Animator::ResetTrigger(std::string_view name) {
  if (int i = Lookup(name, AnimatorParameterType::Trigger); i >= 0) values_[i].b = false;
}

// Searches directly instead of through Lookup, so asking about an unknown name logs nothing.
bool Animator::IsTriggerSet(std::string_view name) const {
  int i = controller_ ? controller_->FindParameter(name) : -1;
  return i >= 0 && controller_->parameters[i].type == AnimatorParameterType::Trigger &&
         values_[i].b;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (int i = Lookup(name, AnimatorParameterType::Bool); i >= 0) values_[i].b = value;
}

bool Animator::GetBool(std::string_view name) const {
  int i = Lookup(name, AnimatorParameterType::Bool);
  return i >= 0 && values_[i].b;
}

void Animator::SetFloat(std::string_view name, float value) {
  int i = Lookup(name, AnimatorParameterType::Float);
  if (i < 0) return;
  if (!std::isfinite(value)) {
    WarnOnce('f', name, [&] {
      return Where() + ": refused a non-finite value for '" + std::string(name) + "'";
    });
    return;
  }
  values_[i].f = value;
}

float Animator::GetFloat(std::string_view name) const {
  int i = Lookup(name, AnimatorParameterType::Float);
  return i >= 0 ? values_[i].f : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
  if (int i = Lookup(name, AnimatorParameterType::Int); i >= 0) values_[i].i = value;
}

int Animator::GetInteger(std::string_view name) const {
  int i = Lookup(name, AnimatorParameterType::Int);
  return i >= 0 ? values_[i].i : 0;
}

bool Animator::HasParameter(std::string_view name) const {
  return controller_ && controller_->FindParameter(name) >= 0;
}

// ---- States and clips ----

void Animator::Play(std::string_view stateName) {
  int index = controller_ ? controller_->FindState(stateName) : -1;
  if (index < 0) {
    WarnOnce('s', stateName,
             [&] { return Where() + ": no state named '" + std::string(stateName) + "'"; });
    return;
  }
  EnterState(index);
}

std::string_view Animator::CurrentStateName() const {
  if (!controller_ || current_ < 0) return {};
  return controller_->states[current_].name;
}

// The pointer leads into the controller's own clip list, so it is good only while that controller
// is alive.
const AnimationClip* Animator::CurrentClip() const {
  if (!controller_ || current_ < 0) return nullptr;
  int clip = controller_->states[current_].clipIndex;
  return clip >= 0 ? &controller_->clips[clip] : nullptr;
}

float Animator::NormalizedTime() const {
  const AnimationClip* clip = CurrentClip();
  // A missing or zero-length clip has nothing to divide by; it jumps from 0 to 1 with the first
  // advance, which lets exit times up to 1 be met.
  if (!clip || clip->length <= 0.0f) return advanced_ ? 1.0f : 0.0f;
  return static_cast<float>(time_ / clip->length);
}

void Animator::SetSpeed(float speed) {
  // 0 is accepted and pauses the animator, since Advance ignores a step of zero.
  if (!std::isfinite(speed) || speed < 0.0f) {
    Log::Warning(Where() + ": refused the playback speed " + std::to_string(speed));
    return;
  }
  speed_ = speed;
}

float Animator::GetClipLength(std::string_view clipName) const {
  int index = controller_ ? controller_->FindClip(clipName) : -1;
  return index >= 0 ? controller_->clips[index].length : 0.0f;
}

const std::vector<AnimationClip>& Animator::AnimationClips() const {
  static const std::vector<AnimationClip> kNone;
  return controller_ ? controller_->clips : kNone;
}

// ---- Playing ----

void Animator::Awake() {
  attached_ = true;
  // Bind before the forced refresh: a frame chosen earlier, while there was no renderer, is
  // already recorded as shown and would otherwise not be drawn.
  BindRenderer();
  RefreshFrame(true);
}

void Animator::Start() {
  // A renderer added to the node after the animator is found here.
  if (!renderer_ && !rendererChosen_) {
    BindRenderer();
    RefreshFrame(true);
  }
}

void Animator::OnEnable() {
  // OnDisable only marks the reset, so state and parameters can still be read while the node is
  // off. Parameters set during that time are overwritten here.
  if (resetOnEnable_) {
    resetOnEnable_ = false;
    ResetToDefault();
  }
}

void Animator::OnDisable() {
  if (!keepStateOnDisable_) resetOnEnable_ = true;
}

void Animator::Update() {
  Advance(Time::DeltaTime());
}

void Animator::Advance(float seconds) {
  // Only an animator awakened on a node plays (its events need the node).
  if (!controller_ || current_ < 0 || !attached_) return;
  double step = static_cast<double>(seconds) * speed_;
  // Written as a negation so that a NaN step is turned away together with zero and negative ones.
  if (!(step > 0.0)) return;  // paused: nothing moves, fires or switches
  // Events may replace the controller; keep this one alive until the step is done.
  std::shared_ptr<const AnimatorController> keep = controller_;
  // After an event has changed the state, transitions wait for the next step; the new state has
  // not played yet.
  if (!AdvanceTime(step)) return;
  EvaluateTransitions();
}

bool Animator::AdvanceTime(double seconds) {
  const AnimatorState& state = controller_->states[current_];
  const AnimationClip* clip = CurrentClip();
  double length = clip ? clip->length : 0.0;
  bool loop = clip && clip->loop && length > 0.0;
  double from = time_;
  double to = from + seconds * state.speed;
  // Without a clip the length is 0, so time stays at 0. A 0.5 s clip at 0.45 s given a step of 0.1
  // stops at 0.5.
  if (!loop) to = std::min(to, length);  // a one-shot clip holds its last frame
  bool includeFrom = startPending_;
  previousTime_ = from;
  // The times are stored before the events fire. An event may call Play, which sets them to 0, and
  // storing them afterwards would undo that.
  time_ = to;
  lastAdvanceHadStart_ = includeFrom;
  startPending_ = false;
  advanced_ = true;
  // The early return skips the refresh because EnterState has already refreshed the frame for the
  // state it entered.
  if (clip && !clip->events.empty() && !FireEvents(*clip, from, to, includeFrom)) return false;
  RefreshFrame(false);
  return true;
}

bool Animator::FireEvents(const AnimationClip& clip, double from, double to, bool includeFrom) {
  unsigned generation = generation_;
  bool wasActive = IsActiveAndEnabled();
  // The range excludes `from` and includes `to`, so an event lying exactly on the border of two
  // steps fires in the first one only. The exception is the first advance of a state, where `from`
  // is 0 and counts too. A finished one-shot clip has from equal to to, so its last event does not
  // repeat.
  auto inRange = [&](double at) { return (at > from || (includeFrom && at >= from)) && at <= to; };
  if (!clip.loop || clip.length <= 0.0f) {
    for (const AnimationEvent& e : clip.events) {
      if (inRange(e.time) && !FireEvent(clip, e, generation, wasActive)) return false;
    }
    return true;
  }
  // A looping clip: pass k covers [k·L, (k+1)·L]; each event fires once in every pass reached.
  double length = clip.length;
  // With a length of 0.5, a step from 0.375 to 1.125 covers passes 0 to 2. An event at 0.125 falls
  // at 0.125, 0.625 and 1.125; the first is already behind, so it fires twice.
  long long first = static_cast<long long>(std::floor(from / length));
  long long last = static_cast<long long>(std::floor(to / length));
  if (last - first >= kMaxPassesPerAdvance) {
    WarnOnce('c', clip.name, [&] {
      return Where() + ": clip '" + clip.name + "' looped too often in one step; events skipped";
    });
    // Keeps the latest 64 passes: for passes 0 to 99 the loop starts at 36.
    first = last - kMaxPassesPerAdvance + 1;
  }
  for (long long pass = first; pass <= last; ++pass) {
    double base = static_cast<double>(pass) * length;
    for (const AnimationEvent& e : clip.events) {
      if (inRange(base + e.time) && !FireEvent(clip, e, generation, wasActive)) return false;
    }
  }
  return true;
}

// The generation is compared rather than the state index, so an event that replays the same state
// also ends the step. The active check applies only if the animator was active when the events
// began, which lets Advance be called on one that is switched off.
bool Animator::FireEvent(const AnimationClip& clip, const AnimationEvent& event,
                         unsigned generation, bool wasActive) {
  if (!Node().SendMessage(event.function)) {
    WarnOnce('e', event.function, [&] {
      return Where() + ": animation event '" + event.function + "' of clip '" + clip.name +
             "' has no receiver";
    });
  }
  // The operation may have changed the state, or switched this node off.
  return generation == generation_ && (!wasActive || IsActiveAndEnabled());
}

// At most one transition is taken per step, because each loop returns on the first that holds. A
// chain of states therefore needs a step for each link.
void Animator::EvaluateTransitions() {
  for (int index : controller_->anyStateTransitions) {
    const AnimatorTransition& t = controller_->transitions[index];
    if (TransitionHolds(t)) return Take(t);
  }
  for (int index : controller_->transitionsByState[current_]) {
    const AnimatorTransition& t = controller_->transitions[index];
    if (TransitionHolds(t)) return Take(t);
  }
}

void Animator::Take(const AnimatorTransition& transition) {
  for (const AnimatorCondition& c : transition.conditions) {
    // Only the triggers tested by this transition are cleared. Others stay set and can drive a
    // later transition.
    if (c.mode == AnimatorConditionMode::Trigger) values_[c.parameterIndex].b = false;
  }
  EnterState(transition.toIndex);
}

bool Animator::TransitionHolds(const AnimatorTransition& t) const {
  // A negative fromIndex marks an any-state transition. Without this test, one whose flag stays
  // true would re-enter its own target every step and hold it at time 0.
  if (t.fromIndex < 0 && t.toIndex == current_ && !t.canTransitionToSelf) return false;
  if (t.hasExitTime && !ExitTimeReached(t.exitTime)) return false;
  // An empty condition list counts as true, so such a transition depends on its exit time alone,
  // or holds at once without one.
  return std::all_of(t.conditions.begin(), t.conditions.end(),
                     [&](const AnimatorCondition& c) { return ConditionHolds(c); });
}

bool Animator::ExitTimeReached(float exitTime) const {
  const AnimationClip* clip = CurrentClip();
  // On a clip that does not loop the test stays true once reached, so the conditions may come true
  // later.
  if (!clip || !clip->loop || clip->length <= 0.0f) return NormalizedTime() >= exitTime;
  // Looping: the exit point is met as the time passes it, on every loop when it is below 1.
  double before = previousTime_ / clip->length;
  double now = time_ / clip->length;
  // From 1 upwards the exit point is a single moment: 2 is met by the step from 1.9 to 2.1 and by
  // no later one. The conditions must hold in that same step.
  if (exitTime >= 1.0f) return before < exitTime && exitTime <= now;
  // The floor test below looks for a crossing, and the first advance starts on 0 without crossing
  // it.
  if (exitTime == 0.0f && lastAdvanceHadStart_) return true;
  // Each floor counts the exit points passed. For an exit time of 0.75, a step from 0.5 to 0.8
  // goes from floor(-0.25) = -1 to floor(0.05) = 0, so it is met; 0.8 to 1.2 stays at 0 and is
  // not.
  double a = std::floor(before - exitTime);
  double b = std::floor(now - exitTime);
  return b >= 0.0 && b > a;
}

bool Animator::ConditionHolds(const AnimatorCondition& c) const {
  const Value& v = values_[c.parameterIndex];
  // The parameter's type picks the field that Equals, Greater and Less compare. Greater and Less
  // are strict: an Int of 3 is neither above nor below 3.
  bool isInt = controller_->parameters[c.parameterIndex].type == AnimatorParameterType::Int;
  switch (c.mode) {
    case AnimatorConditionMode::Trigger:
      return v.b;
    case AnimatorConditionMode::Equals:
      return isInt ? v.i == c.intValue : v.b == c.boolValue;
    case AnimatorConditionMode::NotEqual:
      return v.i != c.intValue;
    case AnimatorConditionMode::Greater:
      return isInt ? v.i > c.intValue : v.f > c.floatValue;
    case AnimatorConditionMode::Less:
      return isInt ? v.i < c.intValue : v.f < c.floatValue;
  }
  return false;
}

// ---- Drawing ----

int Animator::CurrentFrameIndex() const {
  const AnimationClip* clip = CurrentClip();
  if (!clip || clip->frames.empty()) return -1;
  double local = time_;
  if (clip->loop && clip->length > 0.0f) {
    local = std::fmod(time_, static_cast<double>(clip->length));
  }
  // The search finds the first frame later than `local`, and the one before it is showing; the
  // frames must be sorted by time. With frames at 0, 0.25 and 0.5, a time of 0.3 finds index 2 and
  // shows 1.
  auto after = std::upper_bound(clip->frames.begin(), clip->frames.end(), local,
                                [](double t, const AnimationFrame& f) { return t < f.time; });
  // Before the first frame's time the first frame shows.
  return after == clip->frames.begin() ? 0 : static_cast<int>(after - clip->frames.begin()) - 1;
}

const Sprite* Animator::CurrentSprite() const {
  int index = CurrentFrameIndex();
  if (index < 0) return nullptr;
  const AnimationFrame& frame = CurrentClip()->frames[index];
  // A frame without a name has nothing to look up, so its sprite is returned even when it is not
  // valid.
  if (frame.sprite.IsValid() || frame.spriteName.empty()) return &frame.sprite;
  // Registered after the controller was prepared: look it up by name.
  const Sprite* late = SpriteRegistry::Global().Find(frame.spriteName);
  return late ? late : &frame.sprite;
}

Color Animator::CurrentTint() const {
  const AnimationClip* clip = CurrentClip();
  return clip ? clip->tint : Color::White();
}

void Animator::RefreshFrame(bool force) {
  int clipIndex = controller_ && current_ >= 0 ? controller_->states[current_].clipIndex : -1;
  int frameIndex = CurrentFrameIndex();
  // Most steps stay within one frame, and this return keeps them from writing to the renderer or
  // calling the listener again.
  if (!force && clipIndex == frameClip_ && frameIndex == frameIndex_) return;
  frameClip_ = clipIndex;
  frameIndex_ = frameIndex;
  // A clip without frames gives null here, so the sprite drawn last stays on the renderer.
  if (const Sprite* sprite = CurrentSprite()) ShowFrame(*sprite, CurrentTint());
}

void Animator::ShowFrame(const Sprite& sprite, const Color& tint) {
  if (SpriteRenderer* renderer = renderer_.Get()) {
    renderer->sprite = sprite;
    // The tint multiplies the colour stored at binding, not the current one, which would darken
    // further with each frame. A controller without tints leaves the colour to other code.
    if (controller_ && controller_->usesTint) renderer->color = Multiply(rendererBaseColor_, tint);
  }
  if (frameListener_) frameListener_(sprite, tint);
}

void Animator::BindRenderer() {
  // A renderer given to SetRenderer wins over the search, and so does an explicit null.
  if (!attached_ || rendererChosen_) return;
  SpriteRenderer* found = Node().GetScript<SpriteRenderer>();
  if (!found) found = Node().GetScriptInChildren<SpriteRenderer>(true);
  renderer_ = found;
  // Colour changes made on the renderer after this point are not seen, and a controller with tints
  // overwrites them at the next frame change.
  if (found) rendererBaseColor_ = found->color;
}

SpriteRenderer* Animator::Renderer() const {
  return renderer_.Get();
}

void Animator::SetRenderer(SpriteRenderer* renderer) {
  // Set for null as well, so that Start does not go looking for a renderer the caller has
  // declined.
  rendererChosen_ = true;
  renderer_ = renderer;
  if (renderer) rendererBaseColor_ = renderer->color;
  RefreshFrame(true);
}

void Animator::SetFrameListener(FrameListener listener) {
  frameListener_ = std::move(listener);
  // The forced refresh hands the new listener the current frame at once, and also writes that
  // frame to the renderer again.
  RefreshFrame(true);
}

}  // namespace rampart
