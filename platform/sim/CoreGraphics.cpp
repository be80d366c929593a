/*
 * Reads pixels and retain counts from live image records for tests; an image that is not live
 * answers 0.
 */
#include "sim/CoreGraphics.h"

#include "cg/CGRecords.h"
#include "core/World.h"

namespace sim {

namespace {

// The live image at the address, without a report for anything else.
const CGImage* LiveImage(CGImageRef image) {
  const core::Object* found = core::TheWorld().Objects(CGImage::kKind).Find(image);
  return found != nullptr && found->header.state == core::State::kLive
             ? static_cast<const CGImage*>(found)
             : nullptr;
}

}  // namespace

uint32_t ImagePixel(CGImageRef image, std::size_t x, std::size_t y) {
  const CGImage* record = LiveImage(image);
  if (record == nullptr || x >= record->width || y >= record->height) return 0;
  // Rows are stored one after another without padding: in an image 4 wide, pixel (1, 2) is entry 2
  // * 4 + 1 = 9.
  return record->pixels[y * record->width + x];
}

int ImageRetainCount(CGImageRef image) {
  const CGImage* record = LiveImage(image);
  return record == nullptr ? 0 : record->retains;
}

}  // namespace sim
