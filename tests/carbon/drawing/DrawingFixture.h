// A fresh world with a 60 x 40 graphics world current, read back pixel by pixel.
#pragma once

#include <gtest/gtest.h>

#include <mac/QDOffscreen.h>
#include <mac/QuickDraw.h>
#include <zek/zek_types.h>

#include "carbon/windows/RegionHolder.h"
#include "platform/testing/sim_gtest.h"
#include "tests/carbon/windows/QuickDrawState.h"

// Gives each test a 32-bit offscreen world, painted white and made the current port. Tests draw
// into it and then ask Pixel, IsColor or LinesWith what landed there, with h before v. TearDown
// puts the earlier port back before it disposes of the world, so the current port is never a
// disposed one.
class DrawingFixture : public sim::SimTest {
 protected:
  static constexpr ZEKRect kBounds{0, 0, 40, 60};

  void SetUp() override {
    SimTest::SetUp();
    const Rect bounds{0, 0, 40, 60};
    ASSERT_EQ(NewGWorld(&world_, 32, &bounds, nullptr, nullptr, 0), 0);
    GetPort(&previous_);
    SetPort(world_);
    Paint(bounds, kWhiteRGB);
  }
  void TearDown() override {
    SetPort(previous_);
    DisposeGWorld(world_);
    DisposeRegionPool();
    SimTest::TearDown();
  }

  GWorldPtr world() const { return world_; }

  static void Paint(const Rect& rect, const RGBColor& color) {
    // The port's colour is put back so that wiping the world between two drawings does not disturb
    // a drawer still at work.
    RGBColor saved{};
    GetForeColor(&saved);
    RGBForeColor(&color);
    PaintRect(&rect);
    RGBForeColor(&saved);
  }

  RGBColor Pixel(short h, short v) const {
    // GetCPixel reads the current port, so the world has to be current here.
    PortSaver inWorld(world_);
    RGBColor color{};
    GetCPixel(h, v, &color);
    return color;
  }
  bool IsColor(short h, short v, const RGBColor& color) const { return Pixel(h, v) == color; }

  // Rows (or with columns true, columns) holding at least one pixel of the colour.
  int LinesWith(const RGBColor& color, bool columns = false) const {
    int lines = 0;
    // The limits are the 60 columns and 40 rows of kBounds; a picks the line and b runs along it.
    for (short a = 0; a < (columns ? 60 : 40); ++a) {
      bool found = false;
      for (short b = 0; b < (columns ? 40 : 60) && !found; ++b)
        found = columns ? IsColor(a, b, color) : IsColor(b, a, color);
      lines += found ? 1 : 0;
    }
    return lines;
  }

  static constexpr RGBColor kWhiteRGB{0xFFFF, 0xFFFF, 0xFFFF};
  static constexpr RGBColor kBlackRGB{0, 0, 0};

 private:
  GWorldPtr world_ = nullptr;
  GrafPtr previous_ = nullptr;
};
