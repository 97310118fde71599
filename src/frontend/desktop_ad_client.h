// DesktopAdClient: the advertising client of a build without the device's helper. It shows no
// banner and no interstitial (isInterAdReady answers false). A rewarded video, when offered by
// the settings, is the game's own card (DesktopVideoCard): it reports "onReward" once it has run
// its full length and "onRewardedVideoAdClosed" when it goes, so the rewarded-video flow runs as
// it does with a real helper. openPolicy shows the game's own privacy text.
//
// What goes on screen is built by the content layer through DesktopAdScreens; the client only
// decides when and reports back.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "frontend/desktop_ad_settings.h"
#include "frontend/desktop_video_card.h"
#include "frontend/game_ad_client_base.h"
#include "platform/core/script.h"

namespace rampart {

/// How the desktop client puts things on screen.
struct DesktopAdScreens {
  /// Puts a card of `seconds` over the active scene; null when there is nowhere to show it.
  std::function<DesktopVideoCard*(float seconds)> showVideoCard;
  /// Puts the privacy text over the active scene; false when there is nowhere to show it.
  std::function<bool()> showPolicy;
};

class DesktopAdClient final : public GameAdClientBase {
 public:
  DesktopAdClient(DesktopAdSettings settings, DesktopAdScreens screens);
  /// A card still on screen stops reporting to this client.
  ~DesktopAdClient() override;
  DesktopAdClient(const DesktopAdClient&) = delete;
  DesktopAdClient& operator=(const DesktopAdClient&) = delete;

  /// Prefix of every log line of the client.
  const std::string TAG = "DesktopAdClient";

  /// True while rewarded videos are offered, a card can be built and none is on screen.
  bool isRewardAdReady(std::string_view scenarioID) override;
  bool isInterAdReady() override { return false; }
  bool isVideoAdReady() override { return false; }
  /// Shows the card. Without a card to show, reports the video closed at once, so whoever
  /// waits for its outcome hears that there was none.
  void showReward(std::string_view param) override;
  void showBanner(std::string_view param) override;
  void hideBanner(std::string_view param) override;
  void showInter(std::string_view param) override;
  void showVideo(std::string_view param) override;
  void openPolicy() override;

  const DesktopAdSettings& Settings() const { return settings_; }
  /// The card on screen, or null.
  DesktopVideoCard* Card() const { return card_.Get(); }

 private:
  void NoAdOnDesktop(std::string_view command, std::string_view what);

  DesktopAdSettings settings_;
  DesktopAdScreens screens_;
  ScriptRef<DesktopVideoCard> card_;
};

}  // namespace rampart
