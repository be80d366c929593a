// The frame item of a platform dialog: the rectangle it keeps drawable, what it asks of the drawer
// for each style, and the pixels of its title gap.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <DialogStyles.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <mac/MacWindows.h>
#include <sim/sim.h>

#include "carbon/dialogs/MacDialog.h"
#include "carbon/drawing/MacDrawer.h"
#include "carbon/items/ZEKFrame.h"
#include "carbon/windows/PaletteWindowClass.h"
#include "model/dialogs/ItemTypeNames.h"
#include "model/dialogs/ZEKDialogList.h"
#include "tests/carbon/items/ColorCodePixel.h"
#include "tests/carbon/windows/ContextFixture.h"
#include "tests/model/drawing/RecordingDrawer.h"

namespace {

using ::testing::ElementsAreArray;

std::string Describe(const ZEKRect& r) {
  return "(" + std::to_string(r.top) + "," + std::to_string(r.left) + "," +
         std::to_string(r.bottom) + "," + std::to_string(r.right) + ")";
}

// Records frames, fills, lines and texts with the colour each was drawn in, in order.
class OpRecorder : public RecordingDrawer {
 public:
  using RecordingDrawer::RecordingDrawer;

  void DrawRect(const ZEKRect& rect) override { Note("rect", rect); }
  void FillRect(const ZEKRect& rect) override { Note("fill", rect); }
  void DrawLine(ZEKPoint a, ZEKPoint b) override { Note("line", {a.v, a.h, b.v, b.h}); }
  void DrawText(const ZEKString& text, ZEKPoint) override {
    ops.push_back("text " + std::to_string(ColorCode()) + " " + text.NarrowData());
  }

  std::vector<std::string> ops;

 private:
  // Text is drawn with the colour put back by RGB; the recorder's RGB holds the code.
  int ColorCode() const {
    ZEKRGBColor rgb{};
    GetRGBColor(rgb);
    return rgb.red >> 8;
  }
  void Note(const char* what, const ZEKRect& rect) {
    ops.push_back(std::string(what) + " " + std::to_string(ColorCode()) + " " + Describe(rect));
  }
};

constexpr uint32_t kDrawerColor = 3;

// What the drawer's own operation for the style draws of the rectangle, in a drawer whose colour
// is kDrawerColor.
std::vector<std::string> OutlineOps(int32_t style, const ZEKRect& rect) {
  OpRecorder reference;
  reference.SetColor(kDrawerColor);
  switch (style) {
    case 1:
      reference.SetColor(7);
      reference.DrawRect(rect);
      break;
    case 2:
      reference.DrawSunkenRect(rect);
      break;
    case 3:
      reference.DrawRaisedRect(rect);
      break;
    case 4:
      reference.DrawEtchedRect(rect);
      break;
    default:
      reference.DrawRect(rect);
      break;
  }
  return reference.ops;
}

}  // namespace

class ZEKFrameTest : public ContextFixture {
 protected:
  static constexpr ZEKRect kBounds{10, 20, 60, 120};

  void SetUp() override {
    ContextFixture::SetUp();
    StartDialog();
  }
  void BeforeFinish() override {
    ZEKDialogList::Global().DeleteAll();
    UnregisterPaletteWindowClass();
    ContextFixture::BeforeFinish();
  }

  // A shown modal dialog in a dialog manager started on the system version.
  void StartDialog(int32_t systemVersion = 0x1010) {
    sim::SetSystemVersion(systemVersion);
    Start();
    ZEKDialog::SetFactory(&CreateMacDialog);
    dialog_ =
        static_cast<MacDialog*>(ZEKDialog::Create(client(), "Frames", 0, kModalStyle, {}, 0, 0));
    dialog_->Show(true);
    ASSERT_TRUE(dialog_->IsVisible());
  }

  ZEKFrame& AddFrame(const ZEKRect& bounds = kBounds) {
    auto* frame =
        dynamic_cast<ZEKFrame*>(dialog_->CreateItem(0, ZEKItemType::kFrame, bounds, {}, 0, 0));
    if (frame == nullptr) throw std::runtime_error("no frame made");
    return *frame;
  }

  MacDialog& dialog() { return *dialog_; }

 private:
  MacDialog* dialog_ = nullptr;
};

