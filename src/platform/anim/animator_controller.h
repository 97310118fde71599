// Animation data: clips (sprite frames and timed events) and the controller that an Animator
// plays (parameters, states with one clip each, transitions between them). A controller is
// plain data, built in code or read from JSON, then prepared once: names are resolved to
// indices, times sorted and checked, faulty entries dropped with a warning. Prepared
// controllers are immutable and shared by every Animator that plays them.
//
// JSON form (every member optional except where noted):
//   {
//     "name": "Walker",
//     "parameters": [ {"name": "hit", "type": "trigger"},
//                     {"name": "isDead", "type": "bool", "default": false},
//                     {"name": "speed", "type": "float", "default": 0},
//                     {"name": "variant", "type": "int", "default": 0} ],
//     "clips": [ {"name": "Walk", "length": 0.8, "loop": true, "tint": [1, 1, 1, 1],
//                 "frames": [ {"time": 0, "sprite": "walker_walk_0"}, ... ],
//                 "events": [ {"time": 0.4, "function": "OnStep"} ]} ],
//     "states": [ {"name": "Walk", "clip": "Walk", "speed": 1} ],        (at least one)
//     "defaultState": "Walk",                                           (else the first state)
//     "transitions": [
//       {"from": "*", "to": "Die", "conditions": [{"parameter": "isDead", "mode": "equals",
//                                                  "value": true}]},
//       {"from": "Walk", "to": "Hit", "conditions": [{"parameter": "hit", "mode": "trigger"}]},
//       {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "speed", "mode": "greater",
//                                                      "value": 0.1}]},
//       {"from": "Hit", "to": "Walk", "exitTime": 1} ] }
// "from": "*" is any state. Condition modes: "trigger" (a trigger is set), "equals" (bool or
// int), "greater" / "less" (float or int), "notEqual" (int).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/render/sprite.h"

namespace rampart {

enum class AnimatorParameterType { Trigger, Bool, Float, Int };

/// "trigger", "bool", "float" or "int", as the controller files and messages name them.
const char* ParameterTypeName(AnimatorParameterType type);

/// A named parameter and the value it starts with (and returns to on a reset).
struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Trigger;
  bool defaultBool = false;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
};

/// A picture shown from `time` (seconds into the clip) until the next frame's time.
struct AnimationFrame {
  float time = 0.0f;
  Sprite sprite;
  /// Registry name of the sprite; looked up when `sprite` is not valid.
  std::string spriteName;
};

/// At `time` seconds into the clip, the named operation is called on the animator's node.
struct AnimationEvent {
  float time = 0.0f;
  std::string function;
};

struct AnimationClip {
  std::string name;
  float length = 0.0f;  ///< seconds; the length AnimationHelper reports
  bool loop = false;
  Color tint = Color::White();  ///< colour multiplied onto the drawn sprite
  std::vector<AnimationFrame> frames;
  std::vector<AnimationEvent> events;
};

enum class AnimatorConditionMode { Trigger, Equals, NotEqual, Greater, Less };

/// One test on a parameter. Bool parameters compare with `boolValue`, int parameters with
/// `intValue`, float parameters with `floatValue`.
struct AnimatorCondition {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::Trigger;
  bool boolValue = true;
  int intValue = 0;
  float floatValue = 0.0f;
  int parameterIndex = -1;  ///< filled by preparation
};

/// A transition is taken when all its conditions hold and, with `hasExitTime`, once the
/// source state's normalised time reaches `exitTime` (1 = the end of the clip). On a looping
/// clip an exit time below 1 is met on every loop as it passes that point. A transition with
/// neither conditions nor exit time is dropped. Triggers it tests are consumed when taken.
struct AnimatorTransition {
  std::string from;  ///< a state name, or "*" for any state
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;
  /// Only for "*": whether it may restart the state it leads to.
  bool canTransitionToSelf = false;
  int fromIndex = -1;  ///< filled by preparation; -1 for any state
  int toIndex = -1;    ///< filled by preparation
};

struct AnimatorState {
  std::string name;
  std::string clip;    ///< clip name; empty plays nothing (length 0)
  float speed = 1.0f;  ///< playback speed of this state, ≥ 0
  int clipIndex = -1;  ///< filled by preparation
};

inline constexpr std::string_view kAnyState = "*";

struct AnimatorController {
  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimationClip> clips;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::string defaultState;

  // Filled by preparation.
  bool prepared = false;
  bool usesTint = false;  ///< some clip has a tint other than white
  int defaultStateIndex = 0;
  std::vector<int> anyStateTransitions;              ///< indices into `transitions`, in order
  std::vector<std::vector<int>> transitionsByState;  ///< per state, in order

  /// Index of the parameter, state or clip of that exact name, or -1.
  int FindParameter(std::string_view parameterName) const;
  int FindState(std::string_view stateName) const;
  int FindClip(std::string_view clipName) const;
};

/// Checks and resolves `controller` in place (see the header comment): sorts frames and
/// events, clamps event times into the clip, drops duplicate names, unknown references and
/// mismatched conditions with a warning, then marks it prepared.
void PrepareAnimatorController(AnimatorController& controller);

/// Prepares `controller` and hands it out for sharing.
std::shared_ptr<const AnimatorController> MakeAnimatorController(AnimatorController controller);

/// Reads a controller from JSON text (format in the header comment); null, with a warning
/// naming `what`, when the text is malformed or describes no state.
std::shared_ptr<const AnimatorController> ParseAnimatorController(std::string_view jsonText,
                                                                  std::string_view what);

/// Reads the controller stored as the text resource `path` (Services::Data()); null, with a
/// warning, when the resource is missing or not a controller.
std::shared_ptr<const AnimatorController> LoadAnimatorController(std::string_view path);

}  // namespace rampart
