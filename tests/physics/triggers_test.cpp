// Trigger contacts: found after the physics step, sent to the scripts of both nodes (never
// from inside Box2D), with enter, stay and exit, and safe against hooks that switch things off
// or destroy them.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <string>
#include <vector>

#include "platform/core/time.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "support/physics_fixture.h"

namespace rampart {
namespace {

using testing::AddBox;
using testing::PhysicsScene;

/// Writes every trigger call as "node:Phase:other" into a shared journal.
class TriggerLog : public Script {
 public:
  // The journal is not owned and must outlive the script. Logs on several nodes append to the same
  // one, so a test can count the entries of both sides of a contact together.
  explicit TriggerLog(std::vector<std::string>* journal) : journal_(journal) {}
  void FixedUpdate() override { fixedSteps++; }
  void OnTriggerEnter2D(Collider2D& other) override { Note("Enter", other); }
  void OnTriggerStay2D(Collider2D& other) override { Note("Stay", other); }
  void OnTriggerExit2D(Collider2D& other) override { Note("Exit", other); }

  // Runs last in Note, once the entry is written, and may switch off or destroy the collider it is
  // given.
  std::function<void(Collider2D&, const char*)> onHook;
  int fixedSteps = 0;
  // Sticky: one call made while Box2D is locked sets it for good, so a single check at the end of
  // a test covers every call before it.
  bool sawWorldLocked = false;

 private:
  // Reads the names and the lock state before running the hook, since the hook may destroy the
  // other node. Nothing may use other after onHook returns.
  void Note(const char* phase, Collider2D& other) {
    journal_->push_back(Node().Name() + ":" + phase + ":" + other.Node().Name());
    PhysicsWorld2D* world = GetScene().GetSystem<PhysicsWorld2D>();
    if (world && world->Box2D().IsLocked()) sawWorldLocked = true;
    if (onHook) onHook(other, phase);
  }
  std::vector<std::string>* journal_;
};

/// A kinematic trigger "probe" sliding right at 5 units per second past a static "block".
struct Slide {
  // The journal and both pointers stand before ps because the build lambda fills them while ps is
  // constructed. Declared after it, their initialisers would run later and reset the pointers to
  // null. The journal also outlives the scene whose scripts write to it.
  std::vector<std::string> journal;
  TriggerLog* probeLog = nullptr;
  TriggerLog* blockLog = nullptr;
  PhysicsScene ps;

  Slide()
      : ps([this](Scene& s) {
          // Both boxes are 1 wide, so they touch while the centres are within 1 of each other. The
          // probe starts at -2, reaches -1 after 0.2 s and leaves past +1 after 0.6 s.
          SceneNode& probe = AddBox(s, "probe", {-2, 0}, {1, 1});
          probe.GetScript<BoxCollider2D>()->SetTrigger(true);
          probe.AddScript<Rigidbody2D>(RigidbodyType2D::Kinematic)->SetVelocity({5, 0});
          probeLog = probe.AddScript<TriggerLog>(&journal);
          SceneNode& block = AddBox(s, "block", {0, 0}, {1, 1});
          blockLog = block.AddScript<TriggerLog>(&journal);
        }) {}

