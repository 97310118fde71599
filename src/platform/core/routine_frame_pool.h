// RoutineFramePool: where routines keep their coroutine frames. A routine's frame is allocated
// when it starts and freed when it ends; battles start the same short routines over and over
// (a fortress shaking at every hit, a health bar fading after each), so freed frames are kept
// by size and handed out again instead of going back to the heap. Once the battle has seen its
// busiest moment, starting a routine allocates nothing. Each thread keeps its own frames.
#pragma once

#include <cstddef>

namespace rampart {

class RoutineFramePool {
 public:
  /// Frames up to this size (bytes) are kept; larger ones come from the heap each time.
  static constexpr std::size_t kLargestKept = 2048;
  /// Kept frames are rounded up to a multiple of this.
  static constexpr std::size_t kGranule = 64;

  /// Memory for a frame of `size` bytes.
  static void* Allocate(std::size_t size);
  /// Takes back a frame allocated with the same size.
  static void Free(void* frame, std::size_t size) noexcept;
  /// Frames of this thread waiting to be handed out again.
  static std::size_t Kept();
};

}  // namespace rampart
