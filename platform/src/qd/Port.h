// The record behind a GrafPtr: the world's own port or a GWorld (window ports come with windows).
#pragma once

#include <optional>
#include <string>

#include "core/Object.h"
#include "mac/QuickDraw.h"
#include "qd/PixMapRecord.h"
#include "qd/PixPat.h"
#include "qd/Region.h"

namespace qd {

// What a port keeps; a new port starts with these values.
struct PortState {
  Rect bounds{};
  Point penLoc{0, 0};
  Point penSize{1, 1};
  SInt16 penMode = patCopy;
  PixPat penPattern = SolidPenPixPat();
  PixPat backPattern = SolidBackPixPat();
  RGBColor foreColor{0, 0, 0};
  RGBColor backColor{0xFFFF, 0xFFFF, 0xFFFF};
  SInt16 textFont = 0;
  Style textFace = normal;
  SInt16 textSize = 0;
  SInt16 textMode = srcOr;
  MacRegion clip{kWideOpen};
  int flushes = 0;
};

}  // namespace qd

struct OpaqueGrafPtr final : core::Object {
  // kind is Port or GWorld; device is the one a GWorld brings, or the main device.
  OpaqueGrafPtr(sim::ObjectKind kind, const Rect& bounds, qd::PixMapRecord& pixMap, GDHandle device)
      : Object(kind), state(qd::PortState{}), pixMap(&pixMap), device(device) {
    state->bounds = bounds;
  }

  // The world's own port (and, later, windows' ports) belong to the stand-in.
  bool CountsAsLeak() const override { return header.kind == sim::ObjectKind::GWorld; }
  void DropPayload() override { state.reset(); }
  std::string Summary() const override {
    return state ? "bounds " + qd::DescribeRect(state->bounds) : std::string();
  }

  std::optional<qd::PortState> state;
  qd::PixMapRecord* pixMap;
  GDHandle device;
};
