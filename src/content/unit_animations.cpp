/*
 * Builds a unit's state machine from its spec. Pictures are looked up in the sprite registry by
 * name, spread over the clip's seconds and wrapped in clips, with events added to the attack and
 * summon clips. Each clip then becomes a state of the same name, and the transitions are listed
 * from death downwards, because their order carries priority. Art that is not registered yet still
 * yields a full controller, whose frames hold names without pictures.
 */
#include "content/unit_animations.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "platform/base/log.h"

namespace rampart {
namespace {

// Frames the unit art paints per animation; used only before the art is registered.
int DefaultFrameCount(std::string_view anim) {
  if (anim == "idle" || anim == "hit") return 2;
  if (anim == "walk") return 6;
  if (anim == "shoot") return 4;
  return 5;  // attack, death, spawn
}

// Kind "Goblin", anim "walk" and index 0 give "Goblin/walk/0". The 6 spare characters hold two
// slashes and up to four digits.
std::string FrameName(std::string_view kind, std::string_view anim, int index) {
  std::string name;
  name.reserve(kind.size() + anim.size() + 6);
  name.append(kind).append("/").append(anim).append("/").append(std::to_string(index));
  return name;
}

/// Spreads `frames` evenly over `length` seconds.
void SpreadEvenly(std::vector<AnimationFrame>& frames, float length) {
  // Dividing by the full count leaves the last frame its own share of the clip: six frames over
  // 0.6 s start at 0, 0.1 … 0.5. An empty list gets a step of zero instead of a division by zero.
  const float step = frames.empty() ? 0.0f : length / static_cast<float>(frames.size());
  for (size_t i = 0; i < frames.size(); ++i)
    frames[i].time = step * static_cast<float>(i);
}

AnimationClip Clip(std::string name, float length, bool loop, std::vector<AnimationFrame> frames) {
  AnimationClip clip;
  clip.name = std::move(name);
  clip.length = std::max(0.0f, length);
  clip.loop = loop;
  clip.frames = std::move(frames);
  return clip;
}

AnimatorCondition Trigger(const char* name) {
  AnimatorCondition c;
  c.parameter = name;
  c.mode = AnimatorConditionMode::Trigger;
  return c;
}

AnimatorCondition Flag(const char* name, bool value) {
  AnimatorCondition c;
  c.parameter = name;
  c.mode = AnimatorConditionMode::Equals;
  c.boolValue = value;
  return c;
}

AnimatorCondition Number(const char* name, AnimatorConditionMode mode, float value) {
  AnimatorCondition c;
  c.parameter = name;
  c.mode = mode;
  c.floatValue = value;
  return c;
}

AnimatorTransition When(std::string from, std::string to, AnimatorCondition condition) {
  AnimatorTransition t;
  t.from = std::move(from);
  t.to = std::move(to);
  t.conditions.push_back(std::move(condition));
  return t;
}

// Carries no condition: the transition waits for the clip's end alone, which an exitTime of 1
// marks.
AnimatorTransition AtEnd(std::string from, std::string to) {
  AnimatorTransition t;
  t.from = std::move(from);
  t.to = std::move(to);
  t.hasExitTime = true;
  t.exitTime = 1.0f;
  return t;
}

// Needs clip.length set beforehand, since fractions become seconds here: 0.45 of a 0.6 s clip
// fires at 0.27 s. Fractions outside 0 … 1 are pulled to the nearer end, and events without a
// function name are dropped.
void AddEvents(AnimationClip& clip, const std::vector<UnitAnimationEvent>& events) {
  for (const UnitAnimationEvent& e : events) {
    if (e.function.empty()) continue;
    clip.events.push_back({math::Clamp01(e.at) * clip.length, e.function});
  }
}

}  // namespace

std::vector<UnitAnimationEvent> DefaultAttackEvents(ATTACKTYPE attackType) {
  switch (attackType) {
    case ATTACKTYPE::RANGE:
      return {{0.5f, "AnimShoot"}};
    case ATTACKTYPE::MELEE:
      return {{0.45f, "AnimMeleeAttackStart"}, {0.75f, "AnimMeleeAttackEnd"}};
    case ATTACKTYPE::THROW:
      return {{0.5f, "AnimThrow"}};
    case ATTACKTYPE::NONE:
      break;
  }
  return {};
}

std::vector<AnimationFrame> UnitFrames(std::string_view kind, std::string_view anim, float length,
                                       int fallbackCount, const SpriteRegistry& registry) {
  std::vector<AnimationFrame> frames;
  // Stops at the first missing number, so with 0, 1 and 3 registered the animation has two frames.
  for (int i = 0;; ++i) {
    std::string name = FrameName(kind, anim, i);
    const Sprite* sprite = registry.Find(name);
    if (!sprite) break;
    frames.push_back({0.0f, *sprite, std::move(name)});
  }
  if (frames.empty()) {
    std::string single = std::string(kind).append("/").append(anim);
    if (const Sprite* sprite = registry.Find(single)) frames.push_back({0.0f, *sprite, single});
  }
  if (frames.empty()) {
    // Not painted yet: the animator finds the pictures by name once they are.
    for (int i = 0; i < fallbackCount; ++i)
      frames.push_back({0.0f, Sprite{}, FrameName(kind, anim, i)});
  }
  SpreadEvenly(frames, length);
  return frames;
}

std::shared_ptr<const AnimatorController> MakeUnitController(const UnitAnimationSpec& spec,
                                                             const SpriteRegistry& registry) {
  const std::string& kind = spec.kind;
  auto frames = [&](std::string_view anim, float length) {
    return UnitFrames(kind, anim, length, DefaultFrameCount(anim), registry);
  };
  // The first walk frame stands for the kind's whole art: once it is registered, a missing spawn
  // frame means the kind has none, not that it is still to come.
  const bool artPublished = registry.Find(FrameName(kind, "walk", 0)) != nullptr;
  if (!artPublished)
    Log::Info("Unit animations '" + spec.name + "': the art of '" + kind +
              "' is not registered yet; frames are looked up by name when shown");

  AnimatorController c;
  c.name = spec.name;
  for (const char* trigger :
       {"shoot", "melee", "throw", "callMinion", "hit", "stun", "spawn", "die2"})
    c.parameters.push_back({trigger, AnimatorParameterType::Trigger});
  for (const char* flag : {"isDead", "isFreezing", "isPoisoning", "victory"})
    c.parameters.push_back({flag, AnimatorParameterType::Bool});
  c.parameters.push_back({"speed", AnimatorParameterType::Float});

  c.clips.push_back(Clip("Idle", spec.idleLength, true, frames("idle", spec.idleLength)));
  c.clips.push_back(Clip("Walk", spec.walkLength, true, frames("walk", spec.walkLength)));

  AnimationClip attack =
      Clip("Attack", spec.attackLength, false, frames(spec.attackAnim, spec.attackLength));
  // The flag, not an empty list, decides here, so a record can ask for an attack without events.
  AddEvents(attack,
            spec.customAttackEvents ? spec.attackEvents : DefaultAttackEvents(spec.attackType));
  c.clips.push_back(attack);
  AnimationClip summon =
      Clip("CallMinion", spec.attackLength, false, frames(spec.attackAnim, spec.attackLength));
  AddEvents(summon, {{0.5f, "AnimCallMinion"}});
  c.clips.push_back(summon);

  c.clips.push_back(Clip("Hit", spec.hitLength, false, frames("hit", spec.hitLength)));
  // The hit frames are cut to the first, which starts at 0 and so stays up for the whole stun. The
  // min keeps an empty list empty instead of growing it by a blank frame.
  std::vector<AnimationFrame> dazed = frames("hit", spec.stunLength);
  dazed.resize(std::min<size_t>(dazed.size(), 1));
  c.clips.push_back(Clip("Stun", spec.stunLength, false, std::move(dazed)));

  // Kinds without rise-out art rise in their idle pose.
  const bool hasSpawnArt = !artPublished || registry.Find(FrameName(kind, "spawn", 0));
  // Before the art is registered the spawn frames are named anyway, to be found later; idle frames
  // step in only when the art is there without "spawn/0".
  c.clips.push_back(Clip("Spawn", spec.spawnLength, false,
                         frames(hasSpawnArt ? "spawn" : "idle", spec.spawnLength)));
  c.clips.push_back(Clip("Victory", spec.idleLength, true, frames("idle", spec.idleLength)));

  c.clips.push_back(Clip("Die", spec.dieLength, false, frames("death", spec.dieLength)));
  // The second death staggers: the first frame is held before the fall.
  std::vector<AnimationFrame> fall = frames("death", spec.die2Length);
  // Five frames over 0.9 s: the first holds for 0.315 s, then the others follow about 0.146 s
  // apart, the last with an equal share. A single frame is skipped, as it would make the divisor
  // zero.
  if (fall.size() > 1) {
    const float hold = 0.35f * spec.die2Length;
    const float step = (spec.die2Length - hold) / static_cast<float>(fall.size() - 1);
    for (size_t i = 1; i < fall.size(); ++i)
      fall[i].time = hold + step * static_cast<float>(i - 1);
  }
  c.clips.push_back(Clip("Die2", spec.die2Length, false, std::move(fall)));

  // States take their clip's name, so the names used in the transitions below must match the clips
  // above letter for letter.
  for (const AnimationClip& clip : c.clips)
    c.states.push_back({clip.name, clip.name});
  c.defaultState = spec.startsSpawning ? "Spawn" : "Idle";

  const std::initializer_list<const char*> living = {"Idle", "Walk",  "Attack",     "Hit",
                                                     "Stun", "Spawn", "CallMinion", "Victory"};
  // Death first, from every living state (never from a death state, so it plays once).
  for (const char* from : living)
    c.transitions.push_back(When(from, "Die", Flag("isDead", true)));
  c.transitions.push_back(When("Die", "Die2", Trigger("die2")));
  for (const char* from : living) {
    // Stun has no way back into itself, so a new stun cannot restart the clip while it plays.
    if (std::string_view(from) != "Stun")
      c.transitions.push_back(When(from, "Stun", Trigger("stun")));
  }
  // Attacks, summons and hits start only from Idle or Walk, so a hit does not cut off a running
  // attack; stun and death do. Listed before the speed rules, they also win over starting or
  // stopping a walk.
  for (const char* from : {"Idle", "Walk"}) {
    for (const char* attack : {"shoot", "melee", "throw"})
      c.transitions.push_back(When(from, "Attack", Trigger(attack)));
    c.transitions.push_back(When(from, "CallMinion", Trigger("callMinion")));
    c.transitions.push_back(When(from, "Hit", Trigger("hit")));
    c.transitions.push_back(When(from, "Victory", Flag("victory", true)));
  }
  // At exactly 0.1 neither comparison holds, so the unit keeps the state it is in.
  c.transitions.push_back(
      When("Idle", "Walk", Number("speed", AnimatorConditionMode::Greater, 0.1f)));
  c.transitions.push_back(When("Walk", "Idle", Number("speed", AnimatorConditionMode::Less, 0.1f)));
  c.transitions.push_back(When("Victory", "Idle", Flag("victory", false)));
  for (const char* from : {"Attack", "CallMinion", "Hit", "Stun", "Spawn"})
    c.transitions.push_back(AtEnd(from, "Idle"));

  return MakeAnimatorController(std::move(c));
}

}  // namespace rampart
