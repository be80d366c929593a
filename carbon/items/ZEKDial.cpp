/*
 * Draws and tracks a knob whose value is an angle in degrees. DefaultTrack sends arrow keys to
 * TrackKey and mouse steps to TrackMouse, which gets the pointer's angle from AngleOfPoint, fits
 * it into the range and keeps the whole turns in turnCount_. DefaultDraw chooses the themed or the
 * classic look; both paint through DrawThroughImage and place the needle with PointOnCircle.
 * Values grow counterclockwise while AngleOfPoint measures clockwise, so the code subtracts from
 * 360 to pass between them.
 */
#include "carbon/items/ZEKDial.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "carbon/dialogs/DialogContext.h"
#include "carbon/items/ZEKDialGeometry.h"
#include "frame/Geometry.h"
#include "frame/NoCopy.h"
#include "frame/ZEKContext.h"
#include "model/dialogs/NumberConversions.h"
#include "model/dialogs/TrackerActions.h"
#include "model/dialogs/ZEKTracker.h"
#include "model/drawing/ZEKDrawer.h"
#include "model/lists/ZEKIcon.h"
#include "model/lists/ZEKImage.h"
#include "model/lists/ZEKThemePictures.h"

namespace {

using ZEKGeometry::ClampToShort;
using ZEKGeometry::InsetRect;
using ZEKGeometry::RectHeight;
using ZEKGeometry::RectWidth;
using ZEKNumbers::TruncToInt;

// One degree as a 16.16 fixed-point number.
constexpr int32_t kFixedDegree = 65536;
constexpr int32_t kDialFacePicture = 0;
constexpr uint32_t kFaceColor = 1;
constexpr int32_t kRimWidth = 2;
constexpr int32_t kTurnsExtraHeight = 10;
constexpr int32_t kRimMarkerStyle = 1;
constexpr int32_t kHubMarkerStyle = 2;
constexpr ZEKPoint kTurnCountAt{44, 17};
constexpr ZEKRGBColor kThemedInk{0x8400, 0x8400, 0x8400};
constexpr ZEKRGBColor kThemedDeadZone{0xC100, 0xC100, 0xC100};

// Set while a dial handles a mouse step, so that a step reached from inside one is ignored.
bool mouseStepRunning = false;

// The destructor clears the flag whatever it was before, so the flag must be tested before a scope
// is created; a nested scope would end the outer one early.
class MouseStepScope : public Tessel::NoCopy {
 public:
  MouseStepScope() { mouseStepRunning = true; }
  ~MouseStepScope() { mouseStepRunning = false; }
};

// The drawer's frame line width for one block.
class LineWidthScope : public Tessel::NoCopy {
 public:
  LineWidthScope(ZEKDrawer& drawer, int32_t width)
      : drawer_(drawer), saved_(drawer.GetLineWidth()) {
    drawer.SetLineWidth(width);
  }
  ~LineWidthScope() { drawer_.SetLineWidth(saved_); }

 private:
  ZEKDrawer& drawer_;
  int32_t saved_;
};

// The image's lent drawer for one block; null when the image could not be locked.
class ImageDrawerLoan : public Tessel::NoCopy {
 public:
  explicit ImageDrawerLoan(ZEKImage& image) : image_(image), drawer_(image.AcquireDrawer()) {}
  ~ImageDrawerLoan() { Return(); }
  ZEKDrawer* Get() const { return drawer_; }
  void Return() {
    if (drawer_ != nullptr) image_.ReleaseDrawer();
    // Cleared so that the destructor does not release the drawer a second time after an early
    // Return.
    drawer_ = nullptr;
  }

 private:
  ZEKImage& image_;
  ZEKDrawer* drawer_;
};

int64_t Trunc(float value) {
  return TruncToInt(value);
}

ZEKPoint CentreOf(const ZEKRect& r) {
  return ZEKGeometry::MakePoint(r.left + RectWidth(r) / 2, r.top + RectHeight(r) / 2);
}

// The rectangle from the centre less before to the centre plus after, each way.
ZEKRect AroundCentre(ZEKPoint c, int32_t before, int32_t after) {
  return ZEKGeometry::MakeRect(int64_t{c.h} - before, int64_t{c.v} - before, int64_t{c.h} + after,
                               int64_t{c.v} + after);
}

void FillArcOf(ZEKDrawer& drawer, const ZEKRect& r, float start, float sweep) {
  drawer.FillArc(r.left, r.top, r.right, r.bottom, start, sweep);
}

ZEKIcon* DialFace() {
  ZEKContext* context = ZEKContext::Get();
  return context != nullptr ? GetThemePicture(*context, kDialFacePicture) : nullptr;
}

}  // namespace

