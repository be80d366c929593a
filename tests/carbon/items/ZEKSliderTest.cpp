// The slider in a shown dialog: the values under points for each style, scripted presses, drags
// and releases, arrow keys, its drawing in the operation log before and from 10.0, hostile
// numbers and sizes, and the slider a 'CNTL' resource makes.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RangeItemFixture.h"
#include "carbon/drawing/MacDrawer.h"
#include "carbon/items/MacScrollbar.h"
#include "carbon/items/ZEKSlider.h"
#include "carbon/windows/MacRect.h"

namespace {

constexpr ZEKRect kSliderBounds{10, 10, 30, 121};  // 111 wide: a track of 100 from h = 5
constexpr uint32_t kClassic = 0x0900;
constexpr uint32_t kThemed = 0x1010;

class ZEKSliderTest : public RangeItemFixture {
 protected:
  ZEKSlider& NewSlider(uint32_t system = kClassic, int32_t style = kDocumentStyle) {
    Shown(system, style);
    return Add<ZEKSlider>(ZEKSlider::kTypeName, kSliderBounds);
  }
  static void Range(ZEKSlider& slider, float lo, float hi, float value, int32_t style = 0) {
    slider.SetItemStyle(style);
    slider.SetFloatMin(lo);
    slider.SetFloatMax(hi);
    slider.SetFloatValue(value);
  }
  static ZEKPoint At(int32_t h) { return {10, static_cast<int16_t>(h)}; }
  // A drawer on the window over the slider, as its redrawing makes one.
  static std::unique_ptr<MacDrawer> DrawerOver(ZEKSlider& slider) {
    return std::make_unique<MacDrawer>(GetWindowPort(slider.GetWindowRef()),
                                       ToZEKRect(slider.GetStructureBounds()), 0, false,
                                       DrawerPort::kMakeCurrent, DrawerClip::kAnywhere);
  }
  // The operation log of one default drawing.
  static std::vector<std::string> Ops(ZEKSlider& slider) {
    const std::unique_ptr<MacDrawer> drawer = DrawerOver(slider);
    sim::SetOpLog(true);
    sim::ClearOpLog();
    slider.DefaultDraw(drawer.get());
    std::vector<std::string> ops = sim::OpLog();
    sim::SetOpLog(false);
    return ops;
  }
  static bool Has(const std::vector<std::string>& ops, const std::string& start) {
    for (const std::string& op : ops)
      if (op.rfind(start, 0) == 0) return true;
    return false;
  }
};

}  // namespace

// Whole numbers for style 0, unrounded ones for style 2, style 1's three segments bent at the
// increments 1 and 2; the ends clamp, a maximum below the minimum gives the minimum, and a track
// without length gives the start of the range.
TEST_F(ZEKSliderTest, PointsMapOntoValuesByStyle) {
  struct Case {
    const char* what;
    int32_t style;
    float lo, hi;
    int16_t width;
    int32_t h;
    float value;
  } cases[] = {
      {"style 0 rounds", 0, 0, 10, 111, 55, 5},
      {"style 0 at the left edge", 0, 0, 10, 111, 0, 0},
      {"style 0 beyond the right end", 0, 0, 10, 111, 200, 10},
      {"style 2 keeps fractions", 2, 0, 10, 111, 56, 5.1f},
      {"style 1 first segment", 1, 0, 100, 111, 5 + 1, 1},
      {"style 1 middle segment", 1, 0, 100, 111, 5 + 2, 1.5f},
      {"style 1 third segment start", 1, 0, 100, 111, 5 + 3, 2},
      {"style 1 third segment", 1, 0, 100, 111, 5 + 50, 2 + 47 * (98.0f / 97.0f)},
      {"style 1 end", 1, 0, 100, 111, 5 + 100, 100},
      {"style 1 without a maximum", 1, 0, 0, 111, 5 + 50, 2 + 49 * (-2.0f / 99.0f)},
      {"maximum below minimum", 0, 10, 5, 111, 80, 10},
      {"a track of 0", 0, 3, 10, 11, 8, 3},
      {"no width", 0, 3, 10, 0, 8, 3},
      {"NaN limits", 0, kNaN, kNaN, 111, 55, kNaN},
  };
  ZEKSlider& slider = NewSlider();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    slider.SetBoundsRect({10, 10, 30, static_cast<int16_t>(10 + c.width)});
    Range(slider, c.lo, c.hi, 0, c.style);
    const float v = slider.ValueAtPoint(At(c.h));
    if (std::isnan(c.value)) {
      EXPECT_TRUE(std::isnan(v));
    } else {
      EXPECT_FLOAT_EQ(v, c.value);
    }
  }
}

// A press takes the value at once; a release reports a change only when the value left the one the
// press found, and keeps the press value otherwise; one intermediate notifier per change.
TEST_F(ZEKSliderTest, PressesDragsAndReleasesReportChanges) {
  ZEKSlider& slider = NewSlider();
  Range(slider, 0, 10, 5);
  EXPECT_EQ(Press(slider, At(65)), 6.0f);
  EXPECT_EQ(Drag(slider, At(65)), 6.0f);
  EXPECT_EQ(Drag(slider, At(55)), 5.0f);
  Release(At(55));
  EXPECT_EQ(Intermediates(), 2u);
  EXPECT_TRUE(slider.HasPressValue()) << "a drag back to the start reports nothing";
  EXPECT_EQ(slider.GetPressValue(), 5.0f);

  dialog_->notifiers.clear();
  EXPECT_EQ(Press(slider, At(105)), 10.0f);
  Release(At(105));
  EXPECT_FALSE(slider.HasPressValue());
  EXPECT_EQ(Intermediates(), 2u) << "the press and the release that found a change";
}

