// The world's clipboard.
#pragma once

struct OpaqueScrapRef;

namespace scrap {

struct ScrapState {
  OpaqueScrapRef* current = nullptr;  // made at first use
};

}  // namespace scrap
