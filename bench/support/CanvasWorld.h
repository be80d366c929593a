// A fresh world without tombstones and a current 32-bit GWorld of the given bounds, put back and
// disposed at the end: where the drawing benchmarks draw.
#pragma once

#include <mac/QDOffscreen.h>
#include <mac/QuickDraw.h>
#include <sim/sim.h>

namespace bench_support {

class CanvasWorld {
 public:
  explicit CanvasWorld(const Rect& bounds) {
    sim::WorldConfig config;
    config.keepTombstones = false;
    sim::Reset(config);
    GetGWorld(&savedPort_, &savedDevice_);
    NewGWorld(&world_, 32, &bounds, nullptr, nullptr, 0);
    SetGWorld(world_, nullptr);
  }
  ~CanvasWorld() {
    SetGWorld(savedPort_, savedDevice_);
    DisposeGWorld(world_);
  }
  CanvasWorld(const CanvasWorld&) = delete;
  CanvasWorld& operator=(const CanvasWorld&) = delete;

 private:
  CGrafPtr savedPort_ = nullptr;
  GDHandle savedDevice_ = nullptr;
  GWorldPtr world_ = nullptr;
};

}  // namespace bench_support
