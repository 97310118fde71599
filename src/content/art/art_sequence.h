// What every art painter hands to the catalogue: a named run of equally sized frames (one frame
// for a still picture) with its pivot, scale and named anchor points.
#pragma once

#include <string>
#include <vector>

#include "content/art/painter.h"
#include "platform/base/math.h"

namespace rampart::art {

/// A named point of a picture, in world units from the pivot (art facing right, y up).
struct ArtAnchor {
  std::string name;
  Vec2 offset;
};

struct ArtSequence {
  /// "Goblin" + "walk" → frames "Goblin/walk/0" …; a one-frame sequence is "group/anim".
  std::string group;
  std::string anim;
  /// Frames of one size; the catalogue crops them all to the union of their painted areas.
  std::vector<Canvas> frames;
  /// Pivot in canvas pixels (x right, y down) before cropping; the same point on every frame.
  Vec2 pivotPx;
  float pixelsPerUnit = 100.0f;
  std::vector<ArtAnchor> anchors;
  /// A whole texture of its own, uncropped and unpadded (tiling and scrolled layers).
  bool ownTexture = false;
};

/// Pixels per world unit of units, projectiles, effects and fortresses.
inline constexpr float kUnitPpu = 100.0f;

}  // namespace rampart::art
