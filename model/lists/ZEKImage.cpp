/*
 * Makes images over the platform's own image type and draws them through a pixel map that stays
 * locked only while it is drawn. Draw holds the lock in a scoped guard, which pairs LockPixelMap
 * with UnlockPixelMap on the same image. The owner stored here is what ZEKIcon checks before an
 * image is taken.
 */
#include "model/lists/ZEKImage.h"

#include <memory>

#include "frame/KXErrException.h"
#include "model/drawing/ZEKDrawer.h"

namespace {

constexpr int32_t kFixedOne = 65536;

// Pairs a pixel-map lock with its unlock, also when drawing throws.
class PixelMapLock {
 public:
  PixelMapLock(ZEKImage& image, ZEKPixelMap& pixels) : image_(image) {
    image_.LockPixelMap(pixels);
    // A null base means nothing was locked, so the destructor must not unlock.
    locked_ = pixels.base != nullptr;
  }
  ~PixelMapLock() {
    if (locked_) image_.UnlockPixelMap();
  }
  PixelMapLock(const PixelMapLock&) = delete;
  PixelMapLock& operator=(const PixelMapLock&) = delete;

  bool Locked() const { return locked_; }

 private:
  ZEKImage& image_;
  bool locked_ = false;
};

}  // namespace

ZEKImage* ZEKImage::Create(int32_t width, int32_t height, uint32_t options, int32_t kind,
                           uint32_t flags) {
  std::unique_ptr<ZEKImage> image(NewPlatformImage());
  if ((flags & kFlagBit) != 0) options |= kOptionFlagged;
  // If this throws, the unique_ptr deletes the image; the caller owns it only after release().
  Tessel::ThrowIfError(image->Init(width, height, options, kind));
  return image.release();
}

ZEKImage* ZEKImage::CreateDefault(int32_t width, int32_t height) {
  return Create(width, height, kDefaultOptions, kScreenCompatible, 0);
}

ZEKImage* ZEKImage::CreateDeepDefault(int32_t width, int32_t height) {
  return Create(width, height, kDefaultOptions, kDeep, 0);
}

void ZEKImage::LockPixelMap(ZEKPixelMap& out) {
  // The sizes are read first: they throw for an image without storage, before anything is locked.
  ZEKPixelMap pixels{};
  pixels.width = static_cast<int16_t>(GetWidth());
  pixels.height = static_cast<int16_t>(GetHeight());
  pixels.rowBytes = GetRowBytes();
  pixels.options = static_cast<uint16_t>(GetOptions());
  pixels.depth = static_cast<uint16_t>(GetDepth());
  pixels.scaleRecord = GetScaleRecord();
  pixels.base = LockPixels();
  // Written last, so a throw above leaves the caller's map untouched.
  out = pixels;
}

void ZEKImage::UnlockPixelMap() {
  UnlockPixels();
}

void ZEKImage::Draw(ZEKDrawer* drawer, ZEKPoint point) {
  if (drawer == nullptr) return;
  ZEKPixelMap pixels{};
  const PixelMapLock lock(*this, pixels);
  // A failed lock holds nothing: there is nothing to draw and nothing to unlock.
  if (!lock.Locked()) return;
  // Unscaled, moved by the point in 16.16 fixed point: h = 10 becomes 10 * 65536 = 655360.
  const KGMFixedMatrix matrix{
      kFixedOne, 0, 0, kFixedOne, int32_t{point.h} * kFixedOne, int32_t{point.v} * kFixedOne};
  drawer->DrawPixelMap(pixels, matrix, 0);
}

void ZEKImage::SetOwner(const void* owner) {
  owner_ = owner;
  // The observer finds the new owner already stored; clearing the owner does not call it.
  if (owner != nullptr && ownedObserver_ != nullptr) ownedObserver_(this);
}
