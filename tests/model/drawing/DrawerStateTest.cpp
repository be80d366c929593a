// Origin and bounds, the base fills, the scoped savers and the graphics-manager port.
#include <gtest/gtest.h>

#include <vector>

#include "RecordingDrawer.h"
#include "frame/ZEKHostSuites.h"
#include "model/drawing/ZEKDrawerSavers.h"

namespace {

// Checks the state a drawer keeps between calls, and how that state reaches a graphics-manager
// port. The drawer holds fixed port bounds and a movable origin; the port origin is the bounds'
// top left corner plus that origin, and local bounds are the port bounds seen from there.
// RecordingDrawer stands in for the platform and logs fills, while the suites built below log
// manager calls as slot numbers in GraphicsLog. The ManagerPort fixture installs nothing itself: a
// test sets the ZEKHostSuites pointers before it asks for a port, and TearDown clears them.
TEST(DrawerOrigin, BoundsFollowTheOffsetSoTheyAlwaysCoverTheSamePixels) {
  RecordingDrawer drawer({10, 20, 50, 120});
  ZEKPoint origin{};
  drawer.GetPortOrigin(origin);
  EXPECT_EQ(origin, (ZEKPoint{10, 20}));
  EXPECT_EQ(drawer.GetBoundsRect(), (ZEKRect{0, 0, 40, 100}));

  // Points are given as v, h. The top left corner (10, 20) plus (-5, 7) gives the port origin (5,
  // 27), and the local bounds move the opposite way: top 0 + 5 = 5, left 0 - 7 = -7.
  drawer.SetOrigin({-5, 7});
  drawer.GetOrigin(origin);
  EXPECT_EQ(origin, (ZEKPoint{-5, 7}));
  drawer.GetPortOrigin(origin);
  EXPECT_EQ(origin, (ZEKPoint{5, 27}));
  const ZEKRect local = drawer.GetBoundsRect();
  EXPECT_EQ(local, (ZEKRect{5, -7, 45, 93}));
  // In port coordinates the local bounds are the bounds.
  EXPECT_EQ(local.top + origin.v, 10);
  EXPECT_EQ(local.left + origin.h, 20);

  // New bounds also reset the origin, so the offset (-5, 7) does not carry over to them.
  drawer.SetBoundsRect({0, 0, 30, 30});
  drawer.GetOrigin(origin);
  EXPECT_EQ(origin, (ZEKPoint{0, 0}));
  EXPECT_EQ(drawer.GetBoundsRect(), (ZEKRect{0, 0, 30, 30}));
}

TEST(DrawerOrigin, ExtremeOffsetsSaturate) {
  RecordingDrawer drawer({30000, 30000, 32767, 32767});
  // 30000 + 32767 = 62767 does not fit a 16-bit coordinate. The sum is held at 32767, where
  // wrapping would make it negative.
  drawer.SetOrigin({32767, 32767});
  ZEKPoint origin{};
  drawer.GetPortOrigin(origin);
  EXPECT_EQ(origin, (ZEKPoint{32767, 32767}));
}

TEST(DrawerFills, InvertAndClearRestoreColourAndMode) {
  RecordingDrawer drawer;
  drawer.SetColor(16);
  drawer.InvertRect({1, 2, 3, 4});
  drawer.Clear();
  EXPECT_EQ(drawer.fills, (std::vector<ZEKRect>{{1, 2, 3, 4}, {0, 0, 100, 200}}));
  // The inversion fills with colour 0 in mode 1, and Clear fills the whole bounds with colour 5 in
  // mode 0.
  EXPECT_EQ(drawer.fillColors, (std::vector<uint32_t>{0, 5}));
  EXPECT_EQ(drawer.fillModes, (std::vector<int32_t>{1, 0}));
  // The colour comes back as the code 16 and not as a packed RGB value, which is what
  // ZEKDrawerStateSaver leaves behind in the next test.
  EXPECT_EQ(drawer.GetColor(), 16u);
  EXPECT_EQ(drawer.GetDrawMode(), 0);
}

TEST(DrawerSavers, PutBackWhatTheyRecorded) {
  RecordingDrawer drawer;
  drawer.SetColor(7);
  drawer.SetDrawMode(1);
  {
    // The savers undo their changes when the block ends, in reverse order: first the clip, then
    // colour, mode and font.
    ZEKDrawerStateSaver state(drawer);
    ZEKDrawerClipSaver clip(drawer, {1, 1, 2, 2});
    drawer.SetColor(3);
    drawer.SetDrawMode(0);
    drawer.SetFont(6);
    ZEKRect now{};
    drawer.GetClipRect(now);
    EXPECT_EQ(now, (ZEKRect{1, 1, 2, 2}));
  }
  ZEKRect clip{};
  drawer.GetClipRect(clip);
  EXPECT_EQ(clip, (ZEKRect{0, 0, 100, 200}));
  // The saver restores the colour by its RGB value. Code 7 therefore returns as that value packed,
  // with 07 in each component and FF last; the code itself is lost.
  EXPECT_EQ(drawer.GetColor(), 0x070707FFu);
  EXPECT_EQ(drawer.GetDrawMode(), 1);
  EXPECT_EQ(drawer.GetFont(), 0);
}

TEST(DrawerIcons, ANullIconDrawsNothing) {
  RecordingDrawer drawer;
  drawer.DrawIcon(nullptr, {0, 0}, 3);
  drawer.DrawIconCentered(nullptr, {0, 0, 10, 10}, 0);
  // 14 is the colour a new drawer starts with, so the null icon has not touched the state either.
  EXPECT_EQ(drawer.GetColor(), 14u);
}

// A graphics-manager suite that records the entries called, by slot.
struct GraphicsLog {
  // The suite entries are lambdas without captures and cannot reach the running test, so they log
  // into static vectors. These outlive a test and have to be emptied in SetUp.
  static inline std::vector<int> calls;
  static inline std::vector<KGMFloatMatrix> matrices;
  static inline std::vector<KGMFixedMatrix> fixed;
};

KGMSuite2000 RecordingManager() {
  // Entries not assigned below stay zeroed, so the drawer can call only the ones that are logged
  // here.
  KGMSuite2000 suite{};
  suite.SaveState = [](KGMPort) { GraphicsLog::calls.push_back(19); };
  suite.BeginPath = [](KGMPort) { GraphicsLog::calls.push_back(10); };
  suite.MoveTo = [](KGMPort, float, float) { GraphicsLog::calls.push_back(12); };
  suite.LineTo = [](KGMPort, float, float) { GraphicsLog::calls.push_back(13); };
  suite.ClosePath = [](KGMPort) { GraphicsLog::calls.push_back(11); };
  suite.ClipToPath = [](KGMPort) { GraphicsLog::calls.push_back(15); };
  suite.DrawPixelMap = [](KGMPort, const ZEKPixelMap*, const KGMFloatMatrix* m, uint32_t) {
    GraphicsLog::calls.push_back(22);
    // Copies the matrix, because the pointer need not stay valid after the call.
    GraphicsLog::matrices.push_back(*m);
  };
  suite.RestoreState = [](KGMPort) { GraphicsLog::calls.push_back(20); };
  suite.ConcatMatrix = [](KGMPort, const KGMFloatMatrix* m) {
    GraphicsLog::calls.push_back(21);
    GraphicsLog::matrices.push_back(*m);
  };
  return suite;
}

KGMDrawSuite1001 RecordingDraw() {
  KGMDrawSuite1001 suite{};
  suite.DrawPixelMap = [](KGMPort, const ZEKPixelMap*, const KGMFixedMatrix* m, uint32_t) {
    GraphicsLog::calls.push_back(39);
    GraphicsLog::fixed.push_back(*m);
  };
  suite.ConcatFixedMatrix = [](KGMPort, const KGMFixedMatrix* m, int32_t) {
    GraphicsLog::calls.push_back(14);
    GraphicsLog::fixed.push_back(*m);
  };
  return suite;
}

class ManagerPort : public ::testing::Test {
 protected:
  void SetUp() override {
    GraphicsLog::calls.clear();
    GraphicsLog::matrices.clear();
    GraphicsLog::fixed.clear();
  }
  void TearDown() override {
    // The suite pointers refer to members of the fixture, which is destroyed after each test. Left
    // set, they would dangle in the next one.
    ZEKHostSuites::graphicsManager = nullptr;
    ZEKHostSuites::graphicsPort = nullptr;
    ZEKHostSuites::graphicsDraw = nullptr;
  }