ZEKDial::ZEKDial(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
                 uintptr_t userData, uint32_t options)
    : ZEKRangeItem(dialog, id, kTypeName, bounds, initProc, userData, options) {}

ZEKDial::~ZEKDial() {
  BeginDestroy();
}

ZEKPoint ZEKDial::PointOnCircle(int32_t angle, const ZEKRect& rect, ZEKPoint centre) {
  const int32_t r = RectWidth(rect) / 2;
  // The value turns counterclockwise, so a value of 90 gives 270 degrees here and a point r above
  // the centre. The axis cases below avoid rounding; a value of 0 gives 360 degrees and takes the
  // general branch.
  const int64_t s = int64_t{360} * kFixedDegree - angle;
  int64_t dh = 0;
  int64_t dv = 0;
  if (s == 0) {
    dh = r;
  } else if (s == 180 * kFixedDegree || s == -180 * kFixedDegree) {
    dh = -r;
  } else if (s == 90 * kFixedDegree || s == -270 * kFixedDegree) {
    dv = r;
  } else if (s == -90 * kFixedDegree || s == 270 * kFixedDegree) {
    dv = -r;
  } else {
    const int32_t x = TruncToInt(ZEKDialGeometry::DegreesToRadians(static_cast<float>(s)));
    const ZEKDialGeometry::FixedOffset f =
        ZEKDialGeometry::PolarOffset(TruncToInt(static_cast<double>(r) * kFixedDegree), x);
    // Adding half a unit before the shift rounds to the nearest pixel: 5.5 is 0x58000, becomes
    // 0x60000 and yields 6.
    dh = (int64_t{f.h} + 0x8000) >> 16;
    dv = (int64_t{f.v} + 0x8000) >> 16;
  }
  return ZEKGeometry::MakePoint(centre.h + dh, centre.v + dv);
}

int16_t ZEKDial::AngleOfPoint(const ZEKRect& rect, ZEKPoint point) {
  const double cv = (rect.top + rect.bottom) * 0.5;
  const double ch = (rect.left + rect.right) * 0.5;
  // Upwards is positive; written as cv - v so that a point level with the centre is +0, not -0,
  // which would put straight left at -180.
  const double d = 180.0 * std::atan2(cv - point.v, point.h - ch) / 3.1416;
  // Folds the angle into 0 up to, but not including, 360. A point straight above has d near 90 and
  // gives 270; one level to the right has d of 0, gives 360 and wraps to 0.
  double t = 360.0 - d;
  if (t >= 360.0) {
    t -= 360.0;
  } else if (t <= 0.0) {
    t += 360.0;
  }
  return static_cast<int16_t>(t);
}

bool ZEKDial::DefaultTrack(ZEKTracker* tracker) {
  if (tracker == nullptr) return false;
  switch (tracker->GetAction()) {
    case TrackerAction::kCharacter:
      return TrackKey(*tracker);
    case TrackerAction::kMouseDown:
    case TrackerAction::kDrag:
      return TrackMouse(*tracker);
    default:
      return false;
  }
}

bool ZEKDial::TrackKey(const ZEKTracker& tracker) {
  const int32_t direction = ArrowDirection(tracker);
  if (direction == 0) return false;
  const float step = tracker.TestModifiers(TrackerModifier::kShift) ? 10.0f : 1.0f;
  float v = GetFloatValue() + static_cast<float>(direction) * step;
  // A step past an end stops there: with a maximum of 100, shift and an arrow take 95 to 100, not
  // 105.
  if (v < GetFloatMin()) {
    v = GetFloatMin();
  } else if (v > GetFloatMax()) {
    v = GetFloatMax();
  }
  return StepTo(v);
}

