// Drawing and invalidation of the platform text edit: a sunken box, and the engine's text in it.
#include <optional>

#include "carbon/dialogs/DialogContext.h"
#include "carbon/drawing/MacColors.h"
#include "carbon/items/MacTextEdit.h"
#include "carbon/items/TextEditDrawingState.h"
#include "carbon/windows/ItemBackground.h"
#include "carbon/windows/MacRect.h"
#include "carbon/windows/OSStatusException.h"
#include "frame/Geometry.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/drawing/ZEKDrawer.h"

namespace {

// Dialog colour codes of the box.
constexpr uint32_t kWhite = 1;
constexpr uint32_t kDialogBackground = 5;
constexpr uint32_t kDisabledText = 7;
// Greys of the box frames.
constexpr uint16_t kFrameDark = 0x8400;
constexpr uint16_t kFrameMiddle = 0xC100;
constexpr uint16_t kFrameLight = 0xF000;
constexpr uint16_t kFrameShadow = 0xDD00;

ZEKRect Inset(const ZEKRect& r) {
  return ZEKGeometry::InsetRect(r, 1);
}

// One pixel in at the top and the sides; the bottom stays.
ZEKRect Narrow(const ZEKRect& r) {
  return ZEKGeometry::MakeRect(r.left + 1, r.top + 1, r.right - 1, r.bottom);
}

// A neutral grey has the same 16-bit level in all three channels; 0 would be black and 0xFFFF
// white.
void SetGrey(ZEKDrawer& drawer, uint16_t grey) {
  drawer.SetRGBColor(ZEKRGBColor{grey, grey, grey});
}

// The modern box's two frames, outer then inner; r ends as the inner frame.
void DrawFrames(ZEKDrawer& drawer, ZEKRect& r, uint16_t outer, uint16_t inner) {
  SetGrey(drawer, outer);
  // The caller's r shrinks with each step, so the order counts. Bounds of (0, 0, 100, 20), as
  // left, top, right, bottom, give an outer frame of (1, 1, 99, 19) and an inner one of (2, 2, 98,
  // 19).
  r = Inset(r);
  drawer.DrawRect(r);
  r = Narrow(r);
  SetGrey(drawer, inner);
  drawer.DrawRect(r);
}

// Fills the inside of r with the colour, then takes up the text colour.
void FillInside(ZEKDrawer& drawer, ZEKRect& r, uint32_t fill, uint32_t text) {
  drawer.SetColor(fill);
  r = Inset(r);
  drawer.FillRect(r);
  drawer.SetColor(text);
}

// The rectangle local to the item in its dialog's coordinates.
ZEKRect InDialog(const ZEKItem& item, const ZEKDialog& dialog, ZEKRect rect) {
  // Screen coordinates are the meeting point of the two conversions; rect is a copy, so the
  // caller's rectangle stays as it was.
  item.LocalToScreenRect(rect);
  dialog.ScreenToLocalRect(rect);
  return rect;
}

}  // namespace

// Asks for a redraw one pixel beyond the item on each side: a local (0, 0, 100, 20) becomes (-1,
// -1, 101, 21). Nothing is asked while NeedsUpdate() holds, or when the item is hidden or has no
// dialog.
void MacTextEdit::Invalidate() {
  if (NeedsUpdate() || GetParentDialog() == nullptr || !IsVisible()) return;
  InvalidateRect(ZEKGeometry::InsetRect(GetLocalRect(), -1));
}

// Leaves out the two outermost pixels on each side and asks the dialog rather than the item, hence
// the change of coordinates.
void MacTextEdit::InvalidateTextRect() {
  ZEKDialog* dialog = GetParentDialog();
  if (dialog == nullptr) return;
  dialog->InvalidateRect(InDialog(*this, *dialog, ZEKGeometry::InsetRect(GetLocalRect(), 2)));
}

void MacTextEdit::DefaultDraw(ZEKDrawer* drawer) {
  ZEKRect r = drawer->GetBoundsRect();
  if (!IsVisible()) {
    drawer->ClearRect(r);
    return;
  }
  if (usesMLTE_) {
    DrawEngineText(*drawer, r);
  } else {
    DrawRecordText(*drawer, r);
  }
}

