// The item suite's entry functions, one per distinct entry of every version, and the helpers
// their bodies share.
#pragma once

#include <type_traits>

#include <zek/ZEKItemSuite.h>

#include "handles/SuiteEntry.h"
#include "handles/Verify.h"
#include "suites/DialogSuiteEntry.h"
#include "suites/ItemHandles.h"

extern "C" {
#define ZEK_ITEM_ENTRY_PROTOTYPE(Name, Result, Params, neutral) Result ZEKItemEntry_##Name Params;
ZEK_ITEM_ALL_ENTRIES(ZEK_ITEM_ENTRY_PROTOTYPE)
#undef ZEK_ITEM_ENTRY_PROTOTYPE
}

namespace ZEKSpace {

// The neutral result of every entry with a result, as the master list gives it:
// kItemNeutral<Name>. Entries without one get an empty marker.
struct NoResult {};
template <typename R, typename... V>
constexpr auto NeutralOf(V... value) {
  if constexpr (std::is_void_v<R>) {
    return NoResult{};
  } else if constexpr (std::is_pointer_v<R>) {
    return R{};
  } else {
    R result{};
    ((result = static_cast<R>(value)), ...);
    return result;
  }
}
#define ZEK_ITEM_NEUTRAL(Name, Result, Params, neutral) \
  inline constexpr auto kItemNeutral##Name = NeutralOf<Result>(neutral);
ZEK_ITEM_ALL_ENTRIES(ZEK_ITEM_NEUTRAL)
#undef ZEK_ITEM_NEUTRAL

// A status of the item order other than success becomes the entry's error.
inline void RequireSuccess(KXErr status) {
  if (status != kErrNone) throw Tessel::KXErrException(status);
}

}  // namespace ZEKSpace

// The two forms of an entry body: a result (the entry's neutral one when anything throws), or
// none.
#define ZEK_ITEM_RESULT(Name, ...) \
  return ZEKSpace::EntryResult(ZEKSpace::kItemNeutral##Name, [&] { return __VA_ARGS__; })
#define ZEK_ITEM_VOID(...) ZEKSpace::EntryVoid([&] { __VA_ARGS__; })

// Setter and getter pairs that pass one value straight through, those of one flag and those of
// one plug-in word.
#define ZEK_ITEM_PAIR(Set, Get, Type)                    \
  void ZEKItemEntry_##Set(ZEKItemRef item, Type value) { \
    ZEK_ITEM_VOID(ItemOf(item).Set(value));              \
  }                                                      \
  Type ZEKItemEntry_##Get(ZEKItemRef item) {             \
    ZEK_ITEM_RESULT(Get, ItemOf(item).Get());            \
  }
#define ZEK_ITEM_BOOL_PAIR(Set, Get)                        \
  void ZEKItemEntry_##Set(ZEKItemRef item, ZEKBool value) { \
    ZEK_ITEM_VOID(ItemOf(item).Set(IsTrue(value)));         \
  }                                                         \
  ZEKBool ZEKItemEntry_##Get(ZEKItemRef item) {             \
    ZEK_ITEM_RESULT(Get, ToBool(ItemOf(item).Get()));       \
  }
#define ZEK_ITEM_WORD_PAIR(Set, Get)                            \
  void ZEKItemEntry_##Set(ZEKItemRef item, ZEKUserData value) { \
    ZEK_ITEM_VOID(ItemOf(item).Set(ToWord(value)));             \
  }                                                             \
  ZEKUserData ZEKItemEntry_##Get(ZEKItemRef item) {             \
    ZEK_ITEM_RESULT(Get, FromWord(ItemOf(item).Get()));         \
  }
