// The record behind a GDHandle: a screen of the world, or an injected empty handle. Devices
// belong to the world.
#pragma once

#include "core/Object.h"
#include "mac/QuickDraw.h"
#include "world/ScreenConfig.h"

namespace qd {

class DeviceRecord final : public core::Object {
 public:
  static constexpr sim::ObjectKind kKind = sim::ObjectKind::GDevice;

  // A screen's device over its pixel map.
  DeviceRecord(const sim::ScreenConfig& screen, PixMapHandle pixMap)
      : Object(kKind),
        isScreen(true),
        isMain(screen.main),
        isActive(screen.active),
        device{pixMap, screen.bounds} {}
  // A handle whose master pointer is null.
  DeviceRecord() : Object(kKind), master(nullptr) {}

  const void* Reference() const override { return &master; }
  bool CountsAsLeak() const override { return false; }
  void DropPayload() override {}

  GDHandle AsHandle() { return &master; }

  bool isScreen = false;
  bool isMain = false;
  bool isActive = false;
  GDevice device{};
  GDevice* master = &device;
};

}  // namespace qd