// The box is painted before TXNDraw, since its fill would cover text drawn earlier.
void MacTextEdit::DrawEngineText(ZEKDrawer& drawer, ZEKRect& r) {
  const bool enabled = IsEnabled();
  const int32_t textColor = enabled ? GetForeColor() : static_cast<int32_t>(kDisabledText);
  const int32_t backColor = enabled ? GetBackColor() : static_cast<int32_t>(kDialogBackground);
  if (enabled) {
    DrawFrames(drawer, r, kFrameDark, kFrameMiddle);
    FillInside(drawer, r, kWhite, static_cast<uint32_t>(textColor));
  } else {
    DrawFrames(drawer, r, kFrameMiddle, kFrameLight);
    FillInside(drawer, r, kDialogBackground, kDisabledText);
  }
  // Has to live until the end of the method, so that TXNDraw runs under it.
  const ItemBackground background(static_cast<uint32_t>(backColor));
  // The object keeps its background: set it once per look.
  bool& current = enabled ? enabledBackgroundSet_ : disabledBackgroundSet_;
  // Setting one flag clears the other, so a change from enabled to disabled and back sends the
  // background twice more, while repeated draws in one look send nothing.
  if (!current) {
    const ObjectControlSaver saver(txnObject_);
    SetEngineBackground(backColor);
    current = true;
    (enabled ? disabledBackgroundSet_ : enabledBackgroundSet_) = false;
  }
  // The colour is applied from offset 0 to the end of the text, which would take in input that is
  // still being composed; HandleTextEvent sets the flag for that time.
  if (!inlineInputPending_) {
    RGBColor color;
    GetZEKColorRGB(color, static_cast<uint32_t>(textColor));
    TXNTypeAttributes attribute{kTXNQDFontColorAttribute, sizeof(RGBColor), {}};
    // An RGBColor is handed over by pointer, so the local must outlive the TXNSetTypeAttributes
    // call.
    attribute.data.dataPtr = &color;
    const ObjectControlSaver saver(txnObject_);
    ThrowIfOSStatus(TXNSetTypeAttributes(txnObject_, 1, &attribute, 0, kTXNEndOffset));
  }
  TXNDraw(txnObject_, nullptr);
}

void MacTextEdit::DrawRecordText(ZEKDrawer& drawer, ZEKRect& r) {
  Record();
  // Taken from the item and not from r, which the steps below shrink; the clip keeps the text
  // inside the box.
  const Rect bounds = ToMacRect(GetBoundsRect());
  const bool enabled = IsEnabled();
  uint32_t background = kWhite;
  if (!DialogContext::IsSystem10OrLater()) {
    drawer.DrawSunkenRect(r);
    if (enabled) {
      r = Inset(r);
      drawer.DrawRect(r);
      FillInside(drawer, r, kWhite, static_cast<uint32_t>(GetForeColor()));
      background = static_cast<uint32_t>(GetBackColor());
    } else {
      drawer.SetColor(kDisabledText);
      r = Inset(r);
      drawer.DrawRect(r);
      FillInside(drawer, r, kDialogBackground, kDisabledText);
    }
  } else if (enabled) {
    DrawFrames(drawer, r, kFrameDark, kFrameMiddle);
    // The clip stays one pixel wider than the fill, to leave room for the line under it. Bounds of
    // (0, 0, 100, 20) give a clip of (3, 3, 97, 18), a fill of (4, 4, 96, 17) and a line from 17
    // to 18.
    r = Inset(r);
    drawer.ClipRect(r);
    drawer.SetColor(kWhite);
    r = Inset(r);
    drawer.FillRect(r);
    // A light line under the box.
    r = ZEKGeometry::MakeRect(r.left, r.bottom, r.right, r.bottom + 1);
    SetGrey(drawer, kFrameShadow);
    drawer.DrawRect(r);
    drawer.SetColor(static_cast<uint32_t>(GetForeColor()));
    // This branch updates the text itself and returns: r is now the one-pixel line, and the shared
    // end below would clip the text to the inside of that.
    const ItemBackground itemBackground(static_cast<uint32_t>(GetBackColor()));
    TEUpdate(&bounds, teHandle_);
    return;
  } else {
    DrawFrames(drawer, r, kFrameMiddle, kFrameLight);
    FillInside(drawer, r, kDialogBackground, kDisabledText);
  }
  const ItemBackground itemBackground(background);
  r = Inset(r);
  drawer.ClipRect(r);
  TEUpdate(&bounds, teHandle_);
}