bool ZEKDial::TrackMouse(const ZEKTracker& tracker) {
  if (mouseStepRunning) return false;
  const MouseStepScope scope;
  // The result runs from 1 to 360, since a pointer level to the right of the centre gives 360
  // rather than 0.
  int64_t a = 360 - AngleOfPoint(GetLocalRect(), tracker.GetPoint());
  const int32_t old = GetFixedValue();
  const float v = GetFloatValue();
  if (v == static_cast<float>(a)) return false;
  const float lo = GetFloatMin();
  const float hi = GetFloatMax();
  const float range = std::fabs(lo - hi);
  const auto at = static_cast<float>(a);
  if (range < 359.0f) {
    // The dead zone keeps the end the pointer came from; the last 30 degrees before a full turn
    // lie below a minimum of 0.
    if (at <= lo || (lo == 0.0f && a > Trunc(std::max(hi, 330.0f)))) {
      // With a range of 0 to 270, a pointer at 300 gives 270 unless the value is 0, and one at 340
      // gives 0 unless the value is 270. So the needle does not jump across the dead zone.
      a = v == hi ? Trunc(hi) : Trunc(lo);
    } else if (at >= hi) {
      a = v == lo ? Trunc(lo) : Trunc(hi);
    }
  } else if (range > 359.0f) {
    // The turn comes from the old value, the angle within it from the pointer. At 370 in a range
    // of 0 to 1080 the count is 1, so a pointer at 20 gives 380.
    turnCount_ = static_cast<int32_t>(Trunc(v) / 359);
    if (v >= hi) {
      // At the maximum the next step wraps to the minimum.
      a = Trunc(lo);
      turnCount_ = 0;
    } else {
      a += int64_t{turnCount_} * 360;
    }
  }
  // Shifts by one turn at most. In a range of -180 to 180 a pointer at 270 becomes -90; in one of
  // 0 to 359 a pointer at 360 becomes 0.
  if (range >= 359.0f) {
    if (static_cast<float>(a) > hi) {
      a -= 360;
    } else if (static_cast<float>(a) < lo) {
      a += 360;
    }
  }
  // Needs 64 bits: from 32768 degrees on the product no longer fits an int32_t.
  const int64_t value = a * kFixedDegree;
  // Reached with turns added, so a value of 370 and a pointer at 10 count as handled but cause no
  // redraw.
  if (value == old) return true;
  SetFixedValue(TruncToInt(static_cast<double>(value)));
  Invalidate();
  return true;
}

int32_t ZEKDial::FixedAngle() {
  return ZEKNumbers::FloatToFixed(GetFloatValue());
}

void ZEKDial::DefaultDraw(ZEKDrawer* drawer) {
  if (drawer == nullptr) return;
  const ZEKIcon* face = DialFace();
  // Without a context or a usable face picture the classic look is drawn on newer systems too.
  if (DialogContext::IsSystem10OrLater() && face != nullptr && face->HasIcon()) {
    DrawThemed(drawer);
    return;
  }
  DrawClassic(*drawer);
}

template <typename Paint>
void ZEKDial::DrawThroughImage(ZEKDrawer& drawer, int32_t extraHeight, Paint paint) {
  const ZEKRect r = GetLocalRect();
  // An empty item shows nothing, and an image cannot be empty.
  if (RectWidth(r) <= 0 || RectHeight(r) <= 0) return;
  const std::unique_ptr<ZEKImage> image(
      ZEKImage::CreateDefault(RectWidth(r), RectHeight(r) + extraHeight));
  ImageDrawerLoan loan(*image);
  if (loan.Get() == nullptr) return;
  paint(*loan.Get(), r);
  // The lent drawer goes back before the image itself is drawn, not at the end of the scope.
  loan.Return();
  image->Draw(&drawer, {0, 0});
  DrawTurnCount(drawer);
}

