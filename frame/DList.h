#pragma once

#include <cstdint>

#include <kx/kx_abi.h>

#include "frame/NoCopy.h"

// The array of machine words (object pointers) under every object list, with one built-in cursor
// that serves iteration, so a list can be walked while elements are removed from it or appended
// to it:
//
//   for (list.ResetCursor(); list.HasMore(); list.Next()) Visit(list.GetAtCursor());
//
// The iteration offset is minus the number of visits still to come in a forward walk and the
// number still to come in a backward one (ResetCursorToLast, Previous); 0 means the walk is over.
// Operations that may grow answer 0 or '!MEM'; on '!MEM' the list is exactly as it was.
class DList : public Tessel::NoCopy {
 public:
  struct Position {
    int32_t iterationOffset;
    int32_t cursor;
  };

  DList() = default;
  virtual ~DList();

  int32_t Count() const { return count_; }
  int32_t Capacity() const { return capacity_; }
  // Null when the list is empty.
  void* First() const { return ElementOrNull(0); }
  void* Last() const { return ElementOrNull(int64_t{count_} - 1); }
  // The slot of an element; null for an index outside the list.
  void** ElementAddress(int32_t index) const;

  // Walking.
  void ResetCursor();
  void ResetCursorToLast();
  bool HasMore() const { return iterationOffset_ != 0; }
  bool AtEnd() const { return iterationOffset_ == 0; }
  void Next();
  void Previous();
  // A walk from that element to the end.
  void SetCursor(int32_t index);
  // Neither changes the iteration offset.
  void NextWrap();
  void PreviousWrap();
  // Each answers null when there is no element at that place.
  void* GetAtCursor() const { return ElementOrNull(cursor_); }
  void* PeekPrevious() const { return ElementOrNull(int64_t{cursor_} - 1); }
  void* PeekNext() const { return ElementOrNull(int64_t{cursor_} + 1); }
  Position SavePosition() const { return {iterationOffset_, cursor_}; }
  // Puts the position back, then moves a cursor left past the end onto the last element.
  void RestorePosition(const Position& position);

  // Searching. IndexOf and Find keep the caller's walk; Remove walks from the start and leaves
  // the cursor where that walk stopped.
  int32_t IndexOf(void* value);
  void* Find(void* value);
  void* Remove(void* value);

  // Changing; each calls Changed after a change.
  KXErr Append(void* value);
  KXErr Prepend(void* value);
  // 'PARM' when the cursor is neither on an element nor just before the first.
  KXErr InsertAfterCursor(void* value);
  // Position 0 to Count(); 'PARM' otherwise. The caller's walk position is kept.
  KXErr InsertAt(int32_t position, void* value);
  // Each answers the removed element, or null when there is none to remove.
  void* RemoveCurrent();
  // The freed slot stays in front for a later Prepend, so nothing moves.
  void* RemoveFirst();
  // Once more slots lie free in front than the list holds, moves the elements to the start of
  // the block, so that slots RemoveFirst freed serve appends rather than the list growing. The
  // elements, the walk position and the capacity stay; not a change that calls Changed.
  void ReclaimFront();
  // Frees the storage; not a change that calls Changed.
  void Clear();

  // Capacity.
  KXErr Grow(int32_t n);
  // By 5 slots while the list is short, else by a quarter of its count.
  KXErr GrowIfFull();
  // Makes room for n more elements behind the last one.
  KXErr Reserve(int32_t n);

 protected:
  // Called after every change of the elements.
  virtual void Changed() {}

 private:
  void* ElementOrNull(int64_t index) const {
    return index >= 0 && index < count_ ? first_[index] : nullptr;
  }
  int32_t FreeBehindLast() const;
  void StepOffset(int32_t delta);

  int32_t count_ = 0;
  int32_t iterationOffset_ = 0;
  void** first_ = nullptr;
  void** block_ = nullptr;
  int32_t capacity_ = 0;
  int32_t cursor_ = 0;
};
