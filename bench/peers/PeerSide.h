// One side of the peer comparison: the same dialog work done by the system or by Qt Widgets. Each
// call returns the time of its timed part only, measured with std::chrono::steady_clock.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace peers {

using Nanos = std::chrono::nanoseconds;

enum class ItemKind { kPushButton, kCheckBox };

// Clicks on one push button of a shown dialog, modeless or inside a modal run of the dialog that
// ends after the last click. The script of the system's side pauses between a release and the
// next press, a tick when pauseMs is 0 (Qt's events are sent back to back: it has no clock).
struct ClickPlan {
  int clicks = 0;
  bool modal = false;
  uint32_t pauseMs = 0;
};

// The clicks a side handled and the time they took.
struct ClickRun {
  Nanos time{};
  int64_t handled = 0;
};

class PeerSide {
 public:
  virtual ~PeerSide() = default;
  // Builds a hidden dialog of count titled items in a grid, lets the event loop handle what that
  // queued, then destroys it: all timed. (Without the loop Qt's destruction of children with
  // posted events left grows with the square of their number, which no application sees.)
  virtual Nanos BuildAndDestroy(ItemKind kind, int count) = 0;
  // Shows a built dialog, draws it once into pixels and reads them out: only that is timed.
  virtual Nanos ShowDrawRead(ItemKind kind, int count) = 0;
  // Delivers the clicks; the timed part starts with the first (or with the modal run).
  virtual ClickRun Click(const ClickPlan& plan) = 0;
};

// Reads every pixel out, into a sum the optimiser must keep.
void ReadOut(const uint32_t* pixels, std::size_t count);

}  // namespace peers
