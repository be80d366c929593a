/*
 * Describes the operations of one entry in a hierarchical list and expands them into its handle
 * class. Much of the list matches that of a plain entry, and the picture rows are taken straight
 * from the macro in EntryRefTarget.h, which this header therefore includes. The class still
 * derives from KindRefTarget with HandleKind::ListEntry and not from EntryRefTarget, so neither
 * can be passed where the other is expected. What is added is the tree: GetList gives the level
 * the entry sits in, and GetChildList, CreateChildList and DeleteChildList deal with the level
 * below it.
 */
#pragma once

#include <cstdint>

#include <kx/kx_abi.h>
#include <zek/zek_types.h>

#include "handles/CommonTargetSlots.h"
#include "handles/EntryRefTarget.h"
#include "handles/RefTarget.h"

// DefaultDraw takes the drawer by reference and passes its address on, as for a plain entry, so a
// null drawer has to be turned away before this point.
class ZEKDrawer;
// GetModelObject returns this class by plain pointer, and ListEntryAdapterMap leads back from it
// to the ListEntryRefTarget. The matching rows of the other handles are called GetModelEntry,
// GetModelList and GetModelItem, so a search for one name does not find them all.
class ZEKListEntry;
// Taken by reference in DefaultTrack, whose call arguments hold &tracker. Unlike DefaultDraw, that
// row returns a bool, which a forwarding caller has to carry back.
class ZEKTracker;

namespace ZEKSpace {

// DefaultNotify passes this object on as it is, with no address taken. Code that has just this
// declaration can hold the reference but cannot call through it.
class NotifierRefTarget;

// The operations of a tree entry's handle, after the callback slots (X as in
// ZEK_COMMON_TARGET_SLOTS). Level results are the levels' handles, null for none. Booleans are
// 0 or 1 by here.
#define ZEK_LIST_ENTRY_TARGET_SLOTS(X)                                           \
  X(Same, void, Destroy, (), ())                                                 \
  X(Same, int32_t, GetIndex, (), ())                                             \
  X(Own, ZEKItemRef, GetItem, (), ())                                            \
  X(Own, ZEKHierarchyListRef, GetList, (), ())                                   \
  X(Own, ZEKHierarchyListRef, GetChildList, (), ())                              \
  X(Own, ZEKHierarchyListRef, CreateChildList, (), ())                           \
  X(Same, void, DeleteChildList, (), ())                                         \
  X(Same, void, Expand, (bool expand), (expand))                                 \
  X(Same, bool, IsExpanded, (), ())                                              \
  X(Same, void, SetRowHidden, (bool hidden), (hidden))                           \
  X(Same, bool, IsRowHidden, (), ())                                             \
  X(Same, void, SetDescendFlag, (bool descend), (descend))                       \
  X(Same, bool, GetDescendFlag, (), ())                                          \
  X(Same, int32_t, GetDepth, (), ())                                             \
  X(Same, int32_t, GetNestingLevel, (), ())                                      \
  X(Same, void, SetID, (int32_t id), (id))                                       \
  X(Same, int32_t, GetID, (), ())                                                \
  X(Same, void, SetUserData, (uintptr_t data), (data))                           \
  X(Same, uintptr_t, GetUserData, (), ())                                        \
  X(Same, void, DefaultDraw, (ZEKDrawer & drawer), (&drawer))                    \
  X(Same, bool, DefaultTrack, (ZEKTracker & tracker), (&tracker))                \
  X(Own, void, DefaultNotify, (NotifierRefTarget & notifier), (notifier))        \
  X(Same, void, SendNotify, (const char* type), (type))                          \
  X(Same, void, Select, (bool select), (select))                                 \
  X(Same, bool, IsSelected, (), ())                                              \
  X(Same, bool, AreChildrenSelected, (), ())                                     \
  X(Same, void, Enable, (bool enable), (enable))                                 \
  X(Same, bool, IsEnabled, (), ())                                               \
  X(Same, void, Activate, (bool activate), (activate))                           \
  X(Same, bool, IsActive, (), ())                                                \
  X(Same, void, SetChecked, (bool checked), (checked))                           \
  X(Same, bool, IsChecked, (), ())                                               \
  X(Same, void, SetSeparator, (bool separator), (separator))                     \
  X(Same, bool, IsSeparator, (), ())                                             \
  X(Same, ZEKRect, GetLocalRect, (), ())                                         \
  X(Own, ZEKRect, GetExpandArrowRect, (), ())                                    \
  X(Same, ZEKRect, GetBoundsRect, (), ())                                        \
  X(Same, void, LocalToScreenPoint, (ZEKPoint & point), (point))                 \
  X(Same, void, ScreenToLocalPoint, (ZEKPoint & point), (point))                 \
  X(Same, void, LocalToScreenRect, (ZEKRect & rect), (rect))                     \
  X(Same, void, ScreenToLocalRect, (ZEKRect & rect), (rect))                     \
  X(Same, void, Invalidate, (), ())                                              \
  X(Same, void, Update, (), ())                                                  \
  ZEK_ENTRY_TARGET_PICTURE_SLOTS(X, )                                            \
  ZEK_ENTRY_TARGET_PICTURE_SLOTS(X, Selected)                                    \
  ZEK_ENTRY_TARGET_PICTURE_SLOTS(X, Disabled)                                    \
  X(Own, void, SetText, (const char* text), (text))                              \
  X(Own, void, SetTextUnicode, (const char16_t* text), (text))                   \
  X(Own, void, GetText, (char* buffer, int32_t size), (buffer, size))            \
  X(Own, void, GetTextUnicode, (char16_t* buffer, int32_t size), (buffer, size)) \
  X(Own, int32_t, GetTextLength, (), ())                                         \
  X(Same, uint32_t, CreateTimer,                                                 \
    (uint32_t delayMs, uint32_t abortMask, ZEKListEntryTimerProc proc,           \
     ZEKListEntryTimerAbortProc abortProc),                                      \
    (delayMs, abortMask, proc, abortProc))                                       \
  X(Same, void, AbortTimer, (uint32_t timer), (timer))                           \
  X(Same, void, ScrollIntoView, (), ())                                          \
  X(Same, bool, IsInView, (), ())                                                \
  X(Same, void, SetCachedRect, (const ZEKRect& rect), (rect))                    \
  X(Same, int32_t, ReturnZero, (), ())                                           \
  X(Same, void, SetFont, (int32_t font), (font))                                 \
  X(Same, void, SetTextColor, (int32_t color), (color))                          \
  X(Same, void, SetBackgroundColor, (int32_t color), (color))                    \
  X(Same, void, SetFrameColor, (int32_t color), (color))                         \
  X(Own, ZEKListEntry*, GetModelObject, (), ())

// The tree entry handle interface behind which the back ends sit.
class ListEntryRefTarget : public KindRefTarget<HandleKind::ListEntry, ZEKListEntryRef> {
 public:
  // The shared picture macro runs three times here and gives twelve members with the same names as
  // in EntryRefTarget, so a row added to that macro reaches both classes. The timer rows are not
  // shared: CreateTimer takes the ZEKListEntry procedure types, and its uint32_t result goes to
  // AbortTimer. Its four parameters count as one macro argument because of their parentheses.
  // GetChildList gives null when there is no child level, so test the result before using it. The
  // font and colour rows have setters but no getters, so a caller that needs the value later must
  // keep it.
  ZEK_LIST_ENTRY_TARGET_SLOTS(ZEK_TARGET_PURE)
};

}  // namespace ZEKSpace
