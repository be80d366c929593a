// The dialog suite's queries and settings of one dialog: identity, style, visibility, cursor,
// font, size limits, default and cancel items, the modal end and the event loop.
#include "model/dialogs/ZEKDialog.h"
#include "suites/DialogSuiteEntries.h"
#include "suites/DialogSuiteEntry.h"

using namespace ZEKSpace;
namespace N = ZEKSpace::DialogNeutral;

extern "C" {

const char* ZEKDialogSuite_GetDialogName(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::GetDialogName(), [](ZEKDialog& d) {
    const char* name = d.GetName();
    return name != nullptr ? name : "";
  });
}

void ZEKDialogSuite_SetDialogName(ZEKDialogRef dialog, const char* name) {
  OnDialog(dialog, [&](ZEKDialog& d) { d.SetName(name != nullptr ? name : ""); });
}

int32_t ZEKDialogSuite_GetID(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::GetID(), [](ZEKDialog& d) { return d.GetID(); });
}

KXPluginRef ZEKDialogSuite_GetPluginRef(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::GetPluginRef(), [](ZEKDialog& d) { return d.GetPluginRef(); });
}

OpaqueWindowPtr* ZEKDialogSuite_GetWindowRef(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::GetWindowRef(), [](ZEKDialog& d) { return d.GetWindowRef(); });
}

ZEKDialogRef ZEKDialogSuite_Validate(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::Validate(), [&](ZEKDialog&) { return dialog; });
}

void ZEKDialogSuite_SetDialogStyle(ZEKDialogRef dialog, int32_t style) {
  OnDialog(dialog, [&](ZEKDialog& d) { d.SetDialogStyle(style); });
}

int32_t ZEKDialogSuite_GetDialogStyle(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::GetDialogStyle(), [](ZEKDialog& d) { return d.GetDialogStyle(); });
}

void ZEKDialogSuite_Show(ZEKDialogRef dialog, ZEKBool show) {
  OnDialog(dialog, [&](ZEKDialog& d) { d.Show(IsTrue(show)); });
}

ZEKBool ZEKDialogSuite_IsVisible(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::IsVisible(), [](ZEKDialog& d) { return ToBool(d.IsVisible()); });
}

void ZEKDialogSuite_Enable(ZEKDialogRef dialog, ZEKBool enable) {
  OnDialog(dialog, [&](ZEKDialog& d) { d.Enable(IsTrue(enable)); });
}

ZEKBool ZEKDialogSuite_IsEnabled(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::IsEnabled(), [](ZEKDialog& d) { return ToBool(d.IsEnabled()); });
}

void ZEKDialogSuite_Activate(ZEKDialogRef dialog, ZEKBool activate) {
  OnDialog(dialog, [&](ZEKDialog& d) { d.Activate(IsTrue(activate)); });
}

ZEKBool ZEKDialogSuite_IsActive(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::IsActive(), [](ZEKDialog& d) { return ToBool(d.IsActive()); });
}

ZEKBool ZEKDialogSuite_SetCursorID(ZEKDialogRef dialog, KXPluginRef plugin, int32_t cursorID) {
  return OnDialog(dialog, N::SetCursorID(), [&](ZEKDialog& d) {
    return ToBool(d.SetCursorID(reinterpret_cast<uintptr_t>(plugin), cursorID));
  });
}

void ZEKDialogSuite_GetCursorID(ZEKDialogRef dialog, KXPluginRef* plugin, int32_t* cursorID) {
  OnDialog(dialog, [&](ZEKDialog& d) {
    RequirePointer(cursorID);
    uintptr_t owner = 0;
    d.GetCursorID(owner, *cursorID);
    if (plugin != nullptr) *plugin = reinterpret_cast<KXPluginRef>(owner);
  });
}

void ZEKDialogSuite_SetFont(ZEKDialogRef dialog, int32_t font) {
  OnDialog(dialog, [&](ZEKDialog& d) { d.SetFont(font); });
}

int32_t ZEKDialogSuite_GetFont(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::GetFont(), [](ZEKDialog& d) { return d.GetFont(); });
}

void ZEKDialogSuite_SetMinWidth(ZEKDialogRef dialog, int32_t width) {
  OnDialog(dialog, [&](ZEKDialog& d) { d.SetMinWidth(width); });
}

int32_t ZEKDialogSuite_GetMinWidth(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::GetMinWidth(), [](ZEKDialog& d) { return d.GetMinWidth(); });
}

void ZEKDialogSuite_SetMinHeight(ZEKDialogRef dialog, int32_t height) {
  OnDialog(dialog, [&](ZEKDialog& d) { d.SetMinHeight(height); });
}

