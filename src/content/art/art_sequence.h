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
  /// Each frame is packed as its own painted part and a rim of transparent pixels
  /// (kTrimRim) instead of the sequence's common bounds, with its pivot carried along: a unit's
  /// frames move within those bounds, so most of each is empty.
  bool trimFrames = false;
};

/// Transparent pixels kept around a trimmed frame, so that a scaled copy still blends its edge
/// with transparency as the untrimmed frame did.
inline constexpr int kTrimRim = 1;

/// Pixels per world unit of units, projectiles, effects and fortresses.
inline constexpr float kUnitPpu = 100.0f;

/// Paints the frames of one sequence on a roomy scratch canvas, keeps only the painted part of
/// each, and hands back frames cropped to their common bounds with the pivot carried along.
class FrameCollector {
 public:
  /// A scratch canvas of width × height pixels whose world origin (the pivot) is at originPx.
  FrameCollector(int width, int height, Vec2 originPx, float pixelsPerUnit = kUnitPpu);

  /// The cleared scratch canvas, in world space around the pivot, for the next frame.
  Canvas& Begin();
  /// Keeps the painted part of the frame begun last.
  void End();
  /// The collected frames as a sequence; the collector is empty afterwards. A sequence whose
  /// frames are all blank keeps one transparent pixel per frame so it is never zero-sized.
  ArtSequence Finish(std::string group, std::string anim, std::vector<ArtAnchor> anchors = {});

 private:
  struct Piece {
    Canvas pixels;
    PixelBox box;
  };
  Canvas scratch_;
  Vec2 origin_;
  float ppu_;
  std::vector<Piece> pieces_;
};

}  // namespace rampart::art
