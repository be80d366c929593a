// The graphics-manager ports: creation balance, matrices, clip paths and pixel-map blits into a
// window's pixels through both suites.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include <kx/gm_suites.h>
#include <mac/MacErrors.h>
#include <mac/MacWindows.h>
#include <sim/Snapshot.h>

#include "HostTest.h"

namespace {

// Draws a small pixel map through ports made on simulated windows and compares snapshots of the
// window's pixels from before and after. SetUp acquires the three suites and builds a map in which
// each pixel's colour encodes its own position, so ExpectDrawn can tell where the map landed and
// which part of it was seen. The placement and clipping tests run tables of cases, each on its own
// window and port, while the other two tests share the fixture's window. Fresh collects the
// windows, and TearDown disposes them before the base fixture's teardown.
constexpr int kMapWidth = 4;
constexpr int kMapHeight = 3;
// One in 16.16 fixed point, so a translation of 7 is written as 7 * kFixed, or 458752.
constexpr int32_t kFixed = 1 << 16;

class GraphicsPortsTest : public HostTest {
 protected:
  void SetUp() override {
    client = AddQuiet("Client");
    manager = Acquire<KGMSuite2000>(client, KGM_SUITE, 2000);
    ports = Acquire<KGMPortSuite1001>(client, KGM_PORT_SUITE, 1001);
    draw = Acquire<KGMDrawSuite1001>(client, KGM_DRAW_SUITE, 1001);
    window = Fresh();
    ASSERT_NE(window, nullptr);
    // Row padding and the platform's flag bit, which readers mask off.
    constexpr int kRowPixels = kMapWidth + 2;
    // A row is 4 map pixels and 2 of padding, 24 bytes, and the whole map is 72 bytes. The filler
    // matches no map pixel, so a reader that steps by width instead of rowBytes draws visibly
    // wrong colours.
    bytes.assign(kRowPixels * kMapHeight * 4, 0xEE);
    for (int y = 0; y < kMapHeight; ++y)
      for (int x = 0; x < kMapWidth; ++x) {
        const uint32_t argb = MapPixel(x, y);
        // Stores the most significant byte first whatever the machine's byte order: pixel (0, 0),
        // 0xFF010100, becomes FF 01 01 00.
        for (int i = 0; i < 4; ++i)
          bytes[(y * kRowPixels + x) * 4 + i] = argb >> (24 - 8 * i);
      }
    map.width = kMapWidth;
    map.height = kMapHeight;
    map.base = bytes.data();
    // The product binds tighter than the or, so this is 24 | 0x8000, or 0x8018.
    map.rowBytes = kRowPixels * 4 | 0x8000;
    map.depth = 32;
  }

  void TearDown() override {
    for (WindowRef made : windows)
      DisposeWindow(made);
    HostTest::TearDown();
  }

  // A new 40 x 30 window, disposed at teardown; each case draws into fresh pixels.
  WindowRef Fresh() {
    // A Rect is top, left, bottom, right, which makes this 30 high and 40 wide.
    const Rect bounds{50, 50, 80, 90};
    WindowRef made = nullptr;
    if (CreateNewWindow(kDocumentWindowClass, 0, &bounds, &made) != noErr) return nullptr;
    windows.push_back(made);
    return made;
  }

  static uint32_t MapPixel(int x, int y) {
    // Adding 1 keeps red and green above zero and gives each position its own colour: (0, 0) is
    // 0xFF010100 and (3, 2) is 0xFF040300.
    return 0xFF000000u | static_cast<uint32_t>(x + 1) << 16 | static_cast<uint32_t>(y + 1) << 8;
  }

  static sim::Image Shot(WindowRef in) { return sim::SnapshotPort(GetWindowPort(in)); }

