// Custom definitions draw their frames in the structure port, in global coordinates, and only
// where the window shows; what a window in front uncovers is drawn again.
#include <vector>

#include "FrameTrackingFixture.h"

namespace frames {
namespace {

constexpr RGBColor kRed{0xFFFF, 0, 0};
constexpr RGBColor kGreen{0, 0xFFFF, 0};
constexpr RGBColor kBlue{0, 0, 0xFFFF};
constexpr Point kOwn{95, 95};           // in the frame, never covered
constexpr Point kUnderFront{205, 280};  // in the frame, under the floating window

// What a drawing request found.
struct Drawing {
  UInt32 kind;
  CGrafPtr port;
  Rect bounds;
  bool seesOwn;
  bool seesUnderFront;
};

class DefinitionDrawingTest : public FrameFixture {
 protected:
  // Each request paints the whole port in the colour of the moment.
  void RecordDrawings() {
    Definition().draw = [this](EventRef event) {
      CGrafPtr port = nullptr;
      GetPort(&port);
      Rect bounds{};
      GetPortBounds(port, &bounds);
      RgnHandle visible = NewRgn();
      GetPortVisibleRegion(port, visible);
      drawings_.push_back({GetEventKind(event), port, bounds, PtInRgn(kOwn, visible) != 0,
                           PtInRgn(kUnderFront, visible) != 0});
      DisposeRgn(visible);
      RGBForeColor(&color_);
      PaintRect(&bounds);
    };
  }

  // One request came since the last check, seeing these parts, which now show these colours.
  void ExpectOneDrawing(WindowRef window, bool seesOwn, bool seesUnderFront, const RGBColor& own,
                        const RGBColor& underFront) {
    ASSERT_EQ(drawings_.size(), 1u);
    EXPECT_EQ(drawings_[0].seesOwn, seesOwn);
    EXPECT_EQ(drawings_[0].seesUnderFront, seesUnderFront);
    EXPECT_EQ(PixelAt(window, kOwn), Argb(own));
    EXPECT_EQ(PixelAt(window, kUnderFront), Argb(underFront));
    drawings_.clear();
  }
  static uint32_t Argb(const RGBColor& c) {
    return 0xFF000000u | uint32_t(c.red >> 8) << 16 | uint32_t(c.green >> 8) << 8 | (c.blue >> 8);
  }

  std::vector<Drawing> drawings_;
  RGBColor color_ = kRed;
};

TEST_F(DefinitionDrawingTest, FramesDrawInGlobalCoordinatesWhereTheWindowShows) {
  RecordDrawings();
  constexpr SInt16 kZoomPart = 5;
  const Rect zoom{91, 280, 99, 288};
  Definition().partAt = [&](Point where) { return PtInRect(where, &zoom) ? kZoomPart : SInt16{1}; };
  WindowRef window = Show(Definition().Create({100, 100, 200, 300}, kWindowNoAttributes));
  const Rect structure{90, 90, 210, 310};
  ASSERT_FALSE(drawings_.empty());  // shown, then activated
  for (const Drawing& shown : drawings_) {
    EXPECT_EQ(shown.kind, kEventWindowDrawFrame);
    EXPECT_EQ(shown.port, GetWindowStructurePort(window));
    EXPECT_TRUE(EqualRect(&shown.bounds, &structure));
    EXPECT_TRUE(shown.seesOwn && shown.seesUnderFront);
  }

  drawings_.clear();
  WindowRef front = Make(kFloatingWindowClass, {150, 250, 250, 400});
  EXPECT_TRUE(drawings_.empty()) << "a window shown in front draws nothing behind it";
  color_ = kGreen;
  HiliteWindow(window, false);
  ExpectOneDrawing(window, true, false, kGreen, kRed);  // covered: not drawn

  // The press feedback of a part sees the same.
  sim::Input().MouseDown(Center(zoom)).Call([&] { TrackBox(window, Center(zoom), inZoomIn); });
  sim::Input().MouseUp(Center(zoom));
  sim::PumpUntilIdle();
  ASSERT_EQ(drawings_.size(), 2u);
  for (const Drawing& pressed : drawings_) {
    EXPECT_EQ(pressed.kind, kEventWindowDrawPart);
    EXPECT_TRUE(EqualRect(&pressed.bounds, &structure));
    EXPECT_FALSE(pressed.seesUnderFront);
  }

  // Only what the front window uncovers is drawn again.
  drawings_.clear();
  color_ = kBlue;
  HideWindow(front);
  ExpectOneDrawing(window, false, true, kGreen, kBlue);

  // PaintOne draws within the region given; the frame follows a move in global coordinates.
  color_ = kRed;
  RgnHandle corner = NewRgn();
  SetRectRgn(corner, 90, 90, 150, 150);
  PaintOne(window, corner);
  DisposeRgn(corner);
  ExpectOneDrawing(window, true, false, kRed, kBlue);
  MoveWindow(window, 200, 300, false);
  Rect moved{};
  GetPortBounds(GetWindowStructurePort(window), &moved);
  const Rect expected{290, 190, 410, 410};
  EXPECT_TRUE(EqualRect(&moved, &expected));
}

}  // namespace
}  // namespace frames
