// The dial in a shown dialog: scripted drags and presses in every kind of range, arrow keys, the
// values it stores, its classic pixels, the offscreen worlds it gives back, hostile numbers and
// sizes, and the dial a 'CNTL' resource makes.
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include <gtest/gtest.h>

#include "ColorCodePixel.h"
#include "RangeItemFixture.h"
#include "carbon/items/ZEKDial.h"
#include "frame/Geometry.h"
#include "frame/ZEKContext.h"
#include "model/drawing/ZEKDrawer.h"
#include "model/lists/ZEKIcon.h"
#include "model/lists/ZEKImage.h"
#include "model/lists/ZEKThemePictures.h"

namespace {

constexpr ZEKRect kDialBounds{10, 10, 74, 74};  // 64 by 64
constexpr ZEKRect kLocal{0, 0, 64, 64};
constexpr uint32_t kClassic = 0x0900;
constexpr uint32_t kFace = 1;
// Colour 5 paints with the theme's dialog background.
constexpr uint32_t kDialogBackground = 0xFFDDDDDDu;

// An item-local point whose dial angle (counterclockwise from 3 o'clock, 1 to 360) is a.
ZEKPoint AtAngle(int32_t a) {
  for (double radius = 30.0; radius > 5.0; radius -= 1.0) {
    const double rad = a * 3.14159265358979 / 180.0;
    const auto p = ZEKGeometry::MakePoint(std::lround(32 + radius * std::cos(rad)),
                                          std::lround(32 - radius * std::sin(rad)));
    if (360 - ZEKDial::AngleOfPoint(kLocal, p) == a) return p;
  }
  ADD_FAILURE() << "no point at " << a;
  return {0, 0};
}

class ZEKDialTest : public RangeItemFixture {
 protected:
  ZEKDial& NewDial(uint32_t system = kClassic, const ZEKRect& bounds = kDialBounds,
                   kxhost::GraphicsPresence presence = kxhost::GraphicsPresence::kAll) {
    Shown(system, kDocumentStyle, presence);
    return Add<ZEKDial>(ZEKDial::kTypeName, bounds);
  }
  static void Range(ZEKDial& dial, float lo, float hi, float value) {
    dial.SetFloatMin(lo);
    dial.SetFloatMax(hi);
    dial.SetFloatValue(value);
  }
};

}  // namespace

// A press and drags at the given angles: the value after each step, the turn count at the end, and
// one intermediate notifier for every step that reports a change.
TEST_F(ZEKDialTest, DragsFollowTheRangeRules) {
  struct Case {
    const char* what;
    float lo, hi, start;
    std::vector<int32_t> angles;
    std::vector<float> values;
    int32_t turns;
    size_t intermediates;
  } cases[] = {
      {"a new dial turns several times",
       -32768,
       32767,
       0,
       {90, 180, 360, 90, 90},
       {90, 180, 360, 450, 450},
       1,
       5},
      {"past the maximum the end it came from", 0, 270, 100, {300}, {270}, 0, 1},
      {"the last 30 degrees lie below 0", 0, 270, 100, {345}, {0}, 0, 1},
      {"at the maximum the dead zone keeps it", 0, 270, 270, {345}, {270}, 0, 1},
      {"at the minimum the dead zone keeps it", 0, 270, 0, {300}, {0}, 0, 1},
      {"the same angle reports nothing", 0, 270, 90, {90}, {90}, 0, 0},
      {"at the maximum a multi-turn dial wraps", 0, 720, 720, {90, 180}, {0, 180}, 0, 2},
      {"one turn of 359 only folds", 0, 359, 10, {360}, {0}, 0, 1},
      {"360 is a multi-turn range", 0, 360, 10, {360}, {360}, 0, 1},
      {"near 32767 the turns wrap to the minimum",
       32400,
       32767,
       32767,
       {90, 90},
       {32400, 32490},
       90,
       2},
      {"turns past 32767 fold back by a turn", -32768, 32767, 32766, {90}, {32490}, 91, 1},
      {"a minimum above the maximum", 100, 50, 60, {90}, {100}, 0, 1},
      {"a NaN value", 0, 270, kNaN, {90}, {90}, 0, 1},
      {"an infinite maximum", 0, kInf, 0, {90}, {90}, 0, 1},
      {"an infinite minimum saturates", -kInf, 0, 0, {90}, {-32768}, 0, 1},
  };
  Shown(kClassic);
  int32_t id = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto& dial = Add<ZEKDial>(ZEKDial::kTypeName, kDialBounds, ++id);
    Range(dial, c.lo, c.hi, c.start);
    dialog_->notifiers.clear();
    std::vector<float> values;
    for (size_t i = 0; i < c.angles.size(); ++i) {
      const ZEKPoint at = AtAngle(c.angles[i]);
      values.push_back(i == 0 ? Press(dial, at) : Drag(dial, at));
    }
    Release(AtAngle(c.angles.back()));
    EXPECT_EQ(values, c.values);
    EXPECT_EQ(dial.GetTurnCount(), c.turns);
    EXPECT_EQ(Intermediates(), c.intermediates);
  }
}

