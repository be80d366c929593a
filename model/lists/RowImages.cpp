/*
 * Checks and creates the offscreen images that buffered rows draw into, reporting failure as null.
 */
#include "model/lists/RowImages.h"

#include "frame/Geometry.h"
#include "frame/KXErrException.h"

namespace RowImages {

bool Fits(const ZEKImage* image, const ZEKRect& row) {
  return image != nullptr && image->GetWidth() == ZEKGeometry::RectWidth(row) &&
         image->GetHeight() == ZEKGeometry::RectHeight(row);
}

std::unique_ptr<ZEKImage> Make(const ZEKRect& row) {
  try {
    return std::unique_ptr<ZEKImage>(
        ZEKImage::Create(ZEKGeometry::RectWidth(row), ZEKGeometry::RectHeight(row),
                         ZEKImage::kDefaultOptions, ZEKImage::kDeep, 0));
  } catch (const Tessel::KXErrException&) {
    // The exception ends here, so that DrawWithBuffer can fall back on drawing straight to its
    // drawer.
    return nullptr;
  }
}

}  // namespace RowImages
