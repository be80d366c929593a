// The record behind an IconRef: the icon's identity and its owner count.
#pragma once

#include <cstdint>
#include <string>

#include "core/Object.h"
#include "mac/Icons.h"

struct OpaqueIconRef final : core::Object {
  static constexpr sim::ObjectKind kKind = sim::ObjectKind::IconRef;

  OpaqueIconRef(OSType creator, OSType iconType)
      : Object(kKind), creator(creator), iconType(iconType) {}
  void DropPayload() override {}
  std::string Summary() const override;
  // The world's registration is one owner; any other owner left is someone's to give back.
  bool CountsAsLeak() const override { return owners > 1; }

  OSType creator;
  OSType iconType;
  // Wider than the UInt16 GetIconRefOwners reports, so many owners never wrap.
  uint32_t owners = 1;
};