// Arrows step by 1, or 10 with shift, and stop at the limits; other keys do nothing; the turn count
// is left alone.
TEST_F(ZEKDialTest, ArrowKeysStepWithinTheLimits) {
  ZEKDial& dial = NewDial();
  ExpectKeySteps(dial,
                 {
                     {0, 0, 270, 100, TrackerKey::kRight, 0, true, 101},
                     {0, 0, 270, 100, TrackerKey::kUp, 0, true, 101},
                     {0, 0, 270, 100, TrackerKey::kLeft, 0, true, 99},
                     {0, 0, 270, 100, TrackerKey::kDown, TrackerModifier::kShift, true, 90},
                     {0, 0, 270, 265, TrackerKey::kRight, TrackerModifier::kShift, true, 270},
                     {0, 0, 270, 270, TrackerKey::kRight, TrackerModifier::kShift, false, 270},
                     {0, 0, 270, 5, TrackerKey::kLeft, TrackerModifier::kShift, true, 0},
                     {0, 0, 270, 100, 9, 0, false, 100},
                     {0, 0, 270, 100, TrackerKey::kReturn, TrackerModifier::kShift, false, 100},
                     {0, 100, 50, 60, TrackerKey::kRight, 0, true, 100},
                 });
  EXPECT_EQ(dial.GetTurnCount(), 0);
}

// Values outside the range are stored as given and mark the value known; a limit that does not
// change draws nothing.
TEST_F(ZEKDialTest, ValuesAreStoredUnclampedAndOnlyChangesRedraw) {
  ZEKDial& dial = NewDial();
  EXPECT_EQ(dial.GetFloatMin(), -32768.0f);
  EXPECT_EQ(dial.GetFloatMax(), 32767.0f);
  Range(dial, 0, 270, 400);
  EXPECT_EQ(dial.GetFloatValue(), 400.0f);
  EXPECT_TRUE(dial.IsKnown());
  dial.ClearNeedsUpdate();
  dial.SetFloatMax(270);
  dial.SetFloatMin(0);
  dial.SetFloatValue(400);
  EXPECT_FALSE(dial.NeedsUpdate());
  dial.SetFloatMax(300);
  EXPECT_TRUE(dial.NeedsUpdate());
}

// Before 10.0: the face in colour 1 inside the background, the dead zone of a 0..270 dial in the
// lower right quarter, the hub and the needle in the drawing colour, the rim two pixels wide. A
// disabled dial has no face. Each drawing gives its offscreen world back.
TEST_F(ZEKDialTest, TheClassicDialDrawsFaceDeadZoneHubAndNeedle) {
  ZEKDial& dial = NewDial();
  Range(dial, 0, 270, 90);
  const size_t worlds = LiveWorlds();
  dial.Redraw();
  EXPECT_EQ(LiveWorlds(), worlds);
  struct Spot {
    int32_t h, v;
    uint32_t pixel;
  } spots[] = {{1, 1, kDialogBackground},
               {20, 20, ColorCodePixel(kFace)},
               {46, 46, kDialogBackground},
               {32, 32, ColorCodePixel(ZEKColors::kInitial)},
               {32, 15, ColorCodePixel(ZEKColors::kInitial)},
               {32, 1, ColorCodePixel(ZEKColors::kInitial)},
               {32, 62, ColorCodePixel(ZEKColors::kInitial)},
               {48, 26, ColorCodePixel(kFace)}};
  for (const Spot& s : spots) {
    SCOPED_TRACE(testing::Message() << s.h << "," << s.v);
    EXPECT_EQ(Pixel(dial, s.h, s.v), s.pixel);
  }
  dial.Enable(false);
  dial.Redraw();
  EXPECT_EQ(Pixel(dial, 20, 20), kDialogBackground);
  EXPECT_EQ(LiveWorlds(), worlds);
}

