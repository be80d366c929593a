/*
 * Adds each buffer's 64-bit sum to a volatile, whose accesses the compiler must perform.
 */
#include "PeerSide.h"

namespace peers {

namespace {
volatile uint64_t pixelSink = 0;
}

void ReadOut(const uint32_t* pixels, std::size_t count) {
  uint64_t sum = 0;
  for (std::size_t i = 0; i < count; ++i)
    sum += pixels[i];
  pixelSink = pixelSink + sum;
}

}  // namespace peers
