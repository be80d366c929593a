#pragma once

#include <cstdint>

#include <zek/zek_types.h>

#include "carbon/items/ZEKRangeItem.h"

class ZEKDrawer;
class ZEKTracker;

// A circular knob ("ZEK Dial Type") whose needle shows the value as an angle in degrees,
// counterclockwise from 3 o'clock. Pressing or dragging anywhere turns it to the pointer; the
// arrow keys step it by 1, or 10 with shift. A range wider than 359 degrees turns several times
// and counts the whole turns, drawn as text while positive. Every drawing is built in an
// offscreen image and put on screen at once: over the theme's dial face from 10.0 on, otherwise
// as a drawn circle.
class ZEKDial : public ZEKRangeItem {
 public:
  static constexpr const char* kTypeName = "ZEK Dial Type";

  ZEKDial(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
          uintptr_t userData, uint32_t options);
  ~ZEKDial() override;

  void DefaultDraw(ZEKDrawer* drawer) override;
  bool DefaultTrack(ZEKTracker* tracker) override;
  // The face picture, then the hub, dead zone, needle and marker in greys.
  virtual void DrawThemed(ZEKDrawer* drawer);

  // The point at the Fixed angle on the circle of the rectangle's half width around the centre.
  static ZEKPoint PointOnCircle(int32_t angle, const ZEKRect& rect, ZEKPoint centre);
  // The clockwise angle of the point around the rectangle's centre: 0 to the right, 270 up.
  static int16_t AngleOfPoint(const ZEKRect& rect, ZEKPoint point);

  int32_t GetTurnCount() const { return turnCount_; }

 private:
  bool TrackKey(const ZEKTracker& tracker);
  bool TrackMouse(const ZEKTracker& tracker);
  // The value's Fixed angle, saturated.
  int32_t FixedAngle();
  void DrawClassic(ZEKDrawer& drawer);
  // The style's wedge: at the rim (style 1) or at the hub (style 2); other styles draw none.
  void DrawMarker(ZEKDrawer& drawer, const ZEKRect& rim, ZEKPoint centre);
  // The arc outside the range when the range is below one turn.
  void DrawDeadZone(ZEKDrawer& drawer, const ZEKRect& oval);
  // Paints through an image of the item's size, height taller, then draws the image at (0, 0)
  // and the turn count.
  template <typename Paint>
  void DrawThroughImage(ZEKDrawer& drawer, int32_t extraHeight, Paint paint);
  void DrawTurnCount(ZEKDrawer& drawer);

  int32_t turnCount_ = 0;
};
