#pragma once

#include <cassert>
#include <cstdint>

#include <kx/kx_abi.h>

#include "frame/List.h"

// Where an element of a NumberedList stands: its index is its sequence number minus the list's
// base. Detached while no list holds it.
class NumberedSlot {
 public:
  int64_t GetSequence() const { return sequence_; }
  void SetSequence(int64_t sequence) { sequence_ = sequence; }
  bool IsDetached() const { return detached_; }
  void SetDetached(bool detached) { detached_ = detached; }

 private:
  int64_t sequence_ = 0;
  bool detached_ = true;
};

// An ordered list of elements that know their place, so that an element's index is found at
// once. A change at the front moves the base; a change elsewhere renumbers the shorter side of
// it. Element derives from NumberedSlot.
template <typename Element>
class NumberedList : public List<Element*> {
 public:
  Element* ElementAt(int32_t index) const {
    if (index < 0 || index >= this->Count()) return nullptr;
    return static_cast<Element*>(*this->ElementAddress(index));
  }

  // -1 when the element is not in this list.
  int32_t IndexOfElement(const Element& element) const {
    const NumberedSlot& slot = element;
    if (slot.IsDetached()) return -1;
    const int64_t index = slot.GetSequence() - base_;
    if (index < 0 || index >= this->Count() || ElementAt(static_cast<int32_t>(index)) != &element)
      return -1;
    return static_cast<int32_t>(index);
  }

 protected:
  // Stores the element at index (0..count), before the element there; the list's error leaves it
  // detached.
  KXErr StoreElement(int32_t index, Element& element) {
    const int32_t count = this->Count();
    KXErr error;
    if (index < count) {
      this->SetCursor(index - 1);
      error = this->InsertAfterCursor(&element);
    } else {
      index = count;
      error = this->Append(&element);
    }
    if (error != 0) return error;
    static_cast<NumberedSlot&>(element).SetDetached(false);
    if (index == 0 && count > 0) {
      --base_;
    } else if (index < count / 2) {
      --base_;
      Renumber(0, index, base_);
    } else {
      Renumber(index + 1, count + 1, base_ + index + 1);
    }
    static_cast<NumberedSlot&>(element).SetSequence(base_ + index);
    CheckNumbers();
    return 0;
  }

  // Takes the element at index out (null outside the list). The front goes by freeing its slot,
  // leaving the cursor as a removal at the cursor does.
  Element* TakeElementAt(int32_t index) {
    const int32_t count = this->Count();
    Element* element = ElementAt(index);
    if (element == nullptr) return nullptr;
    if (index == 0) {
      this->RemoveFirst();
      this->SetCursor(-1);
      ++base_;
    } else {
      this->SetCursor(index);
      this->RemoveCurrent();
      if (index < count / 2) {
        ++base_;
        Renumber(0, index, base_);
      } else {
        Renumber(index, count - 1, base_ + index);
      }
    }
    static_cast<NumberedSlot&>(*element).SetDetached(true);
    CheckNumbers();
    return element;
  }

  // Exchanges the elements at two indices of the list.
  void SwapElements(int32_t a, int32_t b) {
    void** first = this->ElementAddress(a);
    void** second = this->ElementAddress(b);
    void* moved = *first;
    *first = *second;
    *second = moved;
    static_cast<Element*>(*first)->NumberedSlot::SetSequence(base_ + a);
    static_cast<Element*>(*second)->NumberedSlot::SetSequence(base_ + b);
  }

  // Told how many elements a change renumbered.
  virtual void CountRenumbered(uint64_t count) = 0;

 private:
  void Renumber(int32_t from, int32_t to, int64_t first) {
    for (int32_t i = from; i < to; ++i)
      static_cast<NumberedSlot&>(*ElementAt(i)).SetSequence(first + (i - from));
    CountRenumbered(static_cast<uint64_t>(to > from ? to - from : 0));
  }

  void CheckNumbers() const {
#ifndef NDEBUG
    // Only small lists: the check must not make a dev build of a big list quadratic.
    if (this->Count() > 64) return;
    for (int32_t i = 0; i < this->Count(); ++i)
      assert(IndexOfElement(*ElementAt(i)) == i);
#endif
  }

  // The element at index i has sequence base_ + i.
  int64_t base_ = 0;
};