// Width and height below what the style's outline needs grow from the top-left corner, which
// never moves; inverted rectangles included.
TEST_F(ZEKFrameTest, TooSmallBoundsGrowToTheOutlinesWidth) {
  struct Case {
    int32_t style;
    ZEKRect given, stored;
  };
  const Case cases[] = {
      {0, {10, 10, 10, 200}, {10, 10, 11, 200}},
      {1, {10, 10, 10, 200}, {10, 10, 11, 200}},
      {1, {5, 5, 4, 3}, {5, 5, 6, 6}},
      {9, {5, 5, 5, 5}, {5, 5, 6, 6}},
      {2, {5, 5, 6, 6}, {5, 5, 7, 7}},
      {3, {10, 50, 40, 20}, {10, 50, 40, 52}},
      {4, {10, 10, 10, 200}, {10, 10, 12, 200}},
      {4, {10, 10, 12, 12}, {10, 10, 12, 12}},
      {4, {0, 32767, 10, 32767}, {0, 32767, 10, 32767}},
  };
  ZEKFrame& frame = AddFrame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    frame.SetItemStyle(c.style);
    frame.SetBoundsRect(c.given);
    EXPECT_EQ(Describe(frame.GetBoundsRect()), Describe(c.stored));
  }
}

// A new frame is grey from system 10.0 on and etched before; its bounds are made drawable at once,
// and a change to a two-pixel style widens what the grey style allowed.
TEST_F(ZEKFrameTest, NewFramesTakeTheSystemsStyleAndAStyleChangeWidens) {
  struct Case {
    int32_t systemVersion, style;
    ZEKRect stored;
  };
  const Case cases[] = {
      {0x1010, 1, {10, 10, 11, 200}},
      {0x1000, 1, {10, 10, 11, 200}},
      {0x0922, 4, {10, 10, 12, 200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.systemVersion);
    Restart();
    StartDialog(c.systemVersion);
    ZEKFrame& frame = AddFrame({10, 10, 10, 200});
    EXPECT_STREQ(frame.GetItemType(), "ZEK Frame Type");
    EXPECT_EQ(frame.GetItemStyle(), c.style);
    EXPECT_EQ(Describe(frame.GetBoundsRect()), Describe(c.stored));
    frame.SetItemStyle(4);
    EXPECT_EQ(Describe(frame.GetBoundsRect()), Describe({10, 10, 12, 200}));
  }
}

// The recorder's font is 12 high and 12 wide at most, 6 per character: a title "Ab" in (0, 0, 100,
// 200) lies in (0, 8, 12, 28), m - m / 3 right of the left edge, and the top edge is lowered by 6.
TEST_F(ZEKFrameTest, AVisibleFrameDrawsItsOutlineAndTitleGap) {
  using Ops = std::vector<std::string>;
  struct Case {
    int32_t style;
    const char* text;
    bool enabled;
    ZEKRect drawer;
    ZEKRect outline;
    Ops gap;
    const char* title;
  };
  constexpr ZEKRect kWhole{0, 0, 100, 200};
  constexpr ZEKRect kLowered{6, 0, 100, 200};
  constexpr ZEKRect kFontHigh{0, 0, 12, 200};
  const Ops thinGap{"fill 5 (0,8,12,28)", "fill 5 (0,8,6,200)", "fill 5 (7,8,12,199)"};
  const Ops wideGap{"fill 5 (0,8,12,28)", "fill 5 (0,8,6,200)", "fill 5 (8,8,12,198)"};
  const Case cases[] = {
      {1, "", true, kWhole, kWhole, {}, nullptr},
      {1, "Ab", true, kWhole, kLowered, thinGap, "text 15 Ab"},
      {0, "Ab", false, kWhole, kLowered, thinGap, "text 7 Ab"},
      {9, "Ab", true, kWhole, kLowered, thinGap, "text 15 Ab"},
      {2, "Ab", true, kWhole, kLowered, wideGap, "text 15 Ab"},
      {4, "Ab", false, kWhole, kLowered, wideGap, "text 7 Ab"},
      {3,
       "Ab",
       true,
       {0, 0, 40, 60},
       {6, 0, 40, 60},
       {"fill 5 (0,8,12,28)", "fill 5 (0,8,6,60)", "fill 5 (8,8,12,58)"},
       "text 15 Ab"},
      // Not higher than the font: no title, no gap, no lowered edge.
      {2, "Ab", true, kFontHigh, kFontHigh, {}, nullptr},
      {4, "Ab", true, kFontHigh, kFontHigh, {}, nullptr},
  };
  ZEKFrame& frame = AddFrame();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.style << " '" << c.text << "' " << Describe(c.drawer));
    frame.SetItemStyle(c.style);
    frame.SetText(ZEKString(c.text));
    frame.Enable(c.enabled);
    OpRecorder drawer(c.drawer);
    drawer.SetColor(kDrawerColor);
    frame.DefaultDraw(&drawer);
    Ops expected = OutlineOps(c.style, c.outline);
    expected.insert(expected.end(), c.gap.begin(), c.gap.end());
    if (c.title != nullptr) expected.emplace_back(c.title);
    EXPECT_THAT(drawer.ops, ElementsAreArray(expected));
  }
}

