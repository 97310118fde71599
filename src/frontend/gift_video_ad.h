// GiftVideoAd: the menu's free-coins gift. Its watch button shows only while a rewarded video
// can be watched; a tap plays the click, starts the video and keeps the button hidden for 2 s
// of game time. A granted reward adds the manager's amount to the stored coins with the
// purchase sound.
#pragma once

#include "platform/core/scene_node.h"
#include "platform/core/script.h"

namespace rampart {

class Text;

class GiftVideoAd : public Script {
 public:
  /// Shows the reward amount.
  ScriptRef<Text> rewardedTxt;
  /// The watch button; shown only while a video can be watched.
  NodeRef button;

  void Awake() override;
  /// Writes the manager's reward amount into rewardedTxt.
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  /// The watch button's action.
  void WatchVideoAd();
  /// Lets the button show again (called 2 s after a tap).
  void AllowShow();
  /// The AdResult handler: lets go of the event, and pays a granted reward.
  void AdsManager_AdResult(bool isSuccess, int rewarded);

  bool AllowShowFlag() const { return allowShow; }

 private:
  bool allowShow = true;
};

}  // namespace rampart
