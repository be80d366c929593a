/*
 * Looks up the plug-in's dialog resource, has its owner read it into a target, and supplies the
 * option callbacks for that exchange.
 */
#include "handles/DialogResourceMessage.h"

#include "frame/ZEKContext.h"
#include "frame/ZEKCustomResourceList.h"
#include "handles/SuiteEntry.h"
#include "handles/Verify.h"

std::optional<KXErr> SendDialogResourceMessage(KXPluginRef plugin, int32_t id, const char* name,
                                               void* target, const ZEKDialogResourceProcs& procs,
                                               bool reload) {
  ZEKContext* context = ZEKContext::Get();
  ZEKCustomResourceList* formats = context != nullptr ? context->GetCustomResourceList() : nullptr;
  // An empty result means that no message was sent; an error code, even one for success, comes
  // from the message itself.
  if (formats == nullptr) return std::nullopt;
  const ZEKCustomResource* format =
      formats->FindResource(plugin, ZEK_DIALOG_RESOURCE_FORMAT, id, name, nullptr).format;
  if (format == nullptr) return std::nullopt;
  // Reading and reloading differ in the selector alone. The procedures go by address, so they must
  // last through the call.
  return ZEKCustomResourceList::SendResourceMessage(
      format, plugin, ZEK_DIALOG_RESOURCE_FORMAT, id, name, target, &procs,
      reload ? ZEK_RELOAD_RESOURCE_SELECTOR : ZEK_READ_RESOURCE_SELECTOR);
}

extern "C" void ZEKDialogResourceSetOptions(ZEKDialogRef dialog, uint32_t options) {
  ZEKSpace::EntryVoid([&] { ZEKSpace::VerifyDialogRef(dialog)->SetOptions(options); });
}

extern "C" uint32_t ZEKDialogResourceGetOptions(ZEKDialogRef dialog) {
  // A result of 0 is ambiguous: the dialog may have no options set, or the handle may have failed
  // verification.
  return ZEKSpace::EntryResult(uint32_t{0},
                               [&] { return ZEKSpace::VerifyDialogRef(dialog)->GetOptions(); });
}
