// The drawer's image forwarders: images draw themselves.
#include "frame/Geometry.h"
#include "model/drawing/ZEKDrawer.h"
#include "model/lists/ZEKImage.h"

void ZEKDrawer::DrawImage(ZEKImage* image, ZEKPoint point) {
  if (image != nullptr) image->Draw(this, point);
}

void ZEKDrawer::DrawImageCentered(ZEKImage* image, const ZEKRect& rect) {
  if (image == nullptr) return;
  // With left 10, right 30 and an image 7 wide this is 10 + 10 - 3 = 17.
  const int64_t h =
      int64_t{rect.left} + (int64_t{rect.right} - rect.left) / 2 - image->GetWidth() / 2;
  const int64_t v =
      int64_t{rect.top} + (int64_t{rect.bottom} - rect.top) / 2 - image->GetHeight() / 2;
  // Going through the virtual DrawImage lets a subclass that overrides it handle centred images
  // too.
  DrawImage(image, ZEKGeometry::MakePoint(h, v));
}
