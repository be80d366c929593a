// The arrow keys step a numeric edit; the change commits 400 ms after the last step.
#include "carbon/items/ZEKTextEdit.h"
#include "handles/CallbackTarget.h"
#include "handles/ItemRefTarget.h"
#include "model/dialogs/TrackerActions.h"
#include "model/dialogs/ZEKTracker.h"

namespace {

constexpr uint16_t kDownArrowKey = 0x1F;
constexpr uint32_t kStepCommitDelay = 400;
// The bit of a typed character: typing drops the pending commit.
constexpr uint32_t kStepCommitAbortMask = 0x80000000u;
// No item holds it, so the step's value is always formatted and shown.
constexpr float kNoValue = 4294967296.0f;

}  // namespace

bool ZEKTextEdit::StepByArrowKey(ZEKTracker* tracker) {
  if (!IsNumeric() || tracker == nullptr) return false;
  const ZEKSpace::CallbackTarget* handle = GetRef();
  CommitText(true);
  if (!IsAlive(this, handle)) return true;
  ZEKItem& target = GetParentItem() != nullptr ? *GetParentItem() : *this;
  float step = tracker->TestModifiers(TrackerModifier::kShift)
                   ? target.GetEffectiveLargeIncrement()
                   : target.GetEffectiveSmallIncrement();
  if (step == 0.0f) return false;
  if (tracker->GetVirtualKey() == kDownArrowKey) step = -step;
  const float next = target.StepValue(step);

  // The stored value stays the one before the step until the edit commits.
  const float saved = GetFloatValue();
  StoreFloatValue(kNoValue);
  showingStep_ = true;
  target.SetFloatValue(next);
  if (!IsAlive(this, handle)) return true;
  showingStep_ = false;
  Activate(true);
  Update();
  StoreFloatValue(saved);
  SendIntermediateChanged();
  if (IsAlive(this, handle)) RestartStepTimer();
  return true;
}

void ZEKTextEdit::RestartStepTimer() {
  if (stepTimerID_ != 0) AbortTimer(stepTimerID_);
  stepTimerID_ = CreateTimer(kStepCommitDelay, kStepCommitAbortMask, &StepTimerProc, nullptr);
}

unsigned char ZEKTextEdit::StepTimerProc(void* itemHandle, uint32_t) {
  if (stepCommitGuard_ || itemHandle == nullptr) return false;
  auto* handle =
      dynamic_cast<ZEKSpace::ItemRefTarget*>(static_cast<ZEKSpace::CallbackTarget*>(itemHandle));
  auto* edit = handle != nullptr ? dynamic_cast<ZEKTextEdit*>(handle->GetModelItem()) : nullptr;
  if (edit == nullptr) return false;
  stepCommitGuard_ = true;
  try {
    edit->CommitText(true);
    if (IsAlive(edit, handle)) edit->Activate(true);
  } catch (...) {
    // A timer callback lets nothing escape; the commit is retried at the next focus change.
  }
  stepCommitGuard_ = false;
  return false;
}
