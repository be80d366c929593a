// Visibility while the application is inactive: floating windows are hidden with a latent flag.
#pragma once

#include "window/WindowRecord.h"

namespace window {

inline constexpr WindowLatentVisibility kLatentFloater = 1;

void SetApplicationActive(bool active);

}  // namespace window
