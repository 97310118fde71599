// Controllers from JSON and their checks, and the clip-length look-up that AnimationHelper
// gives the units.
#include "platform/anim/animator_controller.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "battle/animation_helper.h"
#include "platform/anim/animator.h"
#include "platform/base/log.h"
#include "platform/core/loop.h"
#include "platform/core/scene.h"
#include "platform/engine/services.h"
#include "platform/resources/resources.h"

namespace rampart {
namespace {

// Parses controller texts that are sound, hopeless or partly faulty and checks both the object
// that comes back and what was logged, so each test opens its LogCapture before the call it
// watches. This text is the sound one: the parse test reads it straight from memory and the folder
// test writes it to disk and loads it by path. The clip-length tests leave JSON aside, build a
// controller in memory and compare the helper's answer with the Animator's own.
constexpr const char* kArcher = R"({
  "name": "Archer",
  "parameters": [
    {"name": "shoot", "type": "trigger"},
    {"name": "isDead", "type": "bool", "default": false},
    {"name": "speed", "type": "float", "default": 0},
    {"name": "hp", "type": "int", "default": 3}
  ],
  "clips": [
    {"name": "Idle", "length": 1, "loop": true,
     "frames": [{"time": 0.5, "sprite": "b"}, {"time": 0, "sprite": "a"}]},
    {"name": "Shoot", "length": 0.4, "events": [{"time": 0.2, "function": "AnimShoot"}]},
    {"name": "Die", "length": 0.75, "tint": [1, 0.5, 0.5]}
  ],
  "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Shoot", "clip": "Shoot"},
             {"name": "Die", "clip": "Die", "speed": 0.5}],
  "defaultState": "Idle",
  "transitions": [
    {"from": "*", "to": "Die", "conditions": [{"parameter": "isDead", "mode": "equals",
                                               "value": true}]},
    {"from": "Idle", "to": "Shoot", "conditions": [{"parameter": "shoot", "mode": "trigger"}]},
    {"from": "Idle", "to": "Die", "conditions": [{"parameter": "hp", "mode": "less",
                                                  "value": 1}]},
    {"from": "Shoot", "to": "Idle", "exitTime": 1}
  ]
})";

TEST(AnimatorControllerJson, ReadsEveryPartOfTheFormat) {
  LogCapture log;
  auto c = ParseAnimatorController(kArcher, "archer");
  ASSERT_NE(c, nullptr);
  // The streamed part runs only when the check fails, so front() is never called on an empty list.
  EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
  ASSERT_EQ(c->parameters.size(), 4u);
  EXPECT_EQ(c->parameters[3].type, AnimatorParameterType::Int);
  EXPECT_EQ(c->parameters[3].defaultInt, 3);
  ASSERT_EQ(c->clips.size(), 3u);
  EXPECT_TRUE(c->clips[0].loop);
  // The text lists "b" at 0.5 before "a" at 0, so index 0 holds "a" only if parsing reorders the
  // frames.
  EXPECT_EQ(c->clips[0].frames[0].spriteName, "a") << "frames are sorted by time";
  EXPECT_EQ(c->clips[1].events[0].function, "AnimShoot");
  // The JSON tint has three numbers; the missing alpha becomes 1.
  EXPECT_EQ(c->clips[2].tint, (Color{1, 0.5f, 0.5f, 1}));
  EXPECT_EQ(c->states[2].speed, 0.5f);
  EXPECT_EQ(c->defaultStateIndex, 0);
  ASSERT_EQ(c->transitions.size(), 4u);
  // These are indices into transitions, not copies: the "*" entry is the first one, hence 0.
  EXPECT_EQ(c->anyStateTransitions, std::vector<int>{0});
  EXPECT_TRUE(c->transitions[3].hasExitTime);
  EXPECT_FALSE(c->transitions[1].hasExitTime);
  // The condition's "value" is stored by the type of its parameter; "hp" is an int, so the 1 lands
  // in intValue.
  EXPECT_EQ(c->transitions[2].conditions[0].intValue, 1);
}

