// CanvasGroup: settings shared by a UI subtree. Alphas multiply down the tree (a group at 0.5
// under a group at 0.5 draws at 0.25); a non-interactable group makes every control below it
// non-interactable; a group that does not block raycasts lets the pointer through its whole
// subtree. A subtree whose combined alpha is 0 is neither drawn nor hit, so a faded-out
// overlay never swallows taps.
#pragma once

#include "platform/core/script.h"

namespace rampart {

class CanvasGroup : public Script {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  /// Start afresh here instead of combining with the groups above.
  bool ignoreParentGroups = false;
};

}  // namespace rampart
