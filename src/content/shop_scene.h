// A developer's scene for the shop (rampart --scene shop): the shop as the main menu holds it,
// over a backdrop that stands for the menu, with the player's own coins and upgrades. Closing
// the shop leaves a button that opens it again.
#pragma once

#include "platform/core/scene_manager.h"

namespace rampart {

/// "shop", build index 12.
SceneDefinition ShopSceneDefinition();

/// Builds the shop scene into `scene` (a scene definition stage).
void BuildShopScene(Scene& scene);

}  // namespace rampart
