// Ports that draw onto the screen: free ports and the Window Manager port reached by name through
// InterfaceLib; and the logged dirty-region flush.
#include <string>
#include <vector>

#include <mac/CodeFragments.h>
#include <mac/MacErrors.h>
#include <mac/MacWindows.h>
#include <mac/QuickDraw.h>
#include <sim/Snapshot.h>
#include <sim_gtest.h>

namespace {

// The same red in two forms: 16 bits a channel for RGBForeColor, and the 32-bit pixel that
// snapshots return, with full alpha in the top byte.
constexpr RGBColor kRed{0xFFFF, 0, 0};
constexpr uint32_t kRedPixel = 0xFFFF0000u;
// Pascal strings: the first byte is the length, here 12 for both names. The letter after the
// escape must not be a hex digit, or the compiler would read it as part of the escape.
constexpr unsigned char kInterfaceLib[] = "\x0CInterfaceLib";
constexpr unsigned char kGetCWMgrPort[] = "\x0CGetCWMgrPort";

using GetCWMgrPortProc = void (*)(CGrafPtr*);

// Keeps the windows a test shows so that they are disposed even when an assertion ends the test
// early, and offers helpers that paint and read pixels in global coordinates.
class ScreenPortTest : public sim::SimTest {
 protected:
  void TearDown() override {
    // The windows go before the base class tears down, so none made by Shown is still alive at
    // that point.
    for (WindowRef window : windows_)
      DisposeWindow(window);
    SimTest::TearDown();
  }

  // The content rectangle is global, in the order top, left, bottom, right. A window shown later
  // lies in front of the earlier ones, which the overlap test depends on.
  WindowRef Shown(const Rect& content) {
    WindowRef window = nullptr;
    EXPECT_EQ(CreateNewWindow(kDocumentWindowClass, 0, &content, &window), noErr);
    ShowWindow(window);
    windows_.push_back(window);
    return window;
  }
  // The window's own pixel at a global point.
  static uint32_t PixelAt(WindowRef window, Point global) {
    // A snapshot starts at the corner of the window's structure, frame included, so that corner
    // and not the content's is subtracted. With a structure at top 80, left 100, the global point
    // {130, 160} is read at column 60, row 50.
    Rect structure{};
    GetWindowBounds(window, kWindowStructureRgn, &structure);
    return sim::SnapshotWindow(window).At(global.h - structure.left, global.v - structure.top);
  }
  // The rectangle is passed on unconverted, so this suits only ports whose local coordinates equal
  // the global ones. The caller's port is put back so that later drawing does not land in this
  // one.
  static void PaintRedIn(CGrafPtr port, const Rect& global) {
    GrafPtr saved = nullptr;
    GetPort(&saved);
    SetPort(port);
    RGBForeColor(&kRed);
    PaintRect(&global);
    SetPort(saved);
  }
  static GetCWMgrPortProc LookUpGetCWMgrPort() {
    CFragConnectionID connection = nullptr;
    Ptr main = nullptr;
    Str255 error{};
    EXPECT_EQ(GetSharedLibrary(kInterfaceLib, kCompiledCFragArch, kReferenceCFrag, &connection,
                               &main, error),
              noErr);
    Ptr address = nullptr;
    // Set to a value other than the expected class, so the check below proves that FindSymbol
    // filled it in.
    CFragSymbolClass symbolClass = 0xFF;
    EXPECT_EQ(FindSymbol(connection, kGetCWMgrPort, &address, &symbolClass), noErr);
    EXPECT_EQ(symbolClass, kCodeCFragSymbol);
    return reinterpret_cast<GetCWMgrPortProc>(address);
  }

