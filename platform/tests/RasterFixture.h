// A small 32-bit GWorld made current and erased white, and its pixels as rows of characters, for
// the raster tests' pixel tables.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <mac/QDOffscreen.h>
#include <mac/QuickDraw.h>
#include <sim/QuickDraw.h>
#include <sim_gtest.h>

namespace raster_test {

inline constexpr uint32_t kWhite = 0xFFFFFFFF;
inline constexpr uint32_t kBlack = 0xFF000000;
inline constexpr uint32_t kRed = 0xFFFF0000;
inline constexpr RGBColor kRedRGB{0xFFFF, 0, 0};

// '.' white, '#' black, 'r' red, 'g' mid grey; '?' anything else.
inline char CharOf(uint32_t argb) {
  switch (argb) {
    case kWhite:
      return '.';
    case kBlack:
      return '#';
    case kRed:
      return 'r';
    case 0xFF7F7F7F:
      return 'g';
    default:
      return '?';
  }
}

// Pixels are read in the port's local coordinates from the top left of its bounds, so rows[0] is
// the top pixel row wherever the origin stands.
inline std::vector<std::string> Art(CGrafPtr port) {
  Rect bounds{};
  GetPortBounds(port, &bounds);
  std::vector<std::string> rows;
  for (short v = bounds.top; v < bounds.bottom; ++v) {
    std::string row;
    for (short h = bounds.left; h < bounds.right; ++h)
      row += CharOf(sim::PortPixel(port, h, v));
    rows.push_back(row);
  }
  return rows;
}

// Arguments run left, top, right, bottom, as in SetRect, while a braced Rect runs top, left,
// bottom, right. Mixing the two orders compiles without complaint.
inline Rect MakeRect(short left, short top, short right, short bottom) {
  return Rect{top, left, bottom, right};
}

class RasterTest : public sim::SimTest {
 protected:
  // width x height pixels at (0, 0).
  explicit RasterTest(short width = 8, short height = 6) : bounds_{0, 0, height, width} {}

  // The current port is saved before the new world replaces it. The erase is needed because fresh
  // pixels hold 0xCD bytes, which Art would show as '?'.
  void SetUp() override {
    SimTest::SetUp();
    GetGWorld(&savedPort_, &savedDevice_);
    world_ = NewWorld(bounds_);
    SetGWorld(world_, nullptr);
    EraseRect(&bounds_);
  }

  // The saved port comes back first, so that no world is disposed while it is current.
  void TearDown() override {
    SetGWorld(savedPort_, savedDevice_);
    for (GWorldPtr world : worlds_)
      DisposeGWorld(world);
    SimTest::TearDown();
  }

  // The world is queued for disposal in TearDown, so a test must not dispose it itself. It is not
  // made current either; the caller does that with SetGWorld.
  GWorldPtr NewWorld(const Rect& bounds, short depth = 32) {
    GWorldPtr world = nullptr;
    EXPECT_EQ(NewGWorld(&world, depth, &bounds, nullptr, nullptr, 0), 0);
    worlds_.push_back(world);
    return world;
  }

  // Reads world_ even while a test has another port current.
  std::vector<std::string> Art() const { return raster_test::Art(world_); }

  Rect bounds_;
  GWorldPtr world_ = nullptr;

 private:
  CGrafPtr savedPort_ = nullptr;
  GDHandle savedDevice_ = nullptr;
  std::vector<GWorldPtr> worlds_;
};

using Rows = std::vector<std::string>;

}  // namespace raster_test