int32_t ZEKDialogSuite_GetMinHeight(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::GetMinHeight(), [](ZEKDialog& d) { return d.GetMinHeight(); });
}

void ZEKDialogSuite_SetMaxWidth(ZEKDialogRef dialog, int32_t width) {
  OnDialog(dialog, [&](ZEKDialog& d) { d.SetMaxWidth(width); });
}

int32_t ZEKDialogSuite_GetMaxWidth(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::GetMaxWidth(), [](ZEKDialog& d) { return d.GetMaxWidth(); });
}

void ZEKDialogSuite_SetMaxHeight(ZEKDialogRef dialog, int32_t height) {
  OnDialog(dialog, [&](ZEKDialog& d) { d.SetMaxHeight(height); });
}

int32_t ZEKDialogSuite_GetMaxHeight(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::GetMaxHeight(), [](ZEKDialog& d) { return d.GetMaxHeight(); });
}

void ZEKDialogSuite_SetHorizontalIncrement(ZEKDialogRef dialog, int32_t step) {
  OnDialog(dialog, [&](ZEKDialog& d) { d.SetHorizontalIncrement(step); });
}

int32_t ZEKDialogSuite_GetHorizontalIncrement(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::GetHorizontalIncrement(),
                  [](ZEKDialog& d) { return d.GetHorizontalIncrement(); });
}

void ZEKDialogSuite_SetVerticalIncrement(ZEKDialogRef dialog, int32_t step) {
  OnDialog(dialog, [&](ZEKDialog& d) { d.SetVerticalIncrement(step); });
}

int32_t ZEKDialogSuite_GetVerticalIncrement(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::GetVerticalIncrement(),
                  [](ZEKDialog& d) { return d.GetVerticalIncrement(); });
}

// The default button follows the default item.
void ZEKDialogSuite_SetDefaultItemID(ZEKDialogRef dialog, int32_t itemID) {
  OnDialog(dialog, [&](ZEKDialog& d) {
    d.SetDefaultItemID(itemID);
    d.SetDefaultButtonID(itemID);
  });
}

int32_t ZEKDialogSuite_GetDefaultItemID(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::GetDefaultItemID(), [](ZEKDialog& d) { return d.GetDefaultItemID(); });
}

void ZEKDialogSuite_SetCancelItemID(ZEKDialogRef dialog, int32_t itemID) {
  OnDialog(dialog, [&](ZEKDialog& d) { d.SetCancelItemID(itemID); });
}

int32_t ZEKDialogSuite_GetCancelItemID(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::GetCancelItemID(), [](ZEKDialog& d) { return d.GetCancelItemID(); });
}

ZEKBool ZEKDialogSuite_EndModal(ZEKDialogRef dialog, int32_t itemID, ZEKBool force) {
  return OnDialog(dialog, N::EndModal(),
                  [&](ZEKDialog& d) { return ToBool(d.EndModal(itemID, IsTrue(force))); });
}

void ZEKDialogSuite_LoadToolTips(ZEKDialogRef dialog, int32_t stringListID) {
  OnDialog(dialog, [&](ZEKDialog& d) { d.LoadToolTips(stringListID); });
}

ZEKBool ZEKDialogSuite_IsCollapsed(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::IsCollapsed(), [](ZEKDialog& d) { return ToBool(d.IsCollapsed()); });
}

ZEKBool ZEKDialogSuite_IsTemporarilyHidden(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::IsTemporarilyHidden(),
                  [](ZEKDialog& d) { return ToBool(d.IsTemporarilyHidden()); });
}

void ZEKDialogSuite_SetUpdateEnabled(ZEKDialogRef dialog, ZEKBool enabled) {
  OnDialog(dialog, [&](ZEKDialog& d) { d.SetUpdateEnabled(IsTrue(enabled)); });
}

ZEKBool ZEKDialogSuite_IsUpdateEnabled(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::IsUpdateEnabled(),
                  [](ZEKDialog& d) { return ToBool(d.IsUpdateEnabled()); });
}

void ZEKDialogSuite_SetForcedOnScreen(ZEKDialogRef dialog, ZEKBool forced) {
  OnDialog(dialog, [&](ZEKDialog& d) { d.SetForcedOnScreen(IsTrue(forced)); });
}

ZEKBool ZEKDialogSuite_IsForcedOnScreen(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::IsForcedOnScreen(),
                  [](ZEKDialog& d) { return ToBool(d.IsForcedOnScreen()); });
}

int32_t ZEKDialogSuite_ProcessEvents(ZEKDialogRef dialog) {
  return OnDialog(dialog, N::ProcessEvents(), [](ZEKDialog& d) { return d.RunEventLoopDefault(); });
}

}  // extern "C"
