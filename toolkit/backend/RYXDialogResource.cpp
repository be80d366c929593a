// Reading a toolkit dialog's items: the owner of its "ZEK Dialog Resource" builds them through
// the suites, and gets the dialog's procedure record for the message.
#include <optional>

#include <zek/ZEKCustomResourceSuite.h>

#include "handles/DialogResourceMessage.h"
#include "handles/SuiteEntry.h"
#include "handles/Verify.h"
#include "toolkit/backend/RYXWindowAdapter.h"

namespace ZEKSpace {
namespace {

// The toolkit makes its window itself: nothing to create or place.
extern "C" KXErr RYXDialogResourceCreateWindowProc(ZEKDialogRef, int32_t, const char*) {
  return 0;
}

extern "C" void RYXDialogResourcePlaceWindowProc(ZEKDialogRef dialog) {
  EntryVoid([&] { VerifyDialogRef(dialog); });
}

}  // namespace

bool RYXWindowAdapter::LoadDialogResource(KXPluginRef plugin, int32_t resourceID, const char* name,
                                          bool reload) {
  const ZEKDialogResourceProcs procs{
      reload ? nullptr : &RYXDialogResourceCreateWindowProc, &RYXDialogResourcePlaceWindowProc,
      reload ? nullptr : &ZEKDialogResourceSetOptions, &ZEKDialogResourceGetOptions};
  const std::optional<KXErr> result =
      SendDialogResourceMessage(plugin, resourceID, name, HandleOf(this), procs, reload);
  if (result != KXErr{0}) return false;
  if (reload) {
    Invalidate();
    Update();
  }
  return true;
}

}  // namespace ZEKSpace
