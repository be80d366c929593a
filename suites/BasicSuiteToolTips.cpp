// The global tool tip and what the tool tips of items report to plug-ins.
#include "frame/HostSuiteContext.h"
#include "handles/LiveHandles.h"
#include "model/dialogs/GlobalToolTipWindow.h"
#include "model/dialogs/ZEKBase.h"
#include "model/dialogs/ZEKTracker.h"
#include "suites/BasicSuite.h"
#include "suites/BasicSuiteEntry.h"
#include "suites/DialogSuiteEntry.h"

using namespace ZEKSpace;

namespace {

template <typename Unit>
void ShowToolTipOf(const ZEKPoint* where, const Unit* text) noexcept {
  EntryVoid([&] {
    if (where != nullptr && text != nullptr) ShowToolTipWindow(*where, BasicText(text));
  });
}

}  // namespace

extern "C" {

void ZEKBasicSuite_SetToolTipsEnabled(ZEKBool enabled) {
  EntryVoid([&] { HostSuiteContext().SetToolTipsEnabled(IsTrue(enabled)); });
}

ZEKBool ZEKBasicSuite_AreToolTipsEnabled(void) {
  return EntryResult(BasicNeutral::AreToolTipsEnabled,
                     [] { return ToBool(HostSuiteContext().AreToolTipsEnabled()); });
}

void ZEKBasicSuite_ShowToolTip(const ZEKPoint* where, const char* text) {
  ShowToolTipOf(where, text);
}

void ZEKBasicSuite_ShowToolTipW(const ZEKPoint* where, const char16_t* text) {
  ShowToolTipOf(where, text);
}

void ZEKBasicSuite_HideToolTip(void) {
  EntryVoid([] { HideToolTipWindow(); });
}

// Any live handle may be asked about: it is over the object when it is the handle of the dialog
// whose item showed the last tool tip.
ZEKBool ZEKBasicSuite_IsMouseOverObject(const void* handle) {
  return EntryResult(BasicNeutral::IsMouseOverObject, [&] {
    const ZEKBase* dialog = ZEKTracker::GetToolTipDialog();
    if (handle == nullptr) return ToBool(dialog != nullptr);
    if (dialog == nullptr || !LiveHandles::Contains(handle)) return ZEKBool{0};
    return ToBool(static_cast<const void*>(dialog->GetRef()) == handle);
  });
}

void ZEKBasicSuite_GetToolTipDelays(uint32_t* showDelay, uint32_t* hideDelay) {
  if (showDelay != nullptr) *showDelay = kToolTipShowDelay;
  if (hideDelay != nullptr) *hideDelay = kToolTipHideDelay;
}

}  // extern "C"
