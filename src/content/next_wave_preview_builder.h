// The HUD's preview of the next wave, under the wave bar: a dark plate with the title, the
// countdown and a picture with a count for each enemy kind of the wave (NextWavePreview).
#pragma once

#include <string_view>

namespace rampart {

class SceneNode;

/// The preview's node below the HUD node.
inline constexpr std::string_view kNextWavePreviewName = "NextWave";
/// Kinds a wave shows at most.
inline constexpr int kNextWaveSlots = 4;

/// Adds the preview under `hud`, with its top edge `top` canvas units below the HUD's top.
void AddNextWavePreview(SceneNode& hud, float top);

}  // namespace rampart
