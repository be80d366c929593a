#pragma once

#include <cstdint>

#include <zek/zek_types.h>

#include "carbon/items/ZEKRangeItem.h"

class ZEKDrawer;
class ZEKTracker;

// A horizontal track with a thumb ("ZEK Slider Type") showing the value between the minimum and
// the maximum. The usable track of a slider W pixels wide is W - 11 pixels, starting 5 pixels in.
// Style 2 takes unrounded values, style 1 maps the track's percentages onto three straight
// segments bent at the small and large increments, other styles give whole numbers.
class ZEKSlider : public ZEKRangeItem {
 public:
  static constexpr const char* kTypeName = "ZEK Slider Type";
  static constexpr int32_t kBentStyle = 1;
  static constexpr int32_t kUnroundedStyle = 2;

  ZEKSlider(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
            uintptr_t userData, uint32_t options);
  ~ZEKSlider() override;

  // A hidden slider only clears its bounds. The track, then the thumb; the clip is left on the
  // track inset by 2 for what the plug-in draws after.
  void DefaultDraw(ZEKDrawer* drawer) override;
  bool DefaultTrack(ZEKTracker* tracker) override;

  // The value under the local point.
  float ValueAtPoint(ZEKPoint point);
  // The thumb picture at the value's place; a disabled or unknown value draws no thumb.
  void DrawThumb(ZEKDrawer* drawer);

  float GetPressValue() const { return pressValue_; }
  bool HasPressValue() const { return pressFlag_ != 0; }

 private:
  // Style 1's bends: s and L the effective increments, seg the middle segment's length, e its end.
  struct Bends {
    float s;
    float large;
    float seg;
    float e;
  };
  Bends BendsFor(float maximum);

  bool TrackKey(const ZEKTracker& tracker);
  bool TrackDrag(const ZEKTracker& tracker);
  bool TrackRelease();

  float pressValue_ = 0.0f;
  uint8_t pressFlag_ = 0;
};
