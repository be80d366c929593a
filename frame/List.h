/*
 * Puts a typed face on DList, which deals in untyped pointers. Arguments lose their type on the
 * way in and results regain it on the way out, while storage, cursor and error results stay with
 * DList.
 */
#pragma once

#include <type_traits>

#include "frame/DList.h"

// DList with a pointer element type; it adds nothing but the type.
template <typename T>
class List : public DList {
  static_assert(std::is_pointer_v<T>, "List holds object pointers");

 public:
  // These methods hide DList's own, so a call made through a DList reference still deals in void*.
  // A null answer stays null after the cast.
  T First() const { return Typed(DList::First()); }
  T Last() const { return Typed(DList::Last()); }
  T GetAtCursor() const { return Typed(DList::GetAtCursor()); }
  T PeekPrevious() const { return Typed(DList::PeekPrevious()); }
  T PeekNext() const { return Typed(DList::PeekNext()); }

  int32_t IndexOf(T value) { return DList::IndexOf(Untyped(value)); }
  T Find(T value) { return Typed(DList::Find(Untyped(value))); }
  T Remove(T value) { return Typed(DList::Remove(Untyped(value))); }

  KXErr Append(T value) { return DList::Append(Untyped(value)); }
  KXErr Prepend(T value) { return DList::Prepend(Untyped(value)); }
  KXErr InsertAfterCursor(T value) { return DList::InsertAfterCursor(Untyped(value)); }
  KXErr InsertAt(int32_t position, T value) { return DList::InsertAt(position, Untyped(value)); }
  T RemoveCurrent() { return Typed(DList::RemoveCurrent()); }
  T RemoveFirst() { return Typed(DList::RemoveFirst()); }

 private:
  static T Typed(void* element) { return static_cast<T>(element); }
  // Two casts, because T may point to const: static_cast reaches const void* from either kind of
  // pointer, and const_cast then drops the const that DList does not take.
  static void* Untyped(T value) { return const_cast<void*>(static_cast<const void*>(value)); }
};
