/*
 * Looks the stored address up in the dialog list before calling GetRef on it, so a destroyed
 * dialog is never dereferenced.
 */
#include "model/dialogs/WatchedDialog.h"

#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKDialogList.h"

void WatchedDialog::Set(ZEKDialog* dialog) {
  dialog_ = dialog;
  handle_ = dialog != nullptr ? dialog->GetRef() : nullptr;
}

ZEKDialog* WatchedDialog::Get() const {
  if (dialog_ == nullptr || !ZEKDialogList::Global().Contains(dialog_) ||
      dialog_->GetRef() != handle_) {
    return nullptr;
  }
  return dialog_;
}
