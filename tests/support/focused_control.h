// Which control of a scene has the keyboard and gamepad focus, by name, for the tests that move
// the focus and check where it went.
#pragma once

#include <string>

#include "platform/core/scene.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/selectable.h"

namespace rampart::testing {

/// The name of the control focused by `scene`'s focus navigator; "(none)" when no control has
/// the focus or the scene has no navigator.
inline std::string FocusedName(const Scene& scene) {
  FocusNavigator* navigator = FocusNavigator::Current(scene);
  Selectable* focused = navigator ? navigator->Focused() : nullptr;
  return focused ? focused->Node().Name() : std::string("(none)");
}

}  // namespace rampart::testing