 private:
  std::vector<WindowRef> windows_;
};

// What is drawn lands in the front-most window at each pixel, in the port's own store, and
// nowhere outside the visible region or in hidden windows.
TEST_F(ScreenPortTest, AFreePortDrawsIntoTheWindowsFrontToBack) {
  // The two visible windows share rows 150 to 200 and columns 200 to 300. The point {180, 250},
  // row first, lies in both, so only the front window may receive paint there.
  WindowRef back = Shown({100, 100, 200, 300});
  WindowRef front = Shown({150, 200, 250, 400});
  WindowRef hidden = Shown({300, 100, 350, 300});
  HideWindow(hidden);
  const Point onlyBack{130, 160};
  const Point overlap{180, 250};
  const Point onlyFront{200, 320};
  const Point outside{240, 320};
  // Taken before painting, because the pixels that must stay unchanged can only be compared with
  // what they held.
  const uint32_t backBefore = PixelAt(back, overlap);
  const uint32_t frontBefore = PixelAt(front, outside);
  const uint32_t hiddenBefore = PixelAt(hidden, Point{320, 200});

  CGrafPtr port = CreateNewPort();
  SetPortVisibleRegion(port, GetGrayRgn());
  PaintRedIn(port, Rect{120, 150, 220, 350});
  // Covers only the place of the hidden window, whose own pixel at {320, 200} must not change.
  PaintRedIn(port, Rect{310, 150, 330, 250});

  EXPECT_EQ(PixelAt(back, onlyBack), kRedPixel);
  EXPECT_EQ(PixelAt(front, overlap), kRedPixel);
  EXPECT_EQ(PixelAt(back, overlap), backBefore) << "covered by the front window";
  EXPECT_EQ(PixelAt(front, onlyFront), kRedPixel);
  EXPECT_EQ(PixelAt(front, outside), frontBefore);
  EXPECT_EQ(PixelAt(hidden, Point{320, 200}), hiddenBefore);
  // The port also keeps what it drew in pixels of its own, apart from the windows.
  EXPECT_EQ(sim::PortPixel(port, onlyBack.h, onlyBack.v), kRedPixel);

  RgnHandle corner = NewRgn();
  // SetRectRgn takes left, top, right, bottom, unlike a Rect initialiser. The paint below spans
  // the whole screen, yet only this 40 by 40 square may change: row 110 is inside it, row 170 is
  // not.
  SetRectRgn(corner, 100, 100, 140, 140);
  SetPortVisibleRegion(port, corner);
  const uint32_t frontNow = PixelAt(front, overlap);
  const uint32_t backNow = PixelAt(back, Point{170, 110});
  PaintRedIn(port, Rect{0, 0, 900, 1440});
  EXPECT_EQ(PixelAt(back, Point{170, 110}), backNow) << "outside the visible region";
  EXPECT_EQ(PixelAt(front, overlap), frontNow);
  EXPECT_EQ(PixelAt(back, Point{110, 110}), kRedPixel);
  DisposeRgn(corner);
  DisposePort(port);
}

// The desktop spans every screen, whatever their depths.
TEST_F(ScreenPortTest, AFreePortCoversEveryScreen) {
  sim::WorldConfig config;
  config.screens = {sim::ScreenConfig{{0, 0, 900, 1440}, 32, true, true},
                    sim::ScreenConfig{{0, 1440, 900, 2880}, 1, false, true}};
  // The reset comes before the window and the port are made, so both belong to the world with two
  // screens.
  sim::Reset(config);
  // The window straddles the seam at column 1440: the point at 1430 is on the 32-bit screen and
  // the one at 1470 on the 1-bit screen, and both must read full red.
  WindowRef across = Shown({100, 1400, 200, 1500});
  CGrafPtr port = CreateNewPort();
  Rect bounds{};
  GetPortBounds(port, &bounds);
  const Rect desktop{0, 0, 900, 2880};
  EXPECT_TRUE(EqualRect(&bounds, &desktop));
  PaintRedIn(port, Rect{120, 1420, 140, 1480});
  EXPECT_EQ(PixelAt(across, Point{130, 1430}), kRedPixel);
  EXPECT_EQ(PixelAt(across, Point{130, 1470}), kRedPixel);
  DisposePort(port);
}

// InterfaceLib exports the Window Manager port: one port of the world over the gray region, which
// draws onto the screen and is no leak.
TEST_F(ScreenPortTest, TheWindowManagerPortIsFoundByNameInInterfaceLib) {
  const GetCWMgrPortProc getPort = LookUpGetCWMgrPort();
  ASSERT_NE(getPort, nullptr);
  CGrafPtr port = nullptr;
  getPort(&port);
  ASSERT_NE(port, nullptr);
  CGrafPtr again = nullptr;
  getPort(&again);
  // Both calls return the same port, which belongs to the world; the test therefore never disposes
  // it.
  EXPECT_EQ(again, port);
  RgnHandle visible = NewRgn();
  GetPortVisibleRegion(port, visible);
  EXPECT_TRUE(EqualRgn(visible, GetGrayRgn()));
  DisposeRgn(visible);
  WindowRef window = Shown({100, 100, 200, 300});
  PaintRedIn(port, Rect{90, 90, 120, 120});
  EXPECT_EQ(PixelAt(window, Point{110, 110}), kRedPixel);
}

// Each kind of failure has its own code: an unknown library, an unknown symbol and a connection
// that was never opened. The output pointers stay null after a failure.
TEST_F(ScreenPortTest, SharedLibraryLookupsFailByName) {
  constexpr unsigned char kUnknownLibrary[] = "\x07NoSuchL";
  constexpr unsigned char kUnknownSymbol[] = "\x0ANoSuchProc";
  CFragConnectionID connection = nullptr;
  EXPECT_EQ(GetSharedLibrary(kUnknownLibrary, kCompiledCFragArch, kReferenceCFrag, &connection,
                             nullptr, nullptr),
            cfragNoLibraryErr);
  EXPECT_EQ(connection, nullptr);
  ASSERT_EQ(GetSharedLibrary(kInterfaceLib, kCompiledCFragArch, kReferenceCFrag, &connection,
                             nullptr, nullptr),
            noErr);
  Ptr address = nullptr;
  EXPECT_EQ(FindSymbol(connection, kUnknownSymbol, &address, nullptr), cfragNoSymbolErr);
  EXPECT_EQ(address, nullptr);
  // The address of a local variable stands in for a connection that GetSharedLibrary never gave
  // out.
  int foreign = 0;
  EXPECT_EQ(
      FindSymbol(reinterpret_cast<CFragConnectionID>(&foreign), kGetCWMgrPort, &address, nullptr),
      cfragConnectionIDErr);
  // Takes the address of the connection because closing also resets the caller's variable to null.
  EXPECT_EQ(CloseConnection(&connection), noErr);
  EXPECT_EQ(connection, nullptr);
}

// Marking and flushing are logged with the bounds; a flush without a region flushes what is dirty.
TEST_F(ScreenPortTest, DirtyRegionsAndFlushesAreLogged) {
  WindowRef window = Shown({100, 100, 200, 300});
  CGrafPtr port = GetWindowPort(window);
  RgnHandle region = NewRgn();
  // Given as left 10, top 20, right 30, bottom 40, which as a Rect reads {20, 10, 40, 30}.
  SetRectRgn(region, 10, 20, 30, 40);
  // Switched on only after the window and the region exist, so the log holds just the marking and
  // the flush.
  sim::SetOpLog(true);
  ASSERT_EQ(QDSetDirtyRegion(port, region), noErr);
  // Emptied so that the bounds read next can only come from the port's own copy of the dirty
  // region.
  SetEmptyRgn(region);
  ASSERT_EQ(QDGetDirtyRegion(port, region), noErr);
  Rect dirty{};
  GetRegionBounds(region, &dirty);
  const Rect marked{20, 10, 40, 30};
  EXPECT_TRUE(EqualRect(&dirty, &marked));
  QDFlushPortBuffer(port, nullptr);
  ASSERT_EQ(QDGetDirtyRegion(port, region), noErr);
  EXPECT_TRUE(EmptyRgn(region));
  EXPECT_EQ(sim::FlushCount(port), 1);
  const std::vector<std::string>& log = sim::OpLog();
  // The calls to QDGetDirtyRegion add no entry.
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].rfind("QDSetDirtyRegion ", 0), 0u) << log[0];
  EXPECT_EQ(log[1].rfind("QDFlushPortBuffer ", 0), 0u) << log[1];
  // The name in the first entry is 16 characters long and in the second 17, so each search starts
  // just past the space after the name. What follows the next space must be equal in both entries.
  EXPECT_EQ(log[0].substr(log[0].find(' ', 17)), log[1].substr(log[1].find(' ', 18)))
      << "the same port and bounds";
  sim::ExpectMisuse misuse("QDSetDirtyRegion", "null reference");
  EXPECT_EQ(QDSetDirtyRegion(port, nullptr), paramErr);
  DisposeRgn(region);
}

}  // namespace
