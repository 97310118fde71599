// AnimationHelper: how long a unit's named animation clip lasts, so that a caller can wait
// exactly as long as a death animation plays or an effect's clip runs.
#pragma once

#include <string_view>

namespace rampart {

class Animator;

class AnimationHelper {
 public:
  /// Length in seconds of the first clip of the animator's controller whose name equals
  /// `animName` exactly (letter case counts); 0 when `animator` is null, has no controller yet,
  /// or has no clip of that name.
  static float getAnimationLength(const Animator* animator, std::string_view animName);
  static float getAnimationLength(const Animator& animator, std::string_view animName) {
    return getAnimationLength(&animator, animName);
  }
};

}  // namespace rampart