  // The window's pixels are `before` except the map drawn at (x, y), seen only inside `box`.
  static void ExpectDrawn(WindowRef in, const sim::Image& before, int x, int y, Rect box) {
    const sim::Image after = Shot(in);
    // A failed ASSERT leaves only this helper, not the test that called it, so the caller goes on
    // to dispose its port.
    ASSERT_EQ(after.width, before.width);
    int changed = 0;
    for (int v = 0; v < after.height; ++v)
      for (int h = 0; h < after.width; ++h) {
        const bool inside = h >= box.left && h < box.right && v >= box.top && v < box.bottom;
        // Window coordinates are turned back into map coordinates: with the map at (7, 5), window
        // pixel (8, 6) must show map pixel (1, 1).
        const uint32_t expected = inside ? MapPixel(h - x, v - y) : before.At(h, v);
        changed += inside;
        ASSERT_EQ(after.At(h, v), expected) << h << "," << v;
      }
    // Guards the test data: the count falls short of the box's area if part of the box lies
    // outside the window.
    EXPECT_EQ(changed, (box.right - box.left) * (box.bottom - box.top));
  }

  KXPluginRef client = nullptr;
  const KGMSuite2000* manager = nullptr;
  const KGMPortSuite1001* ports = nullptr;
  const KGMDrawSuite1001* draw = nullptr;
  WindowRef window = nullptr;
  std::vector<WindowRef> windows;
  std::vector<uint8_t> bytes;
  ZEKPixelMap map{};
};

TEST_F(GraphicsPortsTest, PixelMapLandsAtTheTranslationThroughEachSuite) {
  const KGMFloatMatrix floatAt{1, 0, 0, 1, 7, 5};
  const KGMFixedMatrix fixedAt{kFixed, 0, 0, kFixed, 7 * kFixed, 5 * kFixed};
  const KGMFixedMatrix fixedIdentity{kFixed, 0, 0, kFixed, 0, 0};
  const KGMFloatMatrix floatPart{1, 0, 0, 1, 3, 2};
  const KGMFloatMatrix floatRest{1, 0, 0, 1, 4, 3};
  const KGMFixedMatrix fixedPart{kFixed, 0, 0, kFixed, 3 * kFixed, 2 * kFixed};
  const KGMFixedMatrix fixedRest{kFixed, 0, 0, kFixed, 4 * kFixed, 3 * kFixed};
  struct Case {
    const char* name;
    // Draws the map with its top left corner at (7, 5), by whichever mix of port and draw matrix
    // the case covers.
    std::function<void(KGMPort)> drawAt75;
  };
  const Case cases[] = {
      {"manager, draw matrix", [&](KGMPort p) { manager->DrawPixelMap(p, &map, &floatAt, 0); }},
      {"draw suite, draw matrix", [&](KGMPort p) { draw->DrawPixelMap(p, &map, &fixedAt, 0); }},
      {"manager, port matrix",
       [&](KGMPort p) {
         // With a null draw matrix the port's own matrix alone places the map.
         manager->SetMatrix(p, &floatAt);
         manager->DrawPixelMap(p, &map, nullptr, 0);
       }},
      {"draw suite, port matrix",
       [&](KGMPort p) {
         draw->SetFixedMatrix(p, &fixedAt, 0);
         draw->DrawPixelMap(p, &map, &fixedIdentity, 0);
       }},
      {"manager, concatenated",
       [&](KGMPort p) {
         // The port's translation (3, 2) and the draw matrix's (4, 3) add up to (7, 5).
         manager->ConcatMatrix(p, &floatPart);
         manager->DrawPixelMap(p, &map, &floatRest, 0);
       }},
      {"draw suite, concatenated",
       [&](KGMPort p) {
         draw->ConcatFixedMatrix(p, &fixedPart, 0);
         draw->DrawPixelMap(p, &map, &fixedRest, 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drawing stays in the pixels, so a window used by an earlier case would already show the map
    // in its first snapshot.
    WindowRef target = Fresh();
    const sim::Image before = Shot(target);
    KGMPort port = manager->NewWindowPort(target, 0);
    ASSERT_NE(port, nullptr);
    c.drawAt75(port);
    // The box is the whole map: rows 5 to 5 + 3 and columns 7 to 7 + 4.
    ExpectDrawn(target, before, 7, 5, {5, 7, 8, 11});
    // Read before the port is disposed, while the draw is still the newest recorded call.
    EXPECT_FALSE(host.GraphicsCalls().back().unsupported);
    manager->DisposePort(port);
  }
}

TEST_F(GraphicsPortsTest, ClipPathAndPortBoundsCutTheMap) {
  struct Case {
    const char* name;
    std::function<void(KGMPort)> setUp;
    // Position of the map's top left corner before any clipping; it may be negative or beyond the
    // window.
    int x, y;
    Rect box;  // top, left, bottom, right
  };
  // The corner cases are cut by the 40 x 30 window: at (38, 28) only the map's first 2 columns and
  // rows fit, and at (-2, -1) its last 2 columns and rows remain.
  const Case cases[] = {
      {"clip path",
       [&](KGMPort p) {
         // The path is a triangle, yet all four pixels of its bounding box are expected, so the
         // clip works as a rectangle.
         manager->BeginPath(p);
         manager->MoveTo(p, 8, 5);
         manager->LineTo(p, 10, 5);
         manager->LineTo(p, 10, 7);
         manager->ClosePath(p);
         manager->ClipToPath(p);
       },
       7,
       5,
       {5, 8, 7, 10}},
      {"restored clip",
       [&](KGMPort p) {
         // The state is saved before the path clips and restored before drawing, so the whole map
         // shows again.
         manager->SaveState(p);
         manager->MoveTo(p, 8, 5);
         manager->LineTo(p, 9, 6);
         manager->ClipToPath(p);
         manager->RestoreState(p);
       },
       7,
       5,
       {5, 7, 8, 11}},
      {"reset clip",
       [&](KGMPort p) {
         // A path of one point has no area. The clip is set through one suite and lifted through
         // the other, which shows that both act on the same port state.
         manager->MoveTo(p, 0, 0);
         manager->ClipToPath(p);
         draw->Reset(p);
       },
       20,
       10,
       {10, 20, 13, 24}},
      {"empty clip", [&](KGMPort p) { manager->ClipToPath(p); }, 7, 5, {0, 0, 0, 0}},
      {"bottom right corner", [](KGMPort) {}, 38, 28, {28, 38, 30, 40}},
      {"top left corner", [](KGMPort) {}, -2, -1, {0, 0, 2, 2}},
      {"far outside", [](KGMPort) {}, 100000, -100000, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WindowRef target = Fresh();
    const sim::Image before = Shot(target);
    KGMPort port = ports->NewPort(GetWindowPort(target), 0, 0);
    ASSERT_NE(port, nullptr);
    c.setUp(port);
    const KGMFloatMatrix at{1, 0, 0, 1, static_cast<float>(c.x), static_cast<float>(c.y)};
    manager->DrawPixelMap(port, &map, &at, 0);
    ExpectDrawn(target, before, c.x, c.y, c.box);
    ports->DisposePort(port);
  }
}

TEST_F(GraphicsPortsTest, OtherMatricesAndDepthsDrawNothingAndAreRecordedUnsupported) {
  const KGMFloatMatrix scaled{2, 0, 0, 2, 7, 5};
  const KGMFloatMatrix sheared{1, 0, 0.5f, 1, 7, 5};
  // Scaling one axis alone is enough to be refused; only pure translations are drawn.
  const KGMFixedMatrix fixedScaled{2 * kFixed, 0, 0, kFixed, 7 * kFixed, 5 * kFixed};
  const KGMFixedMatrix fixedAt{kFixed, 0, 0, kFixed, 7 * kFixed, 5 * kFixed};
  ZEKPixelMap deep = map;
  // The copy shares the pixel bytes of the original and differs only in depth.
  deep.depth = 16;
  KGMPort port = manager->NewWindowPort(window, 0);
  struct Case {
    const char* name;
    std::function<void()> drawIt;
  };
  const Case cases[] = {
      {"scaled", [&] { manager->DrawPixelMap(port, &map, &scaled, 0); }},
      {"sheared", [&] { manager->DrawPixelMap(port, &map, &sheared, 0); }},
      {"fixed scaled", [&] { draw->DrawPixelMap(port, &map, &fixedScaled, 0); }},
      {"port scaled",
       [&] {
         manager->SetMatrix(port, &scaled);
         draw->DrawPixelMap(port, &map, &fixedAt, 0);
         // The cases share one port, so without this reset the leftover scale would make the depth
         // case unsupported for the wrong reason.
         draw->Reset(port);
       }},
      {"depth 16", [&] { draw->DrawPixelMap(port, &deep, &fixedAt, 0); }},
  };
  const sim::Image before = Shot(window);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Counting from here keeps earlier cases out, and the sum must be 1 even for the case that
    // makes three calls.
    const std::size_t recorded = host.GraphicsCalls().size();
    c.drawIt();
    int unsupported = 0;
    for (std::size_t i = recorded; i < host.GraphicsCalls().size(); ++i)
      unsupported += host.GraphicsCalls()[i].unsupported;
    EXPECT_EQ(unsupported, 1);
  }
  EXPECT_EQ(Shot(window), before);
  manager->DisposePort(port);
}

TEST_F(GraphicsPortsTest, PortsBalanceRetargetAndRefuseBadInput) {
  const KGMFloatMatrix at{1, 0, 0, 1, 7, 5};
  WindowRef other = Fresh();
  const KGMPort made[] = {
      manager->NewWindowPort(window, 0), manager->NewPortForPort(GetWindowPort(window), 0),
      ports->NewPort(GetWindowPort(window), 0, 0), ports->KeepPort(GetWindowPort(window), 0, 0)};
  for (KGMPort port : made)
    EXPECT_NE(port, nullptr);
  std::vector<kxhost::Imbalance> live = BalanceOf("port");
  // Ports from the four creating entries fall into one balance row with a count of 4.
  ASSERT_EQ(live.size(), 1u);
  EXPECT_EQ(live[0].count, 4);

  // A retargeted port draws into its new target only.
  const sim::Image before = Shot(window);
  const sim::Image otherBefore = sim::SnapshotPort(GetWindowPort(other));
  ports->Retarget(made[2], GetWindowPort(other));
  manager->DrawPixelMap(made[2], &map, &at, 0);
  EXPECT_EQ(Shot(window), before);
  EXPECT_EQ(sim::SnapshotPort(GetWindowPort(other)).At(7, 5), MapPixel(0, 0));
  // Shows that the pixel did not already have the map's colour, so the check above can only pass
  // through the draw.
  EXPECT_NE(otherBefore.At(7, 5), MapPixel(0, 0));

  // A port released to the cache is the host's until it is taken over.
  manager->ReleaseCachedPort(made[0]);
  draw->ReleaseCached(made[1]);
  // Two of the four ports are in the cache and no longer count against the plug-in; taking one
  // over raises the count to 3.
  EXPECT_EQ(BalanceOf("port")[0].count, 2);
  draw->TakeOver(made[1]);
  EXPECT_EQ(BalanceOf("port")[0].count, 3);
  // This port is still in the cache and already out of the count, so disposing it changes nothing
  // there; the next three bring 3 down to 0.
  manager->DisposePort(made[0]);
  manager->DisposePort(made[1]);
  ports->DisposePort(made[2]);
  ports->DisposePort(made[3]);
  EXPECT_TRUE(BalanceOf("port").empty());
  ports->DisposePort(made[3]);
  EXPECT_TRUE(host.ExpectViolation(kxhost::ViolationKind::kReleasedTwice));
  // Retired, foreign and null ports, null windows and maps, and injected failures make nothing.
  manager->DrawPixelMap(made[0], &map, &at, 0);
  manager->DrawPixelMap(reinterpret_cast<KGMPort>(&map), &map, &at, 0);
  manager->DisposePort(nullptr);
  EXPECT_EQ(manager->NewWindowPort(nullptr, 0), nullptr);
  EXPECT_EQ(ports->NewPort(nullptr, 0, 0), nullptr);
  // The injection fires once: the next creation fails and the one after it succeeds.
  host.Inject({kxhost::HostCall::kGraphicsManager, kxhost::Trigger::Nth(1), kxhost::kErrMemory});
  EXPECT_EQ(manager->NewWindowPort(window, 0), nullptr);
  KGMPort port = manager->NewWindowPort(window, 0);
  manager->DrawPixelMap(port, nullptr, &at, 0);
  manager->DisposePort(port);
  // Covers the draws into a retired and a foreign port and the one with a null map, none of which
  // may touch the pixels.
  EXPECT_EQ(Shot(window), before);
  EXPECT_TRUE(BalanceOf("port").empty());
}

}  // namespace
