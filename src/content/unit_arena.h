// A bare battlefield for running real roster units outside a level: the battle controller with
// the battle's layers, sound, a pool holding what the roster fires and shows plus the floating
// texts, a canvas with the text manager, and a flat ground of the given width at the battle's
// ground line. Tests and benchmarks of whole units build on it.
#pragma once

#include "platform/core/scene.h"

namespace rampart {

class GameManager;

/// Adds the arena's nodes to `scene`; the controller is returned so callers can start the battle.
GameManager& AddUnitArena(Scene& scene, float groundWidth);

}  // namespace rampart
