// The Core Foundation service's part of the world.
#pragma once

#include <optional>

#include "world/MainBundleInfo.h"

struct OpaqueCFBundle;
struct OpaqueCFDictionary;

namespace cf {

struct CFState {
  bool directPointers = true;
  // Made at first use and held by the world.
  OpaqueCFBundle* mainBundle = nullptr;
  OpaqueCFDictionary* infoDictionary = nullptr;
  // What sim::SetMainBundleInfo chose; the configured info until then.
  std::optional<sim::MainBundleInfo> mainBundleInfo;
};

}  // namespace cf
