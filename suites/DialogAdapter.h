#pragma once

#include "handles/DialogRefTarget.h"
#include "suites/ObjectModelAdapter.h"

class ZEKDialog;

namespace ZEKSpace {

// The dialog handle of the object-model back end, over one ZEKDialog. The dialog makes it when it
// is constructed and retires it through DialogAdapterMap when it goes.
class DialogAdapter final : public ObjectModelAdapter<DialogRefTarget, ZEKDialog> {
 public:
  using ObjectModelAdapter::ObjectModelAdapter;
  ~DialogAdapter() override;

  // A new object-model dialog's handle; throws what creation throws.
  static ZEKDialogRef Create(KXPluginRef plugin, const char* name, int32_t id, int32_t style,
                             ZEKDialogInitProc init, uintptr_t userData, uint32_t options);
  // A new object-model dialog run modally and destroyed again: the item id that ended the run.
  static int32_t Modal(KXPluginRef plugin, const char* name, int32_t id, int32_t style,
                       ZEKDialogInitProc init, uintptr_t userData, uint32_t options);
  // The same with a style-9 dialog and the event-receiving loop.
  static int32_t PopupModal(KXPluginRef plugin, const char* name, int32_t id,
                            ZEKDialogInitProc init, uintptr_t userData);

  // The wrapped dialog; 'Parm' once retired.
  ZEKDialog* GetDialog() const { return &Object(); }

  ZEK_DIALOG_TARGET_SLOTS(ZEK_TARGET_OVERRIDE)
};

}  // namespace ZEKSpace
