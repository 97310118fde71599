// The animator controllers of the combat units, one per unit record, built from the art of the
// unit's kind ("Goblin/walk/0", "Goblin/walk/1", … in the sprite registry).
//
// States and their clips: "Idle", "Walk", "Attack" (the kind's attack or shoot frames),
// "CallMinion" (the attack frames again), "Hit", "Stun" (the first hit frame held), "Spawn"
// (rising out of the ground, or the idle frames for kinds without that art), "Victory" (idle
// frames), "Die" and "Die2" (the death frames at two paces). The clip the units wait on before
// removing a dead body is named "Die" exactly.
//
// Parameters: triggers "shoot", "melee", "throw", "callMinion", "hit", "stun", "spawn", "die2";
// flags "isDead", "isFreezing", "isPoisoning", "victory"; number "speed".
//   Idle ⇄ Walk on "speed" above / below 0.1; Idle and Walk → Attack on "shoot", "melee" or
//   "throw", → CallMinion on "callMinion", → Hit on "hit", → Victory while "victory"; every
//   living state → Stun on "stun" and → Die once "isDead" is set (tested first). Die → Die2 on
//   "die2", so a death that also asks for the second animation plays that one. Attack, Hit,
//   Stun, Spawn and CallMinion return to Idle when their clip ends. Units that burrow up start
//   in Spawn; the others start in Idle. No transition leaves the two death states except
//   Die → Die2, so "isDead" never restarts a death.
// The freeze and poison flags are read by the units' status look, which tints and overlays the
// sprite; they do not change the state.
//
// The attack clip calls the unit's operations at its telling frame: "AnimShoot" (range),
// "AnimMeleeAttackStart" then "AnimMeleeAttackEnd" (melee), "AnimThrow" (throw), none for
// NONE; the CallMinion clip calls "AnimCallMinion". A unit record may name other events.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "combat/combat_enums.h"
#include "platform/anim/animator_controller.h"
#include "platform/render/sprite.h"

namespace rampart {

/// An operation the attack clip calls, at a fraction (0 … 1) of the clip.
struct UnitAnimationEvent {
  float at = 0.5f;
  std::string function;
};

/// What a unit's controller is made from. Lengths are seconds.
struct UnitAnimationSpec {
  /// Name given to the controller (the unit record's name).
  std::string name;
  /// The art kind whose frames are used ("Goblin").
  std::string kind;
  /// The art's attack animation: "attack", or "shoot" for the player's archer.
  std::string attackAnim = "attack";
  /// Selects the default attack events.
  ATTACKTYPE attackType = ATTACKTYPE::RANGE;
  /// The unit starts in Spawn (it burrows up).
  bool startsSpawning = false;
  /// When set, these events replace the attack type's defaults (an empty list: no events).
  bool customAttackEvents = false;
  std::vector<UnitAnimationEvent> attackEvents;

  float idleLength = 0.8f;
  float walkLength = 0.6f;
  float attackLength = 0.6f;
  float hitLength = 0.25f;
  float stunLength = 1.0f;
  float spawnLength = 1.0f;
  float dieLength = 0.6f;
  float die2Length = 0.9f;
};

/// The default events of an attack type's clip.
std::vector<UnitAnimationEvent> DefaultAttackEvents(ATTACKTYPE attackType);

/// Frames of one animation of an art kind, taken from `registry`: "<kind>/<anim>/0", "/1", …
/// as long as they are registered (a single picture "<kind>/<anim>" counts as one frame). When
/// none is registered yet, `fallbackCount` frames are named for a later look-up by the
/// animator (the art may be published after the controller is built).
std::vector<AnimationFrame> UnitFrames(std::string_view kind, std::string_view anim, float length,
                                       int fallbackCount,
                                       const SpriteRegistry& registry = SpriteRegistry::Global());

/// The controller for `spec` (see the header comment), prepared and ready to share.
std::shared_ptr<const AnimatorController> MakeUnitController(
    const UnitAnimationSpec& spec, const SpriteRegistry& registry = SpriteRegistry::Global());

}  // namespace rampart
