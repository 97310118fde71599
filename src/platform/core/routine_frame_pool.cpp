#include "platform/core/routine_frame_pool.h"

#include <array>
#include <new>

namespace rampart {
namespace {

constexpr std::size_t kClasses = RoutineFramePool::kLargestKept / RoutineFramePool::kGranule;

// A kept frame holds the link to the next one of its size.
struct KeptFrame {
  KeptFrame* next;
};

// The kept frames of one thread by size class, given back to the heap when the thread ends.
struct Shelves {
  std::array<KeptFrame*, kClasses> heads{};
  std::size_t kept = 0;
  ~Shelves() {
    for (KeptFrame*& head : heads) {
      while (head) {
        KeptFrame* next = head->next;
        ::operator delete(head);
        head = next;
      }
    }
  }
};

Shelves& ThisThread() {
  thread_local Shelves shelves;
  return shelves;
}

std::size_t ClassOf(std::size_t size) {
  return size == 0 ? 0 : (size - 1) / RoutineFramePool::kGranule;
}

}  // namespace

void* RoutineFramePool::Allocate(std::size_t size) {
  if (size > kLargestKept) return ::operator new(size);
  const std::size_t c = ClassOf(size);
  Shelves& shelves = ThisThread();
  if (KeptFrame* frame = shelves.heads[c]) {
    shelves.heads[c] = frame->next;
    --shelves.kept;
    return frame;
  }
  return ::operator new((c + 1) * kGranule);
}

void RoutineFramePool::Free(void* frame, std::size_t size) noexcept {
  if (frame == nullptr) return;
  if (size > kLargestKept) {
    ::operator delete(frame);
    return;
  }
  Shelves& shelves = ThisThread();
  auto* kept = static_cast<KeptFrame*>(frame);
  const std::size_t c = ClassOf(size);
  kept->next = shelves.heads[c];
  shelves.heads[c] = kept;
  ++shelves.kept;
}

std::size_t RoutineFramePool::Kept() {
  return ThisThread().kept;
}

}  // namespace rampart
