/*
 * Grows and edits an array of untyped pointers in one heap block, which Destroy frees without
 * touching the pointed-to objects.
 */
#include "toolkit/core/ryx_PtrVector.h"

#include <algorithm>
#include <limits>
#include <new>
#include <stdexcept>

namespace RYX {

void PtrVector::Destroy() noexcept {
  delete[] data_;
  data_ = nullptr;
  count_ = 0;
  capacity_ = 0;
}

void PtrVector::PushBack(void* element) {
  if (count_ == capacity_) {
    constexpr uint32_t kMost = std::numeric_limits<uint32_t>::max();
    if (capacity_ == kMost) throw std::bad_alloc();
    // Doubling keeps appends amortised O(1).
    const uint32_t capacity = capacity_ == 0 ? 4 : capacity_ > kMost / 2 ? kMost : capacity_ * 2;
    // Allocates before any member changes, so a throw leaves the vector intact. Once the old block
    // is deleted, earlier iterators are invalid.
    void** data = new void*[capacity];
    std::copy(data_, data_ + count_, data);
    delete[] data_;
    data_ = data;
    capacity_ = capacity;
  }
  data_[count_++] = element;
}

// The position must be an element, not end(). Erasing b from {a, b, c} leaves {a, c} and answers
// the place of c.
PtrVector::iterator PtrVector::Erase(iterator position) noexcept {
  std::copy(position + 1, end(), position);
  --count_;
  return position;
}

void PtrVector::ClearAt(uint32_t index) noexcept {
  if (index < count_) data_[index] = nullptr;
}

void*& PtrVector::at(uint32_t index) {
  if (index >= count_) throw std::out_of_range("PtrVector index out of range");
  return data_[index];
}

}  // namespace RYX
