// The record behind a ControlRef. For now only a window's root control, which embeds nothing yet
// and belongs to its window.
#pragma once

#include "core/Object.h"
#include "mac/Controls.h"

struct OpaqueControlRef final : core::Object {
  static constexpr sim::ObjectKind kKind = sim::ObjectKind::Control;
  explicit OpaqueControlRef(WindowRef window) : Object(kKind), window(window) {}
  bool CountsAsLeak() const override { return false; }  // reported with its window
  void DropPayload() override { window = nullptr; }

  WindowRef window;
};
