// One Move and one CheckTarget allocate nothing once warmed up, and neither do the physics
// queries with a reused result buffer. Every allocation in the process is counted (malloc
// itself, so Box2D's own allocations count too; operator new under AddressSanitizer, which owns
// malloc there).
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "movement_fixture.h"
#include "units/check_target_helper.h"

namespace {
// Replaces the process's allocation functions with versions that bump a shared counter while a
// flag is set, then forward to the real allocator. A scoped object zeroes the counter and sets the
// flag around the measured calls, and clears the flag when it ends. Both tests run their workload
// once so that buffers can grow, then repeat it and expect a count of zero. Counter and flag are
// global, so two such scopes must not overlap.
std::atomic<long> g_allocations{0};
// Both atomics are constant-initialized, so allocations made before static constructors run
// already see a cleared flag.
std::atomic<bool> g_counting{false};
// Runs inside malloc itself, so it must not allocate, or it would recurse.
void Count() {
  if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1);
}
}  // namespace

#if defined(__SANITIZE_ADDRESS__)
void* operator new(std::size_t size) {
  Count();
  // malloc(0) may return null, which would be taken for exhaustion here, while operator new owes a
  // non-null pointer even for size 0.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  return operator new(size);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
#else
extern "C" {
// The C library's own entry points. The replacements below forward to these because calling malloc
// by its usual name would re-enter the replacement.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void __libc_free(void* p);

void* malloc(std::size_t size) {
  Count();
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
  Count();
  return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) {
  Count();
  return __libc_realloc(p, size);
}
void free(void* p) {
  __libc_free(p);
}
}
#endif

namespace rampart {
namespace {

using namespace rampart::testing;

class AllocationCounter {
 public:
  AllocationCounter() {
    g_allocations = 0;
    g_counting = true;
  }
  ~AllocationCounter() { g_counting = false; }
  long Count() const { return g_allocations.load(); }
};

/// Walks like a unit and looks ahead every frame, counting what its Move and CheckTarget
/// allocate once `measuring` is set.
class MeasuredWalker : public Script {
 public:
  MeasuredWalker(Controller2D* controller, CheckTargetHelper* eyes)
      : controller_(controller), eyes_(eyes) {}
  void Update() override {
    const float dt = Time::DeltaTime();
    velocity.x = 3.0f;
    velocity.y -= 20.0f * dt;
    const Vec3 step = velocity * dt;
    {
      AllocationCounter counter;
      controller_->Move(step, false, true, true);
      if (measuring) moveAllocations += counter.Count();
    }
    {
      AllocationCounter counter;
      seen += eyes_->CheckTarget(1);
      if (measuring) checkAllocations += counter.Count();
    }
    // Has to follow Move, which refreshes the collision flags. Without this reset, gravity would
    // keep adding downward speed while the unit stands on the floor.
    if (controller_->collisions.above || controller_->collisions.below) velocity.y = 0.0f;
    if (measuring) ++measuredFrames;
  }

  Vec3 velocity;
  bool measuring = false;
  long moveAllocations = 0;
  long checkAllocations = 0;
  int measuredFrames = 0;
  int seen = 0;

 private:
  Controller2D* controller_;
  CheckTargetHelper* eyes_;
};

TEST(Allocation, OneMoveAndOneCheckTargetAllocateNothing) {
  MeasuredWalker* walker = nullptr;
  SceneNode* unit = nullptr;
  PhysicsScene ps([&](Scene& s) {
    Floor(s);
    AddRamp(s, "ramp", {4, 0}, 30, 3, 2, kGroundLayer);
    AddBox(s, "platform", {3, 2.2f}, {2, 0.2f}, kGroundLayer, "Through");
    AddBox(s, "wall", {12.5f, 2}, {1, 4}, kGroundLayer);
    for (int i = 0; i < 20; ++i) {
      // The undersides lie at 5.75. On the ramp's top the eye is at about 1.73 + 0.5 = 2.23 and
      // its fan rises 2.5 more, to 4.73, so no target cuts the search short.
      AddBox(s, "other" + std::to_string(i), {-30.0f + 3.0f * i, 6}, {0.5f, 0.5f}, kTargetLayer);
    }
    unit = &AddBox(s, "unit", {0, 0.5f}, {1, 1}, kUnitLayer);
    auto* controller = unit->AddScript<Controller2D>();
    controller->collisionMask = LayerMask::FromLayer(kGroundLayer);
    auto* eyes = unit->AddScript<CheckTargetHelper>();
    eyes->checkPoint = unit;
    eyes->targetLayer = LayerMask::FromLayer(kTargetLayer);
    walker = unit->AddScript<MeasuredWalker>(controller, eyes);
  });
  // Warm up over the whole course: floor, slope up, top, down to the floor, the wall.
  ps.Step(300);
  // The wall's near face is at 12.5 - 0.5 = 12, so arriving there proves that the warm-up covered
  // the whole route before anything is measured.
  ASSERT_NEAR(unit->GetScript<BoxCollider2D>()->Bounds().Max().x, 12.0f, 1e-2f);
  unit->SetPosition({0, 0.5f, 0});
  walker->velocity = {};
  walker->measuring = true;
  ps.Step(300);
  EXPECT_EQ(walker->measuredFrames, 300);
  EXPECT_EQ(walker->moveAllocations, 0);
  EXPECT_EQ(walker->checkAllocations, 0);
}

TEST(Allocation, QueriesWithAReusedBufferAllocateNothing) {
  PhysicsScene ps([](Scene& s) {
    Floor(s);
    for (int i = 0; i < 50; ++i) {
      AddBox(s, "box" + std::to_string(i), {-25.0f + i, 1}, {0.5f, 0.5f}, i % 32);
    }
  });
  PhysicsWorld2D& world = ps.World();
  std::vector<RaycastHit2D> hits;
  std::vector<Collider2D*> colliders;
  auto run = [&] {
    world.Raycast({-30, 1}, {1, 0}, 100, LayerMask::Everything());
    world.RaycastAll({-30, 1}, {1, 0}, 100, LayerMask::Everything(), hits);
    world.Linecast({-30, 1}, {30, 1}, LayerMask::FromLayer(31));
    world.OverlapCircleAll({0, 1}, 10, LayerMask::Everything(), colliders);
    // Last to write `hits`: the circle's underside passes at 0.7, above the floor, so just the 50
    // boxes are struck.
    world.CircleCastAll({-30, 1}, 0.3f, {1, 0}, 100, LayerMask::Everything(), hits);
  };
  // From the side-view index (the default) and through Box2D's tree.
  for (bool index : {true, false}) {
    SCOPED_TRACE(index ? "side-view index" : "Box2D tree");
    world.UseSideViewIndex(index);
    // Each setting gets its own unmeasured run, since buffers grown under one need not serve the
    // other.
    run();
    AllocationCounter counter;
    run();
    EXPECT_EQ(counter.Count(), 0);
    EXPECT_EQ(hits.size(), 50u);
  }
}

}  // namespace
}  // namespace rampart
