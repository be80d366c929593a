// The item suite's entry functions, its published tables, its slot table and each entry's neutral
// result, all from its master list, and the helpers the entry bodies share.
#pragma once

#include <zek/ZEKItemSuite.h>

#include "handles/SuiteEntry.h"
#include "handles/Verify.h"
#include "suites/DialogSuiteEntry.h"
#include "suites/ItemHandles.h"

#define ZEK_SUITE_LIST ZEK_ITEM
#define ZEK_SUITE_NAME Item
#include "handles/SuiteTables.h"

namespace ZEKSpace {

// A status of the item order other than success becomes the entry's error.
inline void RequireSuccess(KXErr status) {
  if (status != kErrNone) throw Tessel::KXErrException(status);
}

}  // namespace ZEKSpace

// The two forms of an entry body: a result (the entry's neutral one when anything throws), or
// none.
#define ZEK_ITEM_RESULT(Name, ...) \
  return ZEKSpace::EntryResult(ZEKSpace::ItemNeutral::Name, [&] { return __VA_ARGS__; })
#define ZEK_ITEM_VOID(...) ZEKSpace::EntryVoid([&] { __VA_ARGS__; })

// Setter and getter pairs that pass one value straight through, those of one flag and those of
// one plug-in word.
#define ZEK_ITEM_PAIR(Set, Get, Type)                    \
  void ZEKItemSuite_##Set(ZEKItemRef item, Type value) { \
    ZEK_ITEM_VOID(ItemOf(item).Set(value));              \
  }                                                      \
  Type ZEKItemSuite_##Get(ZEKItemRef item) {             \
    ZEK_ITEM_RESULT(Get, ItemOf(item).Get());            \
  }
#define ZEK_ITEM_BOOL_PAIR(Set, Get)                        \
  void ZEKItemSuite_##Set(ZEKItemRef item, ZEKBool value) { \
    ZEK_ITEM_VOID(ItemOf(item).Set(IsTrue(value)));         \
  }                                                         \
  ZEKBool ZEKItemSuite_##Get(ZEKItemRef item) {             \
    ZEK_ITEM_RESULT(Get, ToBool(ItemOf(item).Get()));       \
  }
#define ZEK_ITEM_WORD_PAIR(Set, Get)                            \
  void ZEKItemSuite_##Set(ZEKItemRef item, ZEKUserData value) { \
    ZEK_ITEM_VOID(ItemOf(item).Set(ToWord(value)));             \
  }                                                             \
  ZEKUserData ZEKItemSuite_##Get(ZEKItemRef item) {             \
    ZEK_ITEM_RESULT(Get, FromWord(ItemOf(item).Get()));         \
  }
