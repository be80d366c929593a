// The world's Appearance Manager: which variant it shows, or whether it is there at all.
#pragma once

#include <optional>

#include "world/Appearance.h"

namespace appearance {

struct AppearanceState {
  std::optional<sim::Appearance> chosen;  // by sim::SetAppearance; config.appearance until then
};

sim::Appearance CurrentAppearance();

}  // namespace appearance
