// The dialog suite's queries and settings of one dialog: identity, style, visibility, cursor,
// font, size limits, default and cancel items, the modal end and the event loop.
#include "handles/PluginText.h"
#include "suites/DialogSuiteEntries.h"
#include "suites/DialogSuiteEntry.h"

using namespace ZEKSpace;
namespace N = ZEKSpace::DialogNeutral;

extern "C" {

const char* ZEKDialogSuite_GetDialogName(ZEKDialogRef dialog) {
  // The target's own pointer is passed on and no copy is made here, so how long it stays valid
  // depends on the target. A caller that needs the name for longer should copy it.
  return OnDialog(dialog, N::GetDialogName, [](DialogRefTarget& d) { return d.GetDialogName(); });
}

void ZEKDialogSuite_SetDialogName(ZEKDialogRef dialog, const char* name) {
  // Null is allowed: there is no RequirePointer, and PluginText takes a null text. The copy is
  // gone once SetDialogName returns, so the target has to store its own.
  OnDialog(dialog, [&](DialogRefTarget& d) { d.SetDialogName(PluginText(name).Get()); });
}

int32_t ZEKDialogSuite_GetID(ZEKDialogRef dialog) {
  // The type of the neutral constant fixes the result type of OnDialog, so what the lambda returns
  // is converted to it. This holds for all getters below.
  return OnDialog(dialog, N::GetID, [](DialogRefTarget& d) { return d.GetID(); });
}

KXPluginRef ZEKDialogSuite_GetPluginRef(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::GetPluginRef, [](DialogRefTarget& d) { return d.GetPluginRef(); });
}

OpaqueWindowPtr* ZEKDialogSuite_GetWindowRef(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::GetWindowRef, [](DialogRefTarget& d) { return d.GetWindowRef(); });
}

ZEKDialogRef ZEKDialogSuite_Validate(ZEKDialogRef dialog) {
  // The target goes unused because verifying it is the whole test: OnDialog reaches the lambda
  // only for a good handle, which is then answered unchanged, and otherwise gives N::Validate.
  return OnDialog(dialog, N::Validate, [&](DialogRefTarget&) { return dialog; });
}

void ZEKDialogSuite_SetDialogStyle(ZEKDialogRef dialog, int32_t style) {
  OnDialog(dialog, [&](DialogRefTarget& d) { d.SetDialogStyle(style); });
}

int32_t ZEKDialogSuite_GetDialogStyle(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::GetDialogStyle, [](DialogRefTarget& d) { return d.GetDialogStyle(); });
}

void ZEKDialogSuite_Show(ZEKDialogRef dialog, ZEKBool show) {
  // IsTrue takes any non-zero value as true, so a plug-in that passes 2 or -1 still shows the
  // dialog.
  OnDialog(dialog, [&](DialogRefTarget& d) { d.Show(IsTrue(show)); });
}

ZEKBool ZEKDialogSuite_IsVisible(ZEKDialogRef dialog) {
  // A 0 can mean a hidden dialog, but a failed call answers N::IsVisible through the same return
  // value, with no code to tell them apart.
  return OnDialog(dialog, N::IsVisible, [](DialogRefTarget& d) { return ToBool(d.IsVisible()); });
}

void ZEKDialogSuite_Enable(ZEKDialogRef dialog, ZEKBool enable) {
  OnDialog(dialog, [&](DialogRefTarget& d) { d.Enable(IsTrue(enable)); });
}

ZEKBool ZEKDialogSuite_IsEnabled(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::IsEnabled, [](DialogRefTarget& d) { return ToBool(d.IsEnabled()); });
}

void ZEKDialogSuite_Activate(ZEKDialogRef dialog, ZEKBool activate) {
  OnDialog(dialog, [&](DialogRefTarget& d) { d.Activate(IsTrue(activate)); });
}

ZEKBool ZEKDialogSuite_IsActive(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::IsActive, [](DialogRefTarget& d) { return ToBool(d.IsActive()); });
}

