/*
 * Prepares the port and the MLTE object for work on a text item. TextEditDrawingState sets clip
 * and colours after its members have saved the old state, and ObjectControlSaver lifts two object
 * controls for a scope.
 */
#include "carbon/items/TextEditDrawingState.h"

#include <iterator>

#include "carbon/drawing/MacColors.h"
#include "carbon/windows/MacRect.h"
#include "carbon/windows/OSStatusException.h"
#include "frame/Geometry.h"
#include "model/dialogs/ZEKItem.h"

namespace {

constexpr int32_t kTextInset = 3;

// Lifted for the item's own edits, in this order.
constexpr TXNControlTag kSavedTags[] = {kTXNIOPrivilegesTag, kTXNSelectionStateTag};

void SetPortColor(void (*set)(const RGBColor*), int32_t colorCode) {
  RGBColor color;
  GetZEKColorRGB(color, static_cast<uint32_t>(colorCode));
  set(&color);
}

}  // namespace

TextEditDrawingState::TextEditDrawingState(const ZEKItem& item) : text_(item) {
  const Rect clip = ToMacRect(ZEKGeometry::InsetRect(item.GetBoundsRect(), kTextInset));
  ClipRect(&clip);
  SetPortColor(&RGBForeColor, item.GetForeColor());
  SetPortColor(&RGBBackColor, item.GetBackColor());
}

TextEditDrawingState::~TextEditDrawingState() = default;

ObjectControlSaver::ObjectControlSaver(TXNObject object) : object_(object) {
  ThrowIfOSStatus(TXNGetTXNObjectControls(object_, std::size(kSavedTags), kSavedTags, saved_));
  restore_ = true;
  // Both lifted and saved_ match kSavedTags by index. Another tag needs a value here and a larger
  // saved_, whose size is fixed at 2.
  TXNControlData lifted[std::size(kSavedTags)];
  lifted[0].uValue = 0;  // read and write
  lifted[1].uValue = 1;  // selection on
  ThrowIfOSStatus(
      TXNSetTXNObjectControls(object_, false, std::size(kSavedTags), kSavedTags, lifted));
}

ObjectControlSaver::~ObjectControlSaver() {
  // The status is dropped because a destructor must not throw.
  if (restore_) TXNSetTXNObjectControls(object_, false, std::size(kSavedTags), kSavedTags, saved_);
}

OSStatus SetObjectControlsSeparately(TXNObject object, bool clearAll, ItemCount count,
                                     const TXNControlTag tags[], const TXNControlData values[]) {
  // Statuses of 0, -50 and 0 return -50: a later success does not hide an earlier failure.
  OSStatus last = noErr;
  for (ItemCount i = 0; i < count; ++i) {
    const OSStatus status = TXNSetTXNObjectControls(object, clearAll, 1, &tags[i], &values[i]);
    if (status != noErr) last = status;
  }
  return last;
}
