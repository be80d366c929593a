/*
 * Draws a horizontal slider and turns mouse positions and arrow keys into values. DefaultTrack
 * sends a key to TrackKey, a press or drag to TrackDrag and a release to TrackRelease; key and
 * mouse changes go through StepTo, which draws at once. ValueAtPoint maps a pixel to a value and
 * DrawThumb maps the value back to a pixel, both with the same track width and bends, so a change
 * to one mapping has to be matched in the other. pressValue_ and pressFlag_ carry the start of a
 * mouse gesture from the press to the release.
 */
#include "carbon/items/ZEKSlider.h"

#include <cmath>

#include "carbon/dialogs/DialogContext.h"
#include "frame/Geometry.h"
#include "frame/ZEKContext.h"
#include "model/dialogs/NumberConversions.h"
#include "model/dialogs/TrackerActions.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKTracker.h"
#include "model/drawing/ZEKDrawer.h"
#include "model/lists/ZEKThemePictures.h"

namespace {

using ZEKGeometry::ClampToShort;
using ZEKGeometry::InsetRect;
using ZEKGeometry::RectHeight;
using ZEKGeometry::RectWidth;

// The track leaves 5 pixels on the left and 6 on the right.
constexpr int32_t kTrackInset = 5;
constexpr int32_t kTrackSpare = 11;
constexpr int32_t kThumbPicture = 40;
constexpr float kPercent = 100.0f;
constexpr ZEKRGBColor kTrackFrame{0x8400, 0x8400, 0x8400};
constexpr ZEKRGBColor kDisabledTrackFrame{0xC100, 0xC100, 0xC100};
constexpr ZEKRGBColor kTrackShade{0xAA00, 0xAA00, 0xAA00};

// Into lo ... hi; an empty range (hi below lo) gives lo.
float ClampLowFirst(float v, float lo, float hi) {
  if (hi < lo || v < lo) return lo;
  return v > hi ? hi : v;
}

}  // namespace

ZEKSlider::ZEKSlider(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
                     uintptr_t userData, uint32_t options)
    : ZEKRangeItem(dialog, id, kTypeName, bounds, initProc, userData, options) {
  SetSmallIncrement(1.0f);
  SetLargeIncrement(2.0f);
}

ZEKSlider::~ZEKSlider() {
  BeginDestroy();
}

ZEKSlider::Bends ZEKSlider::BendsFor(float maximum) {
  Bends b{GetEffectiveSmallIncrement(), GetEffectiveLargeIncrement(), 0.0f, 0.0f};
  // Without a maximum the middle segment is left out.
  if (maximum != 0.0f) {
    // The middle segment gets the share of the track that the large increment has of the maximum.
    // Increments 10 and 50 with a maximum of 1000 give seg 5 and e 15: percentages 10 to 15 stand
    // for 10 to 50, and 15 to 100 for 50 to 1000.
    b.seg = kPercent * b.large / maximum;
    // Leaves room for the last segment: increments 10 and 95 with a maximum of 100 would end the
    // middle one at 105, so seg becomes 45 and e 55.
    if (b.seg + b.s > kPercent) b.seg = (kPercent - b.s) * 0.5f;
  }
  b.e = b.s + b.seg;
  return b;
}

float ZEKSlider::ValueAtPoint(ZEKPoint point) {
  const ZEKRect r = GetLocalRect();
  const int32_t track = RectWidth(r) - kTrackSpare;
  const int32_t x = point.h - (r.left + kTrackInset);
  const bool bent = GetItemStyle() == kBentStyle;
  const float lo = bent ? 0.0f : GetFloatMin();
  const float hi = bent ? kPercent : GetFloatMax();
  if (hi < lo) return lo;
  // A track without length divides nothing: the start of the range.
  float val = track > 0 ? lo + static_cast<float>(x) * (hi - lo) / static_cast<float>(track) : lo;
  // Half a unit before the cut rounds 12.5 to 13 and 12.4 to 12. The clamp has to follow, since
  // rounding can pass a fractional limit: 9.6 becomes 10 and is brought back to 9.6.
  if (GetItemStyle() != kUnroundedStyle) val = std::trunc(val + 0.5f);
  val = ClampLowFirst(val, lo, hi);
  if (!bent) return val;
  const float m = GetFloatMax();
  const Bends b = BendsFor(m);
  // With increments 10 and 50 and a maximum of 1000, 12 percent gives 10 + 2 * (40 / 5) = 26, and
  // 49 percent gives 50 + 34 * (950 / 85) = 430. Percentages up to b.s are the value itself.
  if (b.s < val && val < b.e)
    return b.seg > 0.0f ? b.s + (val - b.s) * ((b.large - b.s) / b.seg) : b.s;
  if (val >= b.e) {
    const float rest = kPercent - b.e;
    return rest > 0.0f ? b.large + (val - b.e) * ((m - b.large) / rest) : b.large;
  }
  return val;
}