// In a popup dialog a press activates the dialog.
TEST_F(ZEKSliderTest, APressActivatesAPopupDialog) {
  ZEKSlider& slider = NewSlider(kClassic, ZEKDialog::kPopupModalStyle);
  ZEKDialog::SetActiveDialog(nullptr);
  Range(slider, 0, 10, 0);
  Press(slider, At(55));
  Release(At(55));
  EXPECT_EQ(ZEKDialog::GetActiveDialog(), dialog_);
}

// Arrows step by 1, style 2 below a range of 100 by a hundredth of it, shift ten times that; the
// limits clamp and a maximum below the minimum gives the minimum.
TEST_F(ZEKSliderTest, ArrowKeysStepByStyle) {
  ExpectKeySteps(NewSlider(),
                 {
                     {0, 0, 10, 5, TrackerKey::kRight, 0, true, 6},
                     {0, 0, 10, 5, TrackerKey::kDown, TrackerModifier::kShift, true, 0},
                     {0, 0, 10, 10, TrackerKey::kUp, 0, false, 10},
                     {2, 0, 10, 5, TrackerKey::kRight, 0, true, 5.1f},
                     {2, 0, 10, 5, TrackerKey::kLeft, TrackerModifier::kShift, true, 4},
                     {2, 0, 1000, 5, TrackerKey::kRight, 0, true, 6},
                     {1, 0, 100, 5, TrackerKey::kRight, 0, true, 6},
                     {0, 10, 5, 7, TrackerKey::kRight, 0, true, 10},
                     {0, 0, 10, 5, 9, 0, false, 5},
                 });
}

// The thumb is drawn at the value's place; a disabled slider and an unknown value draw none, a
// hidden one only clears its bounds; the clip stays on the track inset by 2.
TEST_F(ZEKSliderTest, TheDrawingShowsTheThumbAndLeavesTheClip) {
  for (uint32_t system : {kClassic, kThemed}) {
    SCOPED_TRACE(system);
    ZEKSlider& slider = NewSlider(system);
    Range(slider, 0, 10, 5);
    const std::vector<std::string> shown = Ops(slider);
    // The classic thumb is an icon family; the themed one a PNG image.
    if (system == kClassic) {
      EXPECT_TRUE(Has(shown, "PlotIconSuite"));
    }
    EXPECT_TRUE(Has(shown, system == kClassic ? "PaintRect WindowPort 2 (25, 10, 30, 121)"
                                              : "PaintRect WindowPort 2 (24, 10, 30, 121)"));
    slider.Enable(false);
    EXPECT_FALSE(Has(Ops(slider), "Plot"));
    slider.Enable(true);
    slider.SetKnown(false);
    EXPECT_FALSE(Has(Ops(slider), "Plot"));
    slider.Show(false);
    const std::vector<std::string> hidden = Ops(slider);
    EXPECT_FALSE(Has(hidden, "Plot"));
    EXPECT_FALSE(Has(hidden, "FrameRect"));
  }
}

// The clip a plug-in's draw procedure finds after the default drawing.
TEST_F(ZEKSliderTest, TheClipStaysOnTheTrack) {
  struct Case {
    uint32_t system;
    int16_t height;
    ZEKRect clip;
  } cases[] = {{kClassic, 20, {2, 6, 13, 105}},
               {kThemed, 20, {2, 6, 13, 105}},
               {kClassic, 9, {3, 6, 2, 105}},
               {kThemed, 9, {2, 6, 2, 105}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.system << " " << c.height);
    ZEKSlider& slider = NewSlider(c.system);
    slider.SetBoundsRect({10, 10, static_cast<int16_t>(10 + c.height), 121});
    const std::unique_ptr<MacDrawer> drawer = DrawerOver(slider);
    slider.DefaultDraw(drawer.get());
    ZEKRect clip{};
    drawer->GetClipRect(clip);
    EXPECT_EQ(clip.top, c.clip.top);
    EXPECT_EQ(clip.left, c.clip.left);
    EXPECT_EQ(clip.bottom, c.clip.bottom);
    EXPECT_EQ(clip.right, c.clip.right);
  }
}

// Hostile limits and sizes draw and track without fault.
TEST_F(ZEKSliderTest, HostileNumbersAndSizesDrawAndTrack) {
  Shown(kClassic);
  const float values[] = {kNaN, kInf, -kInf, 0, 32767, 1e30f};
  int32_t id = 1;
  for (int16_t width : {0, 1, 11, 111}) {
    for (int32_t style : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << width << " style " << style);
      auto& slider = Add<ZEKSlider>(ZEKSlider::kTypeName,
                                    {10, 10, 30, static_cast<int16_t>(10 + width)}, ++id);
      for (float v : values) {
        Range(slider, v, -v, v, style);
        // Style 1 with L = s.
        slider.SetLargeIncrement(v == 0 ? 1.0f : 2.0f);
        slider.Redraw();
        Press(slider, At(50));
        Drag(slider, At(3));
        Release(At(3));
        Key(slider, TrackerKey::kRight, TrackerModifier::kShift);
      }
    }
  }
}

// 'CNTL' definition 1050 makes a slider with the resource's value and limits; the scroll bar kind
// still makes scroll bars that report the slider's type.
TEST_F(ZEKSliderTest, AControlResourceMakesASlider) {
  Shown(kClassic);
  ASSERT_NE(ExpectFromControl<ZEKSlider>(1050 * 16, ZEKSlider::kTypeName), nullptr);
  auto* bar = dialog_->CreateItem(2, "ZEK Scrollbar Type", {40, 10, 56, 100}, {}, 0, 0);
  EXPECT_NE(dynamic_cast<MacScrollbar*>(bar), nullptr);
  EXPECT_STREQ(bar->GetItemType(), ZEKSlider::kTypeName);
}
