// The record behind a GrafPtr: the world's own port, a free port, a GWorld, or one of a window's
// two ports. A port draws into a pixel store it shares or owns: port-local point p is store pixel
// p - bounds.topLeft + storeOffset, and global point p - bounds.topLeft + globalOrigin.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/Object.h"
#include "mac/QuickDraw.h"
#include "qd/PixMapRecord.h"
#include "qd/PixPat.h"
#include "qd/PixelStore.h"
#include "qd/Region.h"

struct OpaqueWindowPtr;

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
  MacRegion clip = RegionOfRect(kWideOpen);
  MacRegion visible;  // local; the whole bounds for ports without a window
  MacRegion dirty;  // local: drawn, not yet flushed
  int flushes = 0;
};

}  // namespace qd

struct OpaqueGrafPtr final : core::Object {
  // kind is Port, GWorld or WindowPort. A port made with ownedStore owns its pixels; a window's
  // ports share the window's store (store may then be replaced when the window is sized).
  OpaqueGrafPtr(sim::ObjectKind kind, const Rect& bounds, qd::PixMapRecord& pixMap, GDHandle device,
                std::unique_ptr<qd::PixelStore> ownedStore);
  OpaqueGrafPtr(sim::ObjectKind kind, const Rect& bounds, qd::PixMapRecord& pixMap, GDHandle device,
                qd::PixelStore& sharedStore, Point storeOffset, Point globalOrigin);

  // The world's own ports and windows' ports belong to the stand-in.
  bool CountsAsLeak() const override {
    return (header.kind == sim::ObjectKind::GWorld || header.kind == sim::ObjectKind::Port) &&
           !ownedByWorld;
  }
  void DropPayload() override {
    state.reset();
    owned.reset();
    store = nullptr;
  }
  std::string Summary() const override {
    return state ? "bounds " + qd::DescribeRect(state->bounds) : std::string();
  }

  std::optional<qd::PortState> state;
  qd::PixMapRecord* pixMap;
  GDHandle device;
  std::unique_ptr<qd::PixelStore> owned;
  qd::PixelStore* store = nullptr;
  Point storeOffset{0, 0};   // store pixel of bounds.topLeft
  Point globalOrigin{0, 0};  // global point of bounds.topLeft
  OpaqueWindowPtr* window = nullptr;
  bool onScreen = false;  // draws into the windows beneath too (qd/ScreenPorts.h)
  bool ownedByWorld = false;
};
