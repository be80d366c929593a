/*
 * Leads from a plug-in's handle to the model object behind it. The handle must verify and its
 * target must be this back end's adapter; for any other target kErrParameter is thrown, so callers
 * need an entry boundary around them.
 */
#include "suites/DialogSuiteEntry.h"

#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKItem.h"
#include "suites/DialogAdapter.h"
#include "suites/ItemAdapter.h"
#include "suites/Verify.h"

namespace ZEKSpace {

ZEKDialog& DialogOf(ZEKDialogRef dialog) {
  auto* adapter = dynamic_cast<DialogAdapter*>(VerifyDialogRef(dialog));
  if (adapter == nullptr) throw Tessel::KXErrException(kErrParameter);
  return *adapter->GetDialog();
}

ZEKItem& ItemOf(ZEKItemRef item) {
  auto* adapter = dynamic_cast<ItemAdapter*>(VerifyItemRef(item));
  if (adapter == nullptr) throw Tessel::KXErrException(kErrParameter);
  return *adapter->GetItem();
}

ZEKItemRef RefOf(ZEKItem* item) {
  return item != nullptr ? item->GetItemRef() : nullptr;
}

}  // namespace ZEKSpace
