// A tracker handle is the tracker object itself; the entries that take a null one answer from the
// mouse and keys now.
#include "suites/TrackerSuite.h"

#include "frame/ZEKPlatformServices.h"
#include "handles/SuiteEntry.h"
#include "handles/Verify.h"
#include "model/dialogs/ZEKTracker.h"
#include "suites/DialogSuiteEntry.h"

using namespace ZEKSpace;

namespace {

// Call it only inside EntryResult or EntryVoid, since a handle that does not verify leaves here as
// an exception.
ZEKTracker& TrackerOf(ZEKTrackerRef tracker) {
  return *VerifyTrackerRef<ZEKTracker>(tracker);
}

// Null is a valid argument here and means no tracker; any other handle must still verify.
uint32_t ModifiersOf(ZEKTrackerRef tracker) {
  const ZEKTracker* target = VerifyTrackerRefOrNull<ZEKTracker>(tracker);
  return target != nullptr ? target->GetModifiers()
                           : ZEKPlatformServices::Get().GetCurrentModifiers();
}

// Runs read on the verified tracker; neutral when it does not verify.
template <typename Result, typename Reader>
Result Read(ZEKTrackerRef tracker, Result neutral, Reader read) noexcept {
  // The handle is verified inside the lambda, so a failure reaches EntryResult and becomes the
  // neutral value; outside it, the exception would hit noexcept and end the process. The cast
  // brings the model's type to that of the neutral value.
  return EntryResult(neutral, [&] { return static_cast<Result>(read(TrackerOf(tracker))); });
}

}  // namespace

extern "C" {

void ZEKTrackerSuite_GetPoint(ZEKTrackerRef tracker, ZEKPoint* point) {
  EntryVoid([&] {
    // Tested before the handle, so without a point even a bad tracker goes unnoticed.
    if (point == nullptr) return;
    // A handle that is neither null nor a tracker throws here, which leaves the point unwritten.
    if (const ZEKTracker* target = VerifyTrackerRefOrNull<ZEKTracker>(tracker)) {
      *point = target->GetPoint();
      return;
    }
    *point = ZEKPlatformServices::Get().GetGlobalMouse();
  });
}

int32_t ZEKTrackerSuite_GetAction(ZEKTrackerRef tracker) {
  return Read(tracker, TrackerNeutral::GetAction,
              [](const ZEKTracker& t) { return t.GetAction(); });
}

uint32_t ZEKTrackerSuite_GetModifiers(ZEKTrackerRef tracker) {
  // Does not go through Read, which would refuse the null tracker that ModifiersOf accepts.
  return EntryResult(TrackerNeutral::GetModifiers, [&] { return ModifiersOf(tracker); });
}

ZEKBool ZEKTrackerSuite_TestAction(ZEKTrackerRef tracker, int32_t action) {
  return Read(tracker, TrackerNeutral::TestAction,
              [&](const ZEKTracker& t) { return ToBool(t.TestAction(action)); });
}

ZEKBool ZEKTrackerSuite_TestModifier(ZEKTrackerRef tracker, uint32_t modifiers) {
  // Every requested bit must be down: asking for 0x3 while only 0x1 is held gives 0x1, which is
  // not 0x3, so false. Asking for 0 is true whatever is held.
  return EntryResult(TrackerNeutral::TestModifier,
                     [&] { return ToBool((ModifiersOf(tracker) & modifiers) == modifiers); });
}

uint32_t ZEKTrackerSuite_GetTime(ZEKTrackerRef tracker) {
  return Read(tracker, TrackerNeutral::GetTime, [](const ZEKTracker& t) { return t.GetTime(); });
}

void ZEKTrackerSuite_Abort(ZEKTrackerRef tracker) {
  EntryVoid([&] { TrackerOf(tracker).Abort(); });
}

uint8_t ZEKTrackerSuite_GetMouseState(ZEKTrackerRef tracker) {
  return Read(tracker, TrackerNeutral::GetMouseState,
              [](const ZEKTracker& t) { return t.GetMouseState(); });
}

ZEKTrackerRef ZEKTrackerSuite_UnusedEntry8(ZEKTrackerRef tracker) {
  return EntryResult(TrackerNeutral::UnusedEntry8, [&] {
    // Called only for its check: a live tracker comes back unchanged, and any other handle gives
    // the neutral result.
    TrackerOf(tracker);
    return tracker;
  });
}

uint16_t ZEKTrackerSuite_GetVirtualKey(ZEKTrackerRef tracker) {
  return Read(tracker, TrackerNeutral::GetVirtualKey,
              [](const ZEKTracker& t) { return t.GetVirtualKey(); });
}

uint16_t ZEKTrackerSuite_GetCharacter(ZEKTrackerRef tracker) {
  return Read(tracker, TrackerNeutral::GetCharacter,
              [](const ZEKTracker& t) { return t.GetCharacter(); });
}

}  // extern "C"