ZEKBool ZEKDialogSuite_SetCursorID(ZEKDialogRef dialog, KXPluginRef plugin, int32_t cursorID) {
  return OnDialog(dialog, N::SetCursorID, [&](DialogRefTarget& d) {
    // The target keeps the plug-in as a plain integer word, hence the cast. The plug-in is not
    // required here, so null goes on as a word too.
    return ToBool(d.SetCursorID(reinterpret_cast<uintptr_t>(plugin), cursorID));
  });
}

void ZEKDialogSuite_GetCursorID(ZEKDialogRef dialog, KXPluginRef* plugin, int32_t* cursorID) {
  OnDialog(dialog, [&](DialogRefTarget& d) {
    // Only cursorID is required. It is checked first because the query below writes straight
    // through it.
    RequirePointer(cursorID);
    // Starts at 0 so that the plug-in reads a null owner if the target leaves the word alone.
    uintptr_t owner = 0;
    d.GetCursorID(owner, *cursorID);
    // The owner is optional: a caller interested only in the cursor may pass null. It is written
    // after the query, so a query that throws leaves *plugin as it was.
    if (plugin != nullptr) *plugin = reinterpret_cast<KXPluginRef>(owner);
  });
}

void ZEKDialogSuite_SetFont(ZEKDialogRef dialog, int32_t font) {
  OnDialog(dialog, [&](DialogRefTarget& d) { d.SetFont(font); });
}

int32_t ZEKDialogSuite_GetFont(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::GetFont, [](DialogRefTarget& d) { return d.GetFont(); });
}

void ZEKDialogSuite_SetMinWidth(ZEKDialogRef dialog, int32_t width) {
  // Size limits go on as full 32-bit values, unlike the sizes given to ZEKDialogSuite_Size, which
  // are cut to 16 bits on the way.
  OnDialog(dialog, [&](DialogRefTarget& d) { d.SetMinWidth(width); });
}

int32_t ZEKDialogSuite_GetMinWidth(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::GetMinWidth, [](DialogRefTarget& d) { return d.GetMinWidth(); });
}

void ZEKDialogSuite_SetMinHeight(ZEKDialogRef dialog, int32_t height) {
  OnDialog(dialog, [&](DialogRefTarget& d) { d.SetMinHeight(height); });
}

int32_t ZEKDialogSuite_GetMinHeight(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::GetMinHeight, [](DialogRefTarget& d) { return d.GetMinHeight(); });
}

void ZEKDialogSuite_SetMaxWidth(ZEKDialogRef dialog, int32_t width) {
  // Not compared with the minimum width here, so the order in which a plug-in sets the two makes
  // no difference to this entry.
  OnDialog(dialog, [&](DialogRefTarget& d) { d.SetMaxWidth(width); });
}

int32_t ZEKDialogSuite_GetMaxWidth(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::GetMaxWidth, [](DialogRefTarget& d) { return d.GetMaxWidth(); });
}

void ZEKDialogSuite_SetMaxHeight(ZEKDialogRef dialog, int32_t height) {
  OnDialog(dialog, [&](DialogRefTarget& d) { d.SetMaxHeight(height); });
}

int32_t ZEKDialogSuite_GetMaxHeight(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::GetMaxHeight, [](DialogRefTarget& d) { return d.GetMaxHeight(); });
}

void ZEKDialogSuite_SetHorizontalIncrement(ZEKDialogRef dialog, int32_t step) {
  // The step is passed on as given; zero and negative values are not filtered here.
  OnDialog(dialog, [&](DialogRefTarget& d) { d.SetHorizontalIncrement(step); });
}

int32_t ZEKDialogSuite_GetHorizontalIncrement(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::GetHorizontalIncrement,
                  [](DialogRefTarget& d) { return d.GetHorizontalIncrement(); });
}

void ZEKDialogSuite_SetVerticalIncrement(ZEKDialogRef dialog, int32_t step) {
  OnDialog(dialog, [&](DialogRefTarget& d) { d.SetVerticalIncrement(step); });
}

int32_t ZEKDialogSuite_GetVerticalIncrement(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::GetVerticalIncrement,
                  [](DialogRefTarget& d) { return d.GetVerticalIncrement(); });
}

