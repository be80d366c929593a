// The record behind a PixMapHandle: the pixel map of a port or a device, which owns it.
#pragma once

#include "core/Object.h"
#include "mac/QuickDraw.h"

struct OpaqueGrafPtr;

namespace qd {

class PixMapRecord final : public core::Object {
 public:
  static constexpr sim::ObjectKind kKind = sim::ObjectKind::PixMap;

  PixMapRecord(const Rect& bounds, SInt16 depth) : Object(kKind), map{bounds, depth} {}
  const void* Reference() const override { return &master; }
  bool CountsAsLeak() const override { return false; }  // reported with its owner
  void DropPayload() override {
    master = nullptr;
    port = nullptr;
  }

  PixMapHandle AsHandle() { return &master; }

  PixMap map;
  PixMap* master = &map;
  OpaqueGrafPtr* port = nullptr;  // whose pixels the map describes; null for a device's map
};

}  // namespace qd
