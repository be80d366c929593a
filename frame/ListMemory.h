#pragma once

#include <cstddef>
#include <cstdlib>

// Raw storage of the list containers. Allocation never throws: exhausted memory answers null,
// which the containers turn into their '!MEM' result with their contents untouched.
class ListMemory {
 public:
  static void* Allocate(std::size_t bytes) {
    if (pendingFailures_ > 0) {
      --pendingFailures_;
      return nullptr;
    }
    return std::malloc(bytes);
  }
  static void Free(void* block) { std::free(block); }

  // The next `count` allocations answer null, as if memory were exhausted; 0 disarms. Exhausted
  // memory cannot be provoked reliably otherwise, and the failure paths must stay testable.
  static void FailNextAllocations(int count) { pendingFailures_ = count; }

 private:
  static inline int pendingFailures_ = 0;
};
