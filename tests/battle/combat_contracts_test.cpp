// The combat contracts: the fixed numbers templates carry, the weapon-effect defaults and the
// damage truncation that must never turn a huge hit into a heal.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "combat/i_can_take_damage.h"

namespace rampart {
namespace {

// Authored templates store these numbers; renumbering would silently change every unit.
static_assert(static_cast<int>(BODYPART::KNEE_RIGHT) == 6 && static_cast<int>(BODYPART::HEAD) == 1);
static_assert(static_cast<int>(HEALTH_CHARACTER::PLAYER) == 0 &&
              static_cast<int>(HEALTH_CHARACTER::ENEMY) == 1);
static_assert(static_cast<int>(ENEMYTYPE::FLY) == 2);
static_assert(static_cast<int>(ATTACKTYPE::RANGE) == 0 && static_cast<int>(ATTACKTYPE::NONE) == 3);
// With implicit numbering, a state inserted before WALK moves it off 3, and one inserted between
// WALK and DEATH moves DEATH off 5, so either stops the build.
static_assert(static_cast<int>(ENEMYSTATE::SPAWNING) == 0 &&
              static_cast<int>(ENEMYSTATE::WALK) == 3 && static_cast<int>(ENEMYSTATE::DEATH) == 5);
static_assert(static_cast<int>(ENEMYEFFECT::SHOKING) == 3 &&
              static_cast<int>(ENEMYEFFECT::EXPLOSION) == 5);
static_assert(static_cast<int>(STARTBEHAVIOR::WALK_LEFT) == 4);
static_assert(static_cast<int>(DIEBEHAVIOR::BLOWUP) == 2);
static_assert(static_cast<int>(HITBEHAVIOR::CANKNOCKBACK) == 1);
static_assert(static_cast<int>(WEAPON_EFFECT::FREEZE) == 2);
// The width is pinned beside the values, since a narrower underlying type would change the layout
// of anything that stores these enums.
static_assert(sizeof(ENEMYSTATE) == 4 && sizeof(BODYPART) == 4);

TEST(WeaponEffectTest, AnUnauthoredEffectCarriesTheDefaults) {
  const WeaponEffect effect;
  EXPECT_EQ(effect.effectType, WEAPON_EFFECT::NORMAL);
  EXPECT_EQ(effect.normalDamageMin, 30.0f);
  EXPECT_EQ(effect.normalDamageMax, 50.0f);
  EXPECT_EQ(effect.poisonTime, 5.0f);
  EXPECT_EQ(effect.poisonDamagePerSec, 80.0f);
  EXPECT_EQ(effect.freezeTime, 5.0f);
}

TEST(TruncateDamageTest, TruncatesTowardZeroAndSaturates) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  struct Case {
    float damage;
    int expected;
  };
  // The pair 12.9 and -12.9 tells truncation from flooring, which would give -13. 3e9 is finite
  // but above 2147483647, and C++ leaves converting such a float to int undefined, so the clamp
  // has to come before the cast. NaN compares false with every bound and needs its own answer, 0.
  const Case cases[] = {
      {12.9f, 12},   {-12.9f, -12}, {0.99f, 0},    {0.0f, 0},      {kInf, kMax},
      {1e20f, kMax}, {3e9f, kMax},  {-kInf, kMin}, {-1e20f, kMin}, {std::nanf(""), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    EXPECT_EQ(TruncateDamage(c.damage), c.expected);
  }
}

// A receiver that loses truncated health, as the units do.
class Dummy : public ICanTakeDamage {
 public:
  void TakeDamage(float damage, Vec2, Vec2, SceneNode*, BODYPART bodyPart,
                  const WeaponEffect* effect) override {
    // An infinite hit arrives here as 2147483647, so 100 becomes -2147483547, which still fits in
    // an int.
    health -= TruncateDamage(damage);
    lastBodyPart = bodyPart;
    lastEffect = effect;
  }
  int health = 100;
  BODYPART lastBodyPart = BODYPART::HEAD;
  // A non-null marker that is never dereferenced: finding nullptr afterwards proves that the call
  // wrote the field. HEAD does the same for the body part, whose default is NONE.
  const WeaponEffect* lastEffect = reinterpret_cast<const WeaponEffect*>(1);
};

TEST(TruncateDamageTest, AnInfiniteHitKillsInsteadOfHealing) {
  Dummy dummy;
  // Default arguments come from the static type of the call. The override declares none, so the
  // four-argument call below compiles only through the interface.
  ICanTakeDamage& receiver = dummy;
  receiver.TakeDamage(std::numeric_limits<float>::infinity(), {}, {}, nullptr);
  EXPECT_LT(dummy.health, 0);
  EXPECT_EQ(dummy.lastBodyPart, BODYPART::NONE);  // the defaults of the contract
  EXPECT_EQ(dummy.lastEffect, nullptr);
}

}  // namespace
}  // namespace rampart
