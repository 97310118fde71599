/*
 * Stores boxes with their pieces by layer, under handles that stay the same while the entries move
 * about. In each layer the narrow boxes are sorted by minX and the wide ones lie apart in no
 * order. Boxes, pieces and handles are parallel arrays, and a slot records the layer, list and
 * position of its handle, so whatever shifts an entry must update its slot. Changes go through
 * Insert and Erase, or through Bubble when a narrow box stays narrow. Each layer also keeps an
 * upper bound on its narrow widths, recounted only when marked stale.
 */
#include "platform/physics/side_view_index.h"

#include <algorithm>
#include <utility>

namespace rampart {

// The handle freed last is given out first, so one kept after Remove may later name a different
// piece.
SideViewIndex::Handle SideViewIndex::Add(int layer, const IndexBox& box, const IndexPiece& piece) {
  Handle handle;
  if (!free_.empty()) {
    handle = free_.back();
    free_.pop_back();
  } else {
    handle = static_cast<Handle>(slots_.size());
    slots_.emplace_back();
  }
  Insert(handle, std::clamp(layer, 0, kLayerCount - 1), box, piece);
  ++count_;
  return handle;
}

// Unknown and already freed handles are ignored. Freeing one twice would put it on free_ twice and
// give two pieces the same handle.
void SideViewIndex::Remove(Handle handle) {
  if (handle < 0 || static_cast<size_t>(handle) >= slots_.size() ||
      slots_[static_cast<size_t>(handle)].layer < 0) {
    return;
  }
  Erase(handle);
  // Marks the slot as free; it has to follow Erase, which still reads the layer.
  slots_[static_cast<size_t>(handle)].layer = -1;
  free_.push_back(handle);
  --count_;
}

// The handle must be live, as a freed slot has layer -1. The reference holds only until the index
// next changes, since entries shift within their arrays.
const IndexBox& SideViewIndex::Box(Handle handle) const {
  const Slot& slot = slots_[static_cast<size_t>(handle)];
  const LayerLists& layer = layers_[static_cast<size_t>(slot.layer)];
  const List& list = slot.wide ? layer.wide : layer.narrow;
  return list.boxes[static_cast<size_t>(slot.position)];
}

void SideViewIndex::Move(Handle handle, const IndexBox& box) {
  Slot& slot = slots_[static_cast<size_t>(handle)];
  LayerLists& layer = layers_[static_cast<size_t>(slot.layer)];
  if (slot.wide != IsWide(box)) {
    // Between the sorted array and the wide list: out and in again.
    const int layerIndex = slot.layer;
    // Copied because Erase takes the piece out of its list. Insert then reuses the handle, so the
    // caller's stays valid.
    const IndexPiece piece =
        (slot.wide ? layer.wide : layer.narrow).pieces[static_cast<size_t>(slot.position)];
    Erase(handle);
    Insert(handle, layerIndex, box, piece);
    return;
  }
  const size_t at = static_cast<size_t>(slot.position);
  if (slot.wide) {
    // No order to restore here, and the width bound covers narrow boxes only.
    layer.wide.boxes[at] = box;
    return;
  }
  IndexBox& old = layer.narrow.boxes[at];
  // Must run before the assignment: old refers to the stored box, whose former width is needed.
  Rewiden(layer, old.Width(), box.Width());
  old = box;
  Bubble(layer.narrow, at);
}

void SideViewIndex::SetLayer(Handle handle, int layer) {
  Slot& slot = slots_[static_cast<size_t>(handle)];
  layer = std::clamp(layer, 0, kLayerCount - 1);
  // Compared after clamping, so asking for a layer past the end does nothing when the piece is
  // already in the last one.
  if (slot.layer == layer) return;
  LayerLists& from = layers_[static_cast<size_t>(slot.layer)];
  const List& list = slot.wide ? from.wide : from.narrow;
  const IndexBox box = list.boxes[static_cast<size_t>(slot.position)];
  const IndexPiece piece = list.pieces[static_cast<size_t>(slot.position)];
  Erase(handle);
  Insert(handle, layer, box, piece);
}

// ---------------------------------------------------------------------------------------------

void SideViewIndex::Insert(Handle handle, int layerIndex, const IndexBox& box,
                           const IndexPiece& piece) {
  LayerLists& layer = layers_[static_cast<size_t>(layerIndex)];
  Slot& slot = slots_[static_cast<size_t>(handle)];
  slot.layer = static_cast<int8_t>(layerIndex);
  slot.wide = IsWide(box);
  List& list = slot.wide ? layer.wide : layer.narrow;
  list.boxes.push_back(box);
  list.pieces.push_back(piece);
  list.handles.push_back(handle);
  slot.position = static_cast<int32_t>(list.Size() - 1);
  // One bit per layer, set while either list holds something: layer 3 sets the value 8.
  occupied_ |= 1u << layerIndex;
  if (slot.wide) return;
  // The -1 stands for no former box; it is never above half the bound, so nothing is subtracted.
  Rewiden(layer, -1.0f, box.Width());
  Bubble(list, list.Size() - 1);
}

void SideViewIndex::Erase(Handle handle) {
  const Slot& slot = slots_[static_cast<size_t>(handle)];
  const int layerIndex = slot.layer;
  LayerLists& layer = layers_[static_cast<size_t>(layerIndex)];
  const size_t at = static_cast<size_t>(slot.position);
  if (slot.wide) {
    // The wide list keeps no order: the last piece fills the hole.
    List& list = layer.wide;
    const size_t last = list.Size() - 1;
    if (at != last) Swap(list, at, last);
    list.boxes.pop_back();
    list.pieces.pop_back();
    list.handles.pop_back();
  } else {
    List& list = layer.narrow;
    // Needs the width, so it comes before the box is erased.
    Rewiden(layer, list.boxes[at].Width(), -1.0f);
    list.boxes.erase(list.boxes.begin() + static_cast<std::ptrdiff_t>(at));
    list.pieces.erase(list.pieces.begin() + static_cast<std::ptrdiff_t>(at));
    list.handles.erase(list.handles.begin() + static_cast<std::ptrdiff_t>(at));
    // Entries right of the hole moved down by one, so their slots are renumbered; the cost grows
    // with their number.
    for (size_t i = at; i < list.Size(); ++i)
      slots_[static_cast<size_t>(list.handles[i])].position = static_cast<int32_t>(i);
  }
  // An empty layer starts afresh, which also spares it a recount.
  if (layer.narrow.Size() == 0 && layer.wide.Size() == 0) {
    occupied_ &= ~(1u << layerIndex);
    layer.widest = 0.0f;
    layer.big = 0;
    layer.widestStale = false;
  }
}

void SideViewIndex::Swap(List& list, size_t a, size_t b) {
  std::swap(list.boxes[a], list.boxes[b]);
  std::swap(list.pieces[a], list.pieces[b]);
  std::swap(list.handles[a], list.handles[b]);
  slots_[static_cast<size_t>(list.handles[a])].position = static_cast<int32_t>(a);
  slots_[static_cast<size_t>(list.handles[b])].position = static_cast<int32_t>(b);
}

// Expects at most the entry at this position to be out of order, and swaps it left or right into
// place. The strict comparisons leave equal minX values alone. A small move costs few swaps.
void SideViewIndex::Bubble(List& list, size_t at) {
  std::vector<IndexBox>& boxes = list.boxes;
  while (at > 0 && boxes[at - 1].minX > boxes[at].minX) {
    Swap(list, at - 1, at);
    --at;
  }
  while (at + 1 < boxes.size() && boxes[at + 1].minX < boxes[at].minX) {
    Swap(list, at, at + 1);
    ++at;
  }
}

// Keeps widest as an upper bound without scanning, and big as the number of narrow boxes above
// half of it. Once big reaches zero the bound is at least twice what is needed and is marked
// stale. With widest 10 and a single box shrinking from 6 to 4, big falls from 1 to 0.
void SideViewIndex::Rewiden(LayerLists& layer, float from, float to) {
  if (to > layer.widest) {
    layer.widestStale = true;  // counted again before the next query (the box is in by then)
    layer.widest = to;
    return;
  }
  // The recount sets big from scratch, so there is no point in tracking it until then.
  if (layer.widestStale) return;
  const float half = layer.widest * 0.5f;
  layer.big += (to > half ? 1 : 0) - (from > half ? 1 : 0);
  if (layer.big <= 0) layer.widestStale = true;
}

// The headroom lets boxes grow a little without a new recount: a widest box of 8 gives a bound of
// 10, so growth to 9.5 stays under it.
void SideViewIndex::RecountWidest(LayerLists& layer) {
  constexpr float kHeadroom = 1.25f;
  float widest = 0.0f;
  for (const IndexBox& box : layer.narrow.boxes)
    widest = std::max(widest, box.Width());
  layer.widest = widest * kHeadroom;
  const float half = layer.widest * 0.5f;
  layer.big =
      static_cast<int>(std::count_if(layer.narrow.boxes.begin(), layer.narrow.boxes.end(),
                                     [half](const IndexBox& b) { return b.Width() > half; }));
  layer.widestStale = false;
}

}  // namespace rampart
