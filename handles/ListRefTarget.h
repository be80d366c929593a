/*
 * Describes the operations of a list handle as one macro table, so that each signature is written
 * down once and every class that expands the table stays in step with it. ListRefTarget expands
 * the rows into its virtual interface, and RefusingListTarget expands the same rows into overrides
 * that throw. KindRefTarget supplies the handle kind and the opaque type ZEKListRef, and through
 * RefTarget the object's address sits in the live-handle table until the handle is retired or
 * destroyed. A changed or added row therefore reaches the interface and its refusing double
 * together.
 */
#pragma once

#include <cstdint>

#include <kx/kx_abi.h>
#include <zek/zek_types.h>

#include "handles/CommonTargetSlots.h"
#include "handles/RefTarget.h"

// Declared at global scope, because a first mention inside ZEKSpace would name a different type.
// The forward declaration is enough here, since GetModelList only passes a pointer; code that uses
// the object itself needs the full class.
class ZEKList;

namespace ZEKSpace {

// The operations of a list handle, after the callback slots (X as in ZEK_COMMON_TARGET_SLOTS;
// Proc slots hand back an entry procedure). Entry results are the entries' handles, null for
// none.
#define ZEK_LIST_TARGET_SLOTS(X)                                                      \
  X(Same, void, LoadFromResource, (KXPluginRef plugin, int32_t id, const char* name), \
    (plugin, id, name))                                                               \
  X(Own, void, LoadFromResourceID, (int32_t id), (id))                                \
  X(Same, int32_t, GetResourceID, (), ())                                             \
  X(Own, ZEKItemRef, GetItem, (), ())                                                 \
  X(Same, void, SetUserData, (uintptr_t data), (data))                                \
  X(Same, uintptr_t, GetUserData, (), ())                                             \
  X(Same, void, SetInitProc, (ZEKEntryInitProc proc), (proc))                         \
  X(Proc, ZEKEntryInitProc, GetInitProc, (), ())                                      \
  X(Same, void, SetDrawProc, (ZEKEntryDrawProc proc), (proc))                         \
  X(Proc, ZEKEntryDrawProc, GetDrawProc, (), ())                                      \
  X(Same, void, SetTrackProc, (ZEKEntryTrackProc proc), (proc))                       \
  X(Proc, ZEKEntryTrackProc, GetTrackProc, (), ())                                    \
  X(Same, void, SetMask, (uint32_t mask), (mask))                                     \
  X(Same, uint32_t, GetMask, (), ())                                                  \
  X(Same, void, SetNotifyProc, (ZEKEntryNotifyProc proc), (proc))                     \
  X(Proc, ZEKEntryNotifyProc, GetNotifyProc, (), ())                                  \
  X(Same, void, SetNotifierData, (uintptr_t data), (data))                            \
  X(Same, uintptr_t, GetNotifierData, (), ())                                         \
  X(Same, void, SetDestroyProc, (ZEKEntryDestroyProc proc), (proc))                   \
  X(Proc, ZEKEntryDestroyProc, GetDestroyProc, (), ())                                \
  X(Same, void, SetEntryWidth, (int32_t width), (width))                              \
  X(Same, int32_t, GetEntryWidth, (), ())                                             \
  X(Same, void, SetEntryHeight, (int32_t height), (height))                           \
  X(Same, int32_t, GetEntryHeight, (), ())                                            \
  X(Same, void, SetEntryTextRect, (const ZEKRect& rect), (rect))                      \
  X(Same, ZEKRect, GetEntryTextRect, (), ())                                          \
  X(Own, ZEKEntryRef, InsertEntry, (int32_t index), (index))                          \
  X(Same, void, RemoveEntry, (int32_t index), (index))                                \
  X(Own, ZEKEntryRef, FindEntryByID, (int32_t id), (id))                              \
  X(Own, ZEKEntryRef, GetEntryAtIndex, (int32_t index), (index))                      \
  X(Own, ZEKEntryRef, FindEntryByText, (const char* text), (text))                    \
  X(Own, ZEKEntryRef, FindEntryByTextUnicode, (const char16_t* text), (text))         \
  X(Own, ZEKEntryRef, FindEntryAtPoint, (const ZEKPoint& point), (point))             \
  X(Own, ZEKEntryRef, GetActiveEntry, (), ())                                         \
  X(Own, ZEKEntryRef, GetSelectedEntryAtIndex, (int32_t n), (n))                      \
  X(Same, int32_t, CountEntries, (), ())                                              \
  X(Same, int32_t, CountSelectedEntries, (), ())                                      \
  X(Same, void, SetBackgroundColor, (int32_t color), (color))                         \
  X(Same, void, SelectByText, (const char* text), (text))                             \
  X(Own, void, SelectByTextUnicode, (const char16_t* text), (text))                   \
  X(Same, int16_t, GetTextScript, (), ())                                             \
  X(Own, ZEKList*, GetModelList, (), ())

// The list handle interface behind which the back ends sit.
class ListRefTarget : public KindRefTarget<HandleKind::List, ZEKListRef> {
 public:
  // Each row passes five arguments: how, result, name, parameters and call arguments. The last two
  // keep their parentheses so that commas inside them don't split the row, and the names in the
  // last must match those in the parameters. For example, the InsertEntry row under
  // ZEK_REFUSING_TARGET_SLOT becomes ZEKEntryRef InsertEntry(int32_t index) override, with a body
  // that calls RefuseOperation(index). Since those overrides come from the same rows, a signature
  // edited here cannot drift apart from them.
  ZEK_LIST_TARGET_SLOTS(ZEK_TARGET_PURE)
};

}  // namespace ZEKSpace
