// GameAndroidAdClient: the game's one link to the device's advertising helper, the Java class
// "com.game.plexabridge.GameAdHelper". It makes the helper with itself (as an implementation of
// the Java interface "com.game.plexabridge.GameAdListener") as its only constructor argument,
// forwards the game's queries and commands to the helper's methods of the same names through
// the Java bridge, and turns the helper's nine callbacks into its nine events.
//
// A failing call never reaches the caller: it is written to the console ("Exception caught:
// ...") and logged, commands are dropped and queries answer false. Callbacks are raised on the
// thread the helper calls back on; the helper is expected to call back on the game's thread.
#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "frontend/game_ad_client_base.h"
#include "platform/bridge/java_bridge.h"

namespace rampart {

class GameAndroidAdClient final : public GameAdClientBase, private JavaCallListener {
 public:
  static constexpr std::string_view kHelperClass = "com.game.plexabridge.GameAdHelper";
  static constexpr std::string_view kListenerInterface = "com.game.plexabridge.GameAdListener";

  /// The program's client, made on first use with the installed Java bridge; it lives to the
  /// end of the program.
  static GameAndroidAdClient& Instance();

  /// Makes the helper through `bridge`. A helper that cannot be made is logged; every later
  /// call then fails the same way as a failing helper's. Errors are written to `console`,
  /// which must outlive the client.
  explicit GameAndroidAdClient(JavaBridge& bridge);
  GameAndroidAdClient(JavaBridge& bridge, std::ostream& console);
  ~GameAndroidAdClient() override;
  GameAndroidAdClient(const GameAndroidAdClient&) = delete;
  GameAndroidAdClient& operator=(const GameAndroidAdClient&) = delete;

  /// Prefix of every log line of the client.
  const std::string TAG = "GameAndroidAdClient";

  bool isRewardAdReady(std::string_view scenarioID) override;
  bool isInterAdReady() override;
  bool isVideoAdReady() override;
  void showReward(std::string_view param) override;
  void showBanner(std::string_view param) override;
  void hideBanner(std::string_view param) override;
  void showInter(std::string_view param) override;
  void showVideo(std::string_view param) override;
  void openPolicy() override;

  // The helper's callbacks (the GameAdListener methods). Each logs "<TAG>:<name>" and raises
  // its event, when it has subscribers, with this client as sender and `param` as argument.
  void onRewardedVideoAdLoaded(const std::string& param);
  void onRewardedVideoAdShow(const std::string& param);
  void onRewardedVideoAdClosed(const std::string& param);
  void onReward(const std::string& param);
  void onInterAdShow(const std::string& param);
  void onInterAdClose(const std::string& param);
  void onVideoAdShow(const std::string& param);
  void onVideoAdClose(const std::string& param);
  void onBannerAdShow(const std::string& param);

 private:
  // The Java side's calls on the listener, by method name; a null text counts as empty.
  void OnJavaCall(std::string_view method, const std::optional<std::string>& argument) override;
  void Command(std::string_view name, const std::string_view* param);
  bool Query(std::string_view name, const std::string_view* scenario);
  void Failed(const std::string& logLine, std::string_view error);

  std::ostream& console_;
  std::unique_ptr<JavaProxy> listener_;
  /// Declared after the listener, so it goes first.
  std::unique_ptr<JavaObject> gameAdHelper;
  std::string helperError_;
};

}  // namespace rampart