// The default button follows the default item.
void ZEKDialogSuite_SetDefaultItemID(ZEKDialogRef dialog, int32_t itemID) {
  OnDialog(dialog, [&](DialogRefTarget& d) {
    // The item is set first. If that throws, the second call is skipped and the default button
    // keeps its old id.
    d.SetDefaultItemID(itemID);
    d.SetDefaultButtonID(itemID);
  });
}

int32_t ZEKDialogSuite_GetDefaultItemID(ZEKDialogRef dialog) {
  // Answers the item's id only. The button's id is not asked, so a button changed by another route
  // would not show here.
  return OnDialog(dialog, N::GetDefaultItemID,
                  [](DialogRefTarget& d) { return d.GetDefaultItemID(); });
}

void ZEKDialogSuite_SetCancelItemID(ZEKDialogRef dialog, int32_t itemID) {
  // Unlike the default item, the cancel item has no button id to keep in step, so one call is
  // enough.
  OnDialog(dialog, [&](DialogRefTarget& d) { d.SetCancelItemID(itemID); });
}

int32_t ZEKDialogSuite_GetCancelItemID(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::GetCancelItemID,
                  [](DialogRefTarget& d) { return d.GetCancelItemID(); });
}

ZEKBool ZEKDialogSuite_EndModal(ZEKDialogRef dialog, int32_t itemID, ZEKBool force) {
  // The answer says what the target made of the request, so a caller should not take the modal run
  // as ended without looking at it. A handle that does not verify gives N::EndModal instead.
  return OnDialog(dialog, N::EndModal,
                  [&](DialogRefTarget& d) { return ToBool(d.EndModal(itemID, IsTrue(force))); });
}

void ZEKDialogSuite_LoadToolTips(ZEKDialogRef dialog, int32_t stringListID) {
  // The list id is passed on without a plug-in, so the target has to know by itself whose strings
  // are meant.
  OnDialog(dialog, [&](DialogRefTarget& d) { d.LoadToolTips(stringListID); });
}

ZEKBool ZEKDialogSuite_IsCollapsed(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::IsCollapsed,
                  [](DialogRefTarget& d) { return ToBool(d.IsCollapsed()); });
}

ZEKBool ZEKDialogSuite_IsTemporarilyHidden(ZEKDialogRef dialog) {
  // Asked separately from IsVisible: the target keeps the two answers apart, and neither entry
  // combines them.
  return OnDialog(dialog, N::IsTemporarilyHidden,
                  [](DialogRefTarget& d) { return ToBool(d.IsTemporarilyHidden()); });
}

void ZEKDialogSuite_SetUpdateEnabled(ZEKDialogRef dialog, ZEKBool enabled) {
  // A plain setting, not a count, as far as this entry goes: each call passes one true or false
  // and no nesting is tracked here.
  OnDialog(dialog, [&](DialogRefTarget& d) { d.SetUpdateEnabled(IsTrue(enabled)); });
}

ZEKBool ZEKDialogSuite_IsUpdateEnabled(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::IsUpdateEnabled,
                  [](DialogRefTarget& d) { return ToBool(d.IsUpdateEnabled()); });
}

void ZEKDialogSuite_SetForcedOnScreen(ZEKDialogRef dialog, ZEKBool forced) {
  // Any non-zero value turns it on, and IsForcedOnScreen reads it back as 1 or 0.
  OnDialog(dialog, [&](DialogRefTarget& d) { d.SetForcedOnScreen(IsTrue(forced)); });
}

ZEKBool ZEKDialogSuite_IsForcedOnScreen(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::IsForcedOnScreen,
                  [](DialogRefTarget& d) { return ToBool(d.IsForcedOnScreen()); });
}

int32_t ZEKDialogSuite_ProcessEvents(ZEKDialogRef dialog) {
  // The target's number is passed on as it is, without ToBool, so it need not be just 1 or 0.
  return OnDialog(dialog, N::ProcessEvents, [](DialogRefTarget& d) { return d.ProcessEvents(); });
}

}  // extern "C"
