#include "sim/CoreFoundation.h"

#include <utility>

#include "core/World.h"

namespace sim {

void SetCFDirectPointers(bool enabled) {
  core::TheWorld().cf.directPointers = enabled;
}

void SetMainBundleInfo(MainBundleInfo info) {
  cf::CFState& state = core::TheWorld().cf;
  // The dictionary reflects the old info, so it is released and its pointer cleared before the new
  // info is stored.
  if (state.infoDictionary != nullptr) CFRelease(std::exchange(state.infoDictionary, nullptr));
  state.mainBundleInfo = std::move(info);
}

}  // namespace sim
