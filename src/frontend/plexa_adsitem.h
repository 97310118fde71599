// PlexaAdsitem: the shop's coins-for-video item. While a rewarded video is available its watch
// button shows and its label reads "+<reward>"; otherwise the button hides and the label reads
// "NO AD AVAILABLE NOW!". A granted reward adds the coins with the purchase sound.
#pragma once

#include "platform/core/scene_node.h"
#include "platform/core/script.h"

namespace rampart {

class Text;

class PlexaAdsitem : public Script {
 public:
  /// The watch button.
  NodeRef but;
  /// "+20", or "NO AD AVAILABLE NOW!".
  ScriptRef<Text> rewardedTxt;

  void Update() override;
  void OnDestroy() override;

  /// The watch button's action; nothing without an advertisement manager.
  void WatchVideoAd();
  /// The AdResult handler: lets go of the event, and pays a granted reward.
  void AdsManager_AdResult(bool isSuccess, int rewarded);

 private:
  // What the label shows now, so it is rewritten only when that changes.
  bool shownAvailable_ = false;
  int shownReward_ = 0;
  bool shownOnce_ = false;
};

}  // namespace rampart
