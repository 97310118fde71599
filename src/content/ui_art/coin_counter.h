// CoinCounter: keeps a label showing the player's saved coins. It reads the coins every frame
// (a purchase or a reward anywhere shows at once) and rewrites the label only when they change.
#pragma once

#include "platform/core/script.h"

namespace rampart {

class Text;

class CoinCounter : public Script {
 public:
  /// The label written; the label on the same node when unset.
  ScriptRef<Text> label;

  void Start() override;
  void Update() override;

 private:
  void Show(bool always);

  int shown_ = 0;
};

}  // namespace rampart
