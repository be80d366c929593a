// The port state that the savers keep, read and changed the way drawing code changes it.
#pragma once

#include <gtest/gtest.h>
#include <mac/QDOffscreen.h>
#include <mac/QuickDraw.h>

#include "carbon/windows/PortSaver.h"
#include "carbon/windows/RegionHolder.h"

// Gives saver tests a way to photograph a QuickDraw port, disturb it and compare the result.
// ReadState collects a port's clip, pen, text and colour settings into a PortState, and
// ChangeEverything alters those settings in the current port. ExpectSame then compares two
// snapshots, limited to the StateField bits a saver is expected to restore. World supplies a
// disposable offscreen port to work in, and the equality operators let the tests compare the
// toolbox's plain structs.
inline bool operator==(const RGBColor& a, const RGBColor& b) {
  return a.red == b.red && a.green == b.green && a.blue == b.blue;
}
inline bool operator==(const Rect& a, const Rect& b) {
  return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}
inline bool operator==(const Point& a, const Point& b) {
  return a.v == b.v && a.h == b.h;
}

// A graphics world for the length of a block.
class World {
 public:
  World() {
    const Rect bounds{0, 0, 40, 60};
    // ASSERT_EQ can't be used in a constructor because it returns, so a failure is recorded and
    // construction goes on.
    EXPECT_EQ(NewGWorld(&world_, 32, &bounds, nullptr, nullptr, 0), 0);
  }
  ~World() { DisposeGWorld(world_); }
  // A copy would dispose the same graphics world twice.
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  GWorldPtr get() const { return world_; }

 private:
  GWorldPtr world_ = nullptr;
};

struct PortState {
  Rect clip{};
  PenState pen{};
  short font = 0;
  Style face = 0;
  short size = 0;
  short textMode = 0;
  RGBColor fore{};
  RGBColor back{};
};

// Leaves the current port as it was.
inline PortState ReadState(GrafPtr port) {
  // GetClip, GetPenState and the colour getters read the current port, so the port must be made
  // current first; the GetPort calls below name theirs.
  PortSaver current(port);
  PortState state;
  RegionHolder clip;
  GetClip(clip.Get());
  GetRegionBounds(clip.Get(), &state.clip);
  GetPenState(&state.pen);
  state.font = GetPortTextFont(port);
  state.face = GetPortTextFace(port);
  state.size = GetPortTextSize(port);
  state.textMode = GetPortTextMode(port);
  GetForeColor(&state.fore);
  GetBackColor(&state.back);
  return state;
}

// Rect order is top, left, bottom, right, so this is 2 high and 2 wide.
inline constexpr Rect kChangedClip{2, 3, 4, 5};

// Changes everything a saver could put back, in the current port.
inline void ChangeEverything() {
  ClipRect(&kChangedClip);
  PenSize(3, 4);
  PenMode(patXor);
  TextFont(3);
  TextFace(bold | italic);
  TextSize(18);
  TextMode(srcXor);
  const RGBColor red{0xFFFF, 0, 0};
  const RGBColor blue{0, 0, 0xFFFF};
  RGBForeColor(&red);
  RGBBackColor(&blue);
}

// Single bits, to be combined as a mask. kEverything is their sum, 1+2+4+8+16+32 = 63, and must
// grow with any new field.
enum StateField : unsigned {
  kClip = 1,
  kPenState = 2,
  kPenMode = 4,
  kText = 8,
  kColors = 16,
  kTextMode = 32,
  kEverything = 63,
};

inline void ExpectSame(const PortState& before, const PortState& after, unsigned fields) {
  if (fields & kClip) {
    EXPECT_TRUE(before.clip == after.clip) << "clip";
  }
  if (fields & kPenState) {
    EXPECT_TRUE(before.pen.pnSize == after.pen.pnSize) << "pen size";
    EXPECT_TRUE(before.pen.pnLoc == after.pen.pnLoc) << "pen location";
  }
  // The mode belongs to the whole pen state but can also be restored alone, so either bit checks
  // it; kPenMode by itself leaves size and location unchecked.
  if (fields & (kPenState | kPenMode)) {
    EXPECT_EQ(before.pen.pnMode, after.pen.pnMode) << "pen mode";
  }
  // Text mode isn't compared here, as it has its own bit.
  if (fields & kText) {
    EXPECT_EQ(before.font, after.font) << "font";
    EXPECT_EQ(before.face, after.face) << "face";
    EXPECT_EQ(before.size, after.size) << "size";
  }
  if (fields & kColors) {
    EXPECT_TRUE(before.fore == after.fore) << "fore colour";
    EXPECT_TRUE(before.back == after.back) << "back colour";
  }
  if (fields & kTextMode) {
    EXPECT_EQ(before.textMode, after.textMode) << "text mode";
  }
}