// From 10.0 on over our face picture: the background around it, the hub and the needle in a mid
// grey, the dead zone of a 0..270 dial in a light grey, no classic face. The face's image stays
// cached; each drawing gives its own world back.
TEST_F(ZEKDialTest, TheThemedDialDrawsOverTheFacePicture) {
  ZEKDial& dial = NewDial(0x1010);
  Range(dial, 0, 270, 90);
  dial.Redraw();
  const size_t worlds = LiveWorlds();
  dial.Redraw();
  EXPECT_EQ(LiveWorlds(), worlds);
  constexpr uint32_t kInk = 0xFF848484;
  struct Spot {
    int32_t h, v;
    uint32_t pixel;
  } spots[] = {{1, 1, kDialogBackground},
               {31, 31, kInk},
               {30, 32, kInk},
               {31, 10, kInk},
               {50, 50, 0xFFC1C1C1}};
  for (const Spot& s : spots) {
    SCOPED_TRACE(testing::Message() << s.h << "," << s.v);
    EXPECT_EQ(Pixel(dial, s.h, s.v), s.pixel);
  }
  EXPECT_NE(Pixel(dial, 20, 20), ColorCodePixel(kFace));
}

// A positive turn count is drawn as text below the hub.
TEST_F(ZEKDialTest, APositiveTurnCountIsDrawn) {
  ZEKDial& dial = NewDial();
  dial.Redraw();
  const sim::Image before = sim::SnapshotPort(GetWindowPort(dialog_->GetWindowRef()));
  Range(dial, -32768, 32767, 400);
  Press(dial, AtAngle(90));
  Release(AtAngle(90));
  ASSERT_EQ(dial.GetTurnCount(), 1);
  dial.SetFloatValue(0);
  dial.Redraw();
  const sim::Image after = sim::SnapshotPort(GetWindowPort(dialog_->GetWindowRef()));
  EXPECT_NE(before, after);
}

// Empty, one-pixel and narrow dials, limits of every hostile kind and both marker styles draw and
// track without fault, and give their worlds back.
TEST_F(ZEKDialTest, HostileSizesAndNumbersDrawAndTrack) {
  Shown(kClassic);
  const size_t worlds = LiveWorlds();
  const float values[] = {kNaN, kInf, -kInf, 32767, -32768, 1e30f};
  int32_t id = 1;
  for (int16_t width : {0, 1, 11, 64}) {
    for (int32_t style : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << width << " style " << style);
      auto& dial =
          Add<ZEKDial>(ZEKDial::kTypeName, {10, 10, 74, static_cast<int16_t>(10 + width)}, ++id);
      dial.SetItemStyle(style);
      for (float v : values) {
        Range(dial, v, -v, v);
        dial.Redraw();
        Press(dial, {5, 5});
        Release({5, 5});
        Key(dial, TrackerKey::kRight, TrackerModifier::kShift);
      }
    }
  }
  EXPECT_EQ(LiveWorlds(), worlds);
}

// 'CNTL' definition 1045 makes a dial with the resource's value and limits; above the maximum a
// press gives the maximum.
TEST_F(ZEKDialTest, AControlResourceMakesADial) {
  Shown(kClassic);
  ZEKDial* dial = ExpectFromControl<ZEKDial>(1045 * 16, ZEKDial::kTypeName);
  ASSERT_NE(dial, nullptr);
  EXPECT_EQ(Press(*dial, AtAngle(90)), 8.0f);
}

// At 10.1 the face picture, a PNG our reader decodes, shows centred in the dial under every
// graphics presence of the host: its opaque pixels reach the window.
TEST_F(ZEKDialTest, TheFacePictureShowsUnderEveryGraphicsPresence) {
  using kxhost::GraphicsPresence;
  for (const GraphicsPresence presence : {GraphicsPresence::kNone, GraphicsPresence::kManagerOnly,
                                          GraphicsPresence::kPortAndDraw, GraphicsPresence::kAll}) {
    SCOPED_TRACE(static_cast<int>(presence));
    ZEKDial& dial = NewDial(0x1010, kDialBounds, presence);
    Range(dial, 0, 270, 90);
    dial.Redraw();
    ZEKIcon* face = GetThemePicture(*ZEKContext::Get(), 0);
    ASSERT_NE(face, nullptr);
    ASSERT_EQ(face->GetKind(), ZEKIcon::kImage);
    auto* image = static_cast<ZEKImage*>(face->GetData());
    const int32_t left = (64 - image->GetWidth()) / 2, top = (64 - image->GetHeight()) / 2;
    // A spot on the face's rim, away from the hub, the needle and the dead zone.
    const ZEKPoint spot{static_cast<int16_t>(40 - top), static_cast<int16_t>(20 - left)};
    ZEKRGBColor color{};
    ASSERT_EQ(image->GetPixel(spot, color), 0);
    const uint32_t expected = 0xFF000000u | (uint32_t{color.red} >> 8) << 16 |
                              (uint32_t{color.green} >> 8) << 8 | (uint32_t{color.blue} >> 8);
    ASSERT_NE(expected, kDialogBackground);
    EXPECT_EQ(Pixel(dial, 20, 40), expected);
  }
}
