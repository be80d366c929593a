// The dialog suite's creators and modal runs, old forms included; and the custom item types.
#include "handles/PluginText.h"
#include "model/dialogs/ZEKCustomItemList.h"
#include "suites/DialogAdapter.h"
#include "suites/DialogSuiteEntries.h"
#include "suites/DialogSuiteEntry.h"
#include "toolkit/backend/RYXDialogCreation.h"

using namespace ZEKSpace;
namespace N = ZEKSpace::DialogNeutral;

namespace {

// Shared by the current creator and the old form without options, so both fail with the same
// neutral result, N::Create.
ZEKDialogRef CreateDialog(KXPluginRef plugin, const char* name, int32_t id, int32_t style,
                          ZEKDialogInitProc init, ZEKUserData userData, uint32_t options) {
  return EntryResult(N::Create, [&] {
    // Being a named local, the copy lives until the creator has returned, and so does the pointer
    // that Get hands out.
    const PluginText given(name);
    return DialogAdapter::Create(plugin, given.Get(), id, style, init, ToWord(userData), options);
  });
}

// The run deactivates the active dialog before it makes the new one, and that runs plug-in
// procedures: the name is copied before.
int32_t RunNewModal(KXPluginRef plugin, const char* name, int32_t id, int32_t style,
                    ZEKDialogInitProc init, ZEKUserData userData, uint32_t options) {
  // All three modal entries that make their own dialog end here, so a failure answers N::Modal
  // whichever form was called.
  return EntryResult(N::Modal, [&] {
    const PluginText given(name);
    return DialogAdapter::Modal(plugin, given.Get(), id, style, init, ToWord(userData), options);
  });
}

// Both arguments are required, so a null one is the suite's 'Parm'; the rest are the custom item
// list's codes.
KXErr ChangeItemType(KXPluginRef plugin, const char* type,
                     void (*change)(KXPluginRef, const char*)) {
  // The copy of type is a temporary that lasts until change has returned, so change must not keep
  // the pointer. Null is checked after copying, which works because a null text stays null in the
  // copy. As change returns nothing, its failures reach EntryError as exceptions.
  return EntryError(
      [&] { change(RequirePointer(plugin), RequirePointer(PluginText(type).Get())); });
}

}  // namespace

extern "C" {

ZEKDialogRef ZEKDialogSuite_Create(KXPluginRef plugin, const char* name, int32_t id, int32_t style,
                                   ZEKDialogInitProc init, ZEKUserData userData, uint32_t options) {
  return CreateDialog(plugin, name, id, style, init, userData, options);
}

ZEKDialogRef ZEKDialogSuite_CreateWithoutOptions(KXPluginRef plugin, const char* name, int32_t id,
                                                 int32_t style, ZEKDialogInitProc init,
                                                 ZEKUserData userData) {
  // The old form has no options parameter; 0 stands for no option bits, and everything else is
  // passed on as in the current form.
  return CreateDialog(plugin, name, id, style, init, userData, 0);
}

// The reader of the dialog's resource runs plug-in code before the name is used: it is copied.
ZEKDialogRef ZEKDialogSuite_CreateRYXDialog(KXPluginRef plugin, const char* name, int32_t id,
                                            int32_t style, ZEKDialogInitProc init,
                                            ZEKUserData userData, uint32_t options) {
  return EntryResult(N::CreateRYXDialog, [&] {
    const PluginText given(name);
    // This creator goes to the toolkit's own function instead of DialogAdapter, but takes the same
    // arguments in the same order and keeps its own neutral result.
    return CreateToolkitDialog(plugin, given.Get(), id, style, init, ToWord(userData), options);
  });
}

int32_t ZEKDialogSuite_Modal(KXPluginRef plugin, const char* name, int32_t id, int32_t style,
                             ZEKDialogInitProc init, ZEKUserData userData, uint32_t options) {
  return RunNewModal(plugin, name, id, style, init, userData, options);
}

int32_t ZEKDialogSuite_ModalWithoutName(KXPluginRef plugin, int32_t id, int32_t style,
                                        ZEKDialogInitProc init, ZEKUserData userData) {
  // With no name to give, null is passed on; PluginText accepts it, and the run gets a null name
  // with options 0.
  return RunNewModal(plugin, nullptr, id, style, init, userData, 0);
}

int32_t ZEKDialogSuite_ModalWithoutOptions(KXPluginRef plugin, const char* name, int32_t id,
                                           int32_t style, ZEKDialogInitProc init,
                                           ZEKUserData userData) {
  // Keeps the name, unlike the form above, and only fills in options as 0.
  return RunNewModal(plugin, name, id, style, init, userData, 0);
}

int32_t ZEKDialogSuite_PopupModal(KXPluginRef plugin, const char* name, int32_t id,
                                  ZEKDialogInitProc init, ZEKUserData userData) {
  return EntryResult(N::PopupModal, [&] {
    const PluginText given(name);
    // A popup takes neither style nor options from the plug-in. The name is copied first here too,
    // and the copy outlasts the run.
    return DialogAdapter::PopupModal(plugin, given.Get(), id, init, ToWord(userData));
  });
}

int32_t ZEKDialogSuite_RunModal(ZEKDialogRef dialog) {
  // Runs a dialog that already exists, so there is no name to copy, but the handle must verify
  // first; otherwise the answer is N::RunModal.
  return OnDialog(dialog, N::RunModal, [](DialogRefTarget& d) { return d.RunModal(); });
}

KXErr ZEKDialogSuite_RegisterItemType(KXPluginRef plugin, const char* type) {
  // Registering and unregistering share ChangeItemType, so the same null checks and error codes
  // hold for both.
  return ChangeItemType(plugin, type, &ZEKCustomItemList::RegisterType);
}

KXErr ZEKDialogSuite_UnregisterItemType(KXPluginRef plugin, const char* type) {
  return ChangeItemType(plugin, type, &ZEKCustomItemList::UnregisterType);
}

}  // extern "C"
