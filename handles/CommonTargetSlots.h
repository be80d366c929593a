#pragma once

#include <cstdint>

#include <kx/kx_abi.h>
#include <zek/zek_types.h>

class ZEKBase;
class ZEKDrawer;
class ZEKTracker;
struct OpaqueWindowPtr;

namespace ZEKSpace {
class NotifierRefTarget;
}  // namespace ZEKSpace

// The operations dialog and item handles both have, after the callback slots:
// X(how, Result, Name, (parameters), (argument names)). how is Same where the object-model
// adapter passes the arguments on to the object's operation of that name and returns its result,
// Proc where it does so and hands back the procedure as the plug-in gave it, Own where it has a
// body of its own. Kind (Dialog or Item) names the plug-in's procedure types.
#define ZEK_COMMON_TARGET_SLOTS(X, Kind)                                                    \
  X(Same, void, Destroy, (), ())                                                            \
  X(Same, void, DefaultDraw, (ZEKDrawer & drawer), (&drawer))                               \
  X(Same, bool, DefaultTrack, (ZEKTracker * tracker), (tracker))                            \
  X(Own, void, DefaultNotify, (NotifierRefTarget & notifier), (notifier))                   \
  X(Same, void, SetDrawProc, (ZEK##Kind##DrawProc proc), (proc))                            \
  X(Proc, ZEK##Kind##DrawProc, GetDrawProc, (), ())                                         \
  X(Same, void, SetTrackProc, (ZEK##Kind##TrackProc proc), (proc))                          \
  X(Proc, ZEK##Kind##TrackProc, GetTrackProc, (), ())                                       \
  X(Same, void, SetMask, (uint32_t mask), (mask))                                           \
  X(Same, uint32_t, GetMask, (), ())                                                        \
  X(Same, void, SetNotifyProc, (ZEK##Kind##NotifyProc proc), (proc))                        \
  X(Proc, ZEK##Kind##NotifyProc, GetNotifyProc, (), ())                                     \
  X(Same, void, SetNotifierData, (uintptr_t data), (data))                                  \
  X(Same, uintptr_t, GetNotifierData, (), ())                                               \
  X(Same, uint32_t, CreateTimer,                                                            \
    (uint32_t delayMs, uint32_t abortMask, ZEKTimerProc proc, ZEKTimerAbortProc abortProc), \
    (delayMs, abortMask, proc, abortProc))                                                  \
  X(Same, void, AbortTimer, (uint32_t timer), (timer))                                      \
  X(Same, void, SetDestroyProc, (ZEK##Kind##DestroyProc proc), (proc))                      \
  X(Proc, ZEK##Kind##DestroyProc, GetDestroyProc, (), ())                                   \
  X(Same, void, SetUserData, (uintptr_t data), (data))                                      \
  X(Same, uintptr_t, GetUserData, (), ())                                                   \
  X(Same, int32_t, GetID, (), ())                                                           \
  X(Own, ZEKBase*, GetModelObject, (), ())                                                  \
  X(Same, void, Show, (bool show), (show))                                                  \
  X(Same, bool, IsVisible, (), ())                                                          \
  X(Same, void, Enable, (bool enable), (enable))                                            \
  X(Same, bool, IsEnabled, (), ())                                                          \
  X(Same, bool, IsActive, (), ())                                                           \
  X(Same, void, SetLocalRect, (const ZEKRect& rect), (rect))                                \
  X(Same, ZEKRect, GetLocalRect, (), ())                                                    \
  X(Same, void, SetBoundsRect, (const ZEKRect& rect), (rect))                               \
  X(Same, ZEKRect, GetBoundsRect, (), ())                                                   \
  X(Same, void, Move, (int16_t h, int16_t v), (h, v))                                       \
  X(Same, void, Size, (int16_t width, int16_t height), (width, height))                     \
  ZEK_PLACED_TARGET_SLOTS(X)                                                                \
  X(Same, bool, SetCursorID, (uintptr_t plugin, int32_t cursorID), (plugin, cursorID))      \
  X(Same, void, GetCursorID, (uintptr_t & plugin, int32_t & cursorID), (plugin, cursorID))  \
  X(Own, void, SetText, (const char* text), (text))                                         \
  X(Own, void, SetTextW, (const char16_t* text), (text))                                    \
  X(Own, void, GetText, (char* buffer, int32_t length), (buffer, length))                   \
  X(Own, void, GetTextW, (char16_t* buffer, int32_t length), (buffer, length))              \
  X(Own, int32_t, GetTextLength, (), ())                                                    \
  X(Same, int32_t, GetFont, (), ())                                                         \
  X(Same, void, SetFont, (int32_t font), (font))                                            \
  X(Same, void, SendNotify, (const char* type), (type))                                     \
  X(Same, KXPluginRef, GetPluginRef, (), ())                                                \
  X(Same, OpaqueWindowPtr*, GetWindowRef, (), ())

// The conversions and redrawing of what has a place in a window: dialogs, items and entries.
#define ZEK_PLACED_TARGET_SLOTS(X)                               \
  X(Same, void, LocalToScreenPoint, (ZEKPoint & point), (point)) \
  X(Same, void, ScreenToLocalPoint, (ZEKPoint & point), (point)) \
  X(Same, void, LocalToScreenRect, (ZEKRect & rect), (rect))     \
  X(Same, void, ScreenToLocalRect, (ZEKRect & rect), (rect))     \
  X(Same, void, Invalidate, (), ())                              \
  X(Same, void, InvalidateRect, (const ZEKRect& rect), (rect))   \
  X(Same, void, Update, (), ())

// A slot as a handle interface declares it, and as a class that implements it declares it.
#define ZEK_TARGET_PURE(how, Result, Name, Params, Args) virtual Result Name Params = 0;
#define ZEK_TARGET_OVERRIDE(how, Result, Name, Params, Args) Result Name Params override;
