#pragma once

#include <cstdint>

#include <kx/kx_abi.h>
#include <zek/ZEKItemSuite.h>
#include <zek/zek_types.h>

#include "handles/RefTarget.h"

class ZEKBase;
class ZEKDrawer;
class ZEKDialog;
class ZEKItem;
class ZEKTracker;
struct OpaqueWindowPtr;

namespace ZEKSpace {

class DialogRefTarget;
class ItemRefTarget;
class NotifierRefTarget;

// The operations of an item handle in slot order, after the callback slots:
// X(how, Result, Name, (parameters), (argument names)). how is Same where the object-model
// adapter passes the arguments on to the item's operation of that name and returns its result,
// Own where it has a body of its own. Booleans are 0 or 1 by here; coordinates are 16-bit.
#define ZEK_ITEM_TARGET_SLOTS(X)                                                                \
  X(Same, void, Destroy, (), ())                                                                \
  X(Own, void, AddItem, (ItemRefTarget & member), (member))                                     \
  X(Own, void, RemoveItem, (ItemRefTarget & member), (member))                                  \
  X(Same, void, DefaultDraw, (ZEKDrawer & drawer), (&drawer))                                   \
  X(Same, bool, DefaultTrack, (ZEKTracker * tracker), (tracker))                                \
  X(Own, void, DefaultNotify, (NotifierRefTarget & notifier), (notifier))                       \
  X(Same, void, SetDrawProc, (ZEKItemDrawProc proc), (proc))                                    \
  X(Own, ZEKItemDrawProc, GetDrawProc, (), ())                                                  \
  X(Same, void, SetTrackProc, (ZEKItemTrackProc proc), (proc))                                  \
  X(Own, ZEKItemTrackProc, GetTrackProc, (), ())                                                \
  X(Same, void, SetMask, (uint32_t mask), (mask))                                               \
  X(Same, uint32_t, GetMask, (), ())                                                            \
  X(Same, void, SetNotifyProc, (ZEKItemNotifyProc proc), (proc))                                \
  X(Own, ZEKItemNotifyProc, GetNotifyProc, (), ())                                              \
  X(Same, void, SetNotifierData, (uintptr_t data), (data))                                      \
  X(Same, uintptr_t, GetNotifierData, (), ())                                                   \
  X(Same, uint32_t, CreateTimer,                                                                \
    (uint32_t delayMs, uint32_t abortMask, ZEKItemTimerProc proc, ZEKItemTimerAbortProc abort), \
    (delayMs, abortMask, proc, abort))                                                          \
  X(Same, void, AbortTimer, (uint32_t timer), (timer))                                          \
  X(Same, void, SetDestroyProc, (ZEKItemDestroyProc proc), (proc))                              \
  X(Own, ZEKItemDestroyProc, GetDestroyProc, (), ())                                            \
  X(Same, void, SetUserData, (uintptr_t data), (data))                                          \
  X(Same, uintptr_t, GetUserData, (), ())                                                       \
  X(Same, int32_t, GetID, (), ())                                                               \
  X(Own, ZEKBase*, GetModelObject, (), ())                                                      \
  X(Own, ZEKDialogRef, GetDialog, (), ())                                                       \
  X(Own, ZEKListRef, GetList, (), ())                                                           \
  X(Own, ZEKHierarchyListRef, GetHierarchyList, (), ())                                         \
  X(Same, void, Show, (bool show), (show))                                                      \
  X(Same, bool, IsVisible, (), ())                                                              \
  X(Same, void, Enable, (bool enable), (enable))                                                \
  X(Same, bool, IsEnabled, (), ())                                                              \
  X(Same, void, Activate, (bool activate), (activate))                                          \
  X(Same, bool, IsActive, (), ())                                                               \
  X(Same, void, SetLocalRect, (const ZEKRect& rect), (rect))                                    \
  X(Same, ZEKRect, GetLocalRect, (), ())                                                        \
  X(Same, void, SetBoundsRect, (const ZEKRect& rect), (rect))                                   \
  X(Same, ZEKRect, GetBoundsRect, (), ())                                                       \
  X(Same, void, Move, (int16_t h, int16_t v), (h, v))                                           \
  X(Same, void, Size, (int16_t width, int16_t height), (width, height))                         \
  X(Same, void, LocalToScreenPoint, (ZEKPoint & point), (point))                                \
  X(Same, void, ScreenToLocalPoint, (ZEKPoint & point), (point))                                \
  X(Same, void, LocalToScreenRect, (ZEKRect & rect), (rect))                                    \
  X(Same, void, ScreenToLocalRect, (ZEKRect & rect), (rect))                                    \
  X(Same, void, Invalidate, (), ())                                                             \
  X(Same, void, InvalidateRect, (const ZEKRect& rect), (rect))                                  \
  X(Same, void, Update, (), ())                                                                 \
  X(Same, bool, SetCursorID, (uintptr_t plugin, int32_t cursor), (plugin, cursor))              \
  X(Same, void, GetCursorID, (uintptr_t & plugin, int32_t & cursor), (plugin, cursor))          \
  X(Own, void, SetText, (const char* text), (text))                                             \
  X(Own, void, SetTextW, (const char16_t* text), (text))                                        \
  X(Own, void, GetText, (char* buffer, int32_t length), (buffer, length))                       \
  X(Own, void, GetTextW, (char16_t* buffer, int32_t length), (buffer, length))                  \
  X(Own, int32_t, GetTextLength, (), ())                                                        \
  X(Same, int32_t, GetFont, (), ())                                                             \
  X(Same, void, SetFont, (int32_t font), (font))                                                \
  X(Same, void, GetBestSize, (ZEKPoint & size), (size))                                         \
  ZEK_ITEM_TARGET_PICTURE_ID_SLOTS(X, )                                                         \
  ZEK_ITEM_TARGET_PICTURE_ID_SLOTS(X, Selected)                                                 \
  ZEK_ITEM_TARGET_PICTURE_ID_SLOTS(X, Disabled)                                                 \
  ZEK_ITEM_TARGET_PICTURE_ID_SLOTS(X, Rollover)                                                 \
  ZEK_ITEM_TARGET_PICTURE_SLOTS(X, )                                                            \
  ZEK_ITEM_TARGET_PICTURE_SLOTS(X, Selected)                                                    \
  ZEK_ITEM_TARGET_PICTURE_SLOTS(X, Disabled)                                                    \
  ZEK_ITEM_TARGET_PICTURE_SLOTS(X, Rollover)                                                    \
  X(Same, void, SetMaxTextLength, (int32_t length), (length))                                   \
  X(Same, int32_t, GetMaxTextLength, (), ())                                                    \
  X(Same, void, SelectAll, (), ())                                                              \
  X(Same, void, SetSelectionRange, (int32_t start, int32_t end), (start, end))                  \
  X(Same, void, GetSelectionRange, (int32_t & start, int32_t & end), (start, end))              \
  X(Same, void, SetJustify, (int32_t justify), (justify))                                       \
  X(Same, int32_t, GetJustify, (), ())                                                          \
  X(Same, void, SetUnits, (int32_t units), (units))                                             \
  X(Same, int32_t, GetUnits, (), ())                                                            \
  X(Same, void, SetAllowUnits, (bool allow), (allow))                                           \
  X(Same, bool, GetAllowUnits, (), ())                                                          \
  X(Same, void, SetAllowMath, (bool allow), (allow))                                            \
  X(Same, bool, GetAllowMath, (), ())                                                           \
  X(Same, void, SetShowUnits, (bool show), (show))                                              \
  X(Same, bool, GetShowUnits, (), ())                                                           \
  X(Same, void, SetFloatToTextProc, (ZEKItemFloatToTextProc proc), (proc))                      \
  X(Same, ZEKItemFloatToTextProc, GetFloatToTextProc, (), ())                                   \
  X(Own, bool, DefaultFloatToText, (float value, char* buffer, int32_t length, bool showUnits), \
    (value, buffer, length, showUnits))                                                         \
  X(Own, bool, DefaultFloatToTextW,                                                             \
    (float value, char16_t* buffer, int32_t length, bool showUnits),                            \
    (value, buffer, length, showUnits))                                                         \
  X(Same, void, SetTextToFloatProc, (ZEKItemTextToFloatProc proc), (proc))                      \
  X(Same, ZEKItemTextToFloatProc, GetTextToFloatProc, (), ())                                   \
  X(Own, bool, DefaultTextToFloat, (const char* text, float* value), (text, value))             \
  X(Own, bool, DefaultTextToFloatW, (const char16_t* text, float* value), (text, value))        \
  X(Same, bool, GetLastParseFlag, (), ())                                                       \
  X(Same, void, SetPluginRef, (KXPluginRef plugin), (plugin))                                   \
  X(Same, KXPluginRef, GetPluginRef, (), ())                                                    \
  X(Same, void, SendNotify, (const char* type), (type))                                         \
  X(Same, void, SetItemType, (const char* type), (type))                                        \
  X(Same, const char*, GetItemType, (), ())                                                     \
  X(Same, void, SetItemStyle, (int32_t style), (style))                                         \
  X(Same, int32_t, GetItemStyle, (), ())                                                        \
  X(Same, OpaqueWindowPtr*, GetWindowRef, (), ())                                               \
  X(Own, ZEKItemRef, GetChildItem, (int32_t childID), (childID))                                \
  X(Same, void, SetKnown, (bool known), (known))                                                \
  X(Same, bool, IsKnown, (), ())                                                                \
  X(Same, void, SetPrecision, (int32_t places), (places))                                       \
  X(Same, int32_t, GetPrecision, (), ())                                                        \
  X(Same, void, SetBooleanValue, (bool value), (value))                                         \
  X(Same, bool, GetBooleanValue, (), ())                                                        \
  ZEK_ITEM_TARGET_VALUE_SLOTS(X, Value)                                                         \
  ZEK_ITEM_TARGET_VALUE_SLOTS(X, Min)                                                           \
  ZEK_ITEM_TARGET_VALUE_SLOTS(X, Max)                                                           \
  X(Same, void, SetSmallIncrement, (float increment), (increment))                              \
  X(Same, float, GetSmallIncrement, (), ())                                                     \
  X(Same, void, SetLargeIncrement, (float increment), (increment))                              \
  X(Same, float, GetLargeIncrement, (), ())                                                     \
  X(Own, void, SetTipString, (const char* text), (text))                                        \
  X(Own, void, SetTipStringW, (const char16_t* text), (text))                                   \
  X(Own, void, GetTipString, (char* buffer, int32_t length), (buffer, length))                  \
  X(Own, void, GetTipStringW, (char16_t* buffer, int32_t length), (buffer, length))             \
  X(Own, int32_t, GetTipStringLength, (), ())                                                   \
  X(Same, void, SetTipEnabled, (bool enabled), (enabled))                                       \
  X(Same, bool, IsTipEnabled, (), ())                                                           \
  X(Same, void, ShowToolTip, (const ZEKPoint* where, bool force), (where, force))               \
  X(Same, void, HideToolTip, (), ())                                                            \
  X(Same, void, SetRomanInputExempt, (bool exempt), (exempt))                                   \
  X(Own, void, SetTextOptionFlag, (bool flag), (flag))                                          \
  X(Own, void, SetOwnerDialog, (uintptr_t word, DialogRefTarget * dialog), (word, dialog))      \
  X(Own, ZEKDialogRef, GetOwnerDialog, (), ())                                                  \
  X(Same, void, SetRollover, (bool rollover), (rollover))                                       \
  X(Same, bool, IsRollover, (), ())                                                             \
  X(Same, void, SetRolloverTracking, (bool tracking), (tracking))                               \
  X(Same, bool, IsRolloverTracking, (), ())                                                     \
  X(Same, bool, GetEditFlag, (), ())                                                            \
  X(Same, void, SetEditFlag, (bool flag), (flag))                                               \
  X(Own, void, SetNextItem, (ItemRefTarget * next), (next))                                     \
  X(Own, void, SetAsFirstItem, (), ())                                                          \
  X(Own, KXErr, MoveAfter, (ItemRefTarget * other), (other))                                    \
  X(Own, void, SetForeColor, (int32_t colour), (colour))                                        \
  X(Own, int32_t, GetForeColor, (), ())                                                         \
  X(Own, void, SetBackColor, (int32_t colour), (colour))                                        \
  X(Own, int32_t, GetBackColor, (), ())                                                         \
  X(Own, void, AttachToGroup, (ZEKItem & group), (group))                                       \
  X(Own, void, DetachFromGroup, (ZEKItem & group), (group))                                     \
  X(Own, void, DestroyThroughDialog, (ZEKDialog & dialog), (dialog))                            \
  X(Own, ZEKItem*, GetNextItemInDialog, (ZEKDialog & dialog), (dialog))                         \
  X(Own, ZEKItem*, GetPreviousItemInDialog, (ZEKDialog & dialog), (dialog))                     \
  X(Own, KXErr, MoveToIndexInDialog, (ZEKDialog & dialog, int32_t index), (dialog, index))      \
  X(Own, ZEKItem*, GetModelItem, (), ())                                                        \
  X(Same, void, BeginDestroy, (), ())                                                           \
  X(Own, void, LinkNextItemModel, (ZEKItem & previous), (previous))                             \
  X(Own, KXErr, MoveAfterModel, (ZEKItem & item), (item))

// A picture family: its resource id and name, and its icon (icons come with the icon objects).
#define ZEK_ITEM_TARGET_PICTURE_ID_SLOTS(X, Prefix)                                \
  X(Own, void, Set##Prefix##PictureID, (int32_t id, const char* name), (id, name)) \
  X(Own, void, Get##Prefix##PictureID, (int32_t & id, const char*& name), (id, name))
#define ZEK_ITEM_TARGET_PICTURE_SLOTS(X, Prefix)                \
  X(Own, void, Set##Prefix##Picture, (ZEKIconRef icon), (icon)) \
  X(Own, ZEKIconRef, Get##Prefix##Picture, (), ())
// The integer, 16.16 fixed and float forms of the value, its minimum or its maximum.
#define ZEK_ITEM_TARGET_VALUE_SLOTS(X, What)               \
  X(Same, void, SetInt##What, (int32_t value), (value))    \
  X(Same, int32_t, GetInt##What, (), ())                   \
  X(Same, void, SetFixed##What, (ZEKFixed value), (value)) \
  X(Same, ZEKFixed, GetFixed##What, (), ())                \
  X(Same, void, SetFloat##What, (float value), (value))    \
  X(Same, float, GetFloat##What, (), ())

// The item handle interface behind which both back ends sit: what the item suite, the dialog
// handle and the notifier ask of an item.
class ItemRefTarget : public KindRefTarget<HandleKind::Item, ZEKItemRef> {
 public:
#define ZEK_ITEM_TARGET_PURE(how, Result, Name, Params, Args) virtual Result Name Params = 0;
  ZEK_ITEM_TARGET_SLOTS(ZEK_ITEM_TARGET_PURE)
#undef ZEK_ITEM_TARGET_PURE
};

}  // namespace ZEKSpace
