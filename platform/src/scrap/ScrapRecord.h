// The record behind a ScrapRef: the clipboard's flavours in the order they were put. Clearing the
// clipboard retires the record, so a reference kept from before is recognised as stale.
#pragma once

#include <string>
#include <vector>

#include "core/Object.h"
#include "mac/Scrap.h"

struct OpaqueScrapRef final : core::Object {
  static constexpr sim::ObjectKind kKind = sim::ObjectKind::Scrap;

  struct Flavor {
    ScrapFlavorType type;
    ScrapFlavorFlags flags;
    std::string bytes;
  };

  OpaqueScrapRef() : Object(kKind) {}
  // The clipboard belongs to the system, not to the caller.
  bool CountsAsLeak() const override { return false; }
  void DropPayload() override { flavors.clear(); }

  std::vector<Flavor> flavors;
};

namespace scrap {

// The current clipboard, made at first use in a world.
OpaqueScrapRef& Current();
// Retires the current clipboard and makes an empty one.
OpaqueScrapRef& ClearCurrent();

}  // namespace scrap
