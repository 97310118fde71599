// The object pool: first-frame preload, strict rotation, unloading and its logged errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/spawn_system_helper.h"
#include "battle_fixture.h"

namespace rampart {
namespace {

// The pool is tested by loading a scene that lists the Spark template with a clone count, running
// a frame to preload, and asking the static functions for objects. Rotation turns each returned
// node into its index among the clones, so the order of hand-outs can be compared as plain
// numbers. The static functions act on the current pool instance, and that instance does its
// authored preloading on its first frame, so most tests step once before asking.
class SpawnSystemHelperTest : public BattleTest {
 protected:
  // A scene with one pool that will preload `spark` `count` times on its first frame.
  void LoadPool(int count) {
    // The count is captured by value, so the builder does not refer to this function's argument.
    // The two lists are matched by index: spark is paired with count.
    Load([=, this](Scene& s) {
      pool = s.CreateNode("Pool").AddScript<SpawnSystemHelper>();
      pool->objectsToPreload = {spark};
      pool->objectsToPreloadTimes = {count};
    });
  }
  // The next `n` hand-outs as clone indices (in creation order of the spark clones).
  std::vector<int> Rotation(int n, bool activate = true) {
    // Taken once before the calls, so the indices stay fixed. A null result, or a node that is not
    // among the clones, is reported as -1.
    std::vector<SceneNode*> clones = Clones();
    std::vector<int> order;
    for (int i = 0; i < n; ++i) {
      SceneNode* got = SpawnSystemHelper::GetNextObject(*spark, activate);
      int index = -1;
      for (size_t k = 0; k < clones.size(); ++k)
        if (clones[k] == got) index = static_cast<int>(k);
      order.push_back(index);
    }
    return order;
  }
  std::vector<SceneNode*> Clones() {
    std::vector<SceneNode*> out;
    // Matching by template id picks out the clones wherever they stand in the scene. Nodes already
    // marked for destruction are left out, although they remain in the list until the next step.
    for (const auto& node : scene().Nodes())
      if (node->TemplateId() == spark->Id() && !node->IsPendingDestroy()) out.push_back(node.get());
    return out;
  }
  // Rebuilds the exact end of the pool's error messages: the template's name followed by its id.
  static std::string Described(const char* prefix, const NodeTemplate& t) {
    return prefix + t.Name() + " (ID:" + std::to_string(t.Id()) + ")";
  }