  // A non-null handle that is only compared and passed along; the logging entries do not look
  // behind it.
  KGMPort somePort = reinterpret_cast<KGMPort>(&fakePortObject);
  int fakePortObject = 0;
  KGMSuite2000 manager = RecordingManager();
  KGMDrawSuite1001 draw = RecordingDraw();
  KGMPortSuite1001 ports{};
  ZEKPixelMap pixels{};
  // 16.16 numbers: scale 1.0 on both axes, moved by 3 across and by -2 down.
  KGMFixedMatrix matrix{65536, 0, 0, 65536, 3 << 16, -2 * 65536};
};

TEST_F(ManagerPort, WithoutSuitesNothingIsMadeOrDrawn) {
  RecordingDrawer drawer;
  drawer.portToMake = somePort;
  EXPECT_EQ(drawer.GetManagerPort(), nullptr);
  drawer.DrawPixelMap(pixels, matrix, 0);
  drawer.SetOrigin({4, 4});
  // A port is available from the host here, yet it is not asked for one: the missing suites are
  // noticed before CreateManagerPort.
  EXPECT_EQ(drawer.portsMade, 0);
  EXPECT_TRUE(GraphicsLog::calls.empty());
}

TEST_F(ManagerPort, IsMadeOnceAndDrawsPixelMapsClippedToTheClipBounds) {
  ZEKHostSuites::graphicsManager = &manager;
  RecordingDrawer drawer;
  drawer.portToMake = somePort;
  EXPECT_EQ(drawer.GetManagerPort(), somePort);
  EXPECT_EQ(drawer.GetManagerPort(), somePort);
  EXPECT_EQ(drawer.portsMade, 1);
  drawer.DrawPixelMap(pixels, matrix, 5);
  // Save (19), then a path around the clip bounds: begin (10), move (12), three lines (13), close
  // (11). Clip to it (15), draw (22) and restore (20), so the clip does not outlast the draw.
  EXPECT_EQ(GraphicsLog::calls, (std::vector<int>{19, 10, 12, 13, 13, 13, 11, 15, 22, 20}));
  ASSERT_EQ(GraphicsLog::matrices.size(), 1u);
  EXPECT_FLOAT_EQ(GraphicsLog::matrices[0].a, 1.0f);
  EXPECT_FLOAT_EQ(GraphicsLog::matrices[0].tx, 3.0f);
  EXPECT_FLOAT_EQ(GraphicsLog::matrices[0].ty, -2.0f);
}

TEST_F(ManagerPort, FollowsTheOriginThroughEitherSuite) {
  ZEKHostSuites::graphicsManager = &manager;
  {
    RecordingDrawer drawer({10, 10, 50, 50});
    drawer.portToMake = somePort;
    // The port has to exist before the origin moves, so that there is a matrix to adjust.
    drawer.GetManagerPort();
    drawer.SetOrigin({2, 5});
    drawer.SetBoundsRect({0, 0, 10, 10});
    EXPECT_EQ(GraphicsLog::calls, (std::vector<int>{21, 21}));
    // The port receives the change, not the absolute origin. (2, 5) moves it 5 across and 2 down,
    // from (10, 10) to (12, 15). The new bounds put the origin at (0, 0), hence -15 and -12.
    EXPECT_FLOAT_EQ(GraphicsLog::matrices[0].tx, 5.0f);
    EXPECT_FLOAT_EQ(GraphicsLog::matrices[0].ty, 2.0f);
    EXPECT_FLOAT_EQ(GraphicsLog::matrices[1].tx, -15.0f);
    EXPECT_FLOAT_EQ(GraphicsLog::matrices[1].ty, -12.0f);
  }
  GraphicsLog::calls.clear();
  ZEKHostSuites::graphicsManager = nullptr;
  // The older pair of suites takes over when the manager suite is absent. It gets 16.16 matrices
  // without conversion to float, and its pixel map is drawn without the save, clip and restore
  // steps.
  ZEKHostSuites::graphicsPort = &ports;
  ZEKHostSuites::graphicsDraw = &draw;
  RecordingDrawer drawer;
  drawer.portToMake = somePort;
  drawer.GetManagerPort();
  drawer.SetOrigin({-1, 3});
  drawer.DrawPixelMap(pixels, matrix, 0);
  EXPECT_EQ(GraphicsLog::calls, (std::vector<int>{14, 39}));
  EXPECT_EQ(GraphicsLog::fixed[0].tx, 3 << 16);
  EXPECT_EQ(GraphicsLog::fixed[0].ty, -65536);
  EXPECT_EQ(GraphicsLog::fixed[1].tx, matrix.tx);
}

TEST_F(ManagerPort, AHostThatMakesNoPortGetsNothingToDraw) {
  ZEKHostSuites::graphicsManager = &manager;
  RecordingDrawer drawer;
  // portToMake is left null, so the host supplies no port although the suite is there. Both the
  // draw and the origin change must then skip the suite.
  drawer.DrawPixelMap(pixels, matrix, 0);
  drawer.SetOrigin({1, 1});
  EXPECT_TRUE(GraphicsLog::calls.empty());
}

}  // namespace
