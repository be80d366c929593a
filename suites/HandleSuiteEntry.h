// What the list and entry suites' entry bodies share: the two forms of a body, setter and getter
// pairs made from them, and records copied out once the handle is known good.
#pragma once

#include "handles/SuiteEntry.h"
#include "suites/DialogSuiteEntry.h"

namespace ZEKSpace {

// A value the handle object takes as the plug-in gave it.
template <typename T>
T AsGiven(T value) {
  return value;
}

// Verifies through of, then the out pointer: a bad handle or a null pointer leaves the caller's
// record alone; a good one zeroes it before get fills it.
template <typename Record, typename Handle, typename Of, typename Get>
void CopyRecordOut(Handle handle, Record* out, Of of, Get get) {
  auto& target = of(handle);
  *RequirePointer(out) = Record{};
  *out = get(target);
}

}  // namespace ZEKSpace

// The two forms of an entry body of suite ZEK<Suite>: a result (the entry's neutral one when
// anything throws), or none.
#define ZEK_HANDLE_RESULT(Suite, Name, ...) \
  return ::ZEKSpace::EntryResult(::ZEKSpace::Suite##Neutral::Name, [&] { return __VA_ARGS__; })
#define ZEK_HANDLE_VOID(...) ::ZEKSpace::EntryVoid([&] { __VA_ARGS__; })

// A setter and getter pair of suite ZEK<Suite> over its handle ZEK<Suite>Ref, reached through
// <Suite>Of; In turns the plug-in's value into the handle object's, Out the other way.
#define ZEK_HANDLE_PAIR(Suite, Set, Get, Type, In, Out)                             \
  void ZEK##Suite##Suite_##Set(ZEK##Suite##Ref handle, Type value) {                \
    ZEK_HANDLE_VOID(Suite##Of(handle).Set(In(value)));                              \
  }                                                                                 \
  Type ZEK##Suite##Suite_##Get(ZEK##Suite##Ref handle) {                            \
    ZEK_HANDLE_RESULT(Suite, Get, static_cast<Type>(Out(Suite##Of(handle).Get()))); \
  }
#define ZEK_HANDLE_SAME_PAIR(Suite, Set, Get, Type) \
  ZEK_HANDLE_PAIR(Suite, Set, Get, Type, ::ZEKSpace::AsGiven, ::ZEKSpace::AsGiven)
#define ZEK_HANDLE_BOOL_PAIR(Suite, Set, Get) \
  ZEK_HANDLE_PAIR(Suite, Set, Get, ZEKBool, ::ZEKSpace::IsTrue, ::ZEKSpace::ToBool)
#define ZEK_HANDLE_WORD_PAIR(Suite, Set, Get) \
  ZEK_HANDLE_PAIR(Suite, Set, Get, ZEKUserData, ::ZEKSpace::ToWord, ::ZEKSpace::FromWord)