TEST(AnimatorControllerJson, RefusesTextsThatCannotBeAController) {
  // In order: nothing at all, a cut-off object, an array in place of an object, an empty state
  // list, and a state without a name.
  for (const char* text :
       {"", "{", "[1, 2]", R"({"states": []})", R"({"states": [{"clip": "x"}]})"}) {
    // A capture per text makes each refusal log its own reason; one shared capture would pass
    // after the first.
    LogCapture log;
    EXPECT_EQ(ParseAnimatorController(text, "bad"), nullptr) << text;
    EXPECT_FALSE(log.Entries().empty()) << text;
  }
}

TEST(AnimatorControllerJson, DropsFaultyEntriesWithAWarningAndKeepsTheRest) {
  struct Case {
    const char* label;
    const char* transition;
    const char* warning;
  };
  const Case cases[] = {
      {"unknown target", R"({"from": "A", "to": "Nowhere", "exitTime": 1})", "unknown state"},
      {"unknown parameter",
       R"({"from": "A", "to": "B", "conditions": [{"parameter": "x", "mode": "trigger"}]})",
       "unknown parameter"},
      {"trigger test on a bool",
       R"({"from": "A", "to": "B", "conditions": [{"parameter": "flag", "mode": "trigger"}]})",
       "does not fit"},
      {"greater on a bool",
       R"({"from": "A", "to": "B", "conditions": [{"parameter": "flag", "mode": "greater"}]})",
       "does not fit"},
      {"no condition, no exit time", R"({"from": "A", "to": "B"})", "neither"},
      {"unknown mode",
       R"({"from": "A", "to": "B", "conditions": [{"parameter": "flag", "mode": "maybe"}]})",
       "unknown mode"},
      {"negative exit time", R"({"from": "A", "to": "B", "exitTime": -1})", "bad exit time"},
  };
  for (const Case& c : cases) {
    // Each text pairs one good transition, A to B at exit time 0.5, with the faulty one of the
    // case. A count of 1 therefore shows that the fault cost only its own entry, neither the good
    // neighbour nor the whole controller.
    std::string text = R"({"parameters": [{"name": "flag", "type": "bool"}],
      "clips": [{"name": "A", "length": 1}],
      "states": [{"name": "A", "clip": "A"}, {"name": "B", "clip": "A"}],
      "transitions": [{"from": "A", "to": "B", "exitTime": 0.5}, )" +
                       std::string(c.transition) + "]}";
    LogCapture log;
    auto controller = ParseAnimatorController(text, c.label);
    ASSERT_NE(controller, nullptr) << c.label;
    EXPECT_EQ(controller->transitions.size(), 1u) << c.label;
    EXPECT_TRUE(log.ContainsFragment(c.warning)) << c.label;
  }
}

TEST(AnimatorControllerJson, RepairsBadNumbersAndUnknownNames) {
  LogCapture log;
  // Seven things need repair here: the length -2, two events past their clip's end, the speed -1,
  // the second "A", the clip "Q" and the default state "Z".
  auto c = ParseAnimatorController(R"({
    "clips": [{"name": "A", "length": -2, "events": [{"time": 3, "function": "F"}]},
              {"name": "B", "length": 1, "events": [{"time": 3, "function": "G"}]}],
    "states": [{"name": "A", "clip": "A", "speed": -1}, {"name": "A"}, {"name": "C", "clip": "Q"}],
    "defaultState": "Z"})",
                                   "repairs");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->clips[0].length, 0.0f);
  // The order of repairs shows: the length -2 becomes 0 first, then the event at 3 is held to that
  // new end and lands on 0.
  EXPECT_EQ(c->clips[0].events[0].time, 0.0f);
  EXPECT_EQ(c->clips[1].events[0].time, 1.0f) << "an event past the end moves to the end";
  ASSERT_EQ(c->states.size(), 2u) << "the second 'A' is dropped";
  EXPECT_EQ(c->states[0].speed, 1.0f);
  // A state with an unknown clip is kept with index -1, so code that looks up a state's clip must
  // allow for -1.
  EXPECT_EQ(c->states[1].clipIndex, -1);
  // An unknown default state falls back to the first state.
  EXPECT_EQ(c->defaultStateIndex, 0);
  EXPECT_GE(log.Entries().size(), 6u);
}

