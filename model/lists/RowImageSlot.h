#pragma once

#include <memory>
#include <utility>

#include "model/lists/ZEKImage.h"

// Where a list keeps the image its buffered rows draw into; the list owns it. A row takes it out
// while it draws, so that a draw procedure ending the list leaves the image to the row.
class RowImageSlot {
 public:
  ZEKImage* Get() const { return image_.get(); }
  void Set(std::unique_ptr<ZEKImage> image) { image_ = std::move(image); }
  std::unique_ptr<ZEKImage> Take() { return std::move(image_); }

 private:
  std::unique_ptr<ZEKImage> image_;
};
