// Application-level handlers and the small process services around them.
#include <mac/MacErrors.h>
#include <mac/Processes.h>

#include "carbon/windows/MacPlatform.h"
#include "carbon/windows/MacPlatformState.h"
#include "carbon/windows/MacThemeVariant.h"
#include "handles/PlatformCallbackBoundary.h"
#include "frame/ErrorCodes.h"
#include "frame/ZEKContext.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKDialogList.h"
#include "model/dialogs/ZEKItem.h"

namespace {

WindowRef gPendingReshapeWindow = nullptr;

constexpr int32_t kSystemFontCode = 1;

// Setting the system font again makes the item pick up what the code now stands for.
void ReapplySystemFont(ZEKDialog& dialog) {
  for (ZEKItem* item = dialog.GetItem(ZEKDialog::kFirstItemID); item != nullptr;
       item = dialog.GetItemAfter(item)) {
    if (item->GetFont() == kSystemFontCode) item->SetFont(kSystemFontCode);
  }
}

// Every dialog, first to last, is drawn again after the appearance changed.
void RedrawEveryDialog(bool reapplySystemFont) {
  ZEKDialogList::Global().ForEach([reapplySystemFont](ZEKDialog& dialog) {
    if (reapplySystemFont) ReapplySystemFont(dialog);
    dialog.Invalidate();
    dialog.Update();
  });
}

}  // namespace

OSErr ThemeChangedHandler(const AppleEvent*, AppleEvent*, SRefCon) {
  return RunPlatformCallback<OSErr>(noErr, [] {
    if (ZEKContext* context = ZEKContext::Get()) UpdateThemeImageNames(*context);
    RedrawEveryDialog(false);
    return noErr;
  });
}

OSErr SystemFontChangedHandler(const AppleEvent*, AppleEvent*, SRefCon) {
  return RunPlatformCallback<OSErr>(noErr, [] {
    RedrawEveryDialog(true);
    return noErr;
  });
}

OSStatus MouseMovedHandler(EventHandlerCallRef, EventRef, void*) {
  return RunPlatformCallback<OSStatus>(eventNotHandledErr, [] {
    // The pending window's reshape is due at the first movement after it was deferred.
    gPendingReshapeWindow = nullptr;
    return eventNotHandledErr;  // other handlers see the movement too
  });
}

void SetPendingReshapeWindow(WindowRef window) {
  gPendingReshapeWindow = window;
}

WindowRef GetPendingReshapeWindow() {
  return gPendingReshapeWindow;
}

void ForgetPendingReshapeWindow(WindowRef window) {
  if (gPendingReshapeWindow == window) gPendingReshapeWindow = nullptr;
}

int32_t CallHostEventProc(ZEKContext& context, const EventRecord* event) {
  const ZEKHostEventProc proc = context.GetHostEventProc();
  if (proc == nullptr || event == nullptr) return kErrToolkitParameter;
  return proc(event);
}

void CopyPendingEventRecord(EventRecord* out) {
  if (out != nullptr) *out = MacPlatformState::Current().pendingEvent;
}

bool IsFrontProcess() {
  ProcessSerialNumber current{}, front{};
  Boolean same = false;
  if (GetCurrentProcess(&current) != noErr || GetFrontProcess(&front) != noErr) return false;
  return SameProcess(&current, &front, &same) == noErr && same;
}
