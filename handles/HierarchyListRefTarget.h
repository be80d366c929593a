/*
 * Describes the operations of a handle to one level of a hierarchical list as macro rows and
 * expands them into the class that calling code uses. A helper macro turns one line into three
 * members, a setter, its recursive setter and a getter, and covers eleven settings that way. The
 * other rows deal with entries by index, id, text or point, with selected, leaf and expanded
 * counts, with coordinates and with layout. Entries come out as ZEKListEntryRef but go in as
 * ListEntryRefTarget, so the two directions use different types.
 */
#pragma once

#include <cstdint>

#include <kx/kx_abi.h>
#include <zek/zek_types.h>

#include "handles/CommonTargetSlots.h"
#include "handles/RefTarget.h"

// GetModelList returns a pointer to this class, while the outward form of a level is
// ZEKHierarchyListRef. HierarchyListAdapterMap covers the opposite direction and leads from a
// ZEKHierarchyList to its HierarchyListRefTarget. The declaration has to stay outside ZEKSpace:
// inside it, the name would mean a separate class of that namespace, and the pointer returned here
// would have the wrong type. Returning the pointer does not need the definition, but using the
// object's members does.
class ZEKHierarchyList;

namespace ZEKSpace {

// AttachEntry, GetLeafIndex and GetExpandedIndex take this class by reference, so they have no way
// to express "no entry": a lookup that gave null must be dealt with before one of them is called.
// GetLeafIndex pairs with GetLeafEntryAtIndex and CountLeafEntries, and GetExpandedIndex with the
// matching expanded rows, so a change in how one of them numbers entries must be made in its
// partners too. UnlinkEntry hands back a ZEKListEntryRef, whereas RemoveEntry returns nothing.
class ListEntryRefTarget;

// A level setting with its recursive form and its getter (X as in ZEK_COMMON_TARGET_SLOTS).
#define ZEK_HIERARCHY_LIST_TARGET_SETTING(X, how, Type, Set, Get, param) \
  X(Same, void, Set, (Type param), (param))                              \
  X(Same, void, Set##Recursive, (Type param), (param))                   \
  X(how, Type, Get, (), ())

// The operations of a level handle, after the callback slots (X as in ZEK_COMMON_TARGET_SLOTS;
// Proc slots hand back an entry procedure). Entry results are the entries' handles, null for
// none; entry arguments are verified handles. Booleans are 0 or 1 by here.
#define ZEK_HIERARCHY_LIST_TARGET_SLOTS(X)                                                         \
  X(Same, void, LoadFromResource, (KXPluginRef plugin, int32_t id, const char* name),              \
    (plugin, id, name))                                                                            \
  X(Own, void, LoadFromResourceID, (int32_t id), (id))                                             \
  X(Same, int32_t, GetResourceID, (), ())                                                          \
  X(Own, ZEKItemRef, GetItem, (), ())                                                              \
  X(Same, void, SetUserData, (uintptr_t data), (data))                                             \
  X(Same, uintptr_t, GetUserData, (), ())                                                          \
  ZEK_HIERARCHY_LIST_TARGET_SETTING(X, Proc, ZEKListEntryInitProc, SetInitProc, GetInitProc, proc) \
  ZEK_HIERARCHY_LIST_TARGET_SETTING(X, Proc, ZEKListEntryDrawProc, SetDrawProc, GetDrawProc, proc) \
  ZEK_HIERARCHY_LIST_TARGET_SETTING(X, Proc, ZEKListEntryTrackProc, SetTrackProc, GetTrackProc,    \
                                    proc)                                                          \
  ZEK_HIERARCHY_LIST_TARGET_SETTING(X, Same, uint32_t, SetMask, GetMask, mask)                     \
  ZEK_HIERARCHY_LIST_TARGET_SETTING(X, Proc, ZEKListEntryNotifyProc, SetNotifyProc, GetNotifyProc, \
                                    proc)                                                          \
  X(Same, void, SetNotifierData, (uintptr_t data), (data))                                         \
  X(Same, uintptr_t, GetNotifierData, (), ())                                                      \
  ZEK_HIERARCHY_LIST_TARGET_SETTING(X, Proc, ZEKListEntryDestroyProc, SetDestroyProc,              \
                                    GetDestroyProc, proc)                                          \
  ZEK_HIERARCHY_LIST_TARGET_SETTING(X, Same, int32_t, SetEntryWidth, GetEntryWidth, width)         \
  X(Same, int32_t, GetRowWidth, (), ())                                                            \
  ZEK_HIERARCHY_LIST_TARGET_SETTING(X, Same, int32_t, SetEntryHeight, GetEntryHeight, height)      \
  X(Same, void, SetEntryTextRect, (const ZEKRect& rect), (rect))                                   \
  X(Same, void, SetEntryTextRectRecursive, (const ZEKRect& rect), (rect))                          \
  X(Same, ZEKRect, GetEntryTextRect, (), ())                                                       \
  X(Same, void, SetBranchTextRect, (const ZEKRect& rect), (rect))                                  \
  X(Same, void, SetBranchTextRectRecursive, (const ZEKRect& rect), (rect))                         \
  X(Same, ZEKRect, GetBranchTextRect, (), ())                                                      \
  X(Own, ZEKListEntryRef, InsertEntry, (int32_t index), (index))                                   \
  X(Own, ZEKListEntryRef, AttachEntry, (ListEntryRefTarget & entry, int32_t index),                \
    (entry, index))                                                                                \
  X(Same, void, RemoveEntry, (int32_t index), (index))                                             \
  X(Own, ZEKListEntryRef, FindEntryByID, (int32_t id), (id))                                       \
  X(Own, ZEKListEntryRef, GetEntryAtIndex, (int32_t index), (index))                               \
  X(Own, ZEKListEntryRef, FindEntryByText, (const char* text), (text))                             \
  X(Own, ZEKListEntryRef, FindEntryByTextUnicode, (const char16_t* text), (text))                  \
  X(Own, ZEKListEntryRef, FindEntryAtPointOnLevel, (const ZEKPoint& point), (point))               \
  X(Own, ZEKListEntryRef, FindEntryAtPoint, (const ZEKPoint& point), (point))                      \
  X(Own, ZEKListEntryRef, GetActiveEntry, (), ())                                                  \
  X(Own, ZEKListEntryRef, GetDeepActiveEntry, (), ())                                              \
  X(Own, ZEKListEntryRef, GetSelectedEntryAtIndex, (int32_t n), (n))                               \
  X(Own, ZEKListEntryRef, GetSelectedEntryDeepAtIndex, (int32_t n), (n))                           \
  X(Own, ZEKListEntryRef, GetSelectedBranchAtIndex, (int32_t n), (n))                              \
  X(Same, int32_t, CountEntries, (), ())                                                           \
  X(Same, int32_t, CountSelectedEntries, (), ())                                                   \
  X(Same, int32_t, CountSelectedEntriesDeep, (), ())                                               \
  X(Same, int32_t, CountSelectedBranches, (), ())                                                  \
  X(Own, ZEKListEntryRef, GetParentEntry, (), ())                                                  \
  X(Own, ZEKRect, GetExtent, (), ())                                                               \
  X(Same, void, LocalToScreenPoint, (ZEKPoint & point), (point))                                   \
  X(Same, void, ScreenToLocalPoint, (ZEKPoint & point), (point))                                   \
  X(Own, void, ListToRootPoint, (ZEKPoint & point), (point))                                       \
  X(Own, void, RootToListPoint, (ZEKPoint & point), (point))                                       \
  X(Own, void, ListToRootRect, (ZEKRect & rect), (rect))                                           \
  X(Own, void, RootToListRect, (ZEKRect & rect), (rect))                                           \
  ZEK_HIERARCHY_LIST_TARGET_SETTING(X, Same, int32_t, SetIndentationWidth, GetIndentationWidth,    \
                                    width)                                                         \
  X(Same, void, SetIndentationOffset, (int32_t offset), (offset))                                  \
  X(Same, int32_t, GetIndentationOffset, (), ())                                                   \
  X(Own, int32_t, GetTotalIndentation, (), ())                                                     \
  ZEK_HIERARCHY_LIST_TARGET_SETTING(X, Same, bool, SetUseDialogBackground, GetUseDialogBackground, \
                                    use)                                                           \
  ZEK_HIERARCHY_LIST_TARGET_SETTING(X, Same, uint32_t, SetFlags, GetFlags, flags)                  \
  X(Same, void, Relayout, (), ())                                                                  \
  X(Own, ZEKListEntryRef, GetLeafEntryAtIndex, (int32_t n), (n))                                   \
  X(Own, int32_t, GetLeafIndex, (ListEntryRefTarget & entry), (entry))                             \
  X(Same, int32_t, CountLeafEntries, (), ())                                                       \
  X(Own, ZEKListEntryRef, GetExpandedEntryAtIndex, (int32_t n), (n))                               \
  X(Own, int32_t, GetExpandedIndex, (ListEntryRefTarget & entry), (entry))                         \
  X(Same, int32_t, CountExpandedEntries, (), ())                                                   \
  X(Same, void, MoveEntry, (int32_t from, int32_t to), (from, to))                                 \
  X(Own, ZEKListEntryRef, UnlinkEntry, (int32_t index), (index))                                   \
  X(Same, void, DeselectAllAndClearActive, (), ())                                                 \
  X(Same, void, SetBackgroundColor, (int32_t color), (color))                                      \
  X(Same, void, BeginDeferredLayout, (), ())                                                       \
  X(Same, void, EndDeferredLayout, (), ())                                                         \
  X(Same, int16_t, GetTextScript, (), ())                                                          \
  X(Own, ZEKHierarchyList*, GetModelList, (), ())

// The level handle interface behind which the back ends sit.
class HierarchyListRefTarget
    : public KindRefTarget<HandleKind::HierarchyList, ZEKHierarchyListRef> {
 public:
  // The helper line for SetEntryWidth yields SetEntryWidth(int32_t width),
  // SetEntryWidthRecursive(int32_t width) and int32_t GetEntryWidth(); eleven such lines give 33
  // members. The tag given to the helper reaches the getter alone, as both setters are Same, so
  // Proc marks just the getters of the five procedure settings. The text rects are spelled out
  // because the helper uses one Type for parameter and result: with const ZEKRect& the getter
  // would return a reference. Point and rect conversions return void and work on their argument,
  // so copy a value that is still needed.
  ZEK_HIERARCHY_LIST_TARGET_SLOTS(ZEK_TARGET_PURE)
};

}  // namespace ZEKSpace
