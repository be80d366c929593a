/*
 * Puts an item over the platform's progress bar, made with the item's current value and limits.
 */
#include "carbon/items/MacProgressBar.h"

#include <mac/MacWindows.h>
#include <mac/QuickDraw.h>

#include "frame/ZEKContext.h"
#include "model/dialogs/ItemTypeNames.h"

namespace {

constexpr uint32_t kSystem10_0 = 0x1000;

}  // namespace

MacProgressBar::MacProgressBar(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds,
                               InitProc initProc, uintptr_t userData, uint32_t options)
    : MacControl(dialog, id, ZEKItemType::kFrame, bounds, initProc, userData, options) {}

MacProgressBar::~MacProgressBar() {
  BeginDestroy();
}

KXErr MacProgressBar::DefaultInit() {
  return CreateControl(
      [this](WindowRef window, const Rect& bounds, CFStringRef title, ControlRef* control) {
        const OSStatus created = CreateProgressBarControl(window, &bounds, GetIntValue(),
                                                          GetIntMin(), GetIntMax(), false, control);
        // The creation call takes no title, so the title is added in a second step that also
        // receives the creation status.
        return TitleCreatedControl(created, *control, title);
      });
}

void MacProgressBar::SetFloatValue(float value) {
  MacControl::SetFloatValue(value);
  const ZEKContext* context = ZEKContext::Get();
  if (context == nullptr || context->GetSystemVersion() < kSystem10_0 ||
      GetWindowRef() == nullptr) {
    return;
  }
  // The null region asks for everything changed in the window's port, not the bar alone. Other
  // pending drawing in that window appears as well.
  QDFlushPortBuffer(GetWindowPort(GetWindowRef()), nullptr);
}
