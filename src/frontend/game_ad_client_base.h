// GameAdClientBase: what every advertising client shares — it holds the nine events of
// IGameAdClient and reports the advertising side's callbacks on them, so the Android-bridge
// client and the desktop stand-in raise their events the same way.
#pragma once

#include <string>
#include <string_view>

#include "frontend/i_game_ad_client.h"

namespace rampart {

class GameAdClientBase : public IGameAdClient {
 public:
  GameAdEvent& onRewardAdLoadEvent() final { return events_.onRewardAdLoadEvent; }
  GameAdEvent& onRewardAdShowEvent() final { return events_.onRewardAdShowEvent; }
  GameAdEvent& onRewardAdCloseEvent() final { return events_.onRewardAdCloseEvent; }
  GameAdEvent& onRewardEvent() final { return events_.onRewardEvent; }
  GameAdEvent& onInterAdShowEvent() final { return events_.onInterAdShowEvent; }
  GameAdEvent& onInterAdCloseEvent() final { return events_.onInterAdCloseEvent; }
  GameAdEvent& onVideoAdShowEvent() final { return events_.onVideoAdShowEvent; }
  GameAdEvent& onVideoAdCloseEvent() final { return events_.onVideoAdCloseEvent; }
  GameAdEvent& onBannerAdShowEvent() final { return events_.onBannerAdShowEvent; }

 protected:
  /// Logs "<tag>:<callback>" and raises `event`, when it has subscribers, with this client as
  /// sender and `param` as argument.
  void Report(const std::string& tag, std::string_view callback, GameAdEvent& event,
              const std::string& param);

 private:
  GameAdEvents events_;
};

}  // namespace rampart
