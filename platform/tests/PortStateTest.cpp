/*
 * Checks that QuickDraw state belongs to the port it was set on, and how GWorlds, pixel patterns,
 * devices and bad port references behave around it. A table of setters and getters that act on the
 * current port lets one loop put pen, text, colours and clip through the same port switches. The
 * other tests work on single calls: sim::Fail injects errors, and a scoped ExpectMisuse collects
 * the reports made while it is alive. The current port and device are shared state, so the order
 * of switching, disposing and resetting matters throughout.
 */
#include <cstring>
#include <vector>

#include <mac/Appearance.h>
#include <mac/MacErrors.h>
#include <mac/QDOffscreen.h>
#include <mac/QuickDraw.h>
#include <sim_gtest.h>

#include "qd/PixPat.h"

namespace {

// Rect lists top, left, bottom, right, so this is 60 high and 80 wide.
constexpr Rect kWorldBounds{0, 0, 60, 80};

GrafPtr CurrentPort() {
  GrafPtr port = nullptr;
  GetPort(&port);
  return port;
}

// A failed creation marks the test as failed but does not stop it; the caller then gets whatever
// NewGWorld left in the pointer, which starts as null.
GWorldPtr NewWorld(short depth = 32, const Rect& bounds = kWorldBounds) {
  GWorldPtr world = nullptr;
  EXPECT_EQ(NewGWorld(&world, depth, &bounds, nullptr, nullptr, 0), noErr);
  return world;
}

// One piece of port state: set on the current port from a variant (1 or 2 give different
// values, extremes included), read back as numbers.
struct StatePiece {
  const char* name;
  void (*set)(int variant);
  // Plain numbers let one loop compare and print state of different types.
  std::vector<long> (*get)();
};

std::vector<long> Colors(const RGBColor& c) {
  return {c.red, c.green, c.blue};
}

// Variant 1 must read back differently from both the defaults and variant 2, or the inequality
// checks in the switching test fail. Read-backs are compared with each other and not with the
// values set here.
const StatePiece kPieces[] = {
    {"pen state",
     [](int v) {
       // Place, size, mode and pattern all depend on the variant: 1 gives a pen 3 high and 2 wide
       // at v -1, and 2 gives one 6 high at v -2.
       const PenState pen{{static_cast<SInt16>(-v), 7},
                          {static_cast<SInt16>(v * 3), 2},
                          static_cast<SInt16>(patXor + v),
                          {{0x55, 0xAA, static_cast<UInt8>(v), 0, 0, 0, 0, 0x80}}};
       SetPenState(&pen);
     },
     [] {
       PenState pen{};
       GetPenState(&pen);
       std::vector<long> values{pen.pnLoc.v, pen.pnLoc.h, pen.pnSize.v, pen.pnSize.h, pen.pnMode};
       values.insert(values.end(), pen.pnPat.pat, pen.pnPat.pat + 8);
       return values;
     }},
    {"pen mode and size",
     [](int v) {
       PenMode(static_cast<short>(v == 1 ? srcBic : notPatCopy));
       // Width comes first, so variant 2 asks for a pen 2 wide and -2 high.
       PenSize(static_cast<short>(v), static_cast<short>(-v));
     },
     [] {
       PenState pen{};
       GetPenState(&pen);
       // The mode is read through the port accessor and the size through the pen state, so both
       // ways of reading are used.
       return std::vector<long>{GetPortPenMode(CurrentPort()), pen.pnSize.h, pen.pnSize.v};
     }},
    {"text",
     [](int v) {
       // Font and size go to the ends of the 16-bit range, and 0xFF turns on all eight style bits.
       TextFont(static_cast<short>(v == 1 ? -32768 : 16384));
       TextFace(static_cast<StyleParameter>(v == 1 ? bold | italic : 0xFF));
       TextSize(static_cast<short>(v == 1 ? -32768 : 0x7FFF));
       TextMode(static_cast<short>(v == 1 ? grayishTextOr : srcCopy));
     },
     [] {
       const GrafPtr port = CurrentPort();
       return std::vector<long>{GetPortTextFont(port), GetPortTextFace(port), GetPortTextSize(port),
                                GetPortTextMode(port)};
     }},
    {"colours",
     [](int v) {
       const RGBColor fore{static_cast<UInt16>(v), 0xFFFF, 0x1234};
       // 0x8001 and 0x8002 lie above the signed 16-bit range; the components are unsigned and are
       // widened to long, so they read back as positive numbers.
       const RGBColor back{0, static_cast<UInt16>(0x8000 + v), 1};
       RGBForeColor(&fore);
       RGBBackColor(&back);
     },
     [] {
       RGBColor fore{}, back{};
       GetForeColor(&fore);
       GetBackColor(&back);
       std::vector<long> values = Colors(fore);
       const std::vector<long> backs = Colors(back);
       values.insert(values.end(), backs.begin(), backs.end());
       return values;
     }},
    {"clip",
     [](int v) {
       // Variant 1 is (-1, 3, 40, 50) and variant 2 is (-2, 3, 40, 100), so the top edge lies
       // above the origin in both.
       const Rect clip{static_cast<SInt16>(-v), 3, 40, static_cast<SInt16>(50 * v)};
       ClipRect(&clip);
     },
     [] {
       // GetClip fills a region that the caller supplies, so the getter makes one and disposes of
       // it on each read. The bounds are enough because ClipRect sets a rectangular clip.
       RgnHandle clip = NewRgn();
       GetClip(clip);
       Rect bounds{};
       GetRegionBounds(clip, &bounds);
       DisposeRgn(clip);
       return std::vector<long>{bounds.top, bounds.left, bounds.bottom, bounds.right};
     }},
};

class PortStateTest : public sim::SimTest {};

// Each port keeps its own state: what is set in a GWorld is there again after switching away
// and back, and the world's own port never sees it.
TEST_F(PortStateTest, EachPortKeepsItsStateAcrossSwitches) {
  for (const StatePiece& piece : kPieces) {
    const GrafPtr worldPort = CurrentPort();
    // Read before the switch, while the world's own port is still untouched by this piece.
    const std::vector<long> defaults = piece.get();
    CGrafPtr savedPort = nullptr;
    GDHandle savedDevice = nullptr;
    GetGWorld(&savedPort, &savedDevice);
    const GWorldPtr world = NewWorld();
    SetGWorld(world, nullptr);
    EXPECT_EQ(piece.get(), defaults) << piece.name << ": a new port starts like the world port";
    piece.set(1);
    const std::vector<long> first = piece.get();
    EXPECT_NE(first, defaults) << piece.name;

    SetGWorld(savedPort, savedDevice);
    EXPECT_EQ(CurrentPort(), worldPort);
    EXPECT_EQ(piece.get(), defaults) << piece.name;
    // The two ports now hold different variants, so state shared between them would show up in the
    // checks after the next switches.
    piece.set(2);
    const std::vector<long> second = piece.get();
    EXPECT_NE(second, first) << piece.name;

    // This round switches with SetPort, where the first used SetGWorld, so both routes must bring
    // the state back.
    SetPort(world);
    EXPECT_EQ(piece.get(), first) << piece.name;
    piece.set(1);  // setting the same again changes nothing
    EXPECT_EQ(piece.get(), first) << piece.name;
    SetPort(worldPort);
    EXPECT_EQ(piece.get(), second) << piece.name;
    DisposeGWorld(world);
    // Clears variant 2 from the world's own port. Otherwise the next piece would start from it:
    // "pen mode and size" would read the pen 6 high and 2 wide left by "pen state", and a new
    // GWorld would not match.
    sim::Reset();
  }
}

TEST_F(PortStateTest, PenNormalAndTheClassicColours) {
  const PenState odd{{4, 5}, {9, 9}, srcXor, {{1, 2, 3, 4, 5, 6, 7, 8}}};
  SetPenState(&odd);
  PenNormal();
  PenState pen{};
  GetPenState(&pen);
  EXPECT_EQ(pen.pnLoc.v, 4);  // the place stays
  EXPECT_EQ(pen.pnSize.h, 1);
  EXPECT_EQ(pen.pnSize.v, 1);
  EXPECT_EQ(pen.pnMode, patCopy);
  for (const UInt8 row : pen.pnPat.pat)
    EXPECT_EQ(row, 0xFF);

  const RGBColor grey{0x7777, 0x7777, 0x7777};
  // Grey first, so that black and white below can only come from the two classic calls.
  RGBForeColor(&grey);
  RGBBackColor(&grey);
  ForeColor(blackColor);
  BackColor(whiteColor);
  RGBColor fore{}, back{};
  GetForeColor(&fore);
  GetBackColor(&back);
  EXPECT_EQ(Colors(fore), (std::vector<long>{0, 0, 0}));
  EXPECT_EQ(Colors(back), (std::vector<long>{0xFFFF, 0xFFFF, 0xFFFF}));
}

TEST_F(PortStateTest, PortPatternsAreCopiedBothWays) {
  const GrafPtr port = CurrentPort();
  PixPatHandle saved = NewPixPat();
  ASSERT_NE(saved, nullptr);
  // The getter fills the caller's pattern and returns that same handle.
  EXPECT_EQ(GetPortPenPixPat(port, saved), saved);
  // Gives the port a pen pattern unlike the saved one, so that putting the old one back is a real
  // change.
  ASSERT_EQ(SetThemePen(kThemeBrushModelessDialogBackgroundActive, 32, true), noErr);
  PixPatHandle themed = NewPixPat();
  GetPortPenPixPat(port, themed);
  EXPECT_FALSE(qd::SamePixPat(**saved, **themed));

  SetPortPenPixPat(port, saved);
  DisposePixPat(saved);  // the port keeps its own copy
  PixPatHandle back = NewPixPat();
  GetPortPenPixPat(port, back);
  PixPatHandle copy = NewPixPat();
  CopyPixPat(back, copy);
  // The pattern came through the port after its source was disposed of, and then through
  // CopyPixPat, and is still an old-style one.
  EXPECT_EQ((**copy).patType, qd::kOldStylePattern);
  SetPortBackPixPat(port, themed);
  GetPortBackPixPat(port, copy);
  EXPECT_TRUE(qd::SamePixPat(**copy, **themed));
  for (PixPatHandle pattern : {themed, back, copy})
    DisposePixPat(pattern);
  // All four patterns made here are gone, and those the port still holds for itself are not
  // counted.
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::PixPat), 0u);
}

