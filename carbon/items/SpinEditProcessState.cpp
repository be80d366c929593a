/*
 * Keeps the spin edits' shared values in one static object and clears them when a context
 * terminates, through a file-scope listener.
 */
#include "carbon/items/SpinEditProcessState.h"

#include "carbon/items/ZEKSpinEditPopup.h"
#include "frame/ZEKContextListener.h"

namespace {

class SpinEditShutdownListener final : public ZEKContextListener {
 public:
  SpinEditShutdownListener() : ZEKContextListener(Rank::Platform) {}
  void OnContextTerminate(ZEKContext&) override { ZEKSpinEditPopup::ResetProcessState(); }
};

SpinEditShutdownListener gSpinEditShutdownListener;

}  // namespace

SpinEditProcessState& SpinEdits() {
  // Created on the first call, so it does not depend on static initialisation order.
  static SpinEditProcessState state;
  return state;
}

float ZEKSpinEditPopup::GetCurrentStep() {
  return SpinEdits().currentStep;
}

void ZEKSpinEditPopup::ResetProcessState() {
  SpinEdits() = SpinEditProcessState{};
}
