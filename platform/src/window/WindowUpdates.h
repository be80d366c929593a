// Update regions: invalidation marks, validation clears, and BeginUpdate/EndUpdate serve.
#pragma once

#include "window/WindowRecord.h"

namespace window {

// Content-relative areas, clipped to the content.
void Invalidate(OpaqueWindowPtr& window, const MacRegion& area);
void Validate(OpaqueWindowPtr& window, const MacRegion& area);

}  // namespace window
