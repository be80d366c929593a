#include "model/lists/ZEKPNGReader.h"

#include <kx/gm_suites.h>

#include <memory>

#include "frame/SuiteAccessorCore.h"
#include "model/lists/PNGDecoder.h"
#include "model/lists/ZEKImage.h"

namespace {

// Asked afresh for every decode and given back at once.
bool HostOffersGraphics() {
  Tessel::Suite<KGMSuite2000> manager(KGM_SUITE, 2000);
  if (manager.IsAvailable()) return true;
  Tessel::Suite<KGMPortSuite1001> port(KGM_PORT_SUITE, 1001);
  Tessel::Suite<KGMDrawSuite1001> draw(KGM_DRAW_SUITE, 1001);
  return port.IsAvailable() && draw.IsAvailable();
}

// The decode's image: a deep image when the host's graphics suites draw it, else one the screen
// copy shows. Locked once for the whole decode; freed unless the decode hands it on.
class ImageSink final : public PNGImageSink {
 public:
  ImageSink() = default;
  ImageSink(const ImageSink&) = delete;
  ImageSink& operator=(const ImageSink&) = delete;
  ~ImageSink() {
    if (locked_) image_->UnlockPixels();
  }

  PNGPixels Begin(const PNGHeader& header) override {
    const auto width = static_cast<int32_t>(header.width);
    const auto height = static_cast<int32_t>(header.height);
    try {
      if (HostOffersGraphics()) {
        const uint32_t flags = header.colorType == 6 ? ZEKImage::kFlagBit : 0;
        image_.reset(
            ZEKImage::Create(width, height, ZEKImage::kDefaultOptions, ZEKImage::kDeep, flags));
      } else {
        image_.reset(ZEKImage::CreateDefault(width, height));
      }
    } catch (const std::bad_alloc&) {
      throw;
    } catch (...) {
      throw PNGError{PNGKeys::kZEKError};
    }
    // A screen-compatible image of a shallow screen cannot hold the 32-bit pixels.
    if (image_ == nullptr || image_->GetDepth() != 32 ||
        image_->GetRowBytes() < 4 * static_cast<int64_t>(width))
      throw PNGError{PNGKeys::kZEKError};
    void* base = image_->LockPixels();
    if (base == nullptr) throw PNGError{PNGKeys::kZEKError};
    locked_ = true;
    return {static_cast<uint8_t*>(base), static_cast<size_t>(image_->GetRowBytes())};
  }

  ZEKImage* Release() {
    if (locked_) image_->UnlockPixels();
    locked_ = false;
    return image_.release();
  }

 private:
  std::unique_ptr<ZEKImage> image_;
  bool locked_ = false;
};

}  // namespace

ZEKImage* DecodePNGOrThrow(const uint8_t* bytes, size_t length) {
  ImageSink sink;
  DecodePNGInto(bytes, length, sink);
  return sink.Release();
}

ZEKImage* DecodePNG(const uint8_t* bytes, size_t length) {
  if (bytes == nullptr || length == 0) return nullptr;
  try {
    return DecodePNGOrThrow(bytes, length);
  } catch (...) {
    return nullptr;
  }
}
