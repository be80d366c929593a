#pragma once

#include <memory>
#include <utility>

#include <zek/zek_types.h>

#include "model/drawing/ZEKDrawer.h"
#include "model/lists/ZEKImage.h"

// Buffered rows (owner style 0x20): a row draws into an offscreen image of its size, which is
// then drawn into the target drawer in one go, so that the row never shows half drawn.
namespace RowImages {

// Whether the image has the row's width and height.
bool Fits(const ZEKImage* image, const ZEKRect& row);
// A deep image of the row's size; null when none can be made (an empty row, no memory).
std::unique_ptr<ZEKImage> Make(const ZEKRect& row);

// Pairs the image's drawer loan with its release, also when drawing throws.
class DrawerLoan {
 public:
  explicit DrawerLoan(ZEKImage& image) : image_(image), drawer_(image.AcquireDrawer()) {}
  ~DrawerLoan() { image_.ReleaseDrawer(); }
  DrawerLoan(const DrawerLoan&) = delete;
  DrawerLoan& operator=(const DrawerLoan&) = delete;

  ZEKDrawer* Get() const { return drawer_; }

 private:
  ZEKImage& image_;
  ZEKDrawer* drawer_;
};

// Clears the row on the image's drawer, frames it when asked (one pixel out at the top and left),
// runs draw on that drawer and draws the image at (0, 0) of the target. An image whose drawer
// cannot be had leaves the row to draw straight into the target. The caller holds the image
// while draw runs, so a draw procedure that ends the list cannot delete it under the loan.
template <typename Draw>
void DrawRow(ZEKImage& image, ZEKDrawer& target, const ZEKRect& row, bool framed, Draw&& draw) {
  {
    const DrawerLoan loan(image);
    ZEKDrawer* drawer = loan.Get();
    if (drawer == nullptr) {
      std::forward<Draw>(draw)(&target);
      return;
    }
    drawer->SetBoundsRect(row);
    drawer->ClearRect(row);
    if (framed) {
      drawer->DrawRect(ZEKRect{static_cast<int16_t>(row.top - 1),
                               static_cast<int16_t>(row.left - 1), row.bottom, row.right});
    }
    std::forward<Draw>(draw)(drawer);
  }
  target.DrawImage(&image, ZEKPoint{0, 0});
}

}  // namespace RowImages
