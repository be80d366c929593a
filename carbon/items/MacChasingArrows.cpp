/*
 * Creates the chasing arrows through MacControl's CreateControl, titles them and then sets value
 * and range; a creation error returns first.
 */
#include "carbon/items/MacChasingArrows.h"

#include "model/dialogs/ItemTypeNames.h"

MacChasingArrows::MacChasingArrows(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds,
                                   InitProc initProc, uintptr_t userData, uint32_t options)
    : MacControl(dialog, id, ZEKItemType::kFrame, bounds, initProc, userData, options) {}

MacChasingArrows::~MacChasingArrows() {
  // The base destructor calls this as well, but here virtual calls still reach this class's
  // overrides.
  BeginDestroy();
}

KXErr MacChasingArrows::DefaultInit() {
  const KXErr result = CreateControl(
      [](WindowRef window, const Rect& bounds, CFStringRef title, ControlRef* control) {
        return TitleCreatedControl(CreateChasingArrowsControl(window, &bounds, control), *control,
                                   title);
      });
  if (result != 0) return result;
  SetFloatValue(0.0f);
  SetFloatMin(0.0f);
  SetFloatMax(1.0f);
  return 0;
}
