// IGameAdClient: the game's view of an advertising client — readiness queries, show and hide
// commands, the privacy policy, and nine events raised when the advertising side reports back.
// GameAndroidAdClient talks to the device's advertising helper; DesktopAdClient stands in for
// it where there is none. The game reaches the installed client through Shared().
//
// Implementations never throw: a failed query answers false and a failed command is dropped
// (after logging), so a missing advertising side looks like one with nothing to show.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rampart {

class IGameAdClient;

/// The argument of every client event: the text the advertising side sent with its report.
class GameAdEventArgs {
 public:
  explicit GameAdEventArgs(std::string param) : param(std::move(param)) {}
  const std::string param;
};

/// One client event: handlers of (sender, args), subscribed and unsubscribed by the number
/// Subscribe gave. Subscribing, unsubscribing and raising are safe from any thread; handlers
/// run on the raising thread, outside the event's lock, so they may (un)subscribe themselves.
class GameAdEvent {
 public:
  using Handler = std::function<void(IGameAdClient& sender, const GameAdEventArgs& args)>;

  /// Adds `handler`; the number to unsubscribe it with (never 0). An empty handler is refused
  /// and gets 0.
  int Subscribe(Handler handler);
  /// Removes the handler of that number; unknown numbers are ignored.
  void Unsubscribe(int subscription);
  bool HasSubscribers() const;
  /// Calls every handler subscribed when the raise began and still subscribed at its turn.
  void Raise(IGameAdClient& sender, const GameAdEventArgs& args) const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::pair<int, Handler>> handlers_;
  int next_ = 1;
};

class IGameAdClient {
 public:
  virtual ~IGameAdClient() = default;

  // Queries: whether an ad of that kind can be shown now.
  virtual bool isRewardAdReady(std::string_view scenarioID) = 0;
  virtual bool isInterAdReady() = 0;
  virtual bool isVideoAdReady() = 0;
  // Commands; the game passes the empty text.
  virtual void showReward(std::string_view param) = 0;
  virtual void showBanner(std::string_view param) = 0;
  virtual void hideBanner(std::string_view param) = 0;
  virtual void showInter(std::string_view param) = 0;
  virtual void showVideo(std::string_view param) = 0;
  virtual void openPolicy() = 0;

  // Events, each with its Subscribe and Unsubscribe.
  virtual GameAdEvent& onRewardAdLoadEvent() = 0;
  virtual GameAdEvent& onRewardAdShowEvent() = 0;
  /// The rewarded video is gone (closed or finished).
  virtual GameAdEvent& onRewardAdCloseEvent() = 0;
  /// The viewer has earned the reward of the rewarded video.
  virtual GameAdEvent& onRewardEvent() = 0;
  virtual GameAdEvent& onInterAdShowEvent() = 0;
  virtual GameAdEvent& onInterAdCloseEvent() = 0;
  virtual GameAdEvent& onVideoAdShowEvent() = 0;
  virtual GameAdEvent& onVideoAdCloseEvent() = 0;
  virtual GameAdEvent& onBannerAdShowEvent() = 0;

  /// The client the game uses, installed at start-up; null when none is.
  static IGameAdClient* Shared();
  /// Installs `client` (borrowed; null removes it).
  static void SetShared(IGameAdClient* client);
};

/// The nine events of a client, in the interface's order, for implementations to hold.
struct GameAdEvents {
  GameAdEvent onRewardAdLoadEvent;
  GameAdEvent onRewardAdShowEvent;
  GameAdEvent onRewardAdCloseEvent;
  GameAdEvent onRewardEvent;
  GameAdEvent onInterAdShowEvent;
  GameAdEvent onInterAdCloseEvent;
  GameAdEvent onVideoAdShowEvent;
  GameAdEvent onVideoAdCloseEvent;
  GameAdEvent onBannerAdShowEvent;
};

}  // namespace rampart
