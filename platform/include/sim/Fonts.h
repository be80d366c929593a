// Test observers of the Fonts service.
#pragma once

namespace sim {}  // namespace sim
