// What a starving loop throws: shared by the stand-in, which throws it, and the test-driving face.
#pragma once

#include <stdexcept>

namespace sim {

// A wait whose idle time passed config.starvationGrace: the script ran out and nothing else could
// end the loop.
struct LoopStarved : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace sim
