/*
 * Describes the operations of an entry handle once, as a macro list of rows, and turns that list
 * into the members of the class that calling code talks to. Each row carries a tag, a result type,
 * a name, a parenthesised parameter list and the matching call arguments, so the same rows can
 * serve both for declaring and for forwarding. The picture rows come from a second macro, which
 * tree entry handles use as well. The class ties the list to HandleKind::Entry and ZEKEntryRef
 * through its base.
 */
#pragma once

#include <cstdint>

#include <kx/kx_abi.h>
#include <zek/zek_types.h>

#include "handles/CommonTargetSlots.h"
#include "handles/RefTarget.h"
#include "handles/VerifiableHandle.h"

// Declared outside ZEKSpace; inside the namespace this would name a different class,
// ZEKSpace::ZEKDrawer. DefaultDraw takes the drawer by reference while its call arguments hold
// &drawer, so the caller needs a real drawer and the forwarded call receives a pointer.
class ZEKDrawer;
// GetModelEntry returns a plain pointer to this class, whereas ZEKEntryRef stands for the handle.
// EntryAdapterMap goes the other way, from a ZEKEntry to its EntryRefTarget. A declaration is
// enough for returning a pointer; code that uses the object's members needs the full definition.
class ZEKEntry;
// DefaultTrack has the same shape as DefaultDraw, a reference in and an address passed on, but it
// also hands back a bool.
class ZEKTracker;

namespace ZEKSpace {

// DefaultNotify takes the notifier's handle class by reference and passes it on unchanged, where
// the drawer and tracker rows pass an address. The incomplete type is enough for that; a source
// that calls into the notifier must include its definition.
class NotifierRefTarget;

// The operations of an entry handle, after the callback slots (X as in
// ZEK_COMMON_TARGET_SLOTS). Booleans are 0 or 1 by here.
#define ZEK_ENTRY_TARGET_SLOTS(X)                                                           \
  X(Same, void, Destroy, (), ())                                                            \
  X(Same, int32_t, GetIndex, (), ())                                                        \
  X(Own, ZEKItemRef, GetItem, (), ())                                                       \
  X(Own, ZEKListRef, GetList, (), ())                                                       \
  X(Same, void, SetID, (int32_t id), (id))                                                  \
  X(Same, int32_t, GetID, (), ())                                                           \
  X(Same, void, SetUserData, (uintptr_t data), (data))                                      \
  X(Same, uintptr_t, GetUserData, (), ())                                                   \
  X(Same, void, DefaultDraw, (ZEKDrawer & drawer), (&drawer))                               \
  X(Same, bool, DefaultTrack, (ZEKTracker & tracker), (&tracker))                           \
  X(Own, void, DefaultNotify, (NotifierRefTarget & notifier), (notifier))                   \
  X(Same, void, SendNotify, (const char* type), (type))                                     \
  X(Same, void, Select, (bool select), (select))                                            \
  X(Same, bool, IsSelected, (), ())                                                         \
  X(Same, void, Enable, (bool enable), (enable))                                            \
  X(Same, bool, IsEnabled, (), ())                                                          \
  X(Same, void, Activate, (bool activate), (activate))                                      \
  X(Same, bool, IsActive, (), ())                                                           \
  X(Same, void, SetChecked, (bool checked), (checked))                                      \
  X(Same, bool, IsChecked, (), ())                                                          \
  X(Same, void, SetSeparator, (bool separator), (separator))                                \
  X(Same, bool, IsSeparator, (), ())                                                        \
  X(Same, ZEKRect, GetLocalRect, (), ())                                                    \
  X(Same, ZEKRect, GetBoundsRect, (), ())                                                   \
  X(Same, void, LocalToScreenPoint, (ZEKPoint & point), (point))                            \
  X(Same, void, ScreenToLocalPoint, (ZEKPoint & point), (point))                            \
  X(Same, void, LocalToScreenRect, (ZEKRect & rect), (rect))                                \
  X(Same, void, ScreenToLocalRect, (ZEKRect & rect), (rect))                                \
  X(Same, void, Invalidate, (), ())                                                         \
  X(Same, void, InvalidateRect, (const ZEKRect& rect), (rect))                              \
  X(Same, void, Update, (), ())                                                             \
  ZEK_ENTRY_TARGET_PICTURE_SLOTS(X, )                                                       \
  ZEK_ENTRY_TARGET_PICTURE_SLOTS(X, Selected)                                               \
  ZEK_ENTRY_TARGET_PICTURE_SLOTS(X, Disabled)                                               \
  X(Own, void, SetText, (const char* text), (text))                                         \
  X(Own, void, SetTextUnicode, (const char16_t* text), (text))                              \
  X(Own, void, GetText, (char* buffer, int32_t size), (buffer, size))                       \
  X(Own, void, GetTextUnicode, (char16_t* buffer, int32_t size), (buffer, size))            \
  X(Own, int32_t, GetTextLength, (), ())                                                    \
  X(Same, uint32_t, CreateTimer,                                                            \
    (uint32_t delayMs, uint32_t abortMask, ZEKTimerProc proc, ZEKTimerAbortProc abortProc), \
    (delayMs, abortMask, proc, abortProc))                                                  \
  X(Same, void, AbortTimer, (uint32_t timer), (timer))                                      \
  X(Same, void, ScrollIntoView, (), ())                                                     \
  X(Same, bool, IsInView, (), ())                                                           \
  X(Same, void, SetEntryValue, (uintptr_t value), (value))                                  \
  X(Same, uintptr_t, GetEntryValue, (), ())                                                 \
  X(Own, ZEKEntry*, GetModelEntry, (), ())

// A picture state: its resource id and name, and its icon (a verified icon handle or null).
#define ZEK_ENTRY_TARGET_PICTURE_SLOTS(X, Prefix)                                     \
  X(Own, void, Set##Prefix##PictureID, (int32_t id, const char* name), (id, name))    \
  X(Own, void, Get##Prefix##PictureID, (int32_t & id, const char*& name), (id, name)) \
  X(Own, void, Set##Prefix##PictureIcon, (IconHandle * icon), (icon))                 \
  X(Own, ZEKIconRef, Get##Prefix##PictureIcon, (), ())

// The entry handle interface behind which the back ends sit.
class EntryRefTarget : public KindRefTarget<HandleKind::Entry, ZEKEntryRef> {
 public:
  // The picture macro runs three times with four rows each, giving twelve members: an empty Prefix
  // yields SetPictureID, Selected yields SetSelectedPictureID. It may be defined below the list
  // because macros are looked up when expanded, which happens here. No semicolon follows, so
  // ZEK_TARGET_PURE has to end each declaration itself. Keep // comments out of the rows:
  // backslash lines are joined before comments are removed, so the rest of the list would
  // disappear. GetText returns nothing and so cannot report that text was cut to size.
  // CreateTimer's result is what AbortTimer takes.
  ZEK_ENTRY_TARGET_SLOTS(ZEK_TARGET_PURE)
};

}  // namespace ZEKSpace
