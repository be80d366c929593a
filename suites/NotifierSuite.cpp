#include "suites/NotifierSuite.h"

#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"
#include "handles/SuiteEntry.h"
#include "handles/Verify.h"

using namespace ZEKSpace;

namespace {

// Type buffers larger than this are taken for a bad size.
constexpr uint32_t kMaxTypeBuffer = 16384;

}  // namespace

extern "C" {

ZEKItemRef ZEKNotifierSuite_GetItem(ZEKNotifierRef notifier) {
  return EntryResult<ZEKItemRef>(nullptr, [&] { return VerifyNotifierRef(notifier)->GetItem(); });
}

ZEKDialogRef ZEKNotifierSuite_GetDialog(ZEKNotifierRef notifier) {
  return EntryResult<ZEKDialogRef>(nullptr,
                                   [&] { return VerifyNotifierRef(notifier)->GetDialog(); });
}

ZEKBool ZEKNotifierSuite_IsNotifierType(ZEKNotifierRef notifier, const char* type) {
  return EntryResult<ZEKBool>(0, [&]() -> ZEKBool {
    NotifierRefTarget* target = VerifyNotifierRef(notifier);
    return type != nullptr && target->IsNotifierType(type) ? 1 : 0;
  });
}

void ZEKNotifierSuite_GetNotifierType(ZEKNotifierRef notifier, char* buffer, uint32_t size) {
  EntryVoid([&] {
    NotifierRefTarget* target = VerifyNotifierRef(notifier);
    if (buffer == nullptr || size < 1 || size > kMaxTypeBuffer) return;
    target->GetNotifierType(buffer, size);
  });
}

void ZEKNotifierSuite_SkipNextClipboardOperation(ZEKNotifierRef notifier, ZEKBool) {
  EntryVoid([&] {
    ZEKItemRef item = VerifyNotifierRef(notifier)->GetItem();
    if (item == nullptr) return;
    VerifyItemRef(item);
    // Only text edits skip their clipboard operations, and none is built yet: the item handle
    // gains its skip-clipboard operation with them.
    throw Tessel::KXErrException(kErrUnimplemented);
  });
}

}  // extern "C"

#define ZEK_NOTIFIER_ADDRESS(Name, Result, Params, neutral) &ZEKNotifierSuite_##Name,
constinit const ZEKNotifierSuite1 kZEKNotifierSuite1 = {ZEK_NOTIFIER_V1(ZEK_NOTIFIER_ADDRESS)};
constinit const ZEKNotifierSuite2 kZEKNotifierSuite2 = {ZEK_NOTIFIER_V2(ZEK_NOTIFIER_ADDRESS)};
#undef ZEK_NOTIFIER_ADDRESS

namespace ZEKSpace {

#define ZEK_NOTIFIER_SLOT(Name, Result, Params, neutral) \
  {#Name, reinterpret_cast<const void*>(&ZEKNotifierSuite_##Name)},
const NotifierSuiteSlot kNotifierSuiteSlots[] = {ZEK_NOTIFIER_ALL_ENTRIES(ZEK_NOTIFIER_SLOT)};
#undef ZEK_NOTIFIER_SLOT
const int kNotifierSuiteSlotCount = sizeof kNotifierSuiteSlots / sizeof kNotifierSuiteSlots[0];

}  // namespace ZEKSpace
