#pragma once

#include <cstdint>
#include <iterator>

#include "frame/NoCopy.h"

namespace RYX {

// A growable array of raw pointers. It never deletes what its elements point to: owners delete
// those themselves before the vector goes.
class PtrVector : public Tessel::NoCopy {
 public:
  using iterator = void**;
  using reverse_iterator = std::reverse_iterator<iterator>;

  PtrVector() noexcept = default;
  ~PtrVector() { Destroy(); }

  // Frees the storage only; the vector is empty and usable again.
  void Destroy() noexcept;

  // Amortised O(1); throws std::bad_alloc (the vector unchanged) when it cannot grow.
  void PushBack(void* element);
  // Removes the element at position; answers the position of the one after it.
  iterator Erase(iterator position) noexcept;
  // Drops the elements from count on; nothing for a count at or past the size.
  void ShrinkTo(uint32_t count) noexcept {
    if (count < count_) count_ = count;
  }
  // Sets the element at index to null; the count stays.
  void ClearAt(uint32_t index) noexcept;
  // Throws std::out_of_range for an index at or past the count.
  void*& at(uint32_t index);
  // Unchecked, for walks that stay below a count they read before.
  void* operator[](uint32_t index) const noexcept { return data_[index]; }

  uint32_t size() const noexcept { return count_; }
  bool empty() const noexcept { return count_ == 0; }

  iterator begin() noexcept { return data_; }
  iterator end() noexcept { return data_ + count_; }
  // For newest-first walks.
  reverse_iterator rbegin() noexcept { return reverse_iterator(end()); }
  reverse_iterator rend() noexcept { return reverse_iterator(begin()); }

 private:
  void** data_ = nullptr;
  uint32_t count_ = 0;
  uint32_t capacity_ = 0;
};

}  // namespace RYX
