// Character: a base for summonable characters that take part in the battle's events and take
// damage. Every hook is empty and meant to be overridden; the allies the player summons are
// full combat units (SmartEnemyGrounded) and do not use it.
#pragma once

#include "combat/i_can_take_damage.h"
#include "combat/i_listener.h"
#include "platform/core/script.h"

namespace rampart {

class Character : public Script, public IListener, public ICanTakeDamage {
 public:
  void Start() override {}
  void Update() override {}
  void LateUpdate() override {}

  void TakeDamage(float /*damage*/, Vec2 /*force*/, Vec2 /*hitPoint*/, SceneNode* /*instigator*/,
                  BODYPART /*bodyPart*/ = BODYPART::NONE,
                  const WeaponEffect* /*weaponEffect*/ = nullptr) override {}
  virtual void Hit() {}
  virtual void Dead() {}
  virtual void GetFrezze() {}
  virtual void GetPosion() {}

  void IPlay() override {}
  void ISuccess() override {}
  void IPause() override {}
  void IUnPause() override {}
  void IGameOver() override {}
  void IOnRespawn() override {}
  void IOnStopMovingOn() override {}
  void IOnStopMovingOff() override {}
};

}  // namespace rampart