bool ZEKSlider::DefaultTrack(ZEKTracker* tracker) {
  if (tracker == nullptr) return false;
  switch (tracker->GetAction()) {
    case TrackerAction::kCharacter:
      return TrackKey(*tracker);
    case TrackerAction::kMouseDown: {
      pressValue_ = GetFloatValue();
      // With the flag at 0, the TrackDrag call below records the press value again and sets the
      // flag, after the dialog has been activated.
      pressFlag_ = 0;
      ZEKDialog* dialog = GetParentDialog();
      if (dialog != nullptr && dialog->GetDialogStyle() == ZEKDialog::kPopupModalStyle) {
        dialog->Activate(true);
      }
      return TrackDrag(*tracker);
    }
    case TrackerAction::kDrag:
      return TrackDrag(*tracker);
    case TrackerAction::kMouseUp:
      return TrackRelease();
    default:
      return false;
  }
}

bool ZEKSlider::TrackKey(const ZEKTracker& tracker) {
  const int32_t direction = ArrowDirection(tracker);
  if (direction == 0) return false;
  const float lo = GetFloatMin();
  const float hi = GetFloatMax();
  float step = 1.0f;
  // An unrounded range below 100 is crossed in a hundred steps: 0 to 2 steps by 0.02, or by 0.2
  // with Shift.
  if (GetItemStyle() == kUnroundedStyle && hi - lo < kPercent) step = (hi - lo) / kPercent;
  if (tracker.TestModifiers(TrackerModifier::kShift)) step *= 10.0f;
  return StepTo(ClampLowFirst(GetFloatValue() + static_cast<float>(direction) * step, lo, hi));
}

bool ZEKSlider::TrackDrag(const ZEKTracker& tracker) {
  // The starting value must be taken before StepTo changes it, because TrackRelease compares
  // against it. One that lies outside the present limits is replaced by the current value.
  if (pressValue_ < GetFloatMin() || pressValue_ > GetFloatMax() || pressFlag_ == 0) {
    pressValue_ = GetFloatValue();
    pressFlag_ = 1;
  }
  if (!tracker.TestModifiers(TrackerModifier::kButton)) return false;
  return StepTo(ValueAtPoint(tracker.GetPoint()));
}

bool ZEKSlider::TrackRelease() {
  // Only a gesture that ended on another value counts as handled; dragging away and back to the
  // start returns false.
  if (pressValue_ == GetFloatValue()) return false;
  pressFlag_ = 0;
  return true;
}

void ZEKSlider::DefaultDraw(ZEKDrawer* drawer) {
  if (drawer == nullptr) return;
  ZEKRect r = drawer->GetBoundsRect();
  if (!IsVisible()) {
    drawer->ClearRect(r);
    return;
  }
  const bool themed = DialogContext::IsSystem10OrLater();
  r.bottom = ClampToShort(r.bottom - 6);
  // Six rows at the bottom are kept for the thumb. Bounds 10 high leave a height of 4, so the
  // track shrinks to its last rows; bounds 16 high leave 10, of which the track takes 9.
  if (RectHeight(r) < 5) {
    // A low slider has a track 1 pixel high, 2 from 10.0 on.
    r.top = ClampToShort(r.bottom - (themed ? 2 : 1));
  } else {
    r.top = ClampToShort(r.top + 1);
  }
  r = ZEKGeometry::InsetRectHV(r, kTrackInset, 0);
  if (themed) {
    drawer->SetRGBColor(IsEnabled() ? kTrackFrame : kDisabledTrackFrame);
    drawer->DrawRect(r);
    if (RectHeight(r) > 1) {
      drawer->SetRGBColor(kTrackShade);
      const int32_t shadeV = r.bottom - 1;
      drawer->DrawLine(ZEKGeometry::MakePoint(r.left + 1, shadeV),
                       ZEKGeometry::MakePoint(r.right - 1, shadeV));
    }
    r = InsetRect(r, -1);
  } else {
    if (!IsEnabled()) drawer->SetColor(ZEKColors::kDisabled);
    drawer->DrawRect(r);
    if (!IsEnabled()) drawer->SetColor(ZEKColors::kInitial);
    r = InsetRect(r, -1);
    drawer->DrawSunkenRect(r);
  }
  DrawThumb(drawer);
  // The clip lies inside the track and the thumb below it, so clipping before DrawThumb would cut
  // the thumb off.
  drawer->ClipRect(InsetRect(r, 2));
}

