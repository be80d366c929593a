/*
 * Lists what an item handle can do and expands that list into one class, so that calling code need
 * not know which back end holds the item. The list opens with the rows shared with dialog handles,
 * then adds text, number, picture, tip, order and grouping rows, some of them built by helper
 * macros from a name part. Other items appear in three forms: as handle classes, as ZEKItem
 * objects and as RYX::Item objects. The rows that link an item or move it after another exist for
 * each form, so compare the siblings before changing one.
 */
#pragma once

#include <cstdint>

#include <kx/kx_abi.h>
#include <zek/ZEKItemSuite.h>
#include <zek/zek_types.h>

#include "handles/CommonTargetSlots.h"
#include "handles/RefTarget.h"

// DestroyThroughDialog, GetNextItemInDialog, GetPreviousItemInDialog and MoveToIndexInDialog take
// this object by reference, so their caller must already have the dialog in hand. GetDialog and
// GetOwnerDialog return a ZEKDialogRef instead, which is a different type and does not fit those
// parameters as it stands. Of the four, MoveToIndexInDialog is the one with an error result, a
// KXErr that the caller has to pass on.
class ZEKDialog;
// The object form of an item, as opposed to ZEKItemRef, the outward handle. GetModelItem,
// GetAttachedHandle and the two neighbour lookups return it as a plain pointer, while
// AttachToGroup, DetachFromGroup, ForwardToObject and the two Model rows take it by reference.
// ItemAdapterMap leads from such an object to its ItemRefTarget. A plain pointer says nothing
// about ownership, so look at the back end before keeping or deleting one that was returned.
class ZEKItem;

namespace RYX {
// The toolkit form of an item, kept apart from ZEKItem by its own namespace. GetToolkitItem
// returns a pointer to it, and LinkNextItemToolkit and MoveAfterToolkit take a reference. Pointers
// and references work with the incomplete type, so this header needs no toolkit include for them;
// a source that uses the item's members has to include the definition itself.
class Item;
}

namespace ZEKSpace {

// SetOwnerDialog takes this class by pointer, where AddItem takes its member by reference: the
// pointer leaves room for null, which an implementation therefore has to handle. The uintptr_t
// word travels beside the dialog as a separate value. GetOwnerDialog returns a ZEKDialogRef and
// nothing else, so the word cannot be read back through it.
class DialogRefTarget;
// Rows that name another item use this class in two ways. AddItem and RemoveItem take a reference,
// so the member must exist; SetNextItem and MoveAfter take a pointer, so an implementation has to
// decide what null means. The Model and Toolkit siblings take references again. Mind the parameter
// names too: SetNextItem is given next, but LinkNextItemModel and LinkNextItemToolkit are given
// previous, so the receiver stands on the other side of the pair.
class ItemRefTarget;

// The operations of an item handle, after the callback slots: those it shares with dialog
// handles, then its own (X as in ZEK_COMMON_TARGET_SLOTS). Booleans are 0 or 1 by here;
// coordinates are 16-bit.
#define ZEK_ITEM_TARGET_SLOTS(X)                                                                \
  ZEK_COMMON_TARGET_SLOTS(X, Item)                                                              \
  X(Own, void, AddItem, (ItemRefTarget & member), (member))                                     \
  X(Own, void, RemoveItem, (ItemRefTarget & member), (member))                                  \
  X(Own, ZEKDialogRef, GetDialog, (), ())                                                       \
  X(Own, ZEKListRef, GetList, (), ())                                                           \
  X(Own, ZEKHierarchyListRef, GetHierarchyList, (), ())                                         \
  X(Same, void, Activate, (bool activate), (activate))                                          \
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
  X(Same, void, SetItemType, (const char* type), (type))                                        \
  X(Same, const char*, GetItemType, (), ())                                                     \
  X(Same, void, SetItemStyle, (int32_t style), (style))                                         \
  X(Same, int32_t, GetItemStyle, (), ())                                                        \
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
  X(Same, bool, IsRomanInputForced, (), ())                                                     \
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
  X(Own, void, ForwardToObject, (ZEKItem & object), (object))                                   \
  X(Own, ZEKItem*, GetAttachedHandle, (), ())                                                   \
  X(Own, ZEKItem*, GetModelItem, (), ())                                                        \
  X(Same, void, BeginDestroy, (), ())                                                           \
  X(Same, void, SetTextItemFlag, (bool flag), (flag))                                           \
  X(Own, void, LinkNextItemModel, (ZEKItem & previous), (previous))                             \
  X(Own, KXErr, MoveAfterModel, (ZEKItem & item), (item))                                       \
  X(Own, RYX::Item*, GetToolkitItem, (), ())                                                    \
  X(Own, void, SetSkipClipboardDefault, (bool skip), (skip))                                    \
  X(Own, void, LinkNextItemToolkit, (RYX::Item & previous), (previous))                         \
  X(Own, KXErr, MoveAfterToolkit, (RYX::Item & item), (item))                                   \
  X(Own, ZEKRadioGroupRef, GetRadioGroup, (), ())

// A picture family: its resource id and name, and its icon (icons come with the icon objects).
#define ZEK_ITEM_TARGET_PICTURE_ID_SLOTS(X, Prefix)                                \
  X(Own, void, Set##Prefix##PictureID, (int32_t id, const char* name), (id, name)) \
  X(Own, void, Get##Prefix##PictureID, (int32_t & id, const char*& name), (id, name))
// Expanded for the same four prefixes as the id rows above: an empty one gives SetPicture and
// GetPicture, Rollover gives SetRolloverPicture and GetRolloverPicture. The item list runs the
// four id families first and the four icon families after them, eight members each. Icons pass as
// ZEKIconRef in both directions here, unlike the entry rows, whose setter takes an IconHandle
// pointer, so code carried over from one to the other must convert its argument.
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
  // The value macro runs for Value, Min and Max with six rows each, which gives eighteen members
  // such as SetIntValue, SetFixedMin and GetFloatMax. The fixed form holds the number times 65536:
  // 1.5 is 98304, and a plain 1 passed to SetFixedValue would mean 1/65536. A signed 16.16 number
  // ends just below 32768, so the integer 40000 has no fixed form. The small and large increments
  // exist as float alone. DefaultTextToFloat delivers its number through the value pointer and
  // keeps its bool result separate from it.
  ZEK_ITEM_TARGET_SLOTS(ZEK_TARGET_PURE)
};

}  // namespace ZEKSpace