TEST_F(PortStateTest, SetGWorldTakesTheWorldsOwnDevice) {
  sim::WorldConfig config;
  config.screens = {sim::ScreenConfig{}, sim::ScreenConfig{{0, 1440, 768, 2464}, 8, false, true}};
  // SetUp has already built a default world, so the second screen needs a reset; devices and ports
  // are fetched after it. That screen starts at 1440, right of the origin, and is 1024 wide and
  // 768 high.
  sim::Reset(config);
  const GDHandle main = GetMainDevice();
  const GDHandle second = GetNextDevice(main);
  const GrafPtr worldPort = CurrentPort();
  const GWorldPtr world = NewWorld(0);
  EXPECT_EQ(GetPixDepth(GetPortPixMap(world)), 32);  // depth 0 is the main screen's

  SetGWorld(worldPort, second);
  EXPECT_EQ(GetGDevice(), second);
  // The device passed with a GWorld is passed over: second is given, yet main is read back. With
  // the ordinary port above, the given device was taken.
  SetGWorld(world, second);
  CGrafPtr port = nullptr;
  GDHandle device = nullptr;
  GetGWorld(&port, &device);
  EXPECT_EQ(port, world);
  EXPECT_EQ(device, main);
  // The device can still be changed while the GWorld is current. It also leaves second in place,
  // so the return to main after disposal is a real change.
  SetGDevice(second);
  EXPECT_EQ(GetGDevice(), second);

  // Disposing the current world leaves the world's own port and the main device current.
  DisposeGWorld(world);
  GetGWorld(&port, &device);
  EXPECT_EQ(port, worldPort);
  EXPECT_EQ(device, main);
}

