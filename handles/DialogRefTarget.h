#pragma once

#include <cstdint>

#include <kx/kx_abi.h>
#include <zek/ZEKDialogSuite.h>
#include <zek/zek_types.h>

#include "handles/RefTarget.h"

class ZEKBase;
class ZEKDrawer;
class ZEKTracker;

namespace ZEKSpace {

class ItemRefTarget;
class NotifierRefTarget;

// The operations of a dialog handle in slot order, after the callback slots:
// X(how, Result, Name, (parameters), (argument names)). how is Same when the object-model
// adapter passes the arguments on to the dialog's operation of that name, Proc when it does so
// and hands back the procedure as the plug-in gave it, Own when it has a body of its own.
#define ZEK_DIALOG_TARGET_SLOTS(X)                                                            \
  X(Same, void, Destroy, (), ())                                                              \
  X(Own, ZEKItemRef, CreateItemGroupFromResource,                                             \
    (KXPluginRef plugin, const void* data, int32_t id, ZEKUserData first, ZEKUserData second, \
     uint32_t options),                                                                       \
    (plugin, data, id, first, second, options))                                               \
  X(Own, int32_t, RunModal, (), ())                                                           \
  X(Same, void, DefaultDraw, (ZEKDrawer & drawer), (&drawer))                                 \
  X(Same, bool, DefaultTrack, (ZEKTracker * tracker), (tracker))                              \
  X(Own, void, DefaultNotify, (NotifierRefTarget & notifier), (notifier))                     \
  X(Same, void, SetDrawProc, (ZEKDialogDrawProc proc), (proc))                                \
  X(Proc, ZEKDialogDrawProc, GetDrawProc, (), ())                                             \
  X(Same, void, SetTrackProc, (ZEKDialogTrackProc proc), (proc))                              \
  X(Proc, ZEKDialogTrackProc, GetTrackProc, (), ())                                           \
  X(Same, void, SetMask, (uint32_t mask), (mask))                                             \
  X(Same, uint32_t, GetMask, (), ())                                                          \
  X(Same, void, SetNotifyProc, (ZEKDialogNotifyProc proc), (proc))                            \
  X(Proc, ZEKDialogNotifyProc, GetNotifyProc, (), ())                                         \
  X(Same, void, SetNotifierData, (uintptr_t data), (data))                                    \
  X(Same, uintptr_t, GetNotifierData, (), ())                                                 \
  X(Same, uint32_t, CreateTimer,                                                              \
    (uint32_t delayMs, uint32_t abortMask, ZEKTimerProc proc, ZEKTimerAbortProc abortProc),   \
    (delayMs, abortMask, proc, abortProc))                                                    \
  X(Same, void, AbortTimer, (uint32_t timer), (timer))                                        \
  X(Same, void, SetDestroyProc, (ZEKDialogDestroyProc proc), (proc))                          \
  X(Proc, ZEKDialogDestroyProc, GetDestroyProc, (), ())                                       \
  X(Same, void, SetUserData, (uintptr_t data), (data))                                        \
  X(Same, uintptr_t, GetUserData, (), ())                                                     \
  X(Same, int32_t, GetID, (), ())                                                             \
  X(Same, void, Show, (bool show), (show))                                                    \
  X(Same, bool, IsVisible, (), ())                                                            \
  X(Same, void, Enable, (bool enable), (enable))                                              \
  X(Same, bool, IsEnabled, (), ())                                                            \
  X(Same, int32_t, Activate, (bool activate), (activate))                                     \
  X(Same, bool, IsActive, (), ())                                                             \
  X(Same, void, SetLocalRect, (const ZEKRect& rect), (rect))                                  \
  X(Same, ZEKRect, GetLocalRect, (), ())                                                      \
  X(Same, void, SetBoundsRect, (const ZEKRect& rect), (rect))                                 \
  X(Same, ZEKRect, GetBoundsRect, (), ())                                                     \
  X(Same, void, Move, (int16_t h, int16_t v), (h, v))                                         \
  X(Same, void, Size, (int16_t width, int16_t height), (width, height))                       \
  X(Same, void, LocalToScreenPoint, (ZEKPoint & point), (point))                              \
  X(Same, void, ScreenToLocalPoint, (ZEKPoint & point), (point))                              \
  X(Same, void, LocalToScreenRect, (ZEKRect & rect), (rect))                                  \
  X(Same, void, ScreenToLocalRect, (ZEKRect & rect), (rect))                                  \
  X(Same, void, SetMinWidth, (int32_t width), (width))                                        \
  X(Same, int32_t, GetMinWidth, (), ())                                                       \
  X(Same, void, SetMinHeight, (int32_t height), (height))                                     \
  X(Same, int32_t, GetMinHeight, (), ())                                                      \
  X(Same, void, SetMaxWidth, (int32_t width), (width))                                        \
  X(Same, int32_t, GetMaxWidth, (), ())                                                       \
  X(Same, void, SetMaxHeight, (int32_t height), (height))                                     \
  X(Same, int32_t, GetMaxHeight, (), ())                                                      \
  X(Same, void, SetHorizontalIncrement, (int32_t step), (step))                               \
  X(Same, int32_t, GetHorizontalIncrement, (), ())                                            \
  X(Same, void, SetVerticalIncrement, (int32_t step), (step))                                 \
  X(Same, int32_t, GetVerticalIncrement, (), ())                                              \
  X(Same, void, Invalidate, (), ())                                                           \
  X(Same, void, InvalidateRect, (const ZEKRect& rect), (rect))                                \
  X(Same, void, Update, (), ())                                                               \
  X(Same, void, SetUpdateEnabled, (bool enabled), (enabled))                                  \
  X(Same, bool, IsUpdateEnabled, (), ())                                                      \
  X(Same, bool, SetCursorID, (uintptr_t plugin, int32_t cursorID), (plugin, cursorID))        \
  X(Same, void, GetCursorID, (uintptr_t & plugin, int32_t & cursorID), (plugin, cursorID))    \
  X(Own, void, SetText, (const char* text), (text))                                           \
  X(Own, void, SetTextW, (const char16_t* text), (text))                                      \
  X(Own, void, GetText, (char* buffer, int32_t length), (buffer, length))                     \
  X(Own, void, GetTextW, (char16_t* buffer, int32_t length), (buffer, length))                \
  X(Own, int32_t, GetTextLength, (), ())                                                      \
  X(Same, int32_t, GetFont, (), ())                                                           \
  X(Same, void, SetFont, (int32_t font), (font))                                              \
  X(Same, void, SendNotify, (const char* type), (type))                                       \
  X(Same, KXPluginRef, GetPluginRef, (), ())                                                  \
  X(Same, OpaqueWindowPtr*, GetWindowRef, (), ())                                             \
  X(Own, void, SetDialogName, (const char* name), (name))                                     \
  X(Own, const char*, GetDialogName, (), ())                                                  \
  X(Same, void, SetDialogStyle, (int32_t style), (style))                                     \
  X(Same, int32_t, GetDialogStyle, (), ())                                                    \
  X(Own, ZEKItemRef, GetItem, (int32_t itemID), (itemID))                                     \
  X(Own, ZEKItemRef, CreateItem,                                                              \
    (int32_t itemID, const char* type, const ZEKRect& bounds, ZEKItemInitProc init,           \
     uintptr_t userData, uint32_t options),                                                   \
    (itemID, type, bounds, init, userData, options))                                          \
  X(Own, void, DestroyItem, (ItemRefTarget & item), (item))                                   \
  X(Own, ZEKItemRef, GetNextItem, (ItemRefTarget * item), (item))                             \
  X(Own, ZEKItemRef, GetPreviousItem, (ItemRefTarget * item), (item))                         \
  X(Same, void, SetDefaultItemID, (int32_t itemID), (itemID))                                 \
  X(Same, int32_t, GetDefaultItemID, (), ())                                                  \
  X(Same, void, SetCancelItemID, (int32_t itemID), (itemID))                                  \
  X(Same, int32_t, GetCancelItemID, (), ())                                                   \
  X(Same, void, SetDefaultButtonID, (int32_t itemID), (itemID))                               \
  X(Same, bool, EndModal, (int32_t itemID, bool force), (itemID, force))                      \
  X(Same, void, LoadToolTips, (int32_t stringListID), (stringListID))                         \
  X(Same, bool, IsCollapsed, (), ())                                                          \
  X(Same, bool, IsTemporarilyHidden, (), ())                                                  \
  X(Same, void, SetForcedOnScreen, (bool forced), (forced))                                   \
  X(Same, bool, IsForcedOnScreen, (), ())                                                     \
  X(Own, int32_t, ProcessEvents, (), ())                                                      \
  X(Own, KXErr, SetItemIndex, (ItemRefTarget & item, int32_t index), (item, index))           \
  X(Own, ZEKItemRef, CreateItemInGroup,                                                       \
    (ItemRefTarget & group, int32_t itemID, const char* type, const ZEKRect& bounds,          \
     ZEKItemInitProc init, uintptr_t userData, uint32_t options),                             \
    (group, itemID, type, bounds, init, userData, options))                                   \
  X(Own, void, ApplyTabOrder, (), ())                                                         \
  X(Own, void, ClearTabOrder, (), ())                                                         \
  X(Own, ZEKItemRef, GetFirstItem, (), ())                                                    \
  X(Own, ZEKItemRef, GetLastItem, (), ())                                                     \
  X(Own, ZEKBase*, GetModelObject, (), ())

// The dialog handle interface behind which both back ends sit.
class DialogRefTarget : public KindRefTarget<HandleKind::Dialog, ZEKDialogRef> {
 public:
#define ZEK_DIALOG_TARGET_PURE(how, Result, Name, Params, Args) virtual Result Name Params = 0;
  ZEK_DIALOG_TARGET_SLOTS(ZEK_DIALOG_TARGET_PURE)
#undef ZEK_DIALOG_TARGET_PURE
};

}  // namespace ZEKSpace
