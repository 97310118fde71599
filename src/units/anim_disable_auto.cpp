#include "units/anim_disable_auto.h"

#include "battle/animation_helper.h"
#include "platform/anim/animator.h"
#include "platform/base/random.h"
#include "platform/core/scene_node.h"
#include "platform/render/sprite_renderer.h"

namespace rampart {

void AnimDisableAuto::Awake() {
  oriSize = Node().LocalScale();
  RegisterOperation("Disable", [this] { Disable(); });
}

void AnimDisableAuto::OnEnable() {
  if (!anim) anim = Node().GetScript<Animator>();
  CancelInvoke();
  // No controller or no clip of that name counts as a clip of length 0: off on the next pass.
  Invoke("Disable", AnimationHelper::getAnimationLength(anim, clipName));
  Node().SetLocalScale(
      {Random::Range(minScale.x, maxScale.x), Random::Range(minScale.y, maxScale.y), oriSize.z});
  if (SpriteRenderer* renderer = SpriteRandom.Get(); renderer && !RandomSprite.empty()) {
    const int pick = Random::Range(0, static_cast<int>(RandomSprite.size()));
    renderer->sprite = RandomSprite[static_cast<size_t>(pick)];
  }
}

void AnimDisableAuto::Disable() {
  Node().SetActive(false);
}

}  // namespace rampart