TEST_F(PortStateTest, NewGWorldFailures) {
  // Top and bottom are both 10, so the height is 0 although the width is 10.
  const Rect empty{10, 10, 10, 20};
  const struct {
    short depth;
    const Rect* bounds;
    bool inject;
    QDErr expected;
  } cases[] = {
      {3, &kWorldBounds, false, cDepthErr}, {24, &kWorldBounds, false, cDepthErr},
      {32, &empty, false, paramErr},        {32, &kWorldBounds, true, memFullErr},
      {1, &kWorldBounds, false, noErr},     {16, &kWorldBounds, false, noErr},
  };
  for (const auto& c : cases) {
    // The injected failure is used up by one call: the cases after it expect success without
    // clearing anything.
    if (c.inject) sim::Fail(sim::Api::NewGWorld);
    int marker = 0;
    // A non-null value that is compared but not dereferenced. Starting from null would hide a
    // failure that writes null.
    GWorldPtr world = reinterpret_cast<GWorldPtr>(&marker);  // untouched on failure
    const GWorldPtr before = world;
    EXPECT_EQ(NewGWorld(&world, c.depth, c.bounds, nullptr, nullptr, 0), c.expected) << c.depth;
    if (c.expected != noErr) {
      EXPECT_EQ(world, before);
      // The pointer still refers to the marker and not to a port, so it must not reach the calls
      // below.
      continue;
    }
    EXPECT_EQ(GetPixDepth(GetPortPixMap(world)), c.depth);
    Rect bounds{};
    GetPortBounds(world, &bounds);
    EXPECT_EQ(std::memcmp(&bounds, &kWorldBounds, sizeof bounds), 0);
    DisposeGWorld(world);
  }
  // Replaces the default memFullErr of an injected failure with a chosen code.
  sim::Fail(sim::Api::NewGWorld).With(-43);
  GWorldPtr world = nullptr;
  EXPECT_EQ(NewGWorld(&world, 32, &kWorldBounds, nullptr, nullptr, 0), -43);
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::GWorld), 0u);
}

