// A red 120 x 40 world that list and tree rows are drawn into, read back pixel by pixel.
#pragma once

#include <cstdint>
#include <type_traits>

#include <mac/QDOffscreen.h>
#include <mac/QuickDraw.h>
#include <sim/QuickDraw.h>
#include <zek/zek_types.h>

#include "carbon/drawing/MacDrawer.h"
#include "model/lists/ZEKListEntry.h"

inline constexpr uint32_t kWhitePixel = 0xFFFFFFFFu;
inline constexpr uint32_t kRedPixel = 0xFFFF0000u;

class RowTarget {
 public:
  RowTarget() {
    const Rect bounds{0, 0, 40, 120};
    NewGWorld(&world_, 32, &bounds, nullptr, nullptr, 0);
    CGrafPtr port = nullptr;
    GDHandle device = nullptr;
    GetGWorld(&port, &device);
    SetGWorld(world_, nullptr);
    const RGBColor red{0xFFFF, 0, 0};
    RGBForeColor(&red);
    PaintRect(&bounds);
    SetGWorld(port, device);
  }
  ~RowTarget() { DisposeGWorld(world_); }
  RowTarget(const RowTarget&) = delete;
  RowTarget& operator=(const RowTarget&) = delete;

  GWorldPtr World() const { return world_; }
  uint32_t Pixel(short h, short v) const { return sim::PortPixel(world_, h, v); }
  // Pixels of the area in the colour.
  int Count(const ZEKRect& area, uint32_t pixel) const {
    int count = 0;
    for (short v = area.top; v < area.bottom; ++v) {
      for (short h = area.left; h < area.right; ++h)
        count += Pixel(h, v) == pixel ? 1 : 0;
    }
    return count;
  }
  // Pixels of the row that are neither the red target nor the row's white.
  int Ink(const ZEKRect& row) const {
    int ink = 0;
    for (short v = row.top; v < row.bottom; ++v) {
      for (short h = row.left; h < row.right; ++h) {
        const uint32_t pixel = Pixel(h, v);
        ink += pixel != kWhitePixel && pixel != kRedPixel ? 1 : 0;
      }
    }
    return ink;
  }

 private:
  GWorldPtr world_ = nullptr;
};

// A flat entry's Draw or a tree entry's DrawRow on a drawer over the row of the target.
template <typename Entry>
void DrawRowInto(const RowTarget& target, Entry& entry, const ZEKRect& row) {
  MacDrawer drawer(target.World(), row, 0, false, DrawerPort::kMakeCurrent, DrawerClip::kAnywhere);
  if constexpr (std::is_same_v<Entry, ZEKListEntry>) {
    entry.DrawRow(&drawer);
  } else {
    entry.Draw(&drawer);
  }
}
