/*
 * Lets the user resize a dialog by dragging a box. A press runs the platform's grow loop, moves
 * the box by the change in size and sends a user-changed notifier. The default handling of that
 * notifier moves the box once more, to a size that fits the dialog's steps and limits, and then
 * passes the notifier to the base class. The window's size is not set here. The grow loop and each
 * move may destroy the box, so it is checked for life before it is used again.
 */
#include "carbon/items/MacResize.h"

#include <algorithm>

#include <mac/MacWindows.h>

#include "carbon/windows/MacRect.h"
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
#include "model/lists/ZEKThemePictures.h"

namespace {

// Under the platform's own floating windows dialogs have no resize boxes to draw.
constexpr uint32_t kPlatformFloatingWindows = 0x1000;
constexpr uint32_t kMouseDownMask = 1u << TrackerAction::kMouseDown;

// The wanted extent snapped to steps from the minimum, then kept inside the limits; a maximum of
// 0 means none.
int64_t Snap(int64_t wanted, int64_t minimum, int64_t maximum, int64_t step) {
  // A step of 0 or less counts as 1, which also keeps the division below from dividing by zero.
  step = std::max<int64_t>(step, 1);
  // Adding half a step rounds to the nearest one. With minimum 100 and step 10, 107 gives (7 + 5)
  // / 10 = 1 step, so 110, while 104 gives 100.
  const int64_t snapped = (wanted - minimum + step / 2) / step * step + minimum;
  if (snapped < minimum) return minimum;
  // The maximum is applied after snapping, so the result may lie off the steps: 107 with a maximum
  // of 108 ends at 108.
  if (maximum != 0 && snapped > maximum) return maximum;
  return snapped;
}

// A limit as the platform takes it; a maximum of 0 means none.
SInt16 GrowLimit(int32_t limit, bool maximum) {
  if (maximum && limit == 0) return INT16_MAX;
  return static_cast<SInt16>(std::clamp<int32_t>(limit, INT16_MIN, INT16_MAX));
}

// Both directions must be fixed. If only one is, tracking still runs and the equal limits hold
// that side.
bool HasFixedSize(const ZEKDialog& dialog) {
  return dialog.GetMinWidth() == dialog.GetMaxWidth() &&
         dialog.GetMinHeight() == dialog.GetMaxHeight();
}

}  // namespace

MacResize::MacResize(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
                     uintptr_t userData, uint32_t options)
    : ZEKEdgeItem(dialog, id, ZEKItemType::kResize, bounds, initProc, userData, options) {
  // Only the press is asked for, because the platform's grow loop follows the rest of the drag
  // itself.
  SetMask(kMouseDownMask);
}

MacResize::~MacResize() {
  BeginDestroy();
}

void MacResize::DefaultDraw(ZEKDrawer* drawer) {
  ZEKContext* context = ZEKContext::Get();
  if (context != nullptr && (context->GetOptions() & kPlatformFloatingWindows) != 0) return;
  if (drawer == nullptr) throw Tessel::KXErrException(kErrParameter);
  if (!IsVisible()) {
    drawer->ClearRect(drawer->GetBoundsRect());
    return;
  }
  if (context != nullptr)
    drawer->DrawIcon(GetThemePicture(*context, ZEKThemePicture::kGrowBox), {0, 0}, 0);
}

bool MacResize::DefaultTrack(ZEKTracker* tracker) {
  if (tracker == nullptr) return false;
  ZEKDialog* dialog = GetParentDialog();
  if (dialog != nullptr && !HasFixedSize(*dialog)) TrackGrowth(*dialog, *tracker);
  // The platform's grow tracking has followed the mouse to its release.
  tracker->Abort();
  // A resize is reported by the notifier, never by this result.
  return false;
}

void MacResize::TrackGrowth(ZEKDialog& dialog, const ZEKTracker& tracker) {
  WindowRef window = dialog.GetWindowRef();
  if (window == nullptr) return;
  // The platform reads this rectangle as minimum height, minimum width, maximum height and maximum
  // width, in that order.
  const Rect limits{GrowLimit(dialog.GetMinHeight(), false), GrowLimit(dialog.GetMinWidth(), false),
                    GrowLimit(dialog.GetMaxHeight(), true), GrowLimit(dialog.GetMaxWidth(), true)};
  ZEKPoint start = tracker.GetPoint();
  LocalToScreenPoint(start);
  // The platform's mouse loop serves timers and events whose plug-in code may destroy the box.
  const ZEKSpace::CallbackTarget* handle = GetRef();
  const auto size = static_cast<uint32_t>(GrowWindow(window, ToMacPoint(start), &limits));
  // A size of 0 means that the window's size did not change, so the box stays and nothing is
  // reported.
  if (size == 0 || !IsAlive(this, handle)) return;
  const ZEKRect bounds = GetBoundsRect();
  const ZEKRect local = dialog.GetLocalRect();
  // The low word is the new width and the high word the new height. With a local right edge of
  // 300, a box at 285 and a new width of 340, the box goes to 285 + 340 - 300 = 325.
  const int32_t left = bounds.left + static_cast<int32_t>(size & 0xFFFF) - local.right;
  const int32_t top = bounds.top + static_cast<int32_t>(size >> 16) - local.bottom;
  Move(static_cast<int16_t>(std::clamp<int32_t>(left, INT16_MIN, INT16_MAX)),
       static_cast<int16_t>(std::clamp<int32_t>(top, INT16_MIN, INT16_MAX)));
  if (IsAlive(this, handle)) SendNotify(kUserChangedNotifier);
}

void MacResize::DefaultNotify(ZEKNotifier* notifier) {
  ZEKDialog* dialog = GetParentDialog();
  if (notifier != nullptr && dialog != nullptr && notifier->IsNotifierType(kUserChangedNotifier) &&
      !SnapToDialogSize(*dialog)) {
    // The box no longer exists here, so the base class must not be called.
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
  // The box's right and bottom edges stand for the wanted size, and Move takes its top left
  // corner. A snapped width of 350 with a box 15 wide gives a left edge of 335.
  const ZEKPoint corner = ZEKGeometry::MakePoint(width - ZEKGeometry::RectWidth(bounds),
                                                 height - ZEKGeometry::RectHeight(bounds));
  // Moving sends "ZEK Bounds Changed Notifier", which plug-in code may answer by destroying it.
  const ZEKSpace::CallbackTarget* handle = GetRef();
  Move(corner.h, corner.v);
  return IsAlive(this, handle);
}
