// Counts every allocation of a benchmark program, so a bench can show that a path makes none, and
// the bytes the program holds, so a bench can show what a structure costs. Include it in exactly
// one source file of a bench executable: it replaces the global new and delete, all of which then
// meet in malloc and free.
#pragma once

#include <malloc.h>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace bench_support {

inline uint64_t allocations = 0;

// Usable bytes of the blocks new handed out and delete has not taken back.
inline int64_t liveBytes = 0;

inline uint64_t AllocationCount() {
  return allocations;
}
inline int64_t LiveBytes() {
  return liveBytes;
}

inline void* Counted(void* block) {
  if (block != nullptr) liveBytes += static_cast<int64_t>(malloc_usable_size(block));
  return block;
}
inline void Free(void* block) {
  if (block != nullptr) liveBytes -= static_cast<int64_t>(malloc_usable_size(block));
  std::free(block);
}

}  // namespace bench_support

// The replacements pair malloc with free themselves; GCC cannot see that through new and delete.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

// Every form of new and delete is replaced, so that all of them meet in malloc and free.
void* operator new(std::size_t size) {
  ++bench_support::allocations;
  if (void* block = bench_support::Counted(std::malloc(size == 0 ? 1 : size))) return block;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++bench_support::allocations;
  return bench_support::Counted(std::malloc(size == 0 ? 1 : size));
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}
void* operator new(std::size_t size, std::align_val_t align) {
  ++bench_support::allocations;
  const auto alignment = static_cast<std::size_t>(align);
  if (void* block = bench_support::Counted(
          std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment))) {
    return block;
  }
  throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) {
  return operator new(size, align);
}
void operator delete(void* block) noexcept {
  bench_support::Free(block);
}
void operator delete[](void* block) noexcept {
  bench_support::Free(block);
}
void operator delete(void* block, std::size_t) noexcept {
  bench_support::Free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
  bench_support::Free(block);
}

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