void ZEKDial::DrawClassic(ZEKDrawer& drawer) {
  const bool turns = GetFloatMax() - GetFloatMin() > 360.0f;
  DrawThroughImage(drawer, turns ? kTurnsExtraHeight : 0, [this](ZEKDrawer& image, ZEKRect r) {
    image.SetColor(ZEKColors::kBackground);
    image.FillRect(r);
    if (IsEnabled()) {
      image.SetColor(kFaceColor);
      image.FillOval(r);
    }
    const ZEKPoint c = CentreOf(r);
    image.SetColor(ZEKColors::kInitial);
    image.FillRect(AroundCentre(c, 1, 1));
    // Painted in the background colour, the dead zone cuts its wedge out of the face. Rim and
    // needle follow so that it does not cover them.
    image.SetColor(ZEKColors::kBackground);
    DrawDeadZone(image, r);
    image.SetColor(ZEKColors::kInitial);
    {
      const LineWidthScope rim(image, kRimWidth);
      image.DrawOval(r);
    }
    image.DrawLine(c, PointOnCircle(FixedAngle(), r, c));
    DrawMarker(image, InsetRect(r, 2), c);
  });
}

void ZEKDial::DrawThemed(ZEKDrawer* drawer) {
  if (drawer == nullptr) return;
  DrawThroughImage(*drawer, 0, [this](ZEKDrawer& image, ZEKRect r) {
    image.SetColor(ZEKColors::kBackground);
    image.FillRect(r);
    image.SetColor(IsEnabled() ? ZEKColors::kInitial : ZEKColors::kDisabled);
    // Must come before r grows below, or the picture would be centred too low.
    image.DrawIconCentered(DialFace(), r, 0);
    // A multi-turn dial leaves room for its count below: the centre moves down.
    if (GetFloatMax() - GetFloatMin() > 360.0f) r.bottom = ClampToShort(r.bottom + 10);
    // For a rectangle 32 high at the top the centre lies at 15, or at 20 with the 10 added for
    // several turns. The needle keeps its length, because PointOnCircle takes the radius from the
    // width.
    const ZEKPoint c =
        ZEKGeometry::MakePoint(r.left + RectWidth(r) / 2 - 1, r.top + RectHeight(r) / 2 - 1);
    image.SetRGBColor(kThemedInk);
    image.FillRect(AroundCentre(c, 1, 2));
    const ZEKRect inner = InsetRect(r, 2);
    image.SetRGBColor(kThemedDeadZone);
    DrawDeadZone(image, inner);
    image.SetRGBColor(kThemedInk);
    image.DrawLine(c, PointOnCircle(FixedAngle(), inner, c));
    DrawMarker(image, inner, c);
  });
}

void ZEKDial::DrawDeadZone(ZEKDrawer& drawer, const ZEKRect& oval) {
  const float lo = GetFloatMin();
  const float hi = GetFloatMax();
  if (!(std::fabs(lo - hi) < 359.0f)) return;
  // Arc angles run clockwise from the top, so 90 - lo is where the minimum lies. A range of 0 to
  // 270 fills from 90 over 90 degrees, the lower right quarter.
  FillArcOf(drawer, oval, 90.0f - lo, 360.0f - (hi - lo));
}

void ZEKDial::DrawMarker(ZEKDrawer& drawer, const ZEKRect& rim, ZEKPoint centre) {
  const float v = GetFloatValue();
  constexpr int32_t kHalf = 6;
  if (GetItemStyle() == kRimMarkerStyle) {
    const ZEKPoint p = PointOnCircle(FixedAngle(), rim, centre);
    // The wedge has its tip on the rim and opens towards the centre. At a value of 90 it runs from
    // -157 to -202, around straight down.
    FillArcOf(drawer, AroundCentre(p, kHalf, kHalf), -v - 67.0f, -45.0f);
  } else if (GetItemStyle() == kHubMarkerStyle) {
    // Here the tip is at the centre and the wedge opens along the needle: at 90 it runs from -23
    // to 22, around straight up.
    FillArcOf(drawer, AroundCentre(centre, kHalf, kHalf), 67.0f - v, 45.0f);
  }
}

void ZEKDial::DrawTurnCount(ZEKDrawer& drawer) {
  // A negative count, which values below a full negative turn produce, is kept but not shown.
  if (turnCount_ <= 0) return;
  ZEKString text;
  FloatToText(static_cast<float>(turnCount_), &text, false);
  drawer.DrawText(text, kTurnCountAt);
}
