// The drawer's image forwarders: images draw themselves.
#include "model/drawing/ZEKDrawer.h"
#include "model/lists/ZEKImage.h"

void ZEKDrawer::DrawImage(ZEKImage* image, ZEKPoint point) {
  if (image != nullptr) image->Draw(this, point);
}

void ZEKDrawer::DrawImageCentered(ZEKImage* image, const ZEKRect& rect) {
  if (image == nullptr) return;
  const int32_t h = rect.left + (rect.right - rect.left) / 2 - image->GetWidth() / 2;
  const int32_t v = rect.top + (rect.bottom - rect.top) / 2 - image->GetHeight() / 2;
  DrawImage(image, ZEKPoint{static_cast<int16_t>(v), static_cast<int16_t>(h)});
}
