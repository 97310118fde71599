// AnimDisableAuto: an animated effect (a puff, a splash) that switches itself off once its clip
// has played, so a pooled effect is free again for the next hand-out. Each activation also gives
// it a random size and, when pictures are authored, a random picture.
#pragma once

#include <string>
#include <vector>

#include "platform/base/math.h"
#include "platform/core/script.h"
#include "platform/render/sprite.h"

namespace rampart {

class Animator;
class SpriteRenderer;

class AnimDisableAuto : public Script {
 public:
  /// The clip whose length decides when the effect switches off (exact name).
  std::string clipName = "clipTrigger";
  /// Range of the random scale, x and y drawn apart.
  Vec2 minScale{0.5f, 0.5f};
  Vec2 maxScale{1.0f, 1.0f};
  /// Pictures to choose from, and the renderer that gets one.
  std::vector<Sprite> RandomSprite;
  ScriptRef<SpriteRenderer> SpriteRandom;

  void Awake() override;
  void OnEnable() override;

  /// Switches the node off; scheduled by name ("Disable") for the end of the clip.
  void Disable();

 private:
  Animator* anim = nullptr;
  Vec3 oriSize{0.0f, 0.0f, 0.0f};
};

}  // namespace rampart
