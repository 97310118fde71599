// The client of the device's advertising helper, against a scripted helper: how it makes the
// helper, what each operation calls and logs, what a failing helper does, and the callbacks.
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "frontend/game_android_ad_client.h"
#include "platform/base/log.h"
#include "platform/bridge/scripted_java_bridge.h"

namespace rampart {
namespace {

// Tests the Android advertisement client against a scripted Java bridge, which records classes,
// calls and arguments and can be told to answer, to fail or to call back. Commands and queries
// travel from the client to the bridge; callbacks travel the other way and come out as events on
// the client. Results are read from the bridge's record, the captured log and the string stream
// that serves as the client's console. Member order matters: the client uses the bridge and stream
// from its constructor on, so they are declared before it and destroyed after it.
struct AndroidClientTest : ::testing::Test {
  LogCapture log;
  ScriptedJavaBridge bridge;
  std::ostringstream console;
  GameAndroidAdClient client{bridge, console};
};

TEST_F(AndroidClientTest, MakesTheHelperWithItselfAsTheListener) {
  // Nothing but the fixture's constructor has run yet, so the interface and the helper are made
  // there and not on first use.
  EXPECT_EQ(bridge.ImplementedInterfaces(),
            std::vector<std::string>{"com.game.plexabridge.GameAdListener"});
  EXPECT_EQ(bridge.MadeClasses(), std::vector<std::string>{"com.game.plexabridge.GameAdHelper"});
  EXPECT_EQ(client.TAG, "GameAndroidAdClient");
  // The helper's callbacks reach this client.
  int heard = 0;
  // The sender arrives as the base interface, and comparing addresses proves that it is this very
  // client.
  client.onRewardEvent().Subscribe([&](IGameAdClient& sender, const GameAdEventArgs&) {
    EXPECT_EQ(&sender, &client);
    ++heard;
  });
  EXPECT_TRUE(bridge.CallBack("onReward", std::string("x")));
  EXPECT_EQ(heard, 1);
}

// One row per command. The name serves as the expected helper method, as part of the log text and
// as the key for scripted failures. An argument of nullopt means a call without an argument, which
// differs from a call with an empty string.
struct CommandCase {
  const char* name;
  void (*run)(GameAndroidAdClient&);
  std::optional<std::string> argument;
};

const CommandCase kCommands[] = {
    {"showReward", [](GameAndroidAdClient& c) { c.showReward("r"); }, "r"},
    {"showBanner", [](GameAndroidAdClient& c) { c.showBanner(""); }, ""},
    {"hideBanner", [](GameAndroidAdClient& c) { c.hideBanner("h"); }, "h"},
    {"showInter", [](GameAndroidAdClient& c) { c.showInter(""); }, ""},
    {"showVideo", [](GameAndroidAdClient& c) { c.showVideo("v"); }, "v"},
    {"openPolicy", [](GameAndroidAdClient& c) { c.openPolicy(); }, std::nullopt},
};

TEST_F(AndroidClientTest, CommandsCallTheHelperMethodOfTheSameNameAndLogIt) {
  for (const CommandCase& c : kCommands) {
    SCOPED_TRACE(c.name);
    bridge.ClearCalls();
    log.Clear();
    c.run(client);
    ASSERT_EQ(bridge.Calls().size(), 1u);
    EXPECT_EQ(bridge.Calls()[0].className, "com.game.plexabridge.GameAdHelper");
    EXPECT_EQ(bridge.Calls()[0].method, c.name);
    EXPECT_EQ(bridge.Calls()[0].argument, c.argument);
    // The message ends with a space after the name and does not include the argument.
    EXPECT_TRUE(log.Contains("GameAndroidAdClient : " + std::string(c.name) + " "));
  }
  // The console is for failures only; six working commands leave it empty.
  EXPECT_TRUE(console.str().empty());
}

TEST_F(AndroidClientTest, QueriesAnswerWhatTheHelperAnswers) {
  bridge.SetAnswer("isRewardAdReady", true);
  bridge.SetAnswer("isVideoAdReady", true);
  EXPECT_TRUE(client.isRewardAdReady("scenario"));
  // No answer has been scripted for this query yet, and the bridge then answers false.
  EXPECT_FALSE(client.isInterAdReady());
  EXPECT_TRUE(client.isVideoAdReady());
  bridge.SetAnswer("isInterAdReady", true);
  EXPECT_TRUE(client.isInterAdReady());
  // Four queries make four calls, so no answer is cached: isInterAdReady is asked twice and
  // follows the change from false to true.
  ASSERT_EQ(bridge.Calls().size(), 4u);
  EXPECT_EQ(bridge.Calls()[0].argument, std::optional<std::string>("scenario"));
  EXPECT_EQ(bridge.Calls()[1].argument, std::nullopt);
  EXPECT_TRUE(log.Entries().empty()) << "a query that works is not logged";
}

TEST_F(AndroidClientTest, AFailingCommandIsWrittenLoggedAndDropped) {
  for (const CommandCase& c : kCommands) {
    SCOPED_TRACE(c.name);
    bridge.SetFailure(c.name, "helper broke");
    console.str("");
    log.Clear();
    c.run(client);
    EXPECT_EQ(console.str(), "Exception caught: helper broke\n");
    // The ordinary line is present even though the call failed, so the error line comes in
    // addition to it.
    EXPECT_TRUE(log.Contains("GameAndroidAdClient : " + std::string(c.name) + " "));
    // The spacing differs from the ordinary line: for showReward the text is "GameAndroidAdClient
    // :showReward :  error.helper broke".
    EXPECT_TRUE(
        log.Contains("GameAndroidAdClient :" + std::string(c.name) + " :  error.helper broke"));
    // Nothing is retried, and the next call goes through again once the helper works.
    bridge.ClearFailure(c.name);
    // Removes the failed attempt from the record. A count of 1 is then the new call alone; a
    // queued retry would make it 2.
    bridge.ClearCalls();
    c.run(client);
    EXPECT_EQ(bridge.CallCount(c.name), 1);
  }
}

TEST_F(AndroidClientTest, AFailingQueryAnswersFalse) {
  for (const char* query : {"isRewardAdReady", "isInterAdReady", "isVideoAdReady"}) {
    SCOPED_TRACE(query);
    // Scripted as true so that a false result can only come from the failure.
    bridge.SetAnswer(query, true);
    bridge.SetFailure(query, "no ad network");
    console.str("");
    log.Clear();
    // The names are compared as std::string because == on two const char* would compare addresses.
    const bool answer = std::string(query) == "isRewardAdReady"  ? client.isRewardAdReady("")
                        : std::string(query) == "isInterAdReady" ? client.isInterAdReady()
                                                                 : client.isVideoAdReady();
    EXPECT_FALSE(answer);
    EXPECT_EQ(console.str(), "Exception caught: no ad network\n");
    // Unlike the error line of a command, that of a query does not name the method.
    EXPECT_TRUE(log.Contains("GameAndroidAdClient :  error.no ad network"));
  }
}

TEST(AndroidClientMissingHelper, AHelperThatCannotBeMadeLooksLikeOneWithNoAds) {
  LogCapture log;
  ScriptedJavaBridge bridge;
  // The failure is registered under the class name, so it strikes when the helper is made. It must
  // be set before the client is constructed, and the constructor has to survive it: queries then
  // answer false and commands log an error.
  bridge.SetFailure("com.game.plexabridge.GameAdHelper", "ClassNotFoundException");
  std::ostringstream console;
  GameAndroidAdClient client(bridge, console);
  EXPECT_TRUE(log.ContainsFragment("ClassNotFoundException"));
  EXPECT_FALSE(client.isRewardAdReady(""));
  EXPECT_FALSE(client.isInterAdReady());
  client.showReward("");
  client.openPolicy();
  EXPECT_TRUE(log.ContainsFragment("GameAndroidAdClient :showReward :  error."));
  EXPECT_TRUE(log.ContainsFragment("GameAndroidAdClient :openPolicy :  error."));
  EXPECT_NE(console.str().find("Exception caught: "), std::string::npos);
}

TEST(AndroidClientShared, TheProgramsClientIsMadeOnceWithTheInstalledBridge) {
  LogCapture log;
  ScriptedJavaBridge bridge;
  bridge.SetAnswer("isInterAdReady", true);
  // The bridge must be installed before the first call to Instance() in the program, because later
  // calls return the same object and make no second helper.
  JavaBridge::SetCurrent(&bridge);
  GameAndroidAdClient& shared = GameAndroidAdClient::Instance();
  JavaBridge::SetCurrent(nullptr);
  EXPECT_EQ(&GameAndroidAdClient::Instance(), &shared);
  EXPECT_EQ(bridge.MadeClasses().size(), 1u);
  // The current bridge was reset above, yet the scripted true still arrives: the client goes on
  // using the bridge it was made with.
  EXPECT_TRUE(shared.isInterAdReady());
}

TEST(AndroidClientNoBridge, WithoutJavaEveryCallFailsQuietly) {
  LogCapture log;
  std::ostringstream console;
  // With none installed, Current() still yields a bridge that can be passed on; calls through it
  // fail with the message checked below.
  GameAndroidAdClient client(JavaBridge::Current(), console);
  EXPECT_FALSE(client.isInterAdReady());
  client.showBanner("");
  EXPECT_TRUE(log.ContainsFragment("no Java bridge on this platform"));
}

// --- Callbacks -----------------------------------------------------------------------------

struct CallbackCase {
  const char* callback;
  GameAdEvent& (GameAndroidAdClient::*event)();
};

const CallbackCase kCallbacks[] = {
    {"onRewardedVideoAdLoaded", &GameAndroidAdClient::onRewardAdLoadEvent},
    {"onRewardedVideoAdShow", &GameAndroidAdClient::onRewardAdShowEvent},
    {"onRewardedVideoAdClosed", &GameAndroidAdClient::onRewardAdCloseEvent},
    {"onReward", &GameAndroidAdClient::onRewardEvent},
    {"onInterAdShow", &GameAndroidAdClient::onInterAdShowEvent},
    {"onInterAdClose", &GameAndroidAdClient::onInterAdCloseEvent},
    {"onVideoAdShow", &GameAndroidAdClient::onVideoAdShowEvent},
    {"onVideoAdClose", &GameAndroidAdClient::onVideoAdCloseEvent},
    {"onBannerAdShow", &GameAndroidAdClient::onBannerAdShowEvent},
};

TEST_F(AndroidClientTest, EachCallbackRaisesItsOwnEventWithItsArgument) {
  std::vector<std::string> heard;
  // All events get a listener before the first callback, so a callback that raised a wrong or an
  // additional event would leave an extra or different entry in heard. A correct onReward leaves
  // just "onReward(ad-7)".
  for (const CallbackCase& c : kCallbacks) {
    (client.*c.event)().Subscribe(
        [&heard, name = std::string(c.callback)](IGameAdClient&, const GameAdEventArgs& args) {
          heard.push_back(name + "(" + args.param + ")");
        });
  }
  for (const CallbackCase& c : kCallbacks) {
    SCOPED_TRACE(c.callback);
    heard.clear();
    log.Clear();
    bridge.CallBack(c.callback, std::string("ad-7"));
    EXPECT_EQ(heard, std::vector<std::string>{std::string(c.callback) + "(ad-7)"});
    EXPECT_TRUE(log.Contains("GameAndroidAdClient:" + std::string(c.callback)));
  }
}

TEST_F(AndroidClientTest, RewardAndCloseReachTheirEventsInEitherOrder) {
  std::vector<std::string> heard;
  client.onRewardEvent().Subscribe(
      [&](IGameAdClient&, const GameAdEventArgs&) { heard.push_back("reward"); });
  client.onRewardAdCloseEvent().Subscribe(
      [&](IGameAdClient&, const GameAdEventArgs&) { heard.push_back("close"); });
  // Reward then close, followed by close then reward. The client must pass them on as they come,
  // without reordering, holding back or merging them.
  bridge.CallBack("onReward", std::string());
  bridge.CallBack("onRewardedVideoAdClosed", std::string());
  bridge.CallBack("onRewardedVideoAdClosed", std::string());
  bridge.CallBack("onReward", std::string());
  // The outer parentheses keep the macro from splitting its arguments at the commas inside the
  // braces.
  EXPECT_EQ(heard, (std::vector<std::string>{"reward", "close", "close", "reward"}));
}

TEST_F(AndroidClientTest, AnEmptyOrAbsentArgumentStillRaisesTheEvent) {
  std::vector<std::string> params;
  client.onRewardAdCloseEvent().Subscribe(
      [&](IGameAdClient&, const GameAdEventArgs& args) { params.push_back(args.param); });
  bridge.CallBack("onRewardedVideoAdClosed", std::string());
  // An absent argument reaches listeners as an empty param, so they cannot tell it from an empty
  // one.
  bridge.CallBack("onRewardedVideoAdClosed", std::nullopt);
  EXPECT_EQ(params, (std::vector<std::string>{"", ""}));
}

TEST_F(AndroidClientTest, ACallbackNobodyListensToIsLoggedAndDropped) {
  bridge.CallBack("onBannerAdShow", std::string("banner"));
  EXPECT_TRUE(log.Contains("GameAndroidAdClient:onBannerAdShow"));
  // A name outside the known callbacks raises nothing and ends as a log line.
  bridge.CallBack("onSomethingNew", std::string());
  EXPECT_TRUE(log.ContainsFragment("unknown method onSomethingNew"));
}

TEST_F(AndroidClientTest, UnsubscribedHandlersHearNothingMore) {
  int first = 0;
  int second = 0;
  int selfRemoving = 0;
  const int a =
      client.onRewardEvent().Subscribe([&](IGameAdClient&, const GameAdEventArgs&) { ++first; });
  // Declared ahead of the handler, which captures it by reference and reads it only when the event
  // is raised, after Subscribe has returned the id.
  int self = 0;
  self = client.onRewardEvent().Subscribe([&](IGameAdClient& sender, const GameAdEventArgs&) {
    ++selfRemoving;
    // Unsubscribing from inside a handler changes the subscriptions during a raise. Raise has to
    // cope with that and still reach the handler added after this one.
    sender.onRewardEvent().Unsubscribe(self);
  });
  client.onRewardEvent().Subscribe([&](IGameAdClient&, const GameAdEventArgs&) { ++second; });
  // The first raise brings every counter to 1. By the second, a has been removed and the middle
  // handler has removed itself, so only second goes on to 2.
  bridge.CallBack("onReward", std::string());
  client.onRewardEvent().Unsubscribe(a);
  bridge.CallBack("onReward", std::string());
  EXPECT_EQ(first, 1);
  EXPECT_EQ(selfRemoving, 1);
  EXPECT_EQ(second, 2);
}

TEST(GameAdEventTest, SubscribingAndUnsubscribingFromOtherThreadsIsSafe) {
  GameAdEvent event;
  ScriptedJavaBridge bridge;
  std::ostringstream console;
  GameAndroidAdClient sender(bridge, console);
  std::atomic<int> raisedInto{0};
  std::vector<std::thread> threads;
  // Four threads each add and remove a handler 500 times while this thread raises the event 500
  // times. How many raises meet a live handler depends on timing, so raisedInto is not checked.
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 500; ++i) {
        const int id = event.Subscribe(
            [&](IGameAdClient&, const GameAdEventArgs&) { raisedInto.fetch_add(1); });
        event.Unsubscribe(id);
      }
    });
  }
  for (int i = 0; i < 500; ++i)
    event.Raise(sender, GameAdEventArgs(""));
  // The threads use locals by reference and must end before these go. Only after the joins has
  // every Subscribe been matched by its Unsubscribe, which makes the final check meaningful.
  for (std::thread& t : threads)
    t.join();
  EXPECT_FALSE(event.HasSubscribers());
}

}  // namespace
}  // namespace rampart
