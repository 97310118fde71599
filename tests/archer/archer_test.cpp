// The archer in a battle: whom it picks, where it aims, when it may shoot, how often, with what
// damage, which way it faces, and how it reacts and dies.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include "archer_fixture.h"
#include "defence/arrow_projectile.h"
#include "platform/core/time.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/store/settings_store.h"

namespace rampart::testing {
namespace {

std::vector<ArrowProjectile*> Arrows(Scene& s) {
  return s.FindScripts<ArrowProjectile>(true);
}

TEST_F(ArcherTest, TargetIsTheDamageableEnemyNearestInHorizontalDistance) {
  HitRecorder* low = nullptr;
  HitRecorder* high = nullptr;
  LoadArcher([&](Scene& s) {
    // 5 across on the ground, and 3 across but 4.5 up: farther in a straight line.
    low = &AddTarget(s, "Low", {kArcherFeet.x + 5.0f, 0.6f}, {0.6f, 1.2f});
    high = &AddTarget(s, "High", {kArcherFeet.x + 3.0f, 5.1f}, {0.6f, 1.2f});
    // Nearer still, but nothing can hurt it: not a target.
    AddBox(s, "Rock", {kArcherFeet.x + 1.5f, 0.3f}, {0.4f, 0.6f}, kLayerEnemy);
  });
  ASSERT_TRUE(StepUntil([&] { return archer->Target() != nullptr; }, 10));
  EXPECT_EQ(archer->Target(), &high->Node());
  EXPECT_NE(archer->Target(), &low->Node());
}

// Two damageable enemies at the same horizontal distance: the first the scan detects is the
// target, and the aim point stays the one found for it.
TEST_F(ArcherTest, OfTwoEnemiesAtTheSameHorizontalDistanceTheFirstDetectedIsTheTarget) {
  HitRecorder* low = nullptr;
  HitRecorder* high = nullptr;
  LoadArcher([&](Scene& s) {
    low = &AddTarget(s, "Low", {kArcherFeet.x + 5.0f, 0.6f}, {0.6f, 1.2f});
    high = &AddTarget(s, "High", {kArcherFeet.x + 5.0f, 3.6f}, {0.6f, 1.2f});
  });
  ASSERT_TRUE(StepUntil([&] { return archer->Target() != nullptr; }, 10));
  std::vector<Collider2D*> detected;
  Physics2D::OverlapCircleAll(scene(), archer->Node().Position().XY(), Player_Archer::kScanRadius,
                              LayerMask::FromLayer(kLayerEnemy), detected);
  ASSERT_EQ(detected.size(), 2u);
  const SceneNode* first = &detected[0]->Node();
  EXPECT_EQ(archer->Target(), first);
  // The aim point lies on the first one's near face.
  const Bounds2D box = detected[0]->Bounds();
  const Vec2 aim = archer->AutoShootPoint();
  EXPECT_NEAR(aim.x, box.Min().x, 1e-3f);
  EXPECT_GE(aim.y, box.Min().y - 1e-3f);
  EXPECT_LE(aim.y, box.Max().y + 1e-3f);
  EXPECT_TRUE(first == &low->Node() || first == &high->Node());
}

// An enemy nearer to the bow than one sample of the simulated flight: every angle comes as close
// as the first sample, the search ends on the tie with a valid angle, and the archer shoots.
TEST_F(ArcherTest, AnEnemyNearerThanOneSampleIsStillShot) {
  HitRecorder* enemy = nullptr;
  LoadArcher([&](Scene& s) {
    // Its near face 0.02 in front of the bow, high enough that the ray from the archer's feet
    // meets it at the bow's height.
    const float face = kArcherFeet.x + kFireOffset.x + 0.02f;
    const float middleY =
        0.01f + kFireOffset.y * (face + 0.05f - kArcherFeet.x) / (face - kArcherFeet.x);
    enemy = &AddTarget(s, "Close", {face + 0.05f, middleY}, {0.1f, 1.0f});
  });
  ASSERT_TRUE(StepUntil([&] { return archer->ShotsFired() > 0; }, 120));
  ASSERT_LT(Vec2::Distance(archer->AutoShootPoint(), FirePoint()), 0.04f)
      << "the aim point should lie within one sample of the bow";
  const Player_Archer::AngleSearchResult& search = archer->LastSearch();
  EXPECT_TRUE(search.valid);
  EXPECT_EQ(search.angles, 2);
  EXPECT_FLOAT_EQ(search.angle, search.straightAngle + archer->stepAngle);
  ASSERT_TRUE(StepUntil([&] { return !enemy->hits.empty(); }, 60));
}

// Aim points: where the straight ray from the archer meets the enemy, never lower than the
// fire point less 0.1.
struct AimCase {
  const char* name;
  Vec2 enemyCenter;
  bool raised;
};
void PrintTo(const AimCase& c, std::ostream* os) {
  *os << c.name;
}

class ArcherAimTest : public ArcherTest, public ::testing::WithParamInterface<AimCase> {};

TEST_P(ArcherAimTest, AimPointIsTheRayHitRaisedToFireHeightLessATenth) {
  const AimCase& c = GetParam();
  LoadArcher([&](Scene& s) {
    AddTarget(s, "Enemy", {kArcherFeet.x + c.enemyCenter.x, c.enemyCenter.y}, {0.6f, 1.0f});
  });
  ASSERT_TRUE(StepUntil([&] { return archer->Target() != nullptr; }, 10));
  const Vec2 aim = archer->AutoShootPoint();
  const float face = kArcherFeet.x + c.enemyCenter.x - 0.3f;  // the enemy's near side
  EXPECT_NEAR(aim.x, face, 1e-3f);
  if (c.raised) {
    EXPECT_FLOAT_EQ(aim.y, FirePoint().y - 0.1f);
  } else {
    // On the line from the archer's position to the enemy's middle.
    const Vec2 from = archer->Node().Position().XY();
    const Vec2 to{kArcherFeet.x + c.enemyCenter.x, c.enemyCenter.y};
    const float expectedY = from.y + (to.y - from.y) * (face - from.x) / (to.x - from.x);
    EXPECT_NEAR(aim.y, expectedY, 1e-3f);
    EXPECT_GT(aim.y, FirePoint().y - 0.1f);
  }
}

INSTANTIATE_TEST_SUITE_P(Heights, ArcherAimTest,
                         ::testing::Values(AimCase{"OnTheGround", {6.0f, 0.5f}, true},
                                           AimCase{"UpOnAHill", {6.0f, 2.0f}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A target behind: the detector sees something ahead (a rock on the enemy layer), while the
// only damageable enemy stands behind the archer.
struct BehindCase {
  const char* name;
  bool onlyInFront;
  bool shoots;
};
void PrintTo(const BehindCase& c, std::ostream* os) {
  *os << c.name;
}

class ArcherBehindTest : public ArcherTest, public ::testing::WithParamInterface<BehindCase> {};

TEST_P(ArcherBehindTest, TargetBehindIsShotOnlyWhenTheArcherMayShootBehind) {
  const BehindCase& c = GetParam();
  LoadArcher(
      [&](Scene& s) {
        AddBox(s, "Rock", {kArcherFeet.x + 6.0f, 0.5f}, {0.6f, 1.0f}, kLayerEnemy);
        AddTarget(s, "Behind", {kArcherFeet.x - 2.0f, 0.5f}, {0.6f, 1.0f});
      },
      [&](Player_Archer& a) { a.onlyShootTargetInFront = c.onlyInFront; });
  loop.RunFor(1.0);
  EXPECT_NE(archer->Target(), nullptr);
  EXPECT_FALSE(archer->IsTargetRight());
  EXPECT_EQ(archer->ShotsFired() > 0, c.shoots);
  EXPECT_EQ(!Arrows(scene()).empty(), c.shoots);
  if (!c.shoots) {
    EXPECT_TRUE(archer->isAvailable);  // no reload started
    EXPECT_FALSE(archer->IsLoading());
  } else {
    // Aimed leftwards, and higher than the straight line (the aim turns clockwise).
    const Vec2 shot = Player_Archer::AngleToVector2(archer->LastSearch().angle);
    const Vec2 straight = Player_Archer::AngleToVector2(archer->LastSearch().straightAngle);
    EXPECT_LT(shot.x, 0.0f);
    EXPECT_GT(shot.y, straight.y);
  }
}

INSTANTIATE_TEST_SUITE_P(Facing, ArcherBehindTest,
                         ::testing::Values(BehindCase{"OnlyInFront", true, false},
                                           BehindCase{"AnySide", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArcherTest, ReleasesAreAtLeastRatePlusTheTwoReloadWaitsApartAndHitWithUpgradedDamage) {
  const int storedDamage = 55;
  Services::Store().SetInt("TestArcherUpgradeRangeDamage", storedDamage);
  HitRecorder* enemy = nullptr;
  LoadArcher([&](Scene& s) {
    enemy = &AddTarget(s, "Dummy", {kArcherFeet.x + 6.0f, 0.6f}, {0.6f, 1.2f});
  });
  EXPECT_EQ(archer->arrowDamage, storedDamage);

  std::vector<float> releases;
  int seen = 0;
  for (int frame = 0; frame < 60 * 8; ++frame) {
    loop.Step();
    if (archer->ShotsFired() != seen) {
      seen = archer->ShotsFired();
      releases.push_back(Time::ElapsedTime());
    }
  }
  ASSERT_GE(releases.size(), 4u);
  for (size_t i = 1; i < releases.size(); ++i) {
    const float gap = releases[i] - releases[i - 1];
    EXPECT_GE(gap, 1.2f) << "release " << i;
    EXPECT_LT(gap, 1.5f) << "release " << i;  // and it does shoot again soon after
  }
  // The arrows land on the dummy with the stored range damage.
  ASSERT_FALSE(enemy->hits.empty());
  for (const TakenHit& hit : enemy->hits)
    EXPECT_EQ(hit.damage, static_cast<float>(storedDamage));
  EXPECT_GE(enemy->hits.size(), releases.size() - 1);
}

// A long fight holds no more arrows than are in use at once: a spent arrow is launched again,
// with its flight picture back, and hits as a new one does.
TEST_F(ArcherTest, SpentArrowsAreLaunchedAgainSoALongFightHoldsOnlyTheArrowsInUse) {
  Sprite blood;
  blood.texture = 4242;
  blood.rect = {0, 0, 4, 2};
  HitRecorder* enemy = nullptr;
  LoadArcher([&](Scene& s) {
    enemy = &AddTarget(s, "Dummy", {kArcherFeet.x + 6.0f, 0.6f}, {0.6f, 1.2f});
  });
  size_t most = 0;
  int bloodyInFlight = 0;
  for (int frame = 0; frame < 60 * 40; ++frame) {
    loop.Step();
    const std::vector<ArrowProjectile*> arrows = Arrows(scene());
    most = std::max(most, arrows.size());
    for (ArrowProjectile* arrow : arrows) {
      arrow->hitImageBlood = blood;
      const SpriteRenderer* image = arrow->arrowImage.Get();
      bloodyInFlight +=
          arrow->Node().ActiveInScene() && !arrow->IsHit() && image && image->sprite == blood;
    }
  }
  EXPECT_GE(archer->ShotsFired(), 25);
  EXPECT_LE(most, 3u) << "arrows in the scene after " << archer->ShotsFired() << " shots";
  EXPECT_EQ(bloodyInFlight, 0);
  EXPECT_GE(static_cast<int>(enemy->hits.size()), archer->ShotsFired() - 1);
  for (const TakenHit& hit : enemy->hits)
    EXPECT_EQ(hit.damage, 42.0f);
}

TEST_F(ArcherTest, NoShotWhileTheBattleIsNotBeingPlayed) {
  LoadArcher([&](Scene& s) { AddTarget(s, "Dummy", {kArcherFeet.x + 6.0f, 0.6f}, {0.6f, 1.2f}); });
  GameManager::Instance->Gamepause();
  loop.RunFor(2.0);
  EXPECT_EQ(archer->ShotsFired(), 0);
  GameManager::Instance->UnPause();
  loop.RunFor(1.0);
  EXPECT_GE(archer->ShotsFired(), 1);
}

TEST_F(ArcherTest, StartBehaviourAgainstTheFacingFlipsTheArcher) {
  LoadArcher({}, [](Player_Archer& a) { a.startBehavior = STARTBEHAVIOR::WALK_LEFT; });
  EXPECT_FALSE(archer->isFacingRight());
  EXPECT_EQ(archer->Direction(), (Vec2{-1.0f, 0.0f}));
  archer->Flip();
  EXPECT_TRUE(archer->isFacingRight());
  EXPECT_EQ(archer->Direction(), (Vec2{1.0f, 0.0f}));
}

TEST_F(ArcherTest, WalksWhileNothingIsInRangeAndStandsOnceSomethingIs) {
  SceneNode* enemy = nullptr;
  LoadArcher(
      [&](Scene& s) {
        enemy = &AddTarget(s, "Far", {kArcherFeet.x + 30.0f, 0.6f}, {0.6f, 1.2f}).Node();
      },
      [](Player_Archer& a) { a.walkSpeed = 2.0f; });
  const float startX = archer->Node().Position().x;
  loop.RunFor(1.0);
  const float walked = archer->Node().Position().x;
  EXPECT_GT(walked, startX + 1.0f);
  EXPECT_NEAR(archer->Node().Position().y, 0.0f, 0.05f);  // on the ground, not through it

  enemy->SetPosition({walked + 5.0f, 0.6f, 0.0f});
  loop.RunFor(0.2);
  const float stopped = archer->Node().Position().x;
  loop.RunFor(0.5);
  EXPECT_NEAR(archer->Node().Position().x, stopped, 1e-3f);
}

TEST_F(ArcherTest, HitWhileStunnedDoesNothingAndASecondDieChangesNothing) {
  LoadArcher({}, [](Player_Archer& a) { a.soundHit = {GameSound("enemyHit1")}; });
  archer->StunManuallyOn();
  archer->TakeDamage(10.0f, {}, {}, nullptr);
  EXPECT_EQ(archer->currentHealth, 90);
  EXPECT_EQ(audio().CountOneShots("enemyHit1"), 0);
  archer->StunManuallyOff();
  archer->TakeDamage(10.0f, {}, {}, nullptr);
  EXPECT_EQ(audio().CountOneShots("enemyHit1"), 1);

  archer->Die();
  EXPECT_TRUE(archer->isDead());
  EXPECT_EQ(archer->enemyState, ENEMYSTATE::DEATH);
  EXPECT_FALSE(archer->Node().GetScript<BoxCollider2D>()->Enabled());
  archer->Node().GetScript<BoxCollider2D>()->SetEnabled(true);
  archer->Die();  // once only: the colliders stay as they are now
  EXPECT_TRUE(archer->Node().GetScript<BoxCollider2D>()->Enabled());
}

struct DeathCase {
  const char* name;
  ENEMYEFFECT effect;
  DIEBEHAVIOR behaviour;
  bool offAtOnce;
  bool offAfterTwoSeconds;
};
void PrintTo(const DeathCase& c, std::ostream* os) {
  *os << c.name;
}

class ArcherDeathTest : public ArcherTest, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(ArcherDeathTest, BodyStaysVanishesOrIsRemovedAfterTheDeathClip) {
  const DeathCase& c = GetParam();
  LoadArcher({}, [&](Player_Archer& a) { a.dieBehavior = c.behaviour; });
  archer->SetEnemyEffect(c.effect);
  archer->Die();
  EXPECT_EQ(!archer->Node().ActiveSelf(), c.offAtOnce);
  loop.RunFor(1.9);  // without an animator the "Die" clip is 0 s long
  EXPECT_EQ(!archer->Node().ActiveSelf(), c.offAtOnce);
  loop.RunFor(0.2);
  EXPECT_EQ(!archer->Node().ActiveSelf(), c.offAtOnce || c.offAfterTwoSeconds);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ArcherDeathTest,
    ::testing::Values(DeathCase{"Normal", ENEMYEFFECT::NONE, DIEBEHAVIOR::NORMAL, false, true},
                      DeathCase{"Destroy", ENEMYEFFECT::NONE, DIEBEHAVIOR::DESTROY, true, true},
                      DeathCase{"BlownUp", ENEMYEFFECT::EXPLOSION, DIEBEHAVIOR::NORMAL, true, true},
                      DeathCase{"Burning", ENEMYEFFECT::BURNING, DIEBEHAVIOR::NORMAL, false,
                                false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArcherTest, UnderUpwardGravityTheArcherHoldsItsFireAndSaysSo) {
  Physics2D::SetGravity({0.0f, 9.81f});
  LoadArcher([&](Scene& s) { AddTarget(s, "Dummy", {kArcherFeet.x + 6.0f, 0.6f}, {0.6f, 1.2f}); });
  loop.RunFor(0.5);
  Physics2D::SetGravity(Physics2D::kDefaultGravity);
  EXPECT_EQ(archer->ShotsFired(), 0);
  EXPECT_TRUE(log.ContainsFragment("needs gravity pointing down"));
}

}  // namespace
}  // namespace rampart::testing
