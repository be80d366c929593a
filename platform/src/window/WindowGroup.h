// The record behind a WindowGroupRef: attributes and a reference count; each member window holds
// a reference.
#pragma once

#include "core/Object.h"
#include "mac/MacWindows.h"

struct OpaqueWindowGroupRef final : core::Object {
  static constexpr sim::ObjectKind kKind = sim::ObjectKind::WindowGroup;
  explicit OpaqueWindowGroupRef(WindowGroupAttributes attributes)
      : Object(kKind), attributes(attributes) {}
  void DropPayload() override {}

  WindowGroupAttributes attributes;
  int references = 1;
};

namespace window {

void RetainGroup(OpaqueWindowGroupRef& group);
void ReleaseGroup(OpaqueWindowGroupRef& group);

}  // namespace window
