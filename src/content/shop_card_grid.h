// ShopCardGrid: lays the upgrade page's cards out in rows so that all of them fit the page
// whatever the window's shape. It sits on a node that fills the page; its `grid` child holds
// the cards. Whenever the page's size changes (and when the page is shown) it picks the number
// of rows that lets the cards be drawn largest, scales the grid to fit (never above maxScale),
// fills the rows from the top and centres a last row that is not full.
#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/core/scene_node.h"
#include "platform/core/script.h"

namespace rampart {

class RectTransform;

class ShopCardGrid : public Script {
 public:
  /// The node that holds the cards (centred on this node; scaled and sized here).
  NodeRef grid;
  /// The cards in reading order; each is placed by its top-left corner.
  std::vector<ScriptRef<RectTransform>> cards;
  /// Size of one card, the space between neighbours and the free border around the grid, in
  /// canvas units.
  Vec2 cardSize{340.0f, 300.0f};
  float gap = 18.0f;
  float padding = 14.0f;
  /// The cards are never drawn larger than this.
  float maxScale = 1.0f;

  struct Layout {
    int columns = 1;
    int rows = 1;
    float scale = 1.0f;
  };
  /// The arrangement of `count` cards of `cell` with `gap` between them that fits `room`
  /// (canvas units) at the largest scale, capped at `maxScale`; of equal scales the one with
  /// fewer rows. Each number of rows takes the fewest columns that hold the cards, so the rows
  /// come out even (four cards: two rows of two). One card in one row for a count below 1 or a
  /// room without area.
  static Layout Choose(int count, Vec2 cell, float gap, Vec2 room, float maxScale);

  void OnEnable() override;
  void LateUpdate() override;

  /// The arrangement now in use.
  const Layout& Current() const { return layout_; }

 private:
  void Arrange(bool always);

  Layout layout_;
  Vec2 arrangedFor_{-1.0f, -1.0f};
};

}  // namespace rampart