void ZEKSlider::DrawThumb(ZEKDrawer* drawer) {
  if (drawer == nullptr) return;
  const ZEKRect b = drawer->GetBoundsRect();
  const int32_t track = RectWidth(b) - kTrackSpare;
  float lo = GetFloatMin();
  float hi = GetFloatMax();
  float v = GetFloatValue();
  if (hi < lo) hi = lo;
  if (GetItemStyle() == kBentStyle) {
    // Back to a percentage; a segment that would divide by nothing gives its start.
    const Bends bends = BendsFor(hi);
    const float inner = bends.large - bends.s;
    const float outer = hi - bends.large;
    const float rest = kPercent - bends.e;
    // The reverse of ValueAtPoint: with increments 10 and 50 and a maximum of 1000, 26 goes back
    // to 12 percent and 430 to 49.
    if (bends.s < v && v <= bends.large) {
      v = bends.seg > 0.0f && inner > 0.0f ? bends.s + (v - bends.s) / (inner / bends.seg)
                                           : bends.s;
    } else if (v > bends.large) {
      v = rest > 0.0f && outer > 0.0f ? bends.e + (v - bends.large) / (outer / rest) : bends.e;
    }
    lo = 0.0f;
    hi = kPercent;
  }
  v = ClampLowFirst(v, lo, hi);
  int32_t pos = 0;
  if (hi - lo > 0.0f) {
    // On a slider 211 pixels wide the track is 200, so 25 in a range of 0 to 100 gives 50.5, cut
    // to pixel 50.
    pos = ZEKNumbers::TruncToInt(static_cast<float>(track) * (v - lo) / (hi - lo) + 0.5f);
  }
  if (pos > track) pos = track;
  if (pos < 0) pos = 0;
  const bool themed = DialogContext::IsSystem10OrLater();
  const int32_t left = b.left + kTrackInset;
  if (!themed) {
    // The track line with a one-pixel gap at the thumb.
    drawer->SetColor(ZEKColors::kLightEdge);
    const int32_t top = b.bottom - 6;
    drawer->DrawRect(ZEKGeometry::MakeRect(left, top, int64_t{left} + pos, top + 1));
    drawer->DrawRect(
        ZEKGeometry::MakeRect(int64_t{left} + pos + 1, top, b.right - kTrackInset, top + 1));
  }
  drawer->SetColor(ZEKColors::kBackground);
  // Wipes the old thumb. Before 10.0 the strip is one row lower, so that the track line just drawn
  // at bottom - 6 survives.
  drawer->FillRect(ZEKGeometry::MakeRect(b.left, b.bottom - (themed ? 6 : 5), b.right, b.bottom));
  // Tested only after the strip is wiped, so a slider that became disabled or unknown loses the
  // thumb drawn earlier.
  if (!IsEnabled() || !IsKnown()) return;
  ZEKContext* context = ZEKContext::Get();
  ZEKIcon* thumb = context != nullptr ? GetThemePicture(*context, kThumbPicture) : nullptr;
  if (thumb == nullptr) return;
  drawer->DrawIcon(
      thumb, ZEKGeometry::MakePoint(int64_t{b.left} + pos + (themed ? 1 : 0), b.bottom - 6), 0);
}
