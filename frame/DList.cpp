/*
 * Keeps a list of pointers in one block, where first_ marks the first element and slots before it
 * are left free by RemoveFirst. All walking goes through one cursor and one signed offset, and
 * insertions and removals adjust that pair so that a walk in progress can continue. Searches
 * borrow the same cursor, which is why IndexOf saves and restores it. Every insertion secures a
 * free slot before it touches the elements, so a failed allocation changes nothing.
 */
#include "frame/DList.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "frame/ErrorCodes.h"
#include "frame/ListMemory.h"

namespace {

constexpr int32_t kShortList = 20;
// Matches the quarter rule at 20 elements (20 / 4 = 5). Below 4 elements a quarter would be 0, and
// Grow(0) reports success without adding a slot.
constexpr int32_t kShortListGrowth = 5;

// Offsets may come from callers (SetCursor, RestorePosition); saturating keeps a stray value from
// overflowing on later steps.
int32_t Saturated(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

}  // namespace

DList::~DList() {
  Clear();
}

void** DList::ElementAddress(int32_t index) const {
  return index >= 0 && index < count_ ? first_ + index : nullptr;
}

void DList::ResetCursor() {
  // On an empty list the offset becomes 0, so HasMore is false at once although the cursor is 0.
  cursor_ = 0;
  iterationOffset_ = -count_;
}

void DList::ResetCursorToLast() {
  cursor_ = count_ - 1;
  iterationOffset_ = count_;
}

void DList::Next() {
  // The cursor stops on the last element while the offset still counts, so the offset, not the
  // cursor, ends a walk.
  if (cursor_ < count_ - 1) ++cursor_;
  StepOffset(1);
}

void DList::Previous() {
  if (cursor_ > 0) --cursor_;
  StepOffset(-1);
}

void DList::SetCursor(int32_t index) {
  cursor_ = index;
  // Index 2 of 5 gives -3: elements 2, 3 and 4 are still to be visited.
  iterationOffset_ = Saturated(int64_t{index} - count_);
}

void DList::NextWrap() {
  cursor_ = cursor_ < count_ - 1 ? cursor_ + 1 : 0;
}

void DList::PreviousWrap() {
  // On an empty list this gives -1, where NextWrap gives 0; GetAtCursor answers null for both.
  cursor_ = cursor_ < 1 ? count_ - 1 : cursor_ - 1;
}

void DList::RestorePosition(const Position& position) {
  iterationOffset_ = position.iterationOffset;
  cursor_ = position.cursor;
  if (count_ > 0 && cursor_ >= count_) cursor_ = count_ - 1;
}

// Answers the first match when the value occurs more than once, or -1.
int32_t DList::IndexOf(void* value) {
  const Position saved = SavePosition();
  int32_t index = -1;
  for (ResetCursor(); HasMore(); Next()) {
    if (GetAtCursor() == value) {
      index = cursor_;
      break;
    }
  }
  RestorePosition(saved);
  return index;
}

void* DList::Find(void* value) {
  // Searching for null answers null whether or not the list holds one.
  return IndexOf(value) >= 0 ? value : nullptr;
}

void* DList::Remove(void* value) {
  for (ResetCursor(); HasMore(); Next()) {
    if (GetAtCursor() == value) return RemoveCurrent();
  }
  return nullptr;
}

KXErr DList::Append(void* value) {
  if (const KXErr error = GrowIfFull(); error != kErrNone) return error;
  first_[count_] = value;
  if (iterationOffset_ < 0) {
    StepOffset(-1);
  } else if (iterationOffset_ == 0 && cursor_ == count_ - 1) {
    // The walk had ended on the last element: the new one is still to be visited.
    iterationOffset_ = -1;
  }
  ++count_;
  Changed();
  return kErrNone;
}

KXErr DList::Prepend(void* value) {
  if (first_ > block_) {
    --first_;
  } else {
    if (const KXErr error = GrowIfFull(); error != kErrNone) return error;
    // Copies from the back because source and target overlap by all but one slot.
    std::copy_backward(first_, first_ + count_, first_ + count_ + 1);
  }
  first_[0] = value;
  if (iterationOffset_ > 0 || (iterationOffset_ == 0 && cursor_ == 0)) StepOffset(1);
  ++count_;
  Changed();
  return kErrNone;
}

KXErr DList::InsertAfterCursor(void* value) {
  // A cursor of -1 inserts at the front. An empty list accepts only that, since 0 is already not
  // below its count.
  if (cursor_ < -1 || cursor_ >= count_) return kErrToolkitParameter;
  if (const KXErr error = GrowIfFull(); error != kErrNone) return error;
  const bool wasBeforeFirst = cursor_ < 0;
  void** slot = first_ + cursor_ + 1;
  std::copy_backward(slot, first_ + count_, first_ + count_ + 1);
  *slot = value;
  ++cursor_;
  // During a forward walk the offset equals cursor minus count. Both grow by one here, so it
  // stays, and the new element is not visited: with A B and the cursor on A, inserting X leaves
  // the cursor on X and Next goes to B.
  if (iterationOffset_ > 0 || (iterationOffset_ == 0 && wasBeforeFirst)) StepOffset(1);
  ++count_;
  Changed();
  return kErrNone;
}

KXErr DList::InsertAt(int32_t position, void* value) {
  if (position < 0 || position > count_) return kErrToolkitParameter;
  if (position == 0) return Prepend(value);
  // Room first, so that a failure leaves the walk position untouched as well.
  if (const KXErr error = GrowIfFull(); error != kErrNone) return error;
  const Position saved = SavePosition();
  SetCursor(position - 1);
  const KXErr result = InsertAfterCursor(value);
  RestorePosition(saved);
  return result;
}

void* DList::RemoveCurrent() {
  if (cursor_ < 0 || cursor_ >= count_) return nullptr;
  void** slot = first_ + cursor_;
  void* removed = *slot;
  std::copy(slot + 1, first_ + count_, slot);
  if (iterationOffset_ > 0) StepOffset(-1);
  --count_;
  // The next Next lands on the element after the removed one.
  --cursor_;
  Changed();
  return removed;
}

void* DList::RemoveFirst() {
  if (count_ == 0) return nullptr;
  void* removed = first_[0];
  ++first_;
  --count_;
  // Must follow the decrement. Clear also resets the offset to 0, so the step below is skipped for
  // an emptied list.
  if (count_ == 0) Clear();
  if (iterationOffset_ > 0) StepOffset(-1);
  Changed();
  return removed;
}

void DList::ReclaimFront() {
  // Waiting until the gap exceeds the count keeps this cheap: moving 40 elements takes at least 41
  // earlier RemoveFirst calls.
  if (first_ - block_ <= count_) return;
  std::copy(first_, first_ + count_, block_);
  first_ = block_;
}

void DList::Clear() {
  // Frees block_, not first_, which may point into the middle of the block.
  ListMemory::Free(block_);
  count_ = 0;
  iterationOffset_ = 0;
  cursor_ = 0;
  first_ = nullptr;
  block_ = nullptr;
  capacity_ = 0;
}

KXErr DList::Grow(int32_t n) {
  if (n < 1) return kErrNone;
  const int64_t capacity = int64_t{capacity_} + n;
  std::size_t bytes = 0;
  if (capacity > std::numeric_limits<int32_t>::max() ||
      __builtin_mul_overflow(static_cast<std::size_t>(capacity), sizeof(void*), &bytes)) {
    return kErrListOutOfMemory;
  }
  auto* block = static_cast<void**>(ListMemory::Allocate(bytes));
  if (block == nullptr) return kErrListOutOfMemory;
  // Elements move to the start of the new block, so free front slots become room behind. With
  // capacity 20, 3 slots free in front and 17 elements, growing by 5 leaves 8 free behind.
  std::copy(first_, first_ + count_, block);
  ListMemory::Free(block_);
  block_ = block;
  first_ = block;
  capacity_ = static_cast<int32_t>(capacity);
  return kErrNone;
}

KXErr DList::GrowIfFull() {
  if (FreeBehindLast() > 0) return kErrNone;
  return Grow(count_ < kShortList ? kShortListGrowth : count_ / 4);
}

KXErr DList::Reserve(int32_t n) {
  const int32_t free = FreeBehindLast();
  return n > free ? Grow(n - free) : kErrNone;
}

int32_t DList::FreeBehindLast() const {
  return capacity_ - static_cast<int32_t>(first_ - block_) - count_;
}

void DList::StepOffset(int32_t delta) {
  iterationOffset_ = Saturated(int64_t{iterationOffset_} + delta);
}