  int Count(const std::string& entry) const {
    return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
  }
  // Looked up by name on each call and not checked for null, so call it only while the scene can
  // still find the probe.
  SceneNode& Probe() { return *ps.GetScene().FindNode("probe"); }
};

TEST(Triggers, EnterStayExitReachBothNodesAfterTheStep) {
  Slide slide;
  slide.ps.Step(6);  // 0.1 s: the probe is still 0.5 short of the block
  EXPECT_TRUE(slide.journal.empty());
  ASSERT_TRUE(slide.ps.loop.RunUntil([&] { return !slide.journal.empty(); }, 1.0));
  // The first contact is reported for the step that made it, to both sides, with the probe
  // already where that step put it.
  EXPECT_EQ(slide.Count("probe:Enter:block"), 1);
  EXPECT_EQ(slide.Count("block:Enter:probe"), 1);
  // Two entries in all: the step that sends Enter sends no Stay.
  EXPECT_EQ(slide.journal.size(), 2u);
  EXPECT_GE(slide.Probe().Position().x, -1.0f - 1e-4f);
  // Contact starts at x = -1 and is noticed at the end of a step, so the probe may have overshot
  // by up to one step's travel: 0.1 at 5 units per second covers steps of up to 0.02 s.
  EXPECT_LT(slide.Probe().Position().x, -1.0f + 0.1f + 1e-4f);

  const int stepsAtEnter = slide.probeLog->fixedSteps;
  ASSERT_TRUE(slide.ps.loop.RunUntil([&] { return slide.Count("probe:Exit:block") > 0; }, 2.0));
  EXPECT_EQ(slide.Count("block:Exit:probe"), 1);
  EXPECT_EQ(slide.Count("probe:Enter:block"), 1);
  EXPECT_GT(slide.Probe().Position().x, 1.0f);
  // One stay per step in between, on each side.
  const int stays = slide.probeLog->fixedSteps - stepsAtEnter - 1;
  // Neither the step of Enter nor that of Exit sends a Stay. With Enter at step 10 and Exit at
  // step 30, that leaves 30 - 10 - 1 = 19.
  EXPECT_EQ(slide.Count("probe:Stay:block"), stays);
  EXPECT_EQ(slide.Count("block:Stay:probe"), stays);
  EXPECT_FALSE(slide.probeLog->sawWorldLocked);
  EXPECT_FALSE(slide.blockLog->sawWorldLocked);
  // Long gone: nothing more.
  const size_t entries = slide.journal.size();
  slide.ps.Step(30);
  EXPECT_EQ(slide.journal.size(), entries);
}

TEST(Triggers, NeedARigidBodyOnOneSide) {
  std::vector<std::string> journal;
  PhysicsScene ps([&](Scene& s) {
    SceneNode& zone = AddBox(s, "zone", {0, 0}, {2, 2});
    zone.GetScript<BoxCollider2D>()->SetTrigger(true);
    zone.AddScript<TriggerLog>(&journal);
    // Spans 0 to 1 in x, inside the zone's -1 to 1, so the two overlap from the start and only the
    // lack of a body keeps them from reporting.
    AddBox(s, "still", {0.5f, 0}, {1, 1}).AddScript<TriggerLog>(&journal);
    SceneNode& crate = AddBox(s, "crate", {0, 4}, {0.5f, 0.5f});
    crate.AddScript<Rigidbody2D>();
    crate.AddScript<TriggerLog>(&journal);
  });
  ps.Step(120);
  // Two colliders without bodies never meet; the falling crate does.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "zone:Enter:still"), 0);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "zone:Enter:crate"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "crate:Enter:zone"), 1);
}

TEST(Triggers, TwoTriggersMeetOnce) {
  std::vector<std::string> journal;
  PhysicsScene ps([&](Scene& s) {
    SceneNode& a = AddBox(s, "a", {0, 0}, {1, 1});
    // Both sides are triggers and overlap by 0.5 from the start, but only this one has a body. The
    // pair must still count as one contact, not one per trigger.
    a.GetScript<BoxCollider2D>()->SetTrigger(true);
    a.AddScript<Rigidbody2D>(RigidbodyType2D::Kinematic);
    a.AddScript<TriggerLog>(&journal);
    SceneNode& b = AddBox(s, "b", {0.5f, 0}, {1, 1});
    b.GetScript<BoxCollider2D>()->SetTrigger(true);
    b.AddScript<TriggerLog>(&journal);
  });
  ps.Step(3);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a:Enter:b"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "b:Enter:a"), 1);
}

TEST(Triggers, SwitchingAColliderOffSendsExitAndOnAgainEnter) {
  Slide slide;
  ASSERT_TRUE(slide.ps.loop.RunUntil([&] { return !slide.journal.empty(); }, 1.0));
  // With the probe halted inside the block, an Exit can only come from the collider being switched
  // off.
  slide.Probe().GetScript<Rigidbody2D>()->SetVelocity({0, 0});
  auto* blockCollider = slide.ps.GetScene().FindNode("block")->GetScript<BoxCollider2D>();
  blockCollider->SetEnabled(false);
  // Cleared after the switch-off, so the Exit entries counted below must come from the following
  // steps and not from SetEnabled itself.
  slide.journal.clear();
  slide.ps.Step(3);
  EXPECT_EQ(slide.Count("probe:Exit:block"), 1);
  EXPECT_EQ(slide.Count("block:Exit:probe"), 1);
  EXPECT_EQ(slide.Count("probe:Stay:block"), 0);
  blockCollider->SetEnabled(true);
  slide.ps.Step(2);
  EXPECT_EQ(slide.Count("probe:Enter:block"), 1);
}

TEST(Triggers, DestroyedOrInactiveNodeSendsExitToTheOtherSideOnly) {
  {
    Slide slide;
    ASSERT_TRUE(slide.ps.loop.RunUntil([&] { return !slide.journal.empty(); }, 1.0));
    slide.journal.clear();
    slide.ps.GetScene().FindNode("block")->Destroy();
    slide.ps.Step(3);
    // Note reads the other node's name, so Exit has to arrive while the destroyed block's collider
    // and node can still be read.
    EXPECT_EQ(slide.Count("probe:Exit:block"), 1);
    EXPECT_EQ(slide.Count("block:Exit:probe"), 0);
    EXPECT_EQ(slide.journal.size(), 1u);
  }
  {
    Slide slide;
    ASSERT_TRUE(slide.ps.loop.RunUntil([&] { return !slide.journal.empty(); }, 1.0));
    slide.journal.clear();
    // This time the side that goes away is the one carrying the body.
    slide.Probe().SetActive(false);
    slide.ps.Step(3);
    EXPECT_EQ(slide.Count("block:Exit:probe"), 1);
    EXPECT_EQ(slide.Count("probe:Exit:block"), 0);
  }
}

TEST(Triggers, HooksMaySwitchOffOrDestroyWhatTheyTouch) {
  Slide slide;
  // The hook also runs for Stay and Exit, hence the phase check. On Enter it removes both ends of
  // the contact while that contact is still being reported, and the probe must get its Exit all
  // the same.
  slide.probeLog->onHook = [&](Collider2D& other, const char* phase) {
    if (std::string(phase) == "Enter") {
      other.SetEnabled(false);
      other.Node().Destroy();
      slide.probeLog->Node().GetScript<BoxCollider2D>()->SetEnabled(false);
    }
  };
  ASSERT_TRUE(slide.ps.loop.RunUntil([&] { return !slide.journal.empty(); }, 1.0));
  slide.ps.Step(10);
  EXPECT_EQ(slide.Count("probe:Enter:block"), 1);
  EXPECT_EQ(slide.Count("probe:Exit:block"), 1);
  EXPECT_EQ(slide.ps.GetScene().FindNode("block"), nullptr);
}

TEST(Triggers, ColliderOnAChildReportsToTheChildAndToTheBodysNode) {
  std::vector<std::string> journal;
  PhysicsScene ps([&](Scene& s) {
    SceneNode& root = s.CreateNode("root");
    root.SetPosition({0, 3, 0});
    // The root has a body but no collider, and the hitbox a collider but no body, so the root can
    // hear of the zone only through the body its child's collider rides on.
    root.AddScript<Rigidbody2D>();
    root.AddScript<TriggerLog>(&journal);
    SceneNode& hitbox = AddBox(s, "hitbox", {0, 0}, {1, 1});
    hitbox.SetParent(&root, false);
    hitbox.AddScript<TriggerLog>(&journal);
    SceneNode& zone = AddBox(s, "zone", {0, 0}, {3, 1});
    zone.GetScript<BoxCollider2D>()->SetTrigger(true);
    zone.AddScript<TriggerLog>(&journal);
  });
  ps.Step(90);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "hitbox:Enter:zone"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "root:Enter:zone"), 1);
  // The zone is told of the collider it met, so its entry names the hitbox and not the root that
  // holds the body.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "zone:Enter:hitbox"), 1);
}

}  // namespace
}  // namespace rampart
