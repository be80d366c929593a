// Reading a toolkit dialog's items: the owner of its "ZEK Dialog Resource" builds them through
// the suites, and gets the dialog's procedure record for the message.
#include <zek/ZEKCustomResourceSuite.h>

#include "frame/ZEKContext.h"
#include "frame/ZEKCustomResourceList.h"
#include "handles/DialogResourceOptions.h"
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
  ZEKContext* context = ZEKContext::Get();
  ZEKCustomResourceList* formats = context != nullptr ? context->GetCustomResourceList() : nullptr;
  if (formats == nullptr) return false;
  const ZEKCustomResource* format =
      formats->FindResource(plugin, ZEK_DIALOG_RESOURCE_FORMAT, resourceID, name, nullptr).format;
  if (format == nullptr) return false;
  const ZEKDialogResourceProcs procs{
      reload ? nullptr : &RYXDialogResourceCreateWindowProc, &RYXDialogResourcePlaceWindowProc,
      reload ? nullptr : &ZEKDialogResourceSetOptions, &ZEKDialogResourceGetOptions};
  const KXErr result = ZEKCustomResourceList::SendResourceMessage(
      format, plugin, ZEK_DIALOG_RESOURCE_FORMAT, resourceID, name, HandleOf(this), &procs,
      reload ? ZEK_RELOAD_RESOURCE_SELECTOR : ZEK_READ_RESOURCE_SELECTOR);
  if (result != 0) return false;
  if (reload) {
    Invalidate();
    Update();
  }
  return true;
}

}  // namespace ZEKSpace
