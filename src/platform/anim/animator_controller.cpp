/*
 * Turns an animator controller description into a checked form that refers to things by index.
 * JSON text passes through the Read functions into a plain AnimatorController, which
 * PrepareAnimatorController then cleans in place; controllers built in code enter at that second
 * stage. Order matters in both stages: conditions are read by the type of parameters already read,
 * states look up clips, and transitions look up the final states and parameters, because dropping
 * an entry shifts the indices behind it. A fault in a single entry does not stop the load, whereas
 * unreadable text or a controller left without states yields null.
 */
#include "platform/anim/animator_controller.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/base/log.h"
#include "platform/engine/services.h"
#include "platform/resources/json_util.h"
#include "platform/resources/resources.h"

namespace rampart {
namespace {

std::string Quoted(std::string_view text) {
  return "'" + std::string(text) + "'";
}

void Warn(const AnimatorController& controller, const std::string& message) {
  Log::Warning("Animator controller " + Quoted(controller.name) + ": " + message);
}

// Equality is refused for floats, and the ordering tests for bools and triggers. The return after
// the switch covers values outside the enum.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
  switch (mode) {
    case AnimatorConditionMode::Trigger:
      return type == AnimatorParameterType::Trigger;
    case AnimatorConditionMode::Equals:
      return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Int;
    case AnimatorConditionMode::NotEqual:
      return type == AnimatorParameterType::Int;
    case AnimatorConditionMode::Greater:
    case AnimatorConditionMode::Less:
      return type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
  }
  return false;
}

// Rebuilds the list so that the first declaration of a name wins: "speed", "hit", "speed" becomes
// "speed" at 0 and "hit" at 1. Conditions store these positions, so this has to finish before
// transitions are resolved.
void PrepareParameters(AnimatorController& c) {
  std::vector<AnimatorParameter> kept;
  for (AnimatorParameter& p : c.parameters) {
    bool duplicate = std::any_of(kept.begin(), kept.end(),
                                 [&](const AnimatorParameter& k) { return k.name == p.name; });
    if (p.name.empty() || duplicate) {
      // Unnamed parameters never enter `kept`, so `duplicate` is false for them and the message
      // gives the right reason.
      Warn(c, "parameter " + Quoted(p.name) + (duplicate ? " is declared twice" : " has no name") +
                  "; ignored");
      continue;
    }
    if (!std::isfinite(p.defaultFloat)) p.defaultFloat = 0.0f;
    kept.push_back(std::move(p));
  }
  c.parameters = std::move(kept);
}

void PrepareClip(const AnimatorController& c, AnimationClip& clip) {
  // The length is repaired first because the event clamp below uses it as the upper bound, and
  // std::clamp needs a bound that is not below 0.
  if (!std::isfinite(clip.length) || clip.length < 0.0f) {
    Warn(c, "clip " + Quoted(clip.name) + " has a bad length; using 0");
    clip.length = 0.0f;
  }
  // A NaN time would break the ordering that the sort relies on, so such frames go first. The
  // stable sort then keeps frames with equal times in their listed order.
  std::erase_if(clip.frames, [](const AnimationFrame& f) { return !std::isfinite(f.time); });
  std::stable_sort(
      clip.frames.begin(), clip.frames.end(),
      [](const AnimationFrame& a, const AnimationFrame& b) { return a.time < b.time; });
  for (AnimationFrame& frame : clip.frames) {
    if (frame.sprite.IsValid() || frame.spriteName.empty()) continue;
    // Sprites registered later are looked up again when the frame is shown.
    if (const Sprite* found = SpriteRegistry::Global().Find(frame.spriteName)) {
      frame.sprite = *found;
    }
  }
  // Non-finite times must go before the range check: NaN compares false with both bounds and would
  // slip through it into the sort.
  std::erase_if(clip.events, [&](const AnimationEvent& e) {
    bool bad = !std::isfinite(e.time) || e.function.empty();
    if (bad) Warn(c, "clip " + Quoted(clip.name) + " has an event without time or function");
    return bad;
  });
  for (AnimationEvent& e : clip.events) {
    // In a clip of length 0.8, an event at 1.0 moves to 0.8 and one at -0.2 moves to 0. With
    // length 0, every event ends up at 0.
    if (e.time < 0.0f || e.time > clip.length) {
      Warn(c, "event " + Quoted(e.function) + " of clip " + Quoted(clip.name) +
                  " lies outside the clip; moved to its edge");
      e.time = std::clamp(e.time, 0.0f, clip.length);
    }
  }
  // Sorting follows the clamp, so events moved to the same edge keep their listed order rather
  // than that of their former times.
  std::stable_sort(
      clip.events.begin(), clip.events.end(),
      [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

// Keeps the first state of each name and refuses "*", which a transition's `from` reserves for any
// state. Clips must be in their final places by now, as their indices are stored here.
void PrepareStates(AnimatorController& c) {
  std::vector<AnimatorState> kept;
  for (AnimatorState& s : c.states) {
    bool duplicate = std::any_of(kept.begin(), kept.end(),
                                 [&](const AnimatorState& k) { return k.name == s.name; });
    if (s.name.empty() || s.name == kAnyState || duplicate) {
      Warn(c, "state " + Quoted(s.name) + " is unnamed, reserved or declared twice; ignored");
      continue;
    }
    // -1 stands for both "no clip wanted" and "clip not found"; only the second is warned about,
    // and the state is kept either way, so transitions naming it still resolve.
    s.clipIndex = s.clip.empty() ? -1 : c.FindClip(s.clip);
    if (!s.clip.empty() && s.clipIndex < 0) {
      Warn(c, "state " + Quoted(s.name) + " names the unknown clip " + Quoted(s.clip));
    }
    // Speed 0 is accepted; only negative and non-finite speeds are replaced.
    if (!std::isfinite(s.speed) || s.speed < 0.0f) {
      Warn(c, "state " + Quoted(s.name) + " has a bad speed; using 1");
      s.speed = 1.0f;
    }
    kept.push_back(std::move(s));
  }
  c.states = std::move(kept);
  // The default is looked up in the filtered list, so a default naming a dropped state falls back
  // to index 0. With no states left the index is -1.
  c.defaultStateIndex = c.states.empty() ? -1 : 0;
  if (!c.defaultState.empty()) {
    int index = c.FindState(c.defaultState);
    if (index >= 0) {
      c.defaultStateIndex = index;
    } else {
      Warn(c, "default state " + Quoted(c.defaultState) + " is unknown; using the first state");
    }
  }
}

/// Resolves one transition; false (after a warning) when it cannot work.
bool ResolveTransition(const AnimatorController& c, AnimatorTransition& t) {
  std::string label = "transition " + Quoted(t.from) + " -> " + Quoted(t.to);
  // For "*" the index -1 is a valid result, while for a named state it means not found. The check
  // below therefore compares the name as well as the index.
  t.fromIndex = t.from == kAnyState ? -1 : c.FindState(t.from);
  t.toIndex = c.FindState(t.to);
  if ((t.from != kAnyState && t.fromIndex < 0) || t.toIndex < 0) {
    Warn(c, label + " names an unknown state; ignored");
    return false;
  }
  // There is no upper limit: an exit time of 1.5 passes.
  if (t.hasExitTime && (!std::isfinite(t.exitTime) || t.exitTime < 0.0f)) {
    Warn(c, label + " has a bad exit time; ignored");
    return false;
  }
  if (!t.hasExitTime && t.conditions.empty()) {
    Warn(c, label + " has neither conditions nor exit time; ignored");
    return false;
  }
  // One bad condition rejects the whole transition. Dropping only the condition would leave a
  // looser rule that could be taken when it was not meant to be.
  for (AnimatorCondition& cond : t.conditions) {
    cond.parameterIndex = c.FindParameter(cond.parameter);
    if (cond.parameterIndex < 0) {
      Warn(c, label + " tests the unknown parameter " + Quoted(cond.parameter) + "; ignored");
      return false;
    }
    AnimatorParameterType type = c.parameters[cond.parameterIndex].type;
    if (!ModeFits(cond.mode, type)) {
      Warn(c, label + " tests the " + ParameterTypeName(type) + " parameter " +
                  Quoted(cond.parameter) + " in a way that does not fit its type; ignored");
      return false;
    }
    // This applies to every parameter type, so a bool or int condition built in code is also
    // rejected if its unused `floatValue` is not finite.
    if (!std::isfinite(cond.floatValue)) {
      Warn(c, label + " compares with a non-finite number; ignored");
      return false;
    }
  }
  return true;
}

// Groups the surviving transitions by source state. Positions are taken only after the faulty ones
// are gone, and both tables are reset first so that a second preparation does not add to the old
// entries. With states Idle (0) and Walk (1), the list "*"->Walk, Walk->Idle, Idle->Walk gives
// any-state [0], Walk [1] and Idle [2].
void PrepareTransitions(AnimatorController& c) {
  std::erase_if(c.transitions, [&](AnimatorTransition& t) { return !ResolveTransition(c, t); });
  c.anyStateTransitions.clear();
  c.transitionsByState.assign(c.states.size(), {});
  for (int i = 0; i < static_cast<int>(c.transitions.size()); ++i) {
    const AnimatorTransition& t = c.transitions[i];
    if (t.fromIndex < 0) {
      c.anyStateTransitions.push_back(i);
    } else {
      c.transitionsByState[t.fromIndex].push_back(i);
    }
  }
}

// ---- JSON ----

using json_util::Json;

// Leaves `type` untouched when the text is not recognised, so callers must check the result. The
// match is exact, including case.
bool ReadParameterType(std::string_view text, AnimatorParameterType& type) {
  if (text == "trigger")
    type = AnimatorParameterType::Trigger;
  else if (text == "bool")
    type = AnimatorParameterType::Bool;
  else if (text == "float")
    type = AnimatorParameterType::Float;
  else if (text == "int")
    type = AnimatorParameterType::Int;
  else
    return false;
  return true;
}

bool ReadConditionMode(std::string_view text, AnimatorConditionMode& mode) {
  if (text == "trigger")
    mode = AnimatorConditionMode::Trigger;
  else if (text == "equals")
    mode = AnimatorConditionMode::Equals;
  else if (text == "notEqual")
    mode = AnimatorConditionMode::NotEqual;
  else if (text == "greater")
    mode = AnimatorConditionMode::Greater;
  else if (text == "less")
    mode = AnimatorConditionMode::Less;
  else
    return false;
  return true;
}

// Must run before ReadTransitions, which asks for parameter types to decide how to read each
// condition's value.
void ReadParameters(const Json& root, AnimatorController& c) {
  const Json* list = json_util::FindArray(root, "parameters");
  if (!list || !list->is_array()) return;
  for (const Json& item : *list) {
    AnimatorParameter p;
    p.name = json_util::GetString(item, "name", "");
    std::string type = json_util::GetString(item, "type", "");
    // Dropping the parameter here also costs every transition that tests it, unless another
    // declaration of that name is read, because preparation will not find it.
    if (!ReadParameterType(type, p.type)) {
      Warn(c, "parameter " + Quoted(p.name) + " has the unknown type " + Quoted(type));
      continue;
    }
    // Each kind reads its own default, so a bool's "false" is not reported as a bad number.
    if (p.type == AnimatorParameterType::Bool)
      p.defaultBool = json_util::GetBool(item, "default", false);
    if (p.type == AnimatorParameterType::Float)
      p.defaultFloat = json_util::GetFloat(item, "default", 0.0f);
    if (p.type == AnimatorParameterType::Int) p.defaultInt = json_util::GetInt(item, "default", 0);
    c.parameters.push_back(std::move(p));
  }
}

// Accepts three or four components; any other count gives plain white. With [1, 0.5, 0.5] the
// alpha stays as it is in white.
Color ReadTint(const Json& clip) {
  Color tint = Color::White();
  const Json* array = json_util::FindArray(clip, "tint");
  if (!array || !array->is_array() || array->size() < 3 || array->size() > 4) return tint;
  float* parts[] = {&tint.r, &tint.g, &tint.b, &tint.a};
  for (size_t i = 0; i < array->size(); ++i) {
    *parts[i] = json_util::AsFloat((*array)[i], *parts[i], "tint component");
  }
  return tint;
}

// Copies the clips as written, without checking times or lengths; PrepareClip does that later.
// Frames carry only a sprite name here, and the sprite itself is looked up during preparation.
void ReadClips(const Json& root, AnimatorController& c) {
  const Json* list = json_util::FindArray(root, "clips");
  if (!list || !list->is_array()) return;
  for (const Json& item : *list) {
    AnimationClip clip;
    clip.name = json_util::GetString(item, "name", "");
    clip.length = json_util::GetFloat(item, "length", 0.0f);
    clip.loop = json_util::GetBool(item, "loop", false);
    clip.tint = ReadTint(item);
    if (const Json* frames = json_util::FindArray(item, "frames"); frames && frames->is_array()) {
      for (const Json& f : *frames) {
        AnimationFrame frame;
        frame.time = json_util::GetFloat(f, "time", 0.0f);
        frame.spriteName = json_util::GetString(f, "sprite", "");
        clip.frames.push_back(std::move(frame));
      }
    }
    if (const Json* events = json_util::FindArray(item, "events"); events && events->is_array()) {
      for (const Json& e : *events) {
        clip.events.push_back(
            {json_util::GetFloat(e, "time", 0.0f), json_util::GetString(e, "function", "")});
      }
    }
    c.clips.push_back(std::move(clip));
  }
}

void ReadStates(const Json& root, AnimatorController& c) {
  const Json* list = json_util::FindArray(root, "states");
  if (!list || !list->is_array()) return;
  for (const Json& item : *list) {
    AnimatorState s;
    s.name = json_util::GetString(item, "name", "");
    s.clip = json_util::GetString(item, "clip", "");
    s.speed = json_util::GetFloat(item, "speed", 1.0f);
    c.states.push_back(std::move(s));
  }
}

// Clears `ok` on an unknown mode but never sets it, so the caller can share one flag, starting at
// true, across all conditions of a transition.
AnimatorCondition ReadCondition(const Json& item, const AnimatorController& c, bool& ok) {
  AnimatorCondition cond;
  cond.parameter = json_util::GetString(item, "parameter", "");
  std::string mode = json_util::GetString(item, "mode", "");
  if (!ReadConditionMode(mode, cond.mode)) {
    Warn(c, "condition on " + Quoted(cond.parameter) + " has the unknown mode " + Quoted(mode));
    ok = false;
    return cond;
  }
  // The value is read by the parameter's type; unknown parameters are reported later.
  int index = c.FindParameter(cond.parameter);
  // The index found here is not stored, since preparation may still drop parameters and shift
  // positions. An unknown parameter is read as a float merely to get through; ResolveTransition
  // rejects it. Triggers read no value at all.
  AnimatorParameterType type = index >= 0 ? c.parameters[index].type : AnimatorParameterType::Float;
  if (type == AnimatorParameterType::Bool) cond.boolValue = json_util::GetBool(item, "value", true);
  if (type == AnimatorParameterType::Int) cond.intValue = json_util::GetInt(item, "value", 0);
  if (type == AnimatorParameterType::Float) {
    cond.floatValue = json_util::GetFloat(item, "value", 0.0f);
  }
  return cond;
}

void ReadTransitions(const Json& root, AnimatorController& c) {
  const Json* list = json_util::FindArray(root, "transitions");
  if (!list || !list->is_array()) return;
  for (const Json& item : *list) {
    AnimatorTransition t;
    t.from = json_util::GetString(item, "from", "");
    t.to = json_util::GetString(item, "to", "");
    // Presence decides, not the value: "exitTime": 0 counts as an exit time, while null counts as
    // none.
    const Json* exitTime = json_util::Find(item, "exitTime");
    t.hasExitTime = exitTime && !exitTime->is_null();
    t.exitTime = json_util::GetFloat(item, "exitTime", 1.0f);
    t.canTransitionToSelf = json_util::GetBool(item, "canTransitionToSelf", false);
    bool ok = true;
    if (const Json* conds = json_util::FindArray(item, "conditions"); conds && conds->is_array()) {
      // The loop goes on after a failure, so each condition with an unknown mode gets its own
      // warning before the transition is dropped.
      for (const Json& cj : *conds)
        t.conditions.push_back(ReadCondition(cj, c, ok));
    }
    if (!ok) {
      Warn(c, "transition " + Quoted(t.from) + " -> " + Quoted(t.to) + " ignored");
      continue;
    }
    c.transitions.push_back(std::move(t));
  }
}

}  // namespace

// Linear search returning the first match. ReadCondition calls it before duplicates are removed
// and still sees the right type, as the first declaration is the one that preparation keeps.
int AnimatorController::FindParameter(std::string_view parameterName) const {
  for (int i = 0; i < static_cast<int>(parameters.size()); ++i) {
    if (parameters[i].name == parameterName) return i;
  }
  return -1;
}

int AnimatorController::FindState(std::string_view stateName) const {
  for (int i = 0; i < static_cast<int>(states.size()); ++i) {
    if (states[i].name == stateName) return i;
  }
  return -1;
}

int AnimatorController::FindClip(std::string_view clipName) const {
  for (int i = 0; i < static_cast<int>(clips.size()); ++i) {
    if (clips[i].name == clipName) return i;
  }
  return -1;
}

// Each step depends on the one before: states need the clips, and transitions need the filtered
// parameters and states. `usesTint` is reset so that a repeated call reflects the current clips.
void PrepareAnimatorController(AnimatorController& controller) {
  PrepareParameters(controller);
  controller.usesTint = false;
  for (AnimationClip& clip : controller.clips) {
    PrepareClip(controller, clip);
    if (!(clip.tint == Color::White())) controller.usesTint = true;
  }
  PrepareStates(controller);
  PrepareTransitions(controller);
  controller.prepared = true;
}

// Takes its argument by value, so preparation changes only this function's own object. Unlike
// ParseAnimatorController it accepts a controller without states, whose `defaultStateIndex` is
// then -1.
std::shared_ptr<const AnimatorController> MakeAnimatorController(AnimatorController controller) {
  PrepareAnimatorController(controller);
  return std::make_shared<const AnimatorController>(std::move(controller));
}

std::shared_ptr<const AnimatorController> ParseAnimatorController(std::string_view jsonText,
                                                                  std::string_view what) {
  std::optional<Json> root = json_util::Parse(jsonText, what);
  if (!root) return nullptr;
  if (!root->is_object()) {
    Log::Warning(std::string(what) + ": an animator controller must be a JSON object");
    return nullptr;
  }
  AnimatorController c;
  // The name is set first because the warnings of the following steps print it; without a "name"
  // member, `what` serves instead.
  c.name = json_util::GetString(*root, "name", what);
  ReadParameters(*root, c);
  ReadClips(*root, c);
  ReadStates(*root, c);
  c.defaultState = json_util::GetString(*root, "defaultState", "");
  ReadTransitions(*root, c);
  PrepareAnimatorController(c);
  // Tested after preparation, so a file whose states were all dropped as unnamed or reserved is
  // refused too.
  if (c.states.empty()) {
    Log::Warning(std::string(what) + ": the animator controller has no state");
    return nullptr;
  }
  return std::make_shared<const AnimatorController>(std::move(c));
}

// The path also serves as `what`, so it labels parse warnings and names a controller that has no
// name of its own.
std::shared_ptr<const AnimatorController> LoadAnimatorController(std::string_view path) {
  std::optional<std::string> text = Services::Data().LoadText(path);
  if (!text) {
    Log::Warning("Animator controller resource '" + std::string(path) + "' not found");
    return nullptr;
  }
  return ParseAnimatorController(*text, path);
}

const char* ParameterTypeName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Trigger:
      return "trigger";
    case AnimatorParameterType::Bool:
      return "bool";
    case AnimatorParameterType::Float:
      return "float";
    case AnimatorParameterType::Int:
      return "int";
  }
  return "?";
}

}  // namespace rampart
