// The walking unit: turning round on the first frame, walking with eased speed and gravity,
// frozen against shocked movement, stopping at walls, knock-back, stun, the attack decision's
// strict rate comparisons and its way back to walking, and the three ways a dead unit leaves.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "battle/global_value.h"
#include "grounded/grounded_fixture.h"
#include "platform/core/time.h"
#include "units/give_coin_when_die.h"

namespace rampart {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// --- First frame: which way the unit walks -------------------------------------------------------

struct TurnCase {
  const char* name;
  bool facingRight;
  STARTBEHAVIOR start;
  float direction;       // expected walking direction
  bool facesRightAfter;  // expected facing after the first frame
};

class TurnAroundTest : public GroundedTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TurnAroundTest, FacingAndStartBehaviourDecideTheWalk) {
  const TurnCase& c = GetParam();
  SmartEnemyGrounded& unit =
      MakeUnit({.feet = {0, 0}, .facingRight = c.facingRight, .start = c.start});
  EXPECT_EQ(unit.Direction().x, c.direction);
  EXPECT_EQ(unit.isFacingRight(), c.facesRightAfter);
  EXPECT_EQ(unit.enemyState, ENEMYSTATE::WALK);

  loop.Step(60);
  const float x = unit.Node().Position().x;
  EXPECT_GT(x * c.direction, 1.5f) << "walked " << x;
}

