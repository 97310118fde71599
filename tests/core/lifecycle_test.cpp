// The lifecycle contract written at the top of script.h, checked with a probe script that
// records every hook it receives.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/core/loop.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"

namespace rampart {
namespace {

std::vector<std::string>* g_events = nullptr;

class Probe : public Script {
 public:
  explicit Probe(std::string label) : label_(std::move(label)) {}
  void Awake() override { Record("Awake"); }
  void OnEnable() override { Record("OnEnable"); }
  void Start() override { Record("Start"); }
  void FixedUpdate() override { ++fixedUpdates; }
  void Update() override {
    ++updates;
    if (updates == 1) Record("Update");
  }
  void LateUpdate() override {
    if (++lateUpdates == 1) Record("LateUpdate");
  }
  void OnDisable() override { Record("OnDisable"); }
  void OnDestroy() override { Record("OnDestroy"); }
  int updates = 0;
  int lateUpdates = 0;
  int fixedUpdates = 0;

 private:
  void Record(const char* hook) {
    if (g_events) g_events->push_back(label_ + "." + hook);
  }
  std::string label_;
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_events = &events;
    loop.Scenes().Register({"Test", 0, {[](Scene&) {}}});
    loop.Scenes().LoadSceneNow("Test");
  }
  void TearDown() override { g_events = nullptr; }
  Scene& scene() { return *loop.Scenes().ActiveScene(); }

