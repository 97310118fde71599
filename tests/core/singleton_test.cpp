// Singleton<T>: the look-up in the scene, the node it makes when there is none, the error for
// more than one, the refusal once one has been destroyed, and the exact log lines of each.
#include "platform/core/singleton.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/base/log.h"
#include "platform/core/loop.h"
#include "platform/core/scene.h"

namespace rampart {
namespace {

struct Lantern : Singleton<Lantern> {};

// Gives the type-name test a template in this namespace.
template <class T>
struct Box {};

class SingletonTest : public ::testing::Test {
 protected:
  // The singleton's state is static and outlives a fixture, so it is cleared before each test. The
  // Street stage reads lanterns when the scene loads, not when it is registered.
  SingletonTest() {
    Singleton<Lantern>::ResetState();
    loop.Scenes().Register({"Street", 0, {[this](Scene& s) {
                              for (int i = 0; i < lanterns; ++i)
                                s.CreateNode("Lantern " + std::to_string(i)).AddScript<Lantern>();
                            }}});
    loop.Scenes().Register({"Square", 1, {[](Scene&) {}}});
  }
  // This body runs before the loop member is torn down, so lanterns that die with the loop do so
  // after this reset; the constructor's reset gives the next test a fresh start.
  ~SingletonTest() override { Singleton<Lantern>::ResetState(); }
  // The count must be set before loading, since the stage uses it to decide how many lanterns to
  // make.
  void Open(int count) {
    lanterns = count;
    loop.Scenes().LoadSceneNow("Street");
  }
  Scene& scene() { return *loop.Scenes().ActiveScene(); }

  int lanterns = 0;
  // Declared before loop, so it is built first and destroyed last and is there for the loop's
  // whole life.
  LogCapture log;
  Loop loop;
};

TEST_F(SingletonTest, TheOneInTheSceneIsFoundOnceAndNamedInTheLog) {
  Open(1);
  Lantern* found = Singleton<Lantern>::Instance();
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->Node().Name(), "Lantern 0");
  EXPECT_TRUE(log.Contains("[Singleton] Using instance already created: Lantern 0"));
  // Later calls answer the same object without looking again.
  log.Clear();
  EXPECT_EQ(Singleton<Lantern>::Instance(), found);
  // A second search would have logged the "already created" line again.
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SingletonTest, WithNoneInTheSceneOneIsMadeAndKeptAcrossLoads) {
  Open(0);
  Lantern* made = Singleton<Lantern>::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Node().Name(), "(singleton) Lantern");
  EXPECT_TRUE(made->Node().IsPersistent());
  // Exactly one entry: making an instance does not also report one as found.
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].level, LogLevel::Info);
  EXPECT_NE(log.Entries()[0].message.find("Lantern"), std::string::npos);
  EXPECT_NE(log.Entries()[0].message.find("'(singleton) Lantern'"), std::string::npos);

  loop.Scenes().LoadSceneNow("Square");
  // Square builds no nodes of its own, so a lantern found here can only be the one carried over.
  EXPECT_EQ(scene().FindScript<Lantern>(), made);
  EXPECT_EQ(Singleton<Lantern>::Instance(), made);
}

TEST_F(SingletonTest, MoreThanOneIsAnErrorAndTheFirstIsUsed) {
  Open(2);
  Lantern* found = Singleton<Lantern>::Instance();
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->Node().Name(), "Lantern 0");
  // The error takes the place of the usual "already created" line rather than adding to it.
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
  EXPECT_EQ(log.Entries()[0].message,
            "[Singleton] Something went really wrong  - there should never be more than 1 "
            "singleton! Reopening the scene might fix it.");
}

TEST_F(SingletonTest, OnceOneIsDestroyedNoneIsMadeAgain) {
  Open(1);
  Lantern* found = Singleton<Lantern>::Instance();
  ASSERT_NE(found, nullptr);
  found->Node().Destroy();
  // Destroy takes effect at the end of the frame, so the refusal below needs this step first.
  loop.Step();
  EXPECT_TRUE(Singleton<Lantern>::IsApplicationQuitting());
  log.Clear();
  EXPECT_EQ(Singleton<Lantern>::Instance(), nullptr);
  EXPECT_TRUE(
      log.Contains("[Singleton] Instance 'Lantern' already destroyed on application quit. Won't "
                   "create again - returning null."));
  EXPECT_EQ(scene().FindScript<Lantern>(), nullptr) << "no new one was made";
}

TEST_F(SingletonTest, TypeNamesAreTheClassNamesWithoutTheirNamespace) {
  EXPECT_EQ(SingletonTypeName(typeid(Lantern)), "Lantern");
  EXPECT_EQ(SingletonTypeName(typeid(int)), "int");
  // rfind with position 0 tests for a prefix. Only the start is compared because the spelling of
  // template arguments varies between compilers.
  EXPECT_EQ(SingletonTypeName(typeid(Box<Lantern>)).rfind("Box<", 0), 0u);
  EXPECT_EQ(SingletonTypeName(typeid(std::map<int, int>)).rfind("map<", 0), 0u);
}

}  // namespace
}  // namespace rampart