  // The 30 degree turn lets the preload test tell the template's own rotation from none.
  TemplateRef spark = MakeTemplate("Spark", [](SceneNode& root) {
    root.SetLocalEulerAngles({0, 0, 30});
    root.GetScene().CreateNode("Glow", &root);
  });
  SpawnSystemHelper* pool = nullptr;
};

TEST_F(SpawnSystemHelperTest, PreloadsInactiveClonesOnItsFirstFrame) {
  LoadPool(3);
  // Loading alone creates no clones; they appear with the first step.
  EXPECT_FALSE(SpawnSystemHelper::AllObjectsLoaded());
  EXPECT_TRUE(Clones().empty());
  loop.Step();
  EXPECT_TRUE(SpawnSystemHelper::AllObjectsLoaded());
  ASSERT_EQ(Clones().size(), 3u);
  for (SceneNode* clone : Clones()) {
    EXPECT_FALSE(clone->ActiveSelf());
    // Waiting clones are parked at height 100 until a caller places them.
    EXPECT_EQ(clone->Position(), (Vec3{0, 100, 0}));
    EXPECT_NEAR(clone->EulerAngles().z, 30.0f, 1e-3f);  // the template's own rotation
    EXPECT_EQ(clone->Parent(), nullptr);
  }
}

TEST_F(SpawnSystemHelperTest, HandsOutInStrictRotationWhetherInUseOrNot) {
  LoadPool(3);
  loop.Step();
  // Seven calls over three clones wrap twice, and the seventh returns index 6 % 3 = 0. Nothing is
  // given back in between, so from the fourth call on the pool returns clones that are already
  // active.
  EXPECT_EQ(Rotation(7), (std::vector<int>{0, 1, 2, 0, 1, 2, 0}));
  for (SceneNode* clone : Clones())
    EXPECT_TRUE(clone->ActiveSelf());  // an active one stays
}

TEST_F(SpawnSystemHelperTest, WithoutActivationTheActiveFlagIsLeftAlone) {
  LoadPool(2);
  loop.Step();
  // The cursor moves on whether or not the clone gets activated: the third call over two clones is
  // back at index 0.
  EXPECT_EQ(Rotation(3, false), (std::vector<int>{0, 1, 0}));
  for (SceneNode* clone : Clones())
    EXPECT_FALSE(clone->ActiveSelf());
}

TEST_F(SpawnSystemHelperTest, PreloadingAgainExtendsTheRotationAndKeepsTheCursor) {
  LoadPool(2);
  loop.Step();
  EXPECT_EQ(Rotation(1), (std::vector<int>{0}));
  SpawnSystemHelper::PreloadObject(*spark, 3);
  EXPECT_EQ(Clones().size(), 5u);
  // One hand-out left the cursor at index 1. With three more clones there are five, so the order
  // runs 1, 2, 3, 4 and only then wraps to 0. PreloadObject creates its clones at once, without a
  // step.
  EXPECT_EQ(Rotation(6), (std::vector<int>{1, 2, 3, 4, 0, 1}));
}

TEST_F(SpawnSystemHelperTest, TwoReferencesToOneTemplateShareOnePool) {
  Load([this](Scene& s) {
    pool = s.CreateNode("Pool").AddScript<SpawnSystemHelper>();
    pool->objectsToPreload = {spark, spark};
    // The counts add up to 1 + 2 = 3 clones in one rotation, so the fourth call returns to index
    // 0.
    pool->objectsToPreloadTimes = {1, 2};
  });
  loop.Step();
  EXPECT_EQ(Rotation(4), (std::vector<int>{0, 1, 2, 0}));
}

TEST_F(SpawnSystemHelperTest, ATemplateNeverPreloadedIsAnErrorAndGivesNothing) {
  LoadPool(1);
  loop.Step();
  const TemplateRef other = MakeTemplate("Smoke", [](SceneNode&) {});
  // The pool does not create a clone on demand: a template it does not know gives null and an
  // error.
  EXPECT_EQ(SpawnSystemHelper::GetNextObject(*other), nullptr);
  EXPECT_TRUE(log.Contains(
      Described("[Ruvo_SpawnSystem.GetNextPoolObject()] Object hasn't been preloaded: ", *other)));
}

TEST_F(SpawnSystemHelperTest, UnloadDestroysTheClonesAndForgetsTheTemplate) {
  LoadPool(3);
  loop.Step();
  SpawnSystemHelper::UnloadObjects(*spark);
  loop.Step();
  EXPECT_TRUE(Clones().empty());
  EXPECT_EQ(SpawnSystemHelper::GetNextObject(*spark), nullptr);
  EXPECT_TRUE(log.ContainsFragment("Object hasn't been preloaded: Spark"));
  log.Clear();
  // The template has been forgotten, so a second unload finds nothing to remove and reports that
  // instead of destroying anything twice.
  SpawnSystemHelper::UnloadObjects(*spark);
  EXPECT_TRUE(log.Contains(Described(
      "[Ruvo_SpawnSystem.removeObjectsFromPool()] There aren't any preloaded object for: ",
      *spark)));
}

TEST_F(SpawnSystemHelperTest, ADestroyedCloneIsHandedOutAsNothing) {
  LoadPool(2);
  loop.Step();
  // The dead clone keeps its place in the rotation. The first call lands on it and returns null
  // but still advances, so the second call gives the surviving clone. Callers must therefore check
  // for null even after a successful preload.
  Clones()[0]->Destroy();
  loop.Step();
  EXPECT_EQ(SpawnSystemHelper::GetNextObject(*spark), nullptr);
  EXPECT_NE(SpawnSystemHelper::GetNextObject(*spark), nullptr);
}

TEST_F(SpawnSystemHelperTest, ASecondPoolWarnsAndTakesOver) {
  LoadPool(1);
  SpawnSystemHelper* first = pool;
  scene().CreateNode("Pool 2").AddScript<SpawnSystemHelper>();
  EXPECT_TRUE(log.Contains(
      "Ruvo_SpawnSystem: There should only be one instance of Ruvo_SpawnSystem per Scene!"));
  loop.Step();
  // Removing the older pool must not clear the instance that the newer one has taken over. The
  // preload error checked at the end shows that a pool was still there to answer.
  first->Node().Destroy();
  loop.Step();
  // The second pool is the one asked; it has no spark clones.
  EXPECT_EQ(SpawnSystemHelper::GetNextObject(*spark), nullptr);
  EXPECT_TRUE(log.ContainsFragment("Object hasn't been preloaded: Spark"));
}

TEST_F(SpawnSystemHelperTest, BadAuthoringIsLoggedAndSkipped) {
  Load([this](Scene& s) {
    pool = s.CreateNode("Pool").AddScript<SpawnSystemHelper>();
    // The missing template at index 0 is skipped along with its count of 4, spark at index 1 gets
    // its 2 clones, and index 2 has no count because the second list is shorter. Loading still
    // runs to the end, so AllObjectsLoaded becomes true.
    pool->objectsToPreload = {nullptr, spark, MakeTemplate("Uncounted", [](SceneNode&) {})};
    pool->objectsToPreloadTimes = {4, 2};
  });
  loop.Step();
  EXPECT_TRUE(SpawnSystemHelper::AllObjectsLoaded());
  EXPECT_EQ(Clones().size(), 2u);
  EXPECT_TRUE(log.ContainsFragment("no clone count for Uncounted"));
  EXPECT_TRUE(log.ContainsFragment("template 0 to pool is missing"));
}

}  // namespace
}  // namespace rampart
