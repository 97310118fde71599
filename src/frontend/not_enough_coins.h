// NotEnoughCoins: the popup offered when a purchase fails for lack of coins while a rewarded
// video is ready; its panel carries the coins-for-video button. The script sits on a node that
// stays active and shows or hides its `Panel`; the popup starts closed.
#pragma once

#include "platform/core/scene_node.h"
#include "platform/core/script.h"

namespace rampart {

class NotEnoughCoins : public Script {
 public:
  /// The live popup: set when it is created, cleared when it goes.
  static inline NotEnoughCoins* Instance = nullptr;

  /// The popup's panel (a child of this script's node, so that hiding it keeps the script).
  NodeRef Panel;

  void Awake() override;
  /// Hides the panel: the popup starts closed.
  void Start() override;
  void OnDestroy() override;

  /// Opens the popup.
  void ShowUp();
  /// Closes the popup (its close button's action).
  void Close();
};

}  // namespace rampart
