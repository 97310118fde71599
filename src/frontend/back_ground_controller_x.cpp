/*
 * Turns one scroll position into texture offsets for three sprite layers. FixedUpdate and Update
 * both offer a tick, and timeBase lets just one of them reach Scroll, which updates x and then
 * writes the offsets.
 */
#include "frontend/back_ground_controller_x.h"

#include <cmath>

#include "platform/base/log.h"
#include "platform/core/scene_node.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

namespace rampart {

float BackGroundControllerX::LayerOffset(float scroll, float speed) {
  // Scroll 5 at speed 0.5 gives 2.5 and so 0.5; scroll -5 gives -0.5. An infinite product makes
  // fmod return NaN, which becomes 0 below.
  const float offset = std::fmod(scroll * speed, 1.0f);
  return std::isfinite(offset) ? offset : 0.0f;
}

void BackGroundControllerX::Start() {
  Camera* main = Camera::Main();
  target = main;
  startPosX = main ? main->Node().Position().x : 0.0f;
}

void BackGroundControllerX::FixedUpdate() {
  if (timeBase == Follow::FixedUpdate) Scroll(Time::DeltaTime());
}

void BackGroundControllerX::Update() {
  if (timeBase == Follow::Update) Scroll(Time::DeltaTime());
}

void BackGroundControllerX::Scroll(float tickTime) {
  if (autoScrolling) {
    x += tickTime * autoScrollingSpeed;
  } else if (target) {
    // Computed afresh from the start position, not added up, so skipped ticks cause no drift.
    x = target->Node().Position().x - startPosX;
  } else if (!warnedNoCamera_) {
    // Without a camera to follow the layers stay where they are.
    Log::Warning("BackGroundControllerX on \"" + Node().Name() +
                 "\": no main camera to follow; the background stands still");
    warnedNoCamera_ = true;
  }
  const struct {
    const ScriptRef<SpriteRenderer>& layer;
    float speed;
  } layers[] = {{Background, speedBG}, {Midground, speedMG}, {Forceground, speedFG}};
  for (const auto& [layer, speed] : layers) {
    // A layer left unset is skipped.
    if (SpriteRenderer* renderer = layer.Get()) {
      renderer->material.mainTextureOffset.x = LayerOffset(x, speed);
    }
  }
}

}  // namespace rampart
