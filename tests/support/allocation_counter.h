// Counts heap allocations made through the global operator new, for the tests and benchmarks
// that show a hot path allocates nothing once its buffers have grown. Include this header in
// exactly one source file of a program: it replaces the global allocation functions (every
// ordinary form, so libraries that allocate through one form and free through another pair up).
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

namespace rampart::heap {

inline std::atomic<long> allocations{0};
inline std::atomic<bool> counting{true};

/// Resets the count and counts while it lives.
class AllocationCounter {
 public:
  AllocationCounter() {
    allocations = 0;
    counting = true;
  }
  ~AllocationCounter() { counting = false; }
  AllocationCounter(const AllocationCounter&) = delete;
  AllocationCounter& operator=(const AllocationCounter&) = delete;
  long Count() const { return allocations.load(); }
};

inline void CountOne() {
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace rampart::heap

// The replacements pair malloc with free; GCC cannot see that across the inlined forms.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  rampart::heap::CountOne();
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  rampart::heap::CountOne();
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
