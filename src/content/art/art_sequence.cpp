/*
 * Collects separately painted frames and cuts them to one shared size without losing their
 * alignment. End keeps what the scratch canvas holds, so a frame is painted between Begin and End.
 * Finish pastes the pieces back at their old places within the padded union.
 */
#include "content/art/art_sequence.h"

#include <cmath>

namespace rampart::art {

namespace {
constexpr int kCropPadding = 2;  // transparent border kept around the painted area
}

FrameCollector::FrameCollector(int width, int height, Vec2 originPx, float pixelsPerUnit)
    : scratch_(width, height), origin_(originPx), ppu_(pixelsPerUnit) {}

Canvas& FrameCollector::Begin() {
  scratch_.Clear();
  scratch_.SetWorldSpace(origin_, ppu_);
  return scratch_;
}

void FrameCollector::End() {
  PixelBox box = scratch_.ContentBox();
  Piece piece;
  piece.box = box;
  if (!box.Empty()) piece.pixels = scratch_.Crop(box);
  pieces_.push_back(std::move(piece));
}

ArtSequence FrameCollector::Finish(std::string group, std::string anim,
                                   std::vector<ArtAnchor> anchors) {
  PixelBox all;
  for (const Piece& p : pieces_)
    all = all.Union(p.box);
  if (all.Empty()) {
    // With all frames blank, one pixel at the origin stands in, and the padding makes each canvas
    // 5 × 5.
    int ox = static_cast<int>(origin_.x), oy = static_cast<int>(origin_.y);
    all = {ox, oy, ox + 1, oy + 1};
  }
  all = {all.x0 - kCropPadding, all.y0 - kCropPadding, all.x1 + kCropPadding,
         all.y1 + kCropPadding};
  ArtSequence seq;
  seq.group = std::move(group);
  seq.anim = std::move(anim);
  seq.pixelsPerUnit = ppu_;
  seq.anchors = std::move(anchors);
  // An origin at x 100 and a padded left edge of 58 put the pivot at 42.
  seq.pivotPx = {origin_.x - static_cast<float>(all.x0), origin_.y - static_cast<float>(all.y0)};
  for (const Piece& p : pieces_) {
    Canvas frame(all.Width(), all.Height());
    if (!p.box.Empty()) frame.Blit(p.pixels, p.box.x0 - all.x0, p.box.y0 - all.y0);
    seq.frames.push_back(std::move(frame));
  }
  pieces_.clear();
  return seq;
}

}  // namespace rampart::art
