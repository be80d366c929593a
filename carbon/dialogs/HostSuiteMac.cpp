// The host passes its platform events through the dialog manager here, and installs the event
// and window-layer callbacks. Without a context every entry does nothing and answers 0.
#include "carbon/dialogs/HostSuiteMac.h"

#include <mac/Events.h>
#include <mac/MacErrors.h>
#include <mac/MacWindows.h>

#include "carbon/dialogs/EventDispatch.h"
#include "carbon/dialogs/MacDialog.h"
#include "carbon/windows/MacPlatformState.h"
#include "frame/HostSuiteContext.h"
#include "frame/SuiteProviderCore.h"
#include "handles/SuiteEntry.h"

using namespace ZEKSpace;

namespace {

// From 8.5 on a modal platform window of the host's keeps the user's input to itself.
constexpr uint32_t kSystem85 = 0x850;

bool IsUserInput(EventKind what) {
  return what >= mouseDown && what <= autoKey;
}

// An alert or modal window that no dialog of the dialog manager owns.
bool IsForeignModalWindow(WindowRef window) {
  WindowClass windowClass = 0;
  if (window == nullptr || GetWindowClass(window, &windowClass) != noErr) return false;
  return windowClass >= kAlertWindowClass && windowClass <= kMovableModalWindowClass &&
         FindDialogByWindow(window) == nullptr;
}

// A deferred event goes with the given one, the older first (the given one on a tie); the
// answer is the given event's. Ticks wrap, so age is the signed difference.
bool FilterEvent(ZEKContext& context, const EventRecord& event) {
  if (IsUserInput(event.what) && context.GetSystemVersion() >= kSystem85 &&
      IsForeignModalWindow(FrontWindow())) {
    return false;
  }
  MacPlatformState& state = MacPlatformState::Current();
  if (!state.hasPendingEvent) return DispatchEventRecord(event);
  const EventRecord pending = state.pendingEvent;
  state.hasPendingEvent = false;
  if (static_cast<int32_t>(pending.when - event.when) < 0) {
    DispatchEventRecord(pending);
    return DispatchEventRecord(event);
  }
  const bool handled = DispatchEventRecord(event);
  DispatchEventRecord(pending);
  return handled;
}

}  // namespace

extern "C" {

ZEKBool ZEKMacHostSuite_FilterEvent(const EventRecord* event) {
  return EntryResult(MacHostNeutral::FilterEvent, [&] {
    return static_cast<ZEKBool>(event != nullptr && FilterEvent(HostSuiteContext(), *event));
  });
}

void ZEKMacHostSuite_SetHostEventProc(ZEKHostEventProc proc) {
  EntryVoid([&] { HostSuiteContext().SetHostEventProc(proc); });
}

ZEKHostEventProc ZEKMacHostSuite_GetHostEventProc(void) {
  return EntryResult(MacHostNeutral::GetHostEventProc,
                     [] { return HostSuiteContext().GetHostEventProc(); });
}

void ZEKMacHostSuite_SuspendFloatingWindows(uint8_t activate) {
  EntryVoid([&] { HostSuiteContext().SuspendFloatingWindows(activate != 0); });
}

void ZEKMacHostSuite_SetWindowLayerProc(ZEKWindowLayerProc proc) {
  EntryVoid([&] { HostSuiteContext().SetWindowLayerProc(proc); });
}

ZEKWindowLayerProc ZEKMacHostSuite_GetWindowLayerProc(void) {
  return EntryResult(MacHostNeutral::GetWindowLayerProc,
                     [] { return HostSuiteContext().GetWindowLayerProc(); });
}

}  // extern "C"

// Published after every suite of the suites layer, whose objects are linked before these.
namespace {
Tessel::SuiteProvider<ZEKMacHostSuite1> gMacHostSuite1Provider("ZEK Mac Host Suite", 1,
                                                               &kZEKMacHostSuite1);
Tessel::SuiteProvider<ZEKMacHostSuite2> gMacHostSuite2Provider("ZEK Mac Host Suite", 2,
                                                               &kZEKMacHostSuite2);
}  // namespace
