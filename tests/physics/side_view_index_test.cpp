// SideViewIndex on its own: after random additions, moves (narrow pieces turning wide and back),
// layer changes and removals, a query visits exactly the pieces of its layers whose boxes
// overlap its box, each once, in the order of the walk it was asked for; and a query that
// narrows its box as it goes still meets every piece that overlaps the box it ends with.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "platform/base/random.h"
#include "platform/physics/side_view_index.h"

namespace rampart {
namespace {

struct Reference {
  int layer;
  IndexBox box;
};

class IndexAndReference {
 public:
  explicit IndexAndReference(uint64_t seed) : random_(seed) {}

  IndexBox RandomBox() {
    const float x = random_.Range(-100.0f, 100.0f);
    const float y = random_.Range(-5.0f, 5.0f);
    const float w = random_.Value() < 0.1f ? random_.Range(4.0f, 40.0f) : random_.Range(0.0f, 3.0f);
    const float h = random_.Range(0.0f, 3.0f);
    return {x, y, x + w, y + h};
  }
  int RandomLayer() { return random_.Range(0, 6) * 5; }  // 0, 5, … 25

  void Add() {
    const IndexBox box = RandomBox();
    const int layer = RandomLayer();
    const SideViewIndex::Handle handle =
        index.Add(layer, box, {nullptr, static_cast<uint64_t>(next_), false});
    keyOf_[handle] = next_++;
    reference[handle] = {layer, box};
  }

  void Change() {
    if (reference.empty()) return Add();
    auto it = reference.begin();
    std::advance(it, random_.Range(0, static_cast<int>(reference.size())));
    const SideViewIndex::Handle handle = it->first;
    const float roll = random_.Value();
    if (roll < 0.6f) {
      // Mostly a small step, as units walk; sometimes anywhere.
      IndexBox box = it->second.box;
      const float dx =
          random_.Value() < 0.9f ? random_.Range(-0.1f, 0.1f) : random_.Range(-50.0f, 50.0f);
      box.minX += dx;
      box.maxX += dx + (random_.Value() < 0.1f ? random_.Range(-1.0f, 6.0f) : 0.0f);
      box.maxX = std::max(box.maxX, box.minX);
      index.Move(handle, box);
      it->second.box = box;
    } else if (roll < 0.75f) {
      const int layer = RandomLayer();
      index.SetLayer(handle, layer);
      it->second.layer = layer;
    } else {
      index.Remove(handle);
      reference.erase(it);
    }
  }

  RandomGenerator& Random() { return random_; }
  uint64_t KeyOf(SideViewIndex::Handle handle) const { return keyOf_.at(handle); }

  SideViewIndex index;
  std::map<SideViewIndex::Handle, Reference> reference;

 private:
  RandomGenerator random_;
  std::map<SideViewIndex::Handle, uint64_t> keyOf_;
  int next_ = 0;
};

TEST(SideViewIndex, QueriesMeetExactlyTheOverlappingPiecesOfTheirLayers) {
  IndexAndReference t(5);
  for (int i = 0; i < 300; ++i)
    t.Add();
  for (int round = 0; round < 400; ++round) {
    for (int i = 0; i < 20; ++i)
      t.Change();
    ASSERT_EQ(t.index.Size(), static_cast<int>(t.reference.size()));
    const IndexBox box = t.RandomBox();
    const uint32_t layers = t.Random().Value() < 0.5f
                                ? 1u << t.RandomLayer()
                                : static_cast<uint32_t>(t.Random().NextBits());
    const bool falling = t.Random().Value() < 0.5f;

    std::vector<uint64_t> visited;
    float lastNarrowMinX = falling ? 1e30f : -1e30f;
    bool ordered = true;
    t.index.Query(layers, box, falling, [&](const IndexPiece& piece, const IndexBox& b) {
      visited.push_back(piece.key);
      if (b.Width() > SideViewIndex::kWideSpan) return;  // the wide list keeps no order
      ordered = ordered && (falling ? b.minX <= lastNarrowMinX : b.minX >= lastNarrowMinX);
      lastNarrowMinX = b.minX;
    });
    // Layer by layer, so the narrow order restarts with each layer.
    std::vector<uint64_t> expected;
    for (const auto& [handle, r] : t.reference) {
      if (((layers >> r.layer) & 1u) && r.box.Overlaps(box)) expected.push_back(t.KeyOf(handle));
    }
    std::sort(visited.begin(), visited.end());
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(visited, expected) << "round " << round;
    if (__builtin_popcount(layers & 0x2108421u) <= 1) {
      EXPECT_TRUE(ordered) << "round " << round;
    }
  }
}

TEST(SideViewIndex, AQueryThatNarrowsItsBoxStillMeetsEverythingInTheFinalBox) {
  IndexAndReference t(9);
  for (int i = 0; i < 500; ++i)
    t.Add();
  for (int round = 0; round < 200; ++round) {
    for (int i = 0; i < 10; ++i)
      t.Change();
    const bool falling = t.Random().Value() < 0.5f;
    const int layer = t.RandomLayer();
    // A ray along x from one end of the field: each piece met pulls the far end in to it.
    IndexBox box{-120.0f, -1.0f, 120.0f, 1.0f};
    t.index.Query(1u << layer, box, falling, [&](const IndexPiece&, const IndexBox& b) {
      if (falling) {
        box.minX = std::max(box.minX, b.maxX);
      } else {
        box.maxX = std::min(box.maxX, b.minX);
      }
    });
    for (const auto& [handle, r] : t.reference) {
      if (r.layer != layer || !r.box.Overlaps(box)) continue;
      // Anything still overlapping the final box must have been met, so it bounded the box.
      EXPECT_TRUE(falling ? r.box.maxX <= box.minX : r.box.minX >= box.maxX) << "round " << round;
    }
  }
}

}  // namespace
}  // namespace rampart
