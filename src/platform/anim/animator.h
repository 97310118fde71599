// Animator: plays an AnimatorController on its node. Named parameters (triggers, flags, numbers)
// drive the transitions between states; each state plays one clip, whose sprite frames go to the
// node's renderer and whose events call the node's named operations (SceneNode::SendMessage).
//
// Each Update, in scaled time (Time::DeltaTime() × Speed() × the state's speed):
//   1. the state's time advances; every event whose time is passed fires once per pass, in
//      order, however large the step (a looping clip passes its events once per loop);
//   2. the first transition that holds is taken: any-state transitions first, then the current
//      state's, each list in authored order. The triggers it tests are consumed; the new state
//      starts at time 0 (its events at time 0 fire on the next Update).
// A step of zero (time scale 0, speed 0) changes nothing: no time, no events, no transitions.
// Switching the node off returns the animator to its default state and default parameter values
// (unless SetKeepStateOnDisable(true)), so a pooled effect plays from the start when reused.
// Unknown parameter, state or event names are reported once per name and otherwise ignored.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animator_controller.h"
#include "platform/base/math.h"
#include "platform/core/script.h"
#include "platform/render/sprite.h"

namespace rampart {

class SpriteRenderer;

class Animator : public Script {
 public:
  /// Receives the sprite and tint of the frame to draw whenever they change.
  using FrameListener = std::function<void(const Sprite& sprite, const Color& tint)>;

  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller);

  /// Replaces the controller (an unprepared one is prepared on a copy), resets the parameters
  /// to their defaults and enters the default state.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }
  /// True once a controller is set.
  bool IsInitialized() const { return controller_ != nullptr; }

  // Parameters. A name that is missing or of another kind is reported once and ignored.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  /// Non-finite values are refused with a warning.
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  /// Whether a trigger is set and not yet consumed (false for other names).
  bool IsTriggerSet(std::string_view name) const;
  bool HasParameter(std::string_view name) const;

  // States.
  /// Enters the named state at time 0 at once; an unknown name is reported and ignored.
  void Play(std::string_view stateName);
  /// Name of the current state; empty without a controller or states.
  std::string_view CurrentStateName() const;
  bool IsInState(std::string_view stateName) const { return CurrentStateName() == stateName; }
  /// Seconds played in the current state (grows past the clip length on a looping clip).
  double StateTime() const { return time_; }
  /// StateTime ÷ clip length: 1 is the end of the first pass. A clip of length 0 reads 1 once
  /// it has been updated.
  float NormalizedTime() const;
  const AnimationClip* CurrentClip() const;

  /// Playback speed multiplier (1 by default); negative or non-finite values are refused.
  float Speed() const { return speed_; }
  void SetSpeed(float speed);

  // Clips.
  /// Length in seconds of the first clip named exactly `clipName`; 0 when there is none.
  float GetClipLength(std::string_view clipName) const;
  /// Every clip of the controller (empty without one).
  const std::vector<AnimationClip>& AnimationClips() const;

  // Drawing. Each new frame's sprite is written to the renderer: the one given to SetRenderer,
  // else the node's own SpriteRenderer, else the first one below it. When any clip of the
  // controller has a tint, the renderer's colour becomes its colour at binding × the clip's
  // tint (white for clips without one), so leaving a tinted clip restores the colour.
  /// Draws on `renderer` from now on (null: none).
  void SetRenderer(SpriteRenderer* renderer);
  SpriteRenderer* Renderer() const;
  /// The sprite of the current frame, or null when the current clip has no frames.
  const Sprite* CurrentSprite() const;
  /// The tint of the current clip (white without one).
  Color CurrentTint() const;
  /// Called with the new frame whenever the shown frame changes, and at once when set.
  void SetFrameListener(FrameListener listener);

  /// Keep state and parameters when the node is switched off (false by default).
  void SetKeepStateOnDisable(bool keep) { keepStateOnDisable_ = keep; }

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  /// Advances by `seconds` of animation time as one Update would (tests and tools).
  void Advance(float seconds);

 private:
  struct Value {
    bool b = false;
    float f = 0.0f;
    int i = 0;
  };

  void ResetToDefault();
  void EnterState(int index);
  /// Advances the current state's time by `seconds` and fires the events passed; false when
  /// an event changed the state or switched the animator off.
  bool AdvanceTime(double seconds);
  bool FireEvents(const AnimationClip& clip, double from, double to, bool includeFrom);
  /// Calls one event; false when it changed the state or switched the animator off.
  bool FireEvent(const AnimationClip& clip, const AnimationEvent& event, unsigned generation,
                 bool wasActive);
  void EvaluateTransitions();
  void Take(const AnimatorTransition& transition);
  bool TransitionHolds(const AnimatorTransition& transition) const;
  bool ExitTimeReached(float exitTime) const;
  bool ConditionHolds(const AnimatorCondition& condition) const;
  void RefreshFrame(bool force);
  /// Finds the renderer on the node or below it once the animator sits on a node.
  void BindRenderer();
  void ShowFrame(const Sprite& sprite, const Color& tint);
  /// Index of the frame shown at the current time, or -1 when the clip has none.
  int CurrentFrameIndex() const;

  /// Index of the parameter `name` of `type`, or -1 after reporting it once.
  int Lookup(std::string_view name, AnimatorParameterType type) const;
  /// Logs `message()` the first time `kind` and `name` come together.
  template <class MakeMessage>
  void WarnOnce(char kind, std::string_view name, MakeMessage message) const;
  std::string Where() const;

  struct Warned {
    char kind;
    std::string name;
  };

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<Value> values_;
  int current_ = -1;
  double time_ = 0.0;
  double previousTime_ = 0.0;
  bool startPending_ = true;          // the next advance includes time 0
  bool lastAdvanceHadStart_ = false;  // the last advance included time 0
  bool advanced_ = false;             // the state has been advanced at least once
  unsigned generation_ = 0;           // bumps on every state entry
  float speed_ = 1.0f;
  bool keepStateOnDisable_ = false;
  bool resetOnEnable_ = false;
  int frameClip_ = -2;
  int frameIndex_ = -2;
  FrameListener frameListener_;
  ScriptRef<SpriteRenderer> renderer_;
  Color rendererBaseColor_ = Color::White();
  bool attached_ = false;        // awakened on a node
  bool rendererChosen_ = false;  // SetRenderer was called
  mutable std::vector<Warned> warned_;
};

}  // namespace rampart