INSTANTIATE_TEST_SUITE_P(
    Table, TurnAroundTest,
    ::testing::Values(TurnCase{"rightWalkingLeftTurns", true, STARTBEHAVIOR::WALK_LEFT, -1, false},
                      TurnCase{"leftWalkingLeftKeeps", false, STARTBEHAVIOR::WALK_LEFT, -1, false},
                      TurnCase{"leftWalkingRightTurns", false, STARTBEHAVIOR::WALK_RIGHT, 1, true},
                      TurnCase{"rightWalkingRightKeeps", true, STARTBEHAVIOR::WALK_RIGHT, 1, true},
                      TurnCase{"noneKeepsItsFacing", true, STARTBEHAVIOR::NONE, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Walking
// ---------------------------------------------------------------------------------------

TEST_F(GroundedTest, WalkingEasesUpToWalkSpeedWithTheSmoothDampStep) {
  SmartEnemyGrounded& unit = MakeUnit({.feet = {0, 0}, .walkSpeed = 3.0f});
  // The same critically damped step over the same frames: 0.2 s on the first frame, before
  // the first move has found the floor, then 0.1 s on the ground.
  float expected = 0.0f, rate = 0.0f;
  expected = math::SmoothDamp(expected, -3.0f, rate, 0.2f, kFrame);
  EXPECT_NEAR(unit.velocity.x, expected, 1e-5f);
  for (int i = 0; i < 5; ++i) {
    loop.Step();
    expected = math::SmoothDamp(expected, -3.0f, rate, 0.1f, kFrame);
  }
  EXPECT_NEAR(unit.velocity.x, expected, 1e-4f);
  EXPECT_GT(unit.velocity.x, -3.0f);
  loop.Step(60);
  EXPECT_NEAR(unit.velocity.x, -3.0f, 1e-3f);
  EXPECT_NEAR(Anim(unit).GetFloat("speed"), 3.0f, 1e-2f);
  // Standing on the floor, not sinking into it.
  EXPECT_NEAR(unit.Node().Position().y, 0.0f, 0.02f);
  EXPECT_TRUE(unit.controller->collisions.below);
}

TEST_F(GroundedTest, FrozenUnitFallsButDoesNotWalkWhileShockedUnitHangsStill) {
  SmartEnemyGrounded& frozen = MakeUnit({.feet = {-4, 3}, .runStart = false});
  SmartEnemyGrounded& shocked = MakeUnit({.feet = {4, 3}, .runStart = false});
  loop.Step();  // one frame of walking in the air
  frozen.Freeze(5.0f, nullptr);
  shocked.Shoking(0.0f, nullptr);
  const Vec3 frozenAt = frozen.Node().Position();
  const Vec3 shockedAt = shocked.Node().Position();

  loop.Step(60);
  // Only the easing out of its first frame's speed (a walk would cover 2.5 units).
  EXPECT_NEAR(frozen.Node().Position().x, frozenAt.x, 0.1f);
  EXPECT_NEAR(frozen.Node().Position().y, 0.0f, 0.02f);  // landed on the floor
  EXPECT_EQ(shocked.Node().Position(), shockedAt);       // not even falling
  EXPECT_EQ(shocked.velocity, Vec3{});
}

// A wall of ground from x = −0.25 to 0.25 in the way of a unit walking either way: the walk is
// stopped before each move, so nothing is left to push into the wall and the walk animation
// stands still too.
struct WallCase {
  const char* name;
  float feetX;
  bool walksRight;
};
void PrintTo(const WallCase& c, std::ostream* os) {
  *os << c.name;
}

class WallStopTest : public GroundedTest, public ::testing::WithParamInterface<WallCase> {};

TEST_P(WallStopTest, AUnitStopsAtAWallInItsWay) {
  const WallCase& c = GetParam();
  MakeWall({0.0f, 1.0f}, {0.5f, 2.0f}, kLayerGround);
  SmartEnemyGrounded& unit =
      MakeUnit({.feet = {c.feetX, 0},
                .facingRight = c.walksRight,
                .start = c.walksRight ? STARTBEHAVIOR::WALK_RIGHT : STARTBEHAVIOR::WALK_LEFT});
  loop.Step(120);
  const float side = unit.Node().Position().x + (c.walksRight ? 0.5f : -0.5f) * kUnitBox.x;
  EXPECT_NEAR(side, c.walksRight ? -0.25f : 0.25f, 0.02f);
  EXPECT_TRUE(c.walksRight ? unit.controller->collisions.right : unit.controller->collisions.left);
  EXPECT_EQ(unit.velocity.x, 0.0f);
  EXPECT_EQ(Anim(unit).GetFloat("speed"), 0.0f);
  const float x = unit.Node().Position().x;
  loop.Step(30);
  EXPECT_EQ(unit.Node().Position().x, x);
}

INSTANTIATE_TEST_SUITE_P(Table, WallStopTest,
                         ::testing::Values(WallCase{"walkingLeft", 2.0f, false},
                                           WallCase{"walkingRight", -2.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Something touching a unit's back is no wall in its way: a unit walking right that is touched
// on its left side walks on.
TEST_F(GroundedTest, ARightWalkerTouchedOnItsLeftSideKeepsWalking) {
  SmartEnemyGrounded& unit =
      MakeUnit({.feet = {0, 0}, .facingRight = true, .start = STARTBEHAVIOR::WALK_RIGHT});
  // Before every movement step the controller reports a touch on the left.
  struct Touch : Script {
    explicit Touch(Controller2D* c) : controller(c) {}
    void Update() override { controller->collisions.left = true; }
    Controller2D* controller;
  };
  scene().CreateNode("Touch").AddScript<Touch>(unit.controller.Get());
  loop.Step(60);
  EXPECT_GT(unit.Node().Position().x, 1.5f);
  EXPECT_GT(unit.velocity.x, 2.9f);
}

TEST_F(GroundedTest, NothingMovesWhileTheBattleIsNotPlaying) {
  SmartEnemyGrounded& unit = MakeUnit({.feet = {0, 2}});
  manager->Gamepause();
  const Vec3 at = unit.Node().Position();
  loop.Step(30);
  EXPECT_EQ(unit.Node().Position(), at);
  EXPECT_EQ(unit.velocity.x, 0.0f);
}

// --- Hits
// ------------------------------------------------------------------------------------------

TEST_F(GroundedTest, KnockBackThrowsAWalkerBackAndItEasesBackToWalking) {
  SmartEnemyGrounded& unit = MakeUnit({.feet = {0, 0}});
  unit.hitBehavior = HITBEHAVIOR::CANKNOCKBACK;
  loop.Step(60);
  unit.TakeDamage(1.0f, {6.0f, 0.0f}, {0, 0.5f}, nullptr);
  EXPECT_EQ(unit.velocity.x, 6.0f);
  EXPECT_TRUE(Anim(unit).IsTriggerSet("hit"));
  loop.Step();
  EXPECT_GT(unit.velocity.x, 0.0f);  // still thrown back
  loop.Step(30);
  EXPECT_NEAR(unit.velocity.x, -3.0f, 0.05f);
}

TEST_F(GroundedTest, KnockBackOutsideTheWalkIsZeroedOnTheNextFrame) {
  SmartEnemyGrounded& unit = MakeUnit({.feet = {0, 0}});
  unit.hitBehavior = HITBEHAVIOR::CANKNOCKBACK;
  unit.enemyState = ENEMYSTATE::IDLE;
  unit.TakeDamage(1.0f, {6.0f, 0.0f}, {0, 0.5f}, nullptr);
  EXPECT_EQ(unit.velocity.x, 6.0f);
  loop.Step();
  EXPECT_NEAR(unit.velocity.x, 0.0f, 1e-3f);
}

TEST_F(GroundedTest, AStunnedUnitStandsAndIgnoresTheReactionsToHits) {
  SmartEnemyGrounded& unit = MakeUnit({.feet = {0, 0}});
  unit.hitBehavior = HITBEHAVIOR::CANKNOCKBACK;
  unit.Stun(0.5f);
  EXPECT_TRUE(Anim(unit).IsTriggerSet("stun"));
  audio().ClearEvents();
  unit.TakeDamage(1.0f, {6.0f, 0.0f}, {0, 0.5f}, nullptr);
  EXPECT_EQ(audio().CountOneShots("hit"), 0);
  EXPECT_EQ(unit.currentHealth, 99);  // the damage itself still counts

  const float x = unit.Node().Position().x;
  loop.Step(24);  // 0.4 s
  EXPECT_NEAR(unit.Node().Position().x, x, 0.06f);
  loop.Step(36);
  EXPECT_FALSE(unit.isStunning);
  EXPECT_LT(unit.Node().Position().x, x - 0.5f);
}

// --- The attack decision ---------------------------------------------------------------------

/// Reads and writes a module's rate and last attack time, whatever the module.
struct RateCase {
  const char* name;
  ATTACKTYPE attack;
  const char* trigger;
};

class RateTest : public GroundedTest, public ::testing::WithParamInterface<RateCase> {
 protected:
  /// A unit that attacks at once (isPlayerDetected authored) with a target in every module's
  /// reach and each module's rate 1.
  SmartEnemyGrounded& Armed(ATTACKTYPE attack) {
    // The detector's lines are too short to see the target: no spotting wait gets in the way.
    SmartEnemyGrounded& unit =
        MakeUnit({.feet = {0, 0}, .attack = attack, .detectDistance = 0.01f, .runStart = false});
    SceneNode& point = *unit.Node().FindChild("checkPoint");
    auto* range = unit.Node().AddScript<EnemyRangeAttack>();
    range->checkPoint = &point;
    range->enemyLayer = LayerMask::FromLayer(kLayerPlayer);
    range->bullet = bulletTemplate;
    auto* melee = unit.Node().AddScript<EnemyMeleeAttack>();
    melee->checkPoint = &point;
    melee->targetLayer = LayerMask::FromLayer(kLayerPlayer);
    auto* thrower = unit.Node().AddScript<EnemyThrowAttack>();
    thrower->checkPoint = &point;
    thrower->targetPlayer = LayerMask::FromLayer(kLayerPlayer);
    thrower->onlyAttackTheFortrest = false;
    thrower->_Grenade = effectTemplate;
    target = &MakeTarget({-0.6f, 0.5f});
    loop.Step();
    // From here on it attacks without spotting first, held still so that only the decision
    // is under test.
    unit.isPlayerDetected = true;
    unit.isSocking = true;
    return unit;
  }
  static void SetRate(SmartEnemyGrounded& unit, float rate) {
    unit.rangeAttack->shootingRate = rate;
    unit.meleeAttack->meleeRate = rate;
    unit.throwAttack->throwRate = rate;
  }
  static void SetLast(SmartEnemyGrounded& unit, float last) {
    unit.rangeAttack->SetLastShoot(last);
    unit.meleeAttack->SetLastShoot(last);
    unit.throwAttack->SetLastShoot(last);
  }
  static float Last(SmartEnemyGrounded& unit, ATTACKTYPE attack) {
    switch (attack) {
      case ATTACKTYPE::RANGE:
        return unit.rangeAttack->LastShoot();
      case ATTACKTYPE::MELEE:
        return unit.meleeAttack->LastShoot();
      default:
        return unit.throwAttack->LastShoot();
    }
  }

  DamageProbe* target = nullptr;
};

TEST_P(RateTest, ExactlyTheRateSinceTheLastAttackIsNotEnough) {
  const RateCase& c = GetParam();
  SmartEnemyGrounded& unit = Armed(c.attack);
  const float last = -0.25f;
  SetLast(unit, last);
  // The rate equal to now − last, as the decision computes it: not more, so nothing happens.
  const float elapsed = Time::ElapsedTime() - last;
  SetRate(unit, elapsed);
  unit.CheckAttack();
  EXPECT_EQ(unit.enemyState, ENEMYSTATE::WALK);
  EXPECT_FALSE(Anim(unit).IsTriggerSet(c.trigger));
  EXPECT_EQ(Last(unit, c.attack), last);

  // The next smaller rate: the attack starts and now becomes the last attack.
  SetRate(unit, std::nextafter(elapsed, 0.0f));
  unit.CheckAttack();
  EXPECT_EQ(unit.enemyState, ENEMYSTATE::ATTACK);
  EXPECT_TRUE(Anim(unit).IsTriggerSet(c.trigger));
  EXPECT_EQ(Last(unit, c.attack), Time::ElapsedTime());
}

INSTANTIATE_TEST_SUITE_P(Table, RateTest,
                         ::testing::Values(RateCase{"range", ATTACKTYPE::RANGE, "shoot"},
                                           RateCase{"melee", ATTACKTYPE::MELEE, "melee"},
                                           RateCase{"throw", ATTACKTYPE::THROW, "throw"}),
                         [](const auto& info) { return std::string(info.param.name); });

class NoTargetTest : public RateTest {};

TEST_P(NoTargetTest, WithoutATargetTheUnitWalksOnUnlessItsModuleIsStillAttacking) {
  const RateCase& c = GetParam();
  SmartEnemyGrounded& unit = Armed(c.attack);
  target->Node().SetActive(false);
  SetRate(unit, 0.0f);

  unit.enemyState = ENEMYSTATE::ATTACK;
  unit.rangeAttack->isAttacking = true;
  unit.meleeAttack->isAttacking = true;
  unit.throwAttack->isAttacking = true;
  unit.CheckAttack();
  EXPECT_EQ(unit.enemyState, ENEMYSTATE::ATTACK);

  unit.rangeAttack->isAttacking = false;
  unit.meleeAttack->isAttacking = false;
  unit.throwAttack->isAttacking = false;
  unit.CheckAttack();
  EXPECT_EQ(unit.enemyState, ENEMYSTATE::WALK);
}

INSTANTIATE_TEST_SUITE_P(Table, NoTargetTest,
                         ::testing::Values(RateCase{"range", ATTACKTYPE::RANGE, "shoot"},
                                           RateCase{"melee", ATTACKTYPE::MELEE, "melee"},
                                           RateCase{"throw", ATTACKTYPE::THROW, "throw"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GroundedTest, AWalkerSpotsIdlesStrikesAgainAtItsRateAndWalksOnWhenTheTargetIsGone) {
  SmartEnemyGrounded& unit = MakeUnit(
      {.feet = {4, 0}, .attack = ATTACKTYPE::MELEE, .detectDistance = 1.0f, .runStart = false});
  auto* melee = unit.Node().AddScript<EnemyMeleeAttack>();
  melee->checkPoint = unit.Node().FindChild("checkPoint");
  melee->targetLayer = LayerMask::FromLayer(kLayerPlayer);
  melee->radiusCheck = 0.5f;
  melee->criticalPercent = 0;
  DamageProbe& target = MakeTarget({0.0f, 0.5f});
  loop.Step();

  // Walks until the detector's lines reach the target, then stands for the spotting wait.
  ASSERT_TRUE(loop.RunUntil([&] { return unit.enemyState == ENEMYSTATE::IDLE; }, 5.0f));
  const float spottedAt = Time::ElapsedTime();
  EXPECT_LT(unit.Node().Position().x, 2.0f);
  ASSERT_TRUE(loop.RunUntil(
      [&] { return unit.isPlayerDetected && unit.enemyState == ENEMYSTATE::WALK; }, 2.0f));
  EXPECT_NEAR(Time::ElapsedTime() - spottedAt, unit.delayChasePlayerWhenDetect, 2 * kFrame);

  // Walks into reach and strikes.
  ASSERT_TRUE(loop.RunUntil([&] { return unit.enemyState == ENEMYSTATE::ATTACK; }, 3.0f));
  EXPECT_TRUE(Anim(unit).IsTriggerSet("melee"));
  Anim(unit).ResetTrigger("melee");
  unit.AnimMeleeAttackStart();
  ASSERT_EQ(target.taken.size(), 1u);
  EXPECT_EQ(target.taken[0].instigator, &unit.Node());
  unit.AnimMeleeAttackEnd();
  const float struckAt = melee->LastShoot();

  // Standing in ATTACK it strikes again once more than meleeRate has passed.
  ASSERT_TRUE(loop.RunUntil([&] { return Anim(unit).IsTriggerSet("melee"); }, 2.0f));
  EXPECT_GT(melee->LastShoot() - struckAt, melee->meleeRate);
  EXPECT_LT(melee->LastShoot() - struckAt, melee->meleeRate + 2 * kFrame);
  EXPECT_EQ(unit.enemyState, ENEMYSTATE::ATTACK);

  // Target gone: the next check after the rate finds nothing and the unit walks on.
  target.Node().SetActive(false);
  ASSERT_TRUE(loop.RunUntil([&] { return unit.enemyState == ENEMYSTATE::WALK; }, 2.0f));
  const float x = unit.Node().Position().x;
  loop.Step(30);
  EXPECT_LT(unit.Node().Position().x, x - 0.3f);
}

TEST_F(GroundedTest, ASummonBlocksAttackChecksForTwoSeconds) {
  SmartEnemyGrounded& unit = MakeUnit({.feet = {0, 0}, .attack = ATTACKTYPE::MELEE});
  unit.CallMinion();
  EXPECT_TRUE(Anim(unit).IsTriggerSet("callMinion"));
  EXPECT_EQ(unit.enemyState, ENEMYSTATE::ATTACK);
  EXPECT_FALSE(unit.AllowsCheckAttack());
  unit.AnimCallMinion();  // no minion module: logged, and checks come back all the same
  loop.Step(114);
  EXPECT_FALSE(unit.AllowsCheckAttack());
  loop.Step(8);
  EXPECT_TRUE(unit.AllowsCheckAttack());
}

// --- Death
// -----------------------------------------------------------------------------------------

TEST_F(GroundedTest, ADeadUnitLeavesAfterItsDieClipAndTwoSecondsWithTheDisableEffect) {
  SmartEnemyGrounded& unit = MakeUnit({.feet = {0, 0}});
  unit.disableFX = effectTemplate;
  loop.Step(30);
  unit.TakeDamage(500.0f, {}, {0, 0.5f}, nullptr);
  EXPECT_TRUE(unit.isDead);
  EXPECT_TRUE(Anim(unit).GetBool("isDead"));
  EXPECT_FALSE(unit.Node().GetScript<BoxCollider2D>()->Enabled());
  const Vec3 at = unit.Node().Position();

  loop.Step(147);  // 2.45 s of the 0.5 + 2
  EXPECT_TRUE(unit.Node().ActiveSelf());
  EXPECT_TRUE(ActiveClones(effectTemplate).empty());
  loop.Step(6);
  EXPECT_FALSE(unit.Node().ActiveSelf());
  ASSERT_EQ(ActiveClones(effectTemplate).size(), 1u);
  EXPECT_EQ(ActiveClones(effectTemplate)[0]->Position(), at);
}

TEST_F(GroundedTest, AUnitKilledWhileBurningStaysUntilTheFireEndsThenLeavesWithoutTheEffect) {
  SmartEnemyGrounded& unit = MakeUnit({.feet = {0, 0}});
  unit.disableFX = effectTemplate;
  unit.Burning(1000.0f, nullptr);  // the next frame's burn kills it
  loop.Step();
  ASSERT_TRUE(unit.isDead);
  EXPECT_EQ(unit.EnemyEffect(), ENEMYEFFECT::BURNING);
  loop.Step(50);
  EXPECT_TRUE(unit.Node().ActiveSelf());  // still burning, in sight
  loop.Step(12);
  EXPECT_FALSE(unit.Node().ActiveSelf());
  EXPECT_TRUE(ActiveClones(effectTemplate).empty());
  loop.Step(200);
  EXPECT_TRUE(ActiveClones(effectTemplate).empty());
}

struct SuddenDeathCase {
  const char* name;
  DIEBEHAVIOR behaviour;
};

class SuddenDeathTest : public GroundedTest,
                        public ::testing::WithParamInterface<SuddenDeathCase> {};

TEST_P(SuddenDeathTest, BlowUpAndDestroyDeathsSwitchTheUnitOffAtOnce) {
  SmartEnemyGrounded& unit = MakeUnit({.feet = {0, 0}});
  unit.dieBehavior = GetParam().behaviour;
  unit.TakeDamage(500.0f, {}, {0, 0.5f}, nullptr);
  EXPECT_TRUE(unit.isDead);
  EXPECT_FALSE(unit.Node().ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Table, SuddenDeathTest,
                         ::testing::Values(SuddenDeathCase{"blowUp", DIEBEHAVIOR::BLOWUP},
                                           SuddenDeathCase{"destroy", DIEBEHAVIOR::DESTROY}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GroundedTest, ASecondDieDoesNothing) {
  SmartEnemyGrounded& unit = MakeUnit({.feet = {0, 0}, .runStart = false});
  const TemplateRef dieProbe = MakeTemplate("DieProbe", [](SceneNode&) {});
  unit.dieFX = dieProbe;
  auto* coins = unit.Node().AddScript<GiveCoinWhenDie>();
  coins->coinGiveMin = 10;
  coins->coinGiveMax = 11;
  loop.Step();
  const int before = GlobalValue::SavedCoins();
  audio().ClearEvents();

  unit.Die();
  unit.Die();
  unit.Node().SendMessage("Die");
  EXPECT_EQ(GlobalValue::SavedCoins(), before + 10);
  EXPECT_EQ(audio().CountOneShots("die"), 1);
  int dieEffects = 0;
  for (const auto& node : scene().Nodes())
    if (node->TemplateId() == dieProbe->Id()) ++dieEffects;
  EXPECT_EQ(dieEffects, 1);
}

}  // namespace
}  // namespace rampart
