/*
 * Declares the operations of a dialog handle once, as a list, and turns that list into an abstract
 * class. The list starts with the slots shared with items, where the Kind argument Dialog makes
 * procedure types such as ZEKDialogDrawProc, and goes on with the dialog's own. Expanding it with
 * ZEK_TARGET_PURE gives the interface; an implementing class can expand the same list with
 * ZEK_TARGET_OVERRIDE, so the two cannot drift apart. DialogAdapterMap holds its handle objects by
 * this type, and callers that have verified a dialog reference call the slots through it.
 */
#pragma once

#include <cstdint>

#include <kx/kx_abi.h>
#include <zek/ZEKDialogSuite.h>
#include <zek/zek_types.h>

#include "handles/CommonTargetSlots.h"
#include "handles/RefTarget.h"

namespace ZEKSpace {

// Declarations are enough for these three classes, since the slots take them only by pointer or
// reference; code that calls into one needs its full definition. The form of the parameter carries
// a rule. DestroyItem, SetItemIndex and CreateItemInGroup take a reference, so the caller must
// have a real handle object before the call. GetNextItem and GetPreviousItem take a pointer, so
// null can reach them and an implementation has to be ready for it. Items come back as ZEKItemRef,
// not as this class.
class ItemRefTarget;
// Used by PopupMenuList alone, which takes the list by reference and the point by value: a null
// list has to be turned away before the slot is called, and a change to the point never reaches
// the caller.
class ListRefTarget;
// Used by DestroyRadioGroup alone. CreateRadioGroup hands out a ZEKRadioGroupRef, so a caller has
// to turn that reference back into its handle object before it can destroy the group.
class RadioGroupRefTarget;

// The operations of a dialog handle, after the callback slots: those it shares with item
// handles, then its own (X as in ZEK_COMMON_TARGET_SLOTS).
#define ZEK_DIALOG_TARGET_SLOTS(X)                                                            \
  ZEK_COMMON_TARGET_SLOTS(X, Dialog)                                                          \
  X(Own, ZEKItemRef, CreateItemGroupFromResource,                                             \
    (KXPluginRef plugin, const void* data, int32_t id, ZEKUserData first, ZEKUserData second, \
     uint32_t options),                                                                       \
    (plugin, data, id, first, second, options))                                               \
  X(Own, int32_t, RunModal, (), ())                                                           \
  X(Same, int32_t, Activate, (bool activate), (activate))                                     \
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
  X(Same, void, SetUpdateEnabled, (bool enabled), (enabled))                                  \
  X(Same, bool, IsUpdateEnabled, (), ())                                                      \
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
  X(Own, ZEKRadioGroupRef, CreateRadioGroup, (), ())                                          \
  X(Own, void, DestroyRadioGroup, (RadioGroupRefTarget & group), (group))                     \
  X(Same, void, SetOptions, (uint32_t options), (options))                                    \
  X(Same, uint32_t, GetOptions, (), ())                                                       \
  X(Same, void, SetSavedGroupName, (const char* name), (name))                                \
  X(Same, const char*, GetSavedGroupName, (), ())                                             \
  X(Same, void, SetGroupName, (const char* name), (name))                                     \
  X(Same, const char*, GetGroupName, (), ())                                                  \
  X(Same, int32_t, GetGroupPositionCode, (), ())                                              \
  X(Same, KXErr, GetDialogGroupInfo, (const char*& name, int32_t& code), (name, code))        \
  X(Same, KXErr, SetDialogGroupInfo, (const char* name, int32_t code), (name, code))          \
  X(Same, KXErr, DockWithDialog, (const char* name, bool makeFront), (name, makeFront))       \
  X(Own, int32_t, PopupMenuList, (ListRefTarget & list, ZEKPoint where), (list, where))

// The dialog handle interface behind which both back ends sit.
class DialogRefTarget : public KindRefTarget<HandleKind::Dialog, ZEKDialogRef> {
 public:
  // Each entry becomes one pure virtual function, in list order: X(Same, int32_t, GetMinWidth, (),
  // ()) gives virtual int32_t GetMinWidth () = 0. The how tag and the argument names are dropped
  // here, so a mistake in either does not show in this class. A parameter list keeps its own
  // parentheses, which is what lets its commas pass through the macro as one argument. The pure
  // slots also keep the class abstract, so AdapterRegistry's Add(Key*) is not available for
  // dialogs: a handle object of a derived class must be built first and passed in.
  ZEK_DIALOG_TARGET_SLOTS(ZEK_TARGET_PURE)
};

}  // namespace ZEKSpace
