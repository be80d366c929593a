/*
 * Offers notifiers to plug-ins as C functions. Each body runs inside EntryResult or EntryVoid and
 * verifies the notifier before it acts on any other argument, then leaves the answer to the handle
 * object.
 */
#include "suites/NotifierSuite.h"

#include "handles/PluginText.h"
#include "handles/SuiteEntry.h"
#include "handles/Verify.h"
#include "model/dialogs/ZEKNotifier.h"

using namespace ZEKSpace;

namespace {

// Type buffers larger than this are taken for a bad size.
constexpr uint32_t kMaxTypeBuffer = 16384;

}  // namespace

extern "C" {

ZEKItemRef ZEKNotifierSuite_GetItem(ZEKNotifierRef notifier) {
  return EntryResult(NotifierNeutral::GetItem,
                     [&] { return VerifyNotifierRef(notifier)->GetItem(); });
}

ZEKDialogRef ZEKNotifierSuite_GetDialog(ZEKNotifierRef notifier) {
  return EntryResult(NotifierNeutral::GetDialog,
                     [&] { return VerifyNotifierRef(notifier)->GetDialog(); });
}

ZEKBool ZEKNotifierSuite_IsNotifierType(ZEKNotifierRef notifier, const char* type) {
  return EntryResult(NotifierNeutral::IsNotifierType, [&]() -> ZEKBool {
    NotifierRefTarget* target = VerifyNotifierRef(notifier);
    // One unit past the longest stored type is enough to tell an over-long text from every type.
    const PluginText given(type, ZEKNotifier::kTypeSize);
    // A null type matches nothing and gives 0. The test is on the caller's pointer, since the
    // wrapper is built in either case.
    return type != nullptr && target->IsNotifierType(given.Get()) ? 1 : 0;
  });
}

void ZEKNotifierSuite_GetNotifierType(ZEKNotifierRef notifier, char* buffer, uint32_t size) {
  EntryVoid([&] {
    NotifierRefTarget* target = VerifyNotifierRef(notifier);
    // Sizes 1 to 16384 pass. With 0, 16385 or a null buffer the call returns quietly and writes
    // nothing, though a bad handle has already been refused by then.
    if (buffer == nullptr || size < 1 || size > kMaxTypeBuffer) return;
    target->GetNotifierType(buffer, size);
  });
}

void ZEKNotifierSuite_SkipNextClipboardOperation(ZEKNotifierRef notifier, ZEKBool skip) {
  EntryVoid([&] {
    ZEKItemRef item = VerifyNotifierRef(notifier)->GetItem();
    // A notifier whose item is absent or has no handle leaves nothing to set, so the call is
    // ignored.
    if (item == nullptr) return;
    // The flag is kept on the item, not on the notifier, and any nonzero skip counts as true.
    VerifyItemRef(item)->SetSkipClipboardDefault(skip != 0);
  });
}

}  // extern "C"