// A hidden frame paints over its outline in the background colour, the etched one twice, and over
// the title band when there is a title and room for it.
TEST_F(ZEKFrameTest, AHiddenFrameErasesWhatItsStyleDraws) {
  struct Case {
    int32_t style;
    const char* text;
    ZEKRect drawer;
    std::vector<std::string> ops;
  };
  const Case cases[] = {
      {2, "Ab", {0, 0, 100, 200}, {"rect 5 (0,0,100,200)", "fill 5 (0,0,12,200)"}},
      {3, "", {0, 0, 100, 200}, {"rect 5 (0,0,100,200)"}},
      {1, "Ab", {0, 0, 12, 200}, {"rect 5 (0,0,12,200)"}},
      {4,
       "Ab",
       {0, 0, 100, 200},
       {"rect 5 (0,0,100,200)", "rect 5 (1,1,99,199)", "fill 5 (1,1,13,199)"}},
      {4, "Ab", {0, 0, 13, 200}, {"rect 5 (0,0,13,200)", "rect 5 (1,1,12,199)"}},
  };
  ZEKFrame& frame = AddFrame();
  frame.Show(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.style << " '" << c.text << "' " << Describe(c.drawer));
    frame.SetItemStyle(c.style);
    frame.SetText(ZEKString(c.text));
    OpRecorder drawer(c.drawer);
    frame.DefaultDraw(&drawer);
    EXPECT_THAT(drawer.ops, ElementsAreArray(c.ops));
  }
}

// On the window of a system that draws text in the pen's colour: the lowered top edge is grey left
// and right of the title gap and background inside it, and the title is in the foreground colour,
// or grey once the frame is disabled.
TEST_F(ZEKFrameTest, TheTitleGapAndTitleColoursReachTheWindow) {
  Restart();
  StartDialog(0x0922);
  ZEKFrame& frame = AddFrame();
  frame.SetItemStyle(1);
  frame.SetText(ZEKString("Title"));
  CGrafPtr port = GetWindowPort(dialog().GetWindowRef());
  ZEKFontMetrics metrics{};
  int32_t textWidth = 0;
  {
    MacDrawer drawer(port, kBounds, frame.GetFont(), false, DrawerPort::kMakeCurrent,
                     DrawerClip::kAnywhere);
    drawer.GetFontMetrics(metrics);
    textWidth = drawer.GetTextWidth(ZEKString("Title"));
  }
  const int32_t m = metrics.widest;
  ASSERT_GT(m, 2);
  const int edgeY = kBounds.top + metrics.height / 2;
  const int gapLeft = kBounds.left + m - m / 3;
  const int gapRight = kBounds.left + m + textWidth + m / 3;

  // Whether a pixel of the title's rectangle has the colour.
  const auto titleHas = [&](uint32_t pixel) {
    const sim::Image image = sim::SnapshotPort(port);
    for (int y = kBounds.top; y < kBounds.top + metrics.height; ++y) {
      for (int x = gapLeft; x < gapRight; ++x) {
        if (image.At(x, y) == pixel) return true;
      }
    }
    return false;
  };

  frame.Redraw();
  const sim::Image image = sim::SnapshotPort(port);
  const uint32_t background = image.At(kBounds.left + 5, kBounds.bottom - 5);
  const uint32_t grey = ColorCodePixel(7);
  ASSERT_NE(background, grey);
  EXPECT_EQ(image.At(kBounds.left, edgeY), grey);
  EXPECT_EQ(image.At(gapLeft - 1, edgeY), grey);
  EXPECT_EQ(image.At(gapLeft, edgeY), background);
  EXPECT_EQ(image.At(gapRight - 1, edgeY), background);
  EXPECT_EQ(image.At(gapRight, edgeY), grey);
  EXPECT_EQ(image.At(kBounds.left, edgeY - 1), background);
  EXPECT_TRUE(titleHas(ColorCodePixel(15)));

  frame.Enable(false);
  frame.Redraw();
  EXPECT_FALSE(titleHas(ColorCodePixel(15)));
  EXPECT_TRUE(titleHas(grey));
}
