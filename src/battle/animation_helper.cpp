/*
 * Looks a clip up by name in order; a result of 0 does not tell a missing clip from an
 * uninitialized animator.
 */
#include "battle/animation_helper.h"

#include "platform/anim/animator.h"

namespace rampart {

float AnimationHelper::getAnimationLength(const Animator* animator, std::string_view animName) {
  if (!animator || !animator->IsInitialized()) return 0.0f;
  for (const AnimationClip& clip : animator->AnimationClips()) {
    if (clip.name == animName) return clip.length;
  }
  return 0.0f;
}

}  // namespace rampart
