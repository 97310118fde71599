// The launch angle search by simulated flight, on its own: it starts on the straight line to
// the aim point, rises one step at a time while the path comes closer, and answers the first
// angle that does not come closer — one step past the best.
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <limits>

#include "defence/player_archer.h"

namespace rampart {
namespace {

using Input = Player_Archer::AngleSearchInput;

// The closest approach of one simulated path to the aim point, sampled as the archer samples
// it, written out independently (double sums of the same float samples would differ, so the
// float formula is repeated term for term).
float ClosestApproach(const Input& in, float angle) {
  const Vec2 v = Player_Archer::AngleToVector2(angle) * in.force;
  const float h = in.fixedDeltaTime;
  float best = std::numeric_limits<float>::infinity();
  float prevY = in.firePoint.y;
  for (int n = 0; n < 10'000'000; ++n) {
    const float t = in.stepCheck * static_cast<float>(n);
    const float x = in.firePoint.x + v.x * h * t;
    const float y =
        in.firePoint.y + v.y * h * t + 0.5f * in.gravityY * in.gravityScale * h * h * t * t;
    best = std::min(best, Vec2::Distance({x, y}, in.aimPoint));
    if (y < prevY && y < in.aimPoint.y) break;
    prevY = y;
  }
  return best;
}

struct AimCase {
  const char* name;
  Vec2 fire;
  Vec2 aim;
  float stepAngle;
};
void PrintTo(const AimCase& c, std::ostream* os) {
  *os << c.name;
}

class AngleSearchTest : public ::testing::TestWithParam<AimCase> {};

TEST_P(AngleSearchTest, AnswersOneStepPastTheBestAndAtLeastOneStepAboveTheStraightLine) {
  const AimCase& c = GetParam();
  Input in;
  in.firePoint = c.fire;
  in.aimPoint = c.aim;
  in.stepAngle = c.stepAngle;
  in.targetRight = c.aim.x > c.fire.x;
  const Player_Archer::AngleSearchResult r = Player_Archer::SearchLaunchAngle(in);
  ASSERT_TRUE(r.valid);

  const float up = in.targetRight ? 1.0f : -1.0f;  // the direction the aim rises
  const float straight = Player_Archer::Vector2ToAngle(c.aim - c.fire);
  EXPECT_FLOAT_EQ(r.straightAngle, straight);
  const float steps = (r.angle - straight) * up / c.stepAngle;
  EXPECT_GE(steps, 0.999f);
  EXPECT_NEAR(steps, std::round(steps), 1e-2f);
  EXPECT_EQ(r.angles, static_cast<int>(std::lround(steps)) + 1);

  // The angle before the answer came closer than both of its neighbours.
  const float best = r.angle - up * c.stepAngle;
  const float mBest = ClosestApproach(in, best);
  EXPECT_FLOAT_EQ(r.bestDistance, mBest);
  EXPECT_GE(ClosestApproach(in, r.angle), mBest);
  if (r.angles > 2) {
    EXPECT_LT(mBest, ClosestApproach(in, best - up * c.stepAngle));
  }
  EXPECT_GT(r.samples, r.angles);
}

INSTANTIATE_TEST_SUITE_P(Targets, AngleSearchTest,
                         ::testing::Values(AimCase{"RightLevel", {0, 0}, {8, -0.1f}, 1.0f},
                                           AimCase{"RightNear", {0, 0}, {1.5f, -0.1f}, 1.0f},
                                           AimCase{"RightAbove", {0, 0}, {5, 3}, 1.0f},
                                           AimCase{"RightFar", {0, 0}, {11, -0.1f}, 1.0f},
                                           AimCase{"LeftLevel", {0, 0}, {-6, -0.1f}, 1.0f},
                                           AimCase{"LeftAbove", {2, 1}, {-3, 2.5f}, 1.0f},
                                           AimCase{"FineSteps", {0, 0}, {7, 0.5f}, 0.25f},
                                           AimCase{"CoarseSteps", {0, 0}, {7, 0.5f}, 5.0f},
                                           // Nearer than one sample: every angle's closest
                                           // approach is the first sample's, a tie.
                                           AimCase{
                                               "TieNearerThanASample", {0, 0}, {0.01f, 0}, 1.0f},
                                           AimCase{"TieOnTheLeft", {0, 0}, {-0.01f, 0.005f}, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AngleSearch, OutOfReachTargetGetsTheLongestThrowAndAStepMore) {
  // Range at force 20 and gravity 3.5 × 9.81 is about 11.7; 20 is out of reach.
  Input in;
  in.firePoint = {0, 0};
  in.aimPoint = {20, -0.1f};
  const auto r = Player_Archer::SearchLaunchAngle(in);
  ASSERT_TRUE(r.valid);
  EXPECT_NEAR(r.angle, 46.0f, 1.5f);
}

TEST(AngleSearch, RefusesGravityThatDoesNotPullDownAndSteplessSearches) {
  Input up;
  up.aimPoint = {5, 0};
  up.gravityY = 9.81f;
  EXPECT_FALSE(Player_Archer::SearchLaunchAngle(up).valid);
  Input flat = up;
  flat.gravityY = 0.0f;
  EXPECT_FALSE(Player_Archer::SearchLaunchAngle(flat).valid);
  Input noStep;
  noStep.aimPoint = {5, 0};
  noStep.stepCheck = 0.0f;
  EXPECT_FALSE(Player_Archer::SearchLaunchAngle(noStep).valid);
  Input nan;
  nan.aimPoint = {std::numeric_limits<float>::quiet_NaN(), 0};
  EXPECT_FALSE(Player_Archer::SearchLaunchAngle(nan).valid);
}

TEST(AngleSearch, AngleHelpersTurnTheUnitVectorAndBack) {
  for (float degrees : {0.0f, 30.0f, 90.0f, 135.0f, -60.0f}) {
    const Vec2 v = Player_Archer::AngleToVector2(degrees);
    EXPECT_NEAR(v.x, std::cos(degrees * kDeg2Rad), 1e-5f);
    EXPECT_NEAR(v.y, std::sin(degrees * kDeg2Rad), 1e-5f);
    EXPECT_NEAR(Player_Archer::Vector2ToAngle(v), degrees, 1e-3f);
  }
}

}  // namespace
}  // namespace rampart
