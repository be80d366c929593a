// The platform look of the picture buttons: from system 10.0 a theme bevel button under the
// picture, before it drawer frames and the pressed look.
#include <mac/Appearance.h>

#include "carbon/dialogs/DialogContext.h"
#include "carbon/items/ZEKPicturePushButton.h"
#include "carbon/windows/MacRect.h"
#include "frame/Geometry.h"
#include "model/drawing/ZEKDrawer.h"

namespace {

using PictureKind = ZEKItem::PictureKind;

constexpr ZEKRGBColor kThemeFrameColor{0x8000, 0x8000, 0x8000};
constexpr uint32_t kClassicFrameColor = 7;
constexpr uint32_t kClassicStyledFrameColor = 14;
constexpr uint32_t kFaceColor = 8;
constexpr uint32_t kBackgroundColor = 5;
// Styles: 0 clips to the button, -1 draws the picture alone.
constexpr int32_t kClippingStyle = 0;
constexpr int32_t kBarePictureStyle = -1;
constexpr ZEKIconState kPictureState = 2;
constexpr ZEKIconState kDisabledState = 3;

void DrawBevelButton(ZEKDrawer& drawer, const ZEKRect& rect, ThemeDrawState state) {
  drawer.ClearRect(rect);
  ZEKPoint origin{};
  drawer.GetPortOrigin(origin);
  // The theme call draws past the drawer, so the rectangle is first moved by the port's origin: a
  // left side of 10 with a horizontal origin of 100 becomes 110.
  const Rect bounds = ToMacRect(ZEKGeometry::OffsetRect(rect, origin));
  const ThemeButtonDrawInfo info{state, kThemeButtonOff, kThemeAdornmentNone};
  // The null arguments stand for no previous state to animate from, no erase procedure and no
  // label procedure; the picture is drawn on top later.
  DrawThemeButton(&bounds, kThemeBevelButton, &info, nullptr, nullptr, nullptr, 0);
}

// Insets the rectangle by 1 and frames it there.
void InsetAndFrame(ZEKDrawer& drawer, ZEKRect& rect) {
  rect = ZEKGeometry::InsetRect(rect, 1);
  drawer.DrawRect(rect);
}

}  // namespace

void ZEKPicturePushButton::DefaultDraw(ZEKDrawer* drawer) {
  if (drawer == nullptr) return;
  const bool system10 = DialogContext::IsSystem10OrLater();
  // Grown by 1 because InsetAndFrame takes that 1 off again, which puts the frame on the bounds: 0
  // to 20 becomes -1 to 21 here, is framed at 0 to 20, and the next inset leaves 1 to 19 for the
  // face.
  ZEKRect rect = ZEKGeometry::InsetRect(drawer->GetBoundsRect(), -1);
  if (system10) {
    ThemeDrawState state = kThemeStateActive;
    // Pressed or on is tested before disabled, so a disabled button that is on keeps the pressed
    // bevel.
    if (pressed_ || GetBooleanValue()) {
      state = kThemeStatePressed;
    } else if (!IsEnabled()) {
      state = kThemeStateInactive;
    }
    DrawBevelButton(*drawer, rect, state);
  }
  if (GetItemStyle() == kClippingStyle) drawer->ClipRect(rect);
  if (!IsVisible()) {
    // From 10.0 on the bevel is already drawn at this point; clearing the same rectangle takes it
    // away again.
    drawer->ClearRect(rect);
    return;
  }
  if (IsEnabled()) {
    DrawEnabled(*drawer, rect, system10);
  } else {
    DrawDisabled(*drawer, rect, system10);
  }
}

void ZEKPicturePushButton::DrawEnabled(ZEKDrawer& drawer, ZEKRect& rect, bool system10) {
  // Before 10.0 no colour is chosen here, and the frame takes the one the drawer already has.
  if (system10) drawer.SetRGBColor(kThemeFrameColor);
  InsetAndFrame(drawer, rect);
  rect = ZEKGeometry::InsetRect(rect, 1);
  const bool known = IsKnown();
  // A value that is not known counts as off here, whatever number is stored; a press still shows.
  if (pressed_ || (known && GetBooleanValue())) {
    if (system10) {
      drawer.DrawIconCentered(PressedPicture(), rect, kPictureState);
    } else {
      DrawPressed(drawer, rect);
    }
    return;
  }
  const bool bare = GetItemStyle() == kBarePictureStyle;
  // The bare style gets neither the raised face nor the clip below, so its picture is not cut off
  // at the button's inner edge.
  if (!system10 && !bare) {
    drawer.DrawRaisedRect(rect);
    drawer.SetColor(kFaceColor);
    drawer.FillRect(ZEKGeometry::InsetRect(rect, 1));
  }
  if (!bare) drawer.ClipRect(rect);
  drawer.DrawIconCentered(RaisedPicture(known), rect, kPictureState);
}

// Draws the frame, then the best picture there is for a disabled button. The rectangle shrinks on
// the way: from -1 to 21 it ends at 0 to 20 in the theme look, and at 1 to 19 before 10.0, where a
// filled face lies inside the frame.
void ZEKPicturePushButton::DrawDisabled(ZEKDrawer& drawer, ZEKRect& rect, bool system10) {
  if (system10) {
    drawer.SetColor(kClassicFrameColor);
    InsetAndFrame(drawer, rect);
  } else {
    drawer.SetColor(GetItemStyle() == kClippingStyle ? kClassicFrameColor
                                                     : kClassicStyledFrameColor);
    InsetAndFrame(drawer, rect);
    rect = ZEKGeometry::InsetRect(rect, 1);
    drawer.SetColor(kFaceColor);
    drawer.FillRect(rect);
  }
  // The item's own disabled picture comes first. Without one, a button that is on shows its
  // pressed picture in the ordinary state, and one that is off shows the normal picture in the
  // disabled state.
  if (ZEKIcon* disabled = GetDrawablePicture(PictureKind::kDisabled)) {
    drawer.DrawIconCentered(disabled, rect, kDisabledState);
  } else if (GetBooleanValue()) {
    drawer.DrawIconCentered(PressedPicture(), rect, kPictureState);
  } else {
    drawer.DrawIconCentered(GetDrawablePicture(PictureKind::kNormal), rect, kDisabledState);
  }
  // The drawer keeps this colour and clip after the return.
  drawer.SetColor(kBackgroundColor);
  drawer.ClipRect(rect);
}