  std::vector<std::string> events;
  Loop loop;
};

using Events = std::vector<std::string>;

TEST_F(LifecycleTest, CreationAndActivationHooksRunAtOnceStartBeforeFirstUpdate) {
  SceneNode& node = scene().CreateNode("a");
  Probe* probe = node.AddScript<Probe>("a");
  EXPECT_EQ(events, (Events{"a.Awake", "a.OnEnable"}));
  loop.Step(1);
  EXPECT_EQ(events, (Events{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
  loop.Step(2);
  EXPECT_EQ(probe->updates, 3);
}

TEST_F(LifecycleTest, InactiveNodeWaitsForActivationAndDeactivationCallsOnDisable) {
  SceneNode& node = scene().CreateNode("a");
  node.SetActive(false);
  Probe* probe = node.AddScript<Probe>("a");
  loop.Step(2);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(probe->updates, 0);
  node.SetActive(true);
  EXPECT_EQ(events, (Events{"a.Awake", "a.OnEnable"}));
  loop.Step(1);
  node.SetActive(false);
  node.SetActive(true);
  EXPECT_EQ(events, (Events{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate",
                            "a.OnDisable", "a.OnEnable"}));
}

TEST_F(LifecycleTest, ParentActivityDecidesActiveInScene) {
  SceneNode& parent = scene().CreateNode("p");
  SceneNode& child = scene().CreateNode("c", &parent);
  child.AddScript<Probe>("c");
  parent.SetActive(false);
  EXPECT_TRUE(child.ActiveSelf());
  EXPECT_FALSE(child.ActiveInScene());
  parent.SetActive(true);
  EXPECT_EQ(events, (Events{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"}));
}

TEST_F(LifecycleTest, ClonesAreBuiltHeldThenAwakenedInCreationOrder) {
  bool awakeSawChild = false;
  struct ParentProbe : Script {
    bool* sawChild = nullptr;
    void Awake() override { *sawChild = Node().FindChild("child") != nullptr; }
  };
  NodeTemplate tmpl("unit", [&](SceneNode& root) {
    root.AddScript<ParentProbe>()->sawChild = &awakeSawChild;
    root.AddScript<Probe>("root");
    root.GetScene().CreateNode("child", &root).AddScript<Probe>("child");
    EXPECT_TRUE(events.empty()) << "no hook may run while the template is being built";
  });
  SceneNode& clone = scene().Clone(tmpl, {3, 4, 0});
  EXPECT_TRUE(awakeSawChild);
  EXPECT_EQ(clone.Position(), (Vec3{3, 4, 0}));
  EXPECT_EQ(clone.TemplateId(), tmpl.Id());
  EXPECT_EQ(events, (Events{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
}

TEST_F(LifecycleTest, InactiveTemplateClonesWakeOnlyWhenActivated) {
  NodeTemplate tmpl(
      "pooled", [](SceneNode& root) { root.AddScript<Probe>("p"); }, false);
  SceneNode& clone = scene().Clone(tmpl);
  EXPECT_FALSE(clone.ActiveSelf());
  EXPECT_TRUE(events.empty());
  clone.SetActive(true);
  EXPECT_EQ(events, (Events{"p.Awake", "p.OnEnable"}));
}

TEST_F(LifecycleTest, ScriptsAddedDuringUpdateJoinTheNextFrame) {
  struct Spawner : Script {
    Probe* spawned = nullptr;
    void Update() override {
      if (!spawned) spawned = GetScene().CreateNode("late").AddScript<Probe>("late");
    }
  };
  Spawner* spawner = scene().CreateNode("s").AddScript<Spawner>();
  loop.Step(1);  // Start of the spawner; its Update creates the probe
  ASSERT_NE(spawner->spawned, nullptr);
  EXPECT_EQ(spawner->spawned->updates, 0);
  EXPECT_EQ(events, (Events{"late.Awake", "late.OnEnable"}));
  loop.Step(1);
  EXPECT_EQ(spawner->spawned->updates, 1);
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
  struct Killer : Script {
    SceneNode* victim = nullptr;
    bool victimUsableAfterDestroy = false;
    void Update() override {
      if (!victim) return;
      victim->Destroy();
      victimUsableAfterDestroy = victim->Name() == "victim" && victim->IsPendingDestroy();
      victim = nullptr;
    }
  };
  SceneNode& victim = scene().CreateNode("victim");
  scene().CreateNode("child", &victim).AddScript<Probe>("child");
  NodeRef ref(&victim);
  Killer* killer = scene().CreateNode("k").AddScript<Killer>();
  loop.Step(1);
  killer->victim = &victim;
  loop.Step(1);
  EXPECT_TRUE(killer->victimUsableAfterDestroy);
  EXPECT_FALSE(ref);
  EXPECT_EQ(scene().FindNode("child"), nullptr);
  EXPECT_EQ(events.back(), "child.OnDestroy");
  EXPECT_EQ(events[events.size() - 2], "child.OnDisable");
}

TEST_F(LifecycleTest, DisabledScriptSkipsFrameHooksButKeepsNodeActive) {
  Probe* probe = scene().CreateNode("a").AddScript<Probe>("a");
  loop.Step(1);
  probe->SetEnabled(false);
  loop.Step(3);
  EXPECT_EQ(probe->updates, 1);
  EXPECT_EQ(events.back(), "a.OnDisable");
  probe->SetEnabled(true);
  EXPECT_EQ(events.back(), "a.OnEnable");
}

// Every frame pass calls its scripts in creation order, however often and in whatever order
// they were switched off and on, whichever hooks each of them has, and on nodes kept across a
// scene load (which join after the new scene's own scripts).
class Tally : public Script {
 public:
  Tally(std::vector<std::string>& log, std::string label) : log_(log), label_(std::move(label)) {}
  void FixedUpdate() override { log_.push_back("F" + label_); }
  void Update() override { log_.push_back("U" + label_); }
  void LateUpdate() override { log_.push_back("L" + label_); }
  void OnGUI() override { log_.push_back("G" + label_); }

 private:
  std::vector<std::string>& log_;
  std::string label_;
};
class LateOnly : public Script {
 public:
  LateOnly(std::vector<std::string>& log, std::string label)
      : log_(log), label_(std::move(label)) {}
  void LateUpdate() override { log_.push_back("L" + label_); }

 private:
  std::vector<std::string>& log_;
  std::string label_;
};

TEST_F(LifecycleTest, FramePassesCallScriptsInCreationOrderWhateverWasSwitched) {
  std::vector<std::string> log;
  std::vector<SceneNode*> nodes;
  for (const char* label : {"0", "1", "2", "3", "4"}) {
    nodes.push_back(&scene().CreateNode(label));
    if (std::string(label) == "2") {
      nodes.back()->AddScript<LateOnly>(log, label);
    } else {
      nodes.back()->AddScript<Tally>(log, label);
    }
  }
  loop.SetHeadlessFrameTime(0.02);  // one physics step per frame
  loop.Step(1);
  // Off and on again, the later ones first; one script switched off on its own.
  nodes[3]->SetActive(false);
  nodes[1]->SetActive(false);
  nodes[4]->GetScript<Tally>()->SetEnabled(false);
  nodes[3]->SetActive(true);
  nodes[1]->SetActive(true);
  nodes[4]->GetScript<Tally>()->SetEnabled(true);
  log.clear();
  loop.Step(1);
  EXPECT_EQ(log, (std::vector<std::string>{"F0", "F1", "F3", "F4", "U0", "U1", "U3", "U4", "L0",
                                           "L1", "L2", "L3", "L4", "G0", "G1", "G3", "G4"}));

  // A kept node goes last in the next scene, after that scene's own scripts.
  nodes[0]->KeepAcrossLoads();
  loop.Scenes().Register(
      {"Next", 1, {[&log](Scene& next) { next.CreateNode("n").AddScript<Tally>(log, "n"); }}});
  loop.Scenes().LoadScene("Next");
  loop.Step(2);  // the load, then the new scene's first frame with its starts
  log.clear();
  loop.Step(1);
  EXPECT_EQ(log, (std::vector<std::string>{"Fn", "F0", "Un", "U0", "Ln", "L0", "Gn", "G0"}));
}

// What a hook switches on or off takes effect within the pass: a script switched off before
// its turn is skipped, one switched on ahead of the pass is called in it, one switched on
// behind the pass waits for the next frame, and a script that switches itself off does not
// make the pass skip the one after it.
TEST_F(LifecycleTest, ScriptsSwitchedDuringAPassFollowThePassPlace) {
  struct Switcher : Script {
    std::vector<std::string>* log = nullptr;
    std::string label;
    std::vector<std::pair<SceneNode*, bool>> toSwitch;  // done in this script's next Update
    bool offItself = false;
    void Update() override {
      log->push_back(label);
      for (auto [node, on] : toSwitch)
        node->SetActive(on);
      toSwitch.clear();
      if (offItself) {
        offItself = false;
        SetEnabled(false);
      }
    }
  };
  std::vector<std::string> log;
  std::vector<Switcher*> s;
  for (const char* label : {"a", "b", "c", "d", "e", "f"}) {
    Switcher* sw = scene().CreateNode(label).AddScript<Switcher>();
    sw->log = &log;
    sw->label = label;
    s.push_back(sw);
  }
  loop.Step(1);
  s[0]->Node().SetActive(false);
  s[4]->Node().SetActive(false);
  log.clear();
  // c (after b) goes off before its turn, e (ahead) comes on, a (behind) comes on too.
  s[1]->toSwitch = {{&s[2]->Node(), false}, {&s[4]->Node(), true}, {&s[0]->Node(), true}};
  s[3]->offItself = true;  // d leaves in the middle of its own turn; e and f still run
  loop.Step(1);
  EXPECT_EQ(log, (std::vector<std::string>{"b", "d", "e", "f"}));
  log.clear();
  loop.Step(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "e", "f"}));
}

// A late battle keeps most of its nodes switched off in pools: the frame passes hold only the
// scripts that are on and have the hook, so the switched-off ones cost nothing per frame,
// however they were switched (a node, a parent, a script), and they join again when on.
TEST_F(LifecycleTest, FramePassesHoldOnlyTheScriptsThatAreOn) {
  std::vector<std::string> log;
  SceneNode& pool = scene().CreateNode("pool");
  std::vector<SceneNode*> units;
  for (int i = 0; i < 1000; ++i) {
    SceneNode& unit = scene().CreateNode("unit", i < 600 ? &pool : nullptr);
    unit.AddScript<Tally>(log, "u");
    unit.AddScript<LateOnly>(log, "l");
    units.push_back(&unit);
  }
  loop.Step(1);
  const auto passes = [&] {
    return std::array<size_t, 4>{
        scene().ScriptsInPass(Script::kFixedUpdateHook), scene().ScriptsInPass(Script::kUpdateHook),
        scene().ScriptsInPass(Script::kLateUpdateHook), scene().ScriptsInPass(Script::kOnGuiHook)};
  };
  EXPECT_EQ(passes(), (std::array<size_t, 4>{1000, 1000, 2000, 1000}));
  // The pool off (600 under it), 390 of the others off, one script off on its own: 9 on.
  pool.SetActive(false);
  for (int i = 600; i < 990; ++i)
    units[static_cast<size_t>(i)]->SetActive(false);
  units[995]->GetScript<Tally>()->SetEnabled(false);
  EXPECT_EQ(passes(), (std::array<size_t, 4>{9, 9, 19, 9}));
  log.clear();
  loop.Step(1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Uu"), 9);
  // Back on: the pool's nodes join the passes again; destroyed ones leave them.
  pool.SetActive(true);
  scene().Destroy(*units[0]);
  loop.Step(1);
  EXPECT_EQ(passes(), (std::array<size_t, 4>{608, 608, 1217, 608}));
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTimeNotFrameRate) {
  Probe* probe = scene().CreateNode("a").AddScript<Probe>("a");
  loop.Step(1);
  int before = probe->fixedUpdates;
  loop.SetHeadlessFrameTime(1.0 / 30.0);
  loop.RunFor(1.0);
  EXPECT_NEAR(probe->fixedUpdates - before, 50, 1);
  loop.SetHeadlessFrameTime(1.0 / 144.0);
  before = probe->fixedUpdates;
  loop.RunFor(1.0);
  EXPECT_NEAR(probe->fixedUpdates - before, 50, 1);
  Time::SetTimeScale(0.0f);
  before = probe->fixedUpdates;
  loop.RunFor(0.5);
  EXPECT_EQ(probe->fixedUpdates, before);
  Time::SetTimeScale(2.0f);
  loop.RunFor(1.0);
  EXPECT_NEAR(probe->fixedUpdates - before, 100, 1);
}

TEST_F(LifecycleTest, FindScriptsByTypeAndInterfaceHonoursInactive) {
  struct IMarker {
    virtual ~IMarker() = default;
  };
  struct Marked : Script, IMarker {};
  scene().CreateNode("a").AddScript<Marked>();
  SceneNode& off = scene().CreateNode("b");
  off.AddScript<Marked>();
  off.SetActive(false);
  EXPECT_EQ(scene().FindScripts<IMarker>().size(), 1u);
  EXPECT_EQ(scene().FindScripts<IMarker>(true).size(), 2u);
  EXPECT_EQ(scene().FindScripts<Probe>().size(), 0u);
}

}  // namespace
}  // namespace rampart
