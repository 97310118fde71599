// The world map on a scene of its own (rampart --scene map): the map panel open over a canvas,
// the menu's music under it, the black screen of its page turns and a loading screen for the
// battle a level button starts. It stands in for the main menu's map panel where the menu is
// not needed (screenshots, tests).
#pragma once

#include <string_view>

#include "platform/core/scene_manager.h"

namespace rampart {

class Scene;

inline constexpr std::string_view kWorldMapSceneName = "map";
inline constexpr int kWorldMapSceneBuildIndex = 13;

/// "map", build index 12, built by BuildWorldMapScene.
SceneDefinition WorldMapSceneDefinition();
void BuildWorldMapScene(Scene& scene);

}  // namespace rampart
