// The item suite's entry functions, one per distinct entry of every version, and the helpers
// their bodies share.
#pragma once

#include <cstdint>
#include <type_traits>

#include <zek/ZEKItemSuite.h>

#include "frame/ZEKString.h"

#include "suites/DialogSuiteEntry.h"
#include "suites/SuiteEntry.h"

extern "C" {
#define ZEK_ITEM_ENTRY_PROTOTYPE(Name, Result, Params, neutral) Result ZEKItemEntry_##Name Params;
ZEK_ITEM_ALL_ENTRIES(ZEK_ITEM_ENTRY_PROTOTYPE)
#undef ZEK_ITEM_ENTRY_PROTOTYPE
}

class ZEKDialog;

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

// Handles of model dialogs; null stays null. (Items: RefOf.)
ZEKDialogRef DialogHandleOf(const ZEKDialog* dialog);

// Lengths of the item's strings as the suite reports them.
int32_t LengthOf(const ZEKString& text);
// Copies text into the caller's buffer of length units, terminated within it; nothing for a
// length below 1. The 8-bit copy converts from UTF-16 only when the host can.
void CopyNarrowOut(const ZEKString& text, char* buffer, int32_t length);
void CopyUnicodeOut(const ZEKString& text, char16_t* buffer, int32_t length);

// Entries whose model operation arrives with a later item kind: they check the item and their
// required pointers, then refuse with '!IMP'.
template <typename... Pointer>
[[noreturn]] void RefuseUnbuilt(ZEKItemRef item, Pointer*... required) {
  ItemOf(item);
  (RequirePointer(required), ...);
  NotBuiltYet();
}

}  // namespace ZEKSpace

// The two forms of an entry body: a result (the entry's neutral one when anything throws), or
// none.
#define ZEK_ITEM_RESULT(Name, ...) \
  return ZEKSpace::EntryResult(ZEKSpace::kItemNeutral##Name, [&] { return __VA_ARGS__; })
#define ZEK_ITEM_VOID(...) ZEKSpace::EntryVoid([&] { __VA_ARGS__; })
