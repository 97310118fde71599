/*
 * Carries calls both ways between the game and a Java helper object. Outgoing calls pass through
 * Command or Query, which run the bridge call inside Attempt, so an exception becomes a logged
 * failure instead of reaching the game. Incoming calls arrive in OnJavaCall, which finds the
 * callback by name and lets it raise the matching event through Report. The constructor links the
 * two directions by handing the helper a proxy of this client, and a helper that could not be made
 * stays null for later calls to detect.
 */
#include "frontend/game_android_ad_client.h"

#include <exception>
#include <iostream>
#include <utility>

#include "platform/base/log.h"

namespace rampart {
namespace {

// Runs `call`; the error's text when it throws (bridges throw JavaBridgeError, and anything
// else they might raise is a std::exception too).
template <class F>
std::optional<std::string> Attempt(F&& call) {
  // An empty optional means success, so callers test whether there is a value and not whether the
  // text is empty; an exception with no message still counts as a failure.
  try {
    std::forward<F>(call)();
    return std::nullopt;
  } catch (const std::exception& error) {
    return std::string(error.what());
  }
}

}  // namespace

GameAndroidAdClient& GameAndroidAdClient::Instance() {
  // The current bridge is read only when the instance is made, on the first call, so the wanted
  // bridge has to be installed before that.
  static GameAndroidAdClient instance(JavaBridge::Current());
  return instance;
}

GameAndroidAdClient::GameAndroidAdClient(JavaBridge& bridge)
    : GameAndroidAdClient(bridge, std::cerr) {}

GameAndroidAdClient::GameAndroidAdClient(JavaBridge& bridge, std::ostream& console)
    : console_(console) {
  // The client is the helper's listener: first it becomes a GameAdListener on the Java side,
  // then the helper is made with it.
  const std::optional<std::string> error = Attempt([&] {
    // Both steps share one attempt, so a failing proxy skips the helper too. All members are
    // already constructed here, so a callback that comes while the helper is being made finds TAG
    // and the events ready, though gameAdHelper is still null.
    listener_ = bridge.CreateProxy(kListenerInterface, *this);
    gameAdHelper = bridge.NewObject(kHelperClass, *listener_);
  });
  if (error) {
    // Kept as a member because each later command or query repeats this text as its own error.
    helperError_ = "the advertising helper could not be made: " + *error;
    gameAdHelper.reset();
    Log::Error(TAG + " : " + helperError_);
  }
}

GameAndroidAdClient::~GameAndroidAdClient() = default;

// --- Queries and commands ----------------------------------------------------------------

bool GameAndroidAdClient::isRewardAdReady(std::string_view scenarioID) {
  // The pointer refers to the parameter itself, which is enough because Query finishes with it
  // before returning.
  return Query("isRewardAdReady", &scenarioID);
}
bool GameAndroidAdClient::isInterAdReady() {
  return Query("isInterAdReady", nullptr);
}
bool GameAndroidAdClient::isVideoAdReady() {
  return Query("isVideoAdReady", nullptr);
}
void GameAndroidAdClient::showReward(std::string_view param) {
  Command("showReward", &param);
}
void GameAndroidAdClient::showBanner(std::string_view param) {
  Command("showBanner", &param);
}
void GameAndroidAdClient::hideBanner(std::string_view param) {
  Command("hideBanner", &param);
}
void GameAndroidAdClient::showInter(std::string_view param) {
  Command("showInter", &param);
}
void GameAndroidAdClient::showVideo(std::string_view param) {
  Command("showVideo", &param);
}
void GameAndroidAdClient::openPolicy() {
  Command("openPolicy", nullptr);
}

// A null param means the Java method takes no argument. An empty text is still an argument, so
// showInter with "" makes the one-argument call while openPolicy makes the call without any.
void GameAndroidAdClient::Command(std::string_view name, const std::string_view* param) {
  const std::string method(name);
  Log::Info(TAG + " : " + method + " ");
  const std::optional<std::string> error = Attempt([&] {
    // Thrown inside the attempt on purpose: a missing helper then takes the same path as a helper
    // that fails, with the reason saved at construction.
    if (!gameAdHelper) throw JavaBridgeError(helperError_);
    if (param) {
      gameAdHelper->Call(name, *param);
    } else {
      gameAdHelper->Call(name);
    }
  });
  if (error) Failed(TAG + " :" + method + " :  error." + *error, *error);
}

bool GameAndroidAdClient::Query(std::string_view name, const std::string_view* scenario) {
  bool answer = false;
  const std::optional<std::string> error = Attempt([&] {
    if (!gameAdHelper) throw JavaBridgeError(helperError_);
    // Assigned only when the bridge call returns; the same null test as in Command chooses the
    // form with or without an argument.
    answer = scenario ? gameAdHelper->CallBool(name, *scenario) : gameAdHelper->CallBool(name);
  });
  if (!error) return answer;
  Failed(TAG + " :  error." + *error, *error);
  return false;
}

// The console gets the bare error and the log gets the line with its context. If showInter fails
// with "x", the console shows "Exception caught: x" and the log "GameAndroidAdClient :showInter :
// error.x".
void GameAndroidAdClient::Failed(const std::string& logLine, std::string_view error) {
  console_ << "Exception caught: " << error << '\n';
  console_.flush();
  Log::Error(logLine);
}

// --- Callbacks ---------------------------------------------------------------------------

void GameAndroidAdClient::onRewardedVideoAdLoaded(const std::string& param) {
  // Callback and event names differ slightly, here Loaded against Load, so each pairing is written
  // out by hand; the name passed as text only goes into the log.
  Report(TAG, "onRewardedVideoAdLoaded", onRewardAdLoadEvent(), param);
}
void GameAndroidAdClient::onRewardedVideoAdShow(const std::string& param) {
  Report(TAG, "onRewardedVideoAdShow", onRewardAdShowEvent(), param);
}
void GameAndroidAdClient::onRewardedVideoAdClosed(const std::string& param) {
  Report(TAG, "onRewardedVideoAdClosed", onRewardAdCloseEvent(), param);
}
void GameAndroidAdClient::onReward(const std::string& param) {
  Report(TAG, "onReward", onRewardEvent(), param);
}
void GameAndroidAdClient::onInterAdShow(const std::string& param) {
  Report(TAG, "onInterAdShow", onInterAdShowEvent(), param);
}
void GameAndroidAdClient::onInterAdClose(const std::string& param) {
  Report(TAG, "onInterAdClose", onInterAdCloseEvent(), param);
}
void GameAndroidAdClient::onVideoAdShow(const std::string& param) {
  Report(TAG, "onVideoAdShow", onVideoAdShowEvent(), param);
}
void GameAndroidAdClient::onVideoAdClose(const std::string& param) {
  Report(TAG, "onVideoAdClose", onVideoAdCloseEvent(), param);
}
void GameAndroidAdClient::onBannerAdShow(const std::string& param) {
  Report(TAG, "onBannerAdShow", onBannerAdShowEvent(), param);
}

void GameAndroidAdClient::OnJavaCall(std::string_view method,
                                     const std::optional<std::string>& argument) {
  using Member = void (GameAndroidAdClient::*)(const std::string&);
  struct Entry {
    std::string_view name;
    Member member;
  };
  // The names must match the Java listener's methods letter for letter, since they are compared as
  // plain text. A new callback needs an entry here as well as its method, or its calls end in the
  // warning below.
  static constexpr Entry kCallbacks[] = {
      {"onRewardedVideoAdLoaded", &GameAndroidAdClient::onRewardedVideoAdLoaded},
      {"onRewardedVideoAdShow", &GameAndroidAdClient::onRewardedVideoAdShow},
      {"onRewardedVideoAdClosed", &GameAndroidAdClient::onRewardedVideoAdClosed},
      {"onReward", &GameAndroidAdClient::onReward},
      {"onInterAdShow", &GameAndroidAdClient::onInterAdShow},
      {"onInterAdClose", &GameAndroidAdClient::onInterAdClose},
      {"onVideoAdShow", &GameAndroidAdClient::onVideoAdShow},
      {"onVideoAdClose", &GameAndroidAdClient::onVideoAdClose},
      {"onBannerAdShow", &GameAndroidAdClient::onBannerAdShow},
  };
  for (const Entry& entry : kCallbacks) {
    if (entry.name == method) {
      (this->*entry.member)(argument.value_or(std::string()));
      // Leaves at the first match, so the warning after the loop is reached only by names the
      // table does not hold, and those raise no event.
      return;
    }
  }
  Log::Warning(TAG + " : the helper called an unknown method " + std::string(method));
}

}  // namespace rampart
