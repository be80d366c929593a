#include "model/dialogs/ToolTipWindowInit.h"

#include "handles/Verify.h"
#include "model/dialogs/ZEKBase.h"

KXErr ToolTipWindowInit(ZEKDialogRef window) {
  try {
    if (ZEKBase* dialog = ZEKSpace::VerifyDialogRef(window)->GetModelObject()) dialog->Hide();
  } catch (...) {
    // A tip window that shows at once is still a tip window.
  }
  return 0;
}
