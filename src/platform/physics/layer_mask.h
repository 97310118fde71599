// LayerMask: a set of the 32 physics layers (0 … 31), one bit per layer. Queries take a mask and
// only consider colliders whose node's layer is in it.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace rampart {

class LayerMask {
 public:
  static constexpr int kLayerCount = 32;

  constexpr LayerMask() = default;
  constexpr explicit LayerMask(uint32_t bits) : bits_(bits) {}

  static constexpr LayerMask None() { return LayerMask(0u); }
  static constexpr LayerMask Everything() { return LayerMask(0xffffffffu); }
  /// The mask of one layer; a layer outside 0 … 31 gives the empty mask.
  static constexpr LayerMask FromLayer(int layer) {
    return layer >= 0 && layer < kLayerCount ? LayerMask(1u << layer) : LayerMask();
  }
  /// The mask of several layers; layers outside 0 … 31 are left out.
  static constexpr LayerMask Of(std::initializer_list<int> layers) {
    uint32_t bits = 0;
    for (int layer : layers)
      bits |= FromLayer(layer).bits_;
    return LayerMask(bits);
  }

  constexpr uint32_t Value() const { return bits_; }
  constexpr bool Contains(int layer) const {
    return layer >= 0 && layer < kLayerCount && ((bits_ >> layer) & 1u) != 0;
  }
  constexpr bool Empty() const { return bits_ == 0; }

  constexpr LayerMask operator|(LayerMask o) const { return LayerMask(bits_ | o.bits_); }
  constexpr LayerMask operator&(LayerMask o) const { return LayerMask(bits_ & o.bits_); }
  constexpr LayerMask operator~() const { return LayerMask(~bits_); }
  constexpr bool operator==(const LayerMask&) const = default;

 private:
  uint32_t bits_ = 0;
};

}  // namespace rampart
