// The appearance the world shows: a theme variant, or no Appearance Manager at all.
#pragma once

namespace sim {

enum class Appearance { Blue, Graphite, Unavailable };

}  // namespace sim
