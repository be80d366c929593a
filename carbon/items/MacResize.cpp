#include "carbon/items/MacResize.h"
#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"

#include <algorithm>

#include "frame/ErrorCodes.h"
#include "frame/Geometry.h"
#include "frame/KXErrException.h"
#include "frame/ZEKContext.h"
#include "handles/Verify.h"
#include "model/dialogs/ItemTypeNames.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKNotifier.h"
#include "model/dialogs/ZEKTracker.h"
#include "model/drawing/ZEKDrawer.h"

namespace {

// Under the platform's own floating windows dialogs have no resize boxes to draw.
constexpr uint32_t kPlatformFloatingWindows = 0x1000;
constexpr uint32_t kMouseDownMask = 1u << TrackerAction::kMouseDown;

// The wanted extent snapped to steps from the minimum, then kept inside the limits; a maximum of
// 0 means none.
int64_t Snap(int64_t wanted, int64_t minimum, int64_t maximum, int64_t step) {
  step = std::max<int64_t>(step, 1);
  const int64_t snapped = (wanted - minimum + step / 2) / step * step + minimum;
  if (snapped < minimum) return minimum;
  if (maximum != 0 && snapped > maximum) return maximum;
  return snapped;
}

}  // namespace

MacResize::MacResize(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
                     uintptr_t userData, uint32_t options)
    : ZEKEdgeItem(dialog, id, ZEKItemType::kResize, bounds, initProc, userData, options) {
  SetMask(kMouseDownMask);
}

MacResize::~MacResize() {
  BeginDestroy();
}

void MacResize::DefaultDraw(ZEKDrawer* drawer) {
  const ZEKContext* context = ZEKContext::Get();
  if (context != nullptr && (context->GetOptions() & kPlatformFloatingWindows) != 0) return;
  if (IsVisible()) return;
  if (drawer == nullptr) throw Tessel::KXErrException(kErrParameter);
  drawer->ClearRect(drawer->GetBoundsRect());
}

bool MacResize::DefaultTrack(ZEKTracker* tracker) {
  if (tracker == nullptr) return false;
  // A press ends the tracking at once; the window's grow tracking joins it with the platform's
  // mouse tracking.
  tracker->Abort();
  return false;
}

void MacResize::DefaultNotify(ZEKNotifier* notifier) {
  ZEKDialog* dialog = GetParentDialog();
  if (notifier != nullptr && dialog != nullptr && notifier->IsNotifierType(kUserChangedNotifier) &&
      !SnapToDialogSize(*dialog)) {
    return;
  }
  ZEKEdgeItem::DefaultNotify(notifier);
}

bool MacResize::SnapToDialogSize(ZEKDialog& dialog) {
  const ZEKRect bounds = GetBoundsRect();
  const int64_t width = Snap(bounds.right, dialog.GetMinWidth(), dialog.GetMaxWidth(),
                             dialog.GetHorizontalIncrement());
  const int64_t height = Snap(bounds.bottom, dialog.GetMinHeight(), dialog.GetMaxHeight(),
                              dialog.GetVerticalIncrement());
  const ZEKPoint corner = ZEKGeometry::MakePoint(width - ZEKGeometry::RectWidth(bounds),
                                                 height - ZEKGeometry::RectHeight(bounds));
  // Moving sends "ZEK Bounds Changed Notifier", which plug-in code may answer by destroying it.
  const ZEKSpace::CallbackTarget* handle = GetRef();
  Move(corner.h, corner.v);
  return IsAlive(this, handle);
}
