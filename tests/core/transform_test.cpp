/*
 * Checks how a node's world position follows from its own local values and those of its parents.
 * Each test builds a bare scene without a loop and reads positions back straight after setting
 * them, so changes must show without a frame passing. The last two tests also cover refused input,
 * which has to leave the node as it was.
 */
#include <gtest/gtest.h>

#include "platform/core/loop.h"
#include "platform/core/scene.h"

namespace rampart {
namespace {

void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
  EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST(Transform, ChildFollowsParentTranslationRotationAndScale) {
  Scene scene("T", 0);
  SceneNode& parent = scene.CreateNode("p");
  SceneNode& child = scene.CreateNode("c", &parent);
  child.SetLocalPosition({1, 0, 0});
  parent.SetPosition({10, 5, 0});
  ExpectNear(child.Position(), {11, 5, 0});
  parent.SetEulerAngles({0, 0, 90});
  // The local offset (1, 0) turned by 90 degrees becomes (0, 1), added to (10, 5).
  ExpectNear(child.Position(), {10, 6, 0});
  parent.SetLocalScale({2, 2, 1});
  // Scale applies before rotation: (1, 0) grows to (2, 0), turns to (0, 2) and lands at (10, 7).
  ExpectNear(child.Position(), {10, 7, 0});
  ExpectNear(child.InverseTransformPoint(child.Position()), {0, 0, 0});
}

TEST(Transform, YawOf180MirrorsAndReadsBack) {
  Scene scene("T", 0);
  SceneNode& unit = scene.CreateNode("u");
  SceneNode& muzzle = scene.CreateNode("m", &unit);
  muzzle.SetLocalPosition({1, 0.5f, 0});
  unit.SetEulerAngles({0, 180, 0});
  ExpectNear(muzzle.Position(), {-1, 0.5f, 0});
  EXPECT_NEAR(unit.EulerAngles().y, 180.0f, 1e-3);
  ExpectNear(unit.Right(), {-1, 0, 0});
  unit.SetEulerAngles({0, 0, 30});
  EXPECT_NEAR(unit.EulerAngles().z, 30.0f, 1e-3);
  unit.SetEulerAngles({0, 0, -30});
  // Angles read back in the 0 to 360 range, so -30 returns as 330.
  EXPECT_NEAR(unit.EulerAngles().z, 330.0f, 1e-3);
}

TEST(Transform, ReparentKeepsWorldOrLocalOnRequest) {
  Scene scene("T", 0);
  SceneNode& a = scene.CreateNode("a");
  SceneNode& b = scene.CreateNode("b");
  SceneNode& item = scene.CreateNode("item");
  a.SetPosition({5, 0, 0});
  item.SetPosition({1, 1, 0});
  item.SetParent(&a, true);
  ExpectNear(item.Position(), {1, 1, 0});
  // World (1, 1) less the parent's (5, 0).
  ExpectNear(item.LocalPosition(), {-4, 1, 0});
  b.SetPosition({0, 10, 0});
  item.SetParent(&b, false);
  // With false the local (-4, 1) is kept, so the item jumps to (0, 10) plus that.
  ExpectNear(item.Position(), {-4, 11, 0});
  item.SetParent(&item);  // refused
  EXPECT_EQ(item.Parent(), &b);
  b.SetParent(&item);  // a cycle is refused
  EXPECT_EQ(b.Parent(), nullptr);
}

TEST(Transform, NonFinitePositionsAreRefused) {
  Scene scene("T", 0);
  SceneNode& n = scene.CreateNode("n");
  n.SetPosition({1, 2, 0});
  n.SetPosition({std::numeric_limits<float>::quiet_NaN(), 0, 0});
  n.SetLocalPosition({std::numeric_limits<float>::infinity(), 0, 0});
  ExpectNear(n.Position(), {1, 2, 0});
}

}  // namespace
}  // namespace rampart