TEST_F(PortStateTest, LockPixelsAndFlushing) {
  const GWorldPtr world = NewWorld();
  const PixMapHandle pixels = GetPortPixMap(world);
  EXPECT_TRUE(LockPixels(pixels));
  sim::Fail(sim::Api::LockPixels);
  EXPECT_FALSE(LockPixels(pixels));

  QDFlushPortBuffer(world, nullptr);
  QDFlushPortBuffer(world, nullptr);
  QDFlushPortBuffer(CurrentPort(), nullptr);
  // Flushes are counted for each port separately.
  EXPECT_EQ(sim::FlushCount(world), 2);
  EXPECT_EQ(sim::FlushCount(CurrentPort()), 1);
  DisposeGWorld(world);
  // The handle outlives the pixel map and can still be dereferenced; only the pointer inside it is
  // cleared.
  EXPECT_EQ(*pixels, nullptr);  // a stale pixel map reads null
}

// A saver restores a port that was disposed inside its scope: that is ignored and counted, and
// the port that was current stays current.
TEST_F(PortStateTest, SwitchingToADisposedPortIsIgnored) {
  const GrafPtr worldPort = CurrentPort();
  const GWorldPtr world = NewWorld();
  DisposeGWorld(world);
  // No misuse is expected here: a port that once existed is skipped and counted, while the next
  // test shows that an unknown or null one is reported. SetPort and SetGWorld each add one to the
  // count.
  SetPort(world);
  SetGWorld(world, GetMainDevice());
  EXPECT_EQ(CurrentPort(), worldPort);
  EXPECT_EQ(sim::IgnoredPortSwitches(), 2);
}

TEST_F(PortStateTest, BadPortsAreMisuse) {
  const GWorldPtr world = NewWorld();
  DisposeGWorld(world);
  const int local = 0;
  // The address of a local variable stands for a port that the library did not hand out.
  const auto* foreign = reinterpret_cast<const OpaqueGrafPtr*>(&local);
  const struct {
    const char* api;
    const char* what;
    void (*call)(GrafPtr);
  } cases[] = {
      {"SetPort", "null reference", [](GrafPtr) { SetPort(nullptr); }},
      {"SetPort", "unknown reference", [](GrafPtr p) { SetPort(p); }},
      {"GetPortTextSize", "unknown reference", [](GrafPtr p) { EXPECT_EQ(GetPortTextSize(p), 0); }},
      {"GetPortPixMap", "unknown reference",
       [](GrafPtr p) { EXPECT_EQ(GetPortPixMap(p), nullptr); }},
      {"DisposeGWorld", "wrong kind", [](GrafPtr) { DisposeGWorld(CurrentPort()); }},
  };
  const GrafPtr worldPort = CurrentPort();
  for (const auto& c : cases) {
    sim::ExpectMisuse expect(c.api, c.what);
    // The cast only fits the parameter type. The variable behind it is const, so the calls must
    // refuse the pointer before writing through it.
    c.call(const_cast<GrafPtr>(foreign));
    EXPECT_EQ(expect.Caught().size(), 1u) << c.api << " " << c.what;
  }
  EXPECT_EQ(CurrentPort(), worldPort);
  // Uses the world disposed of at the start: a second disposal is misuse, unlike a switch to it.
  sim::ExpectMisuse twice("DisposeGWorld", "double dispose");
  DisposeGWorld(world);
}

TEST_F(PortStateTest, LeakedWorldsAreReportedWithoutTheirPixelMaps) {
  sim::Checkpoint();
  const GWorldPtr world = NewWorld();
  {
    sim::ExpectMisuse leak("CheckClean", "leak");
    sim::CheckClean();
    ASSERT_EQ(leak.Caught().size(), 1u);
    // The bounds appear as top, left, bottom, right. The single report is the GWorld; its pixel
    // map gets no entry of its own.
    EXPECT_EQ(sim::Describe(leak.Caught()[0]),
              "CheckClean: leak of GWorld 1 (bounds (0, 0, 60, 80))");
  }
  DisposeGWorld(world);
}

}  // namespace