TEST(AnimatorControllerJson, LoadsFromTheDataFolder) {
  ScopedTestServices services;
  auto dir = std::filesystem::temp_directory_path() / "rampart_anim_test";
  std::filesystem::create_directories(dir / "Animations");
  // The stream is a temporary that closes at the end of this statement, so the text is fully on
  // disk before the load below.
  std::ofstream(dir / "Animations" / "Archer.json") << kArcher;
  Services::SetData(std::make_unique<Resources>(dir.string()));
  // The path is relative to the data folder and carries no ".json"; the loader adds it.
  auto c = LoadAnimatorController("Animations/Archer");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->name, "Archer");
  LogCapture log;
  EXPECT_EQ(LoadAnimatorController("Animations/Nobody"), nullptr);
  EXPECT_TRUE(log.ContainsFragment("'Animations/Nobody' not found"));
  std::filesystem::remove_all(dir);
}

// ---- Clip lengths ----

class ClipLengthTest : public ::testing::Test {
 protected:
  void SetUp() override {
    loop.Scenes().Register({"Test", 0, {[](Scene&) {}}});
    loop.Scenes().LoadSceneNow("Test");
    node = &loop.Scenes().ActiveScene()->CreateNode("unit");
    AnimatorController c;
    AnimationClip die;
    die.name = "Die";
    die.length = 0.75f;
    AnimationClip again = die;
    again.length = 9.0f;  // a second clip of the same name: the first one counts
    AnimationClip walk;
    walk.name = "Walk";
    walk.length = 0.5f;
    // The order matters: "Die" at 0.75 stands before its namesake at 9, and "Walk" comes first so
    // that a look-up which merely took the first clip would fail.
    c.clips = {walk, die, again};
    // Only "Walk" has a state. "Die" must still be found, because lengths come from the clip list
    // and not from the states.
    c.states = {{"Walk", "Walk"}};
    anim = node->AddScript<Animator>(MakeAnimatorController(std::move(c)));
  }
  Loop loop;
  SceneNode* node = nullptr;
  Animator* anim = nullptr;
};

TEST_F(ClipLengthTest, ExactNameOnlyAndFirstMatchWins) {
  struct Case {
    const char* name;
    float length;
  };
  // The misses cover case, a trailing space, an empty name and a name that no clip has; each gives
  // 0. Exact comparison works because 0.75 and 0.5 have exact float values.
  for (Case c : {Case{"Die", 0.75f}, Case{"Walk", 0.5f}, Case{"die", 0.0f}, Case{"DIE", 0.0f},
                 Case{"Die ", 0.0f}, Case{"", 0.0f}, Case{"clipTrigger", 0.0f}}) {
    EXPECT_EQ(AnimationHelper::getAnimationLength(anim, c.name), c.length) << c.name;
    EXPECT_EQ(anim->GetClipLength(c.name), c.length) << c.name;
  }
}

TEST_F(ClipLengthTest, NoAnimatorOrNoControllerGivesZeroQuietly) {
  LogCapture log;
  EXPECT_EQ(AnimationHelper::getAnimationLength(nullptr, "Die"), 0.0f);
  // The helper takes a pointer or a reference; this one goes in as a reference to an animator that
  // never got a controller.
  Animator* bare = loop.Scenes().ActiveScene()->CreateNode("bare").AddScript<Animator>();
  EXPECT_EQ(AnimationHelper::getAnimationLength(*bare, "Die"), 0.0f);
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ClipLengthTest, LengthIsTheClipsOwnWhateverTheStateSpeed) {
  AnimatorController c;
  AnimationClip die;
  die.name = "Die";
  die.length = 2.0f;
  c.clips = {die};
  // At state speed 0.5 and animator speed 3 the clip would play for 2 / 1.5 = 1.33 s. The look-up
  // still answers 2, so a caller that waits for the real end must apply the speeds itself.
  c.states = {{"Die", "Die", 0.5f}};
  anim->SetController(MakeAnimatorController(std::move(c)));
  anim->SetSpeed(3.0f);
  EXPECT_EQ(AnimationHelper::getAnimationLength(anim, "Die"), 2.0f);
}

}  // namespace
}  // namespace rampart
