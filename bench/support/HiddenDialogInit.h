// An init procedure that hides its dialog: a dialog shows itself once its init returns unless the
// procedure hid it, so a client that builds its items before showing hides it there.
#pragma once

#include <zek/ZEKDialogSuite.h>

namespace bench_support {

// The suite HideInInit hides with; set before the dialog is created.
inline const ZEKDialogSuite9*& HidingDialogSuite() {
  static const ZEKDialogSuite9* suite = nullptr;
  return suite;
}

inline KXErr HideInInit(ZEKDialogRef dialog) {
  HidingDialogSuite()->Show(dialog, 0);
  return 0;
}

}  // namespace bench_support
