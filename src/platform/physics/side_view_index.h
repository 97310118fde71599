// SideViewIndex: the collider pieces of a physics world, for its queries, kept per layer in an
// array sorted by the left edge of each piece's box. In a side view nearly everything stands
// along one line, where Box2D's general tree degrades (it is built for boxes spread over a
// plane); here a query finds the pieces of the layers it asks for by a binary search and a
// short walk, and never meets the pieces of other layers.
//
// Each piece carries a box that covers its shape (the world files the fat box Box2D's tree keeps
// for the fixture), a layer, the fixture and an ordering key. Pieces wider than kWideSpan are kept
// apart, unsorted, in a short list per layer that every query of the layer tests (the ground, long
// walls), so that the walk of a sorted array only reaches back by the widest narrow piece. A moved
// piece bubbles to its new place (one insertion-sort step: units move a little every frame, so it
// rarely passes more than a neighbour or two). Nothing allocates once the arrays have grown.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class b2Fixture;

namespace rampart {

/// An axis-aligned box in world units.
struct IndexBox {
  float minX = 0.0f;
  float minY = 0.0f;
  float maxX = 0.0f;
  float maxY = 0.0f;

  float Width() const { return maxX - minX; }
  bool Overlaps(const IndexBox& o) const {
    return minX <= o.maxX && o.minX <= maxX && minY <= o.maxY && o.minY <= maxY;
  }
};

/// What a query learns of a piece.
struct IndexPiece {
  b2Fixture* fixture = nullptr;
  /// Orders pieces that a query finds at the same distance (unique per piece).
  uint64_t key = 0;
  bool trigger = false;
};

class SideViewIndex {
 public:
  using Handle = int32_t;
  static constexpr Handle kNoHandle = -1;
  static constexpr int kLayerCount = 32;
  /// Pieces wider than this (m) go to their layer's list of wide pieces.
  static constexpr float kWideSpan = 4.0f;

  /// Takes a piece in; the handle names it until Remove.
  Handle Add(int layer, const IndexBox& box, const IndexPiece& piece);
  void Remove(Handle handle);
  /// The piece's box changed.
  void Move(Handle handle, const IndexBox& box);
  /// The piece's node went to another layer.
  void SetLayer(Handle handle, int layer);
  int Layer(Handle handle) const { return slots_[static_cast<size_t>(handle)].layer; }
  const IndexBox& Box(Handle handle) const;
  int Size() const { return count_; }

  /// Calls visit(const IndexPiece&, const IndexBox&) for every piece of the layers in `layers`
  /// (one bit per layer) whose box overlaps `box`. `box` is read again after every visit, so
  /// a visit may narrow it (a closest-hit cast does, as it finds nearer hits). Within a layer
  /// the sorted pieces come by their left edges rising, or falling when `falling` is set.
  template <class Visit>
  void Query(uint32_t layers, const IndexBox& box, bool falling, Visit&& visit);

 private:
  struct List {
    std::vector<IndexBox> boxes;
    std::vector<IndexPiece> pieces;
    std::vector<Handle> handles;
    size_t Size() const { return boxes.size(); }
  };
  // `widest` bounds the width of every narrow box, with headroom so that boxes changing width
  // by a rounding error leave it alone; `big` counts the boxes wider than half of it. When none
  // is left the bound is too loose and is counted again at the next query.
  struct LayerLists {
    List narrow;  // sorted by minX
    List wide;    // in no order
    float widest = 0.0f;
    int big = 0;
    bool widestStale = false;
  };
  struct Slot {
    int8_t layer = -1;  // -1: free
    bool wide = false;
    int32_t position = 0;
  };

  static bool IsWide(const IndexBox& box) { return !(box.Width() <= kWideSpan); }
  void Insert(Handle handle, int layer, const IndexBox& box, const IndexPiece& piece);
  void Erase(Handle handle);
  void Swap(List& list, size_t a, size_t b);
  void Bubble(List& list, size_t at);
  /// A narrow box of width `from` (negative: none) now has width `to` (negative: gone).
  static void Rewiden(LayerLists& layer, float from, float to);
  static void RecountWidest(LayerLists& layer);
  template <class Visit>
  static void QueryNarrow(LayerLists& layer, const IndexBox& box, bool falling, Visit& visit);

  std::array<LayerLists, kLayerCount> layers_;
  std::vector<Slot> slots_;
  std::vector<Handle> free_;
  uint32_t occupied_ = 0;  // a bit per layer holding pieces
  int count_ = 0;
};

// ---------------------------------------------------------------------------------------------

template <class Visit>
void SideViewIndex::Query(uint32_t layers, const IndexBox& box, bool falling, Visit&& visit) {
  for (uint32_t bits = layers & occupied_; bits != 0; bits &= bits - 1) {
    LayerLists& layer = layers_[static_cast<size_t>(__builtin_ctz(bits))];
    const List& wide = layer.wide;
    for (size_t i = 0; i < wide.Size(); ++i) {
      if (wide.boxes[i].Overlaps(box)) visit(wide.pieces[i], wide.boxes[i]);
    }
    QueryNarrow(layer, box, falling, visit);
  }
}

template <class Visit>
void SideViewIndex::QueryNarrow(LayerLists& layer, const IndexBox& box, bool falling,
                                Visit& visit) {
  const List& list = layer.narrow;
  if (list.Size() == 0) return;
  if (layer.widestStale) RecountWidest(layer);
  const std::vector<IndexBox>& boxes = list.boxes;
  // Pieces whose left edge lies in [box.minX - widest, box.maxX] are the only ones that can
  // reach into the box.
  auto firstAtOrRightOf = [&](float x) {
    size_t lo = 0, hi = boxes.size();
    while (lo < hi) {
      const size_t mid = (lo + hi) / 2;
      if (boxes[mid].minX < x) {
        lo = mid + 1;
      } else {
        hi = mid;
      }
    }
    return lo;
  };
  if (!falling) {
    for (size_t i = firstAtOrRightOf(box.minX - layer.widest);
         i < boxes.size() && boxes[i].minX <= box.maxX; ++i) {
      if (boxes[i].Overlaps(box)) visit(list.pieces[i], boxes[i]);
    }
    return;
  }
  size_t end = firstAtOrRightOf(box.maxX);
  while (end < boxes.size() && boxes[end].minX <= box.maxX)
    ++end;
  for (size_t i = end; i-- > 0 && boxes[i].minX >= box.minX - layer.widest;) {
    if (boxes[i].Overlaps(box)) visit(list.pieces[i], boxes[i]);
  }
}

}  // namespace rampart
