// A developer's scene for the combat units (rampart --scene units): the battle scene of the
// level being played, without its waves, and a row of real units of several kinds that go
// through what happens to units in battle, each on its own beat — walking, attacking, taking
// hits with floating numbers and their bar, freezing, burning, poison, shock, dying (normally or
// blowing up) with effects and coins, and coming back for the next round. It shows the unit
// templates, their animations and status looks before the walking behaviour exists.
#pragma once

#include "platform/core/scene_manager.h"

namespace rampart {

/// "units", build index 11: the battle scene's stages, then the showcase.
SceneDefinition UnitShowcaseSceneDefinition();

}  // namespace rampart
