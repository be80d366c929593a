// Offscreen images plug-ins make, read, write, lock and draw into. An image an icon owns stays
// with the icon: Destroy leaves it.
#include "suites/ImageSuite.h"

#include <memory>

#include "handles/SuiteEntry.h"
#include "handles/Verify.h"
#include "model/drawing/ZEKDrawer.h"
#include "model/lists/ZEKImage.h"
#include "suites/PluginMadeObjects.h"

using namespace ZEKSpace;

namespace {

// Call this only inside one of the entry wrappers, as Read, OnImage and the pixel entries do.
// Verification may throw, and the helpers below are noexcept, so a throw outside the wrapper would
// end the process.
ZEKImage& ImageOf(ZEKImageRef image) {
  return *VerifyImageRef<ZEKImage>(image);
}

using PluginImages = PluginMadeObjects<ZEKImage>;
// Defined ahead of the observer object below, so within this file it is constructed first and
// destroyed last.
PluginImages gPluginImages;

// An image an icon of ours takes, on any path (the icon suite, an icon resource's owner filling
// an item's picture), is the icon's to delete, not the shutdown's.
struct OwnedImagesLeaveThePluginList {
  // Runs during static initialisation, so the observer is in place without any suite entry having
  // to install it.
  OwnedImagesLeaveThePluginList() {
    ZEKImage::SetOwnedObserver([](const ZEKImage* image) { PluginImages::Forget(image); });
  }
} gOwnedImagesLeaveThePluginList;

// Shared by all six create entries, which therefore answer the same neutral value,
// ImageNeutral::Create, on failure.
ZEKImageRef Create(int32_t width, int32_t height, int32_t kind, uint32_t flags) {
  return EntryResult(ImageNeutral::Create, [&] {
    // The unique_ptr owns the new image until HandOver takes it, so a throw in between does not
    // leak it.
    std::unique_ptr<ZEKImage> image(
        ZEKImage::Create(width, height, ZEKImage::kDefaultOptions, kind, flags));
    return PluginImages::HandOver(std::move(image))->GetRef();
  });
}

// Result is deduced from the neutral value, so that constant's type, not the reader's, decides
// what is returned. Readers may also change the image: LockPixels and AcquireDrawer come through
// here because they have an answer to give.
template <typename Result, typename Reader>
Result Read(ZEKImageRef image, Result neutral, Reader read) noexcept {
  return EntryResult(neutral, [&] { return static_cast<Result>(read(ImageOf(image))); });
}

template <typename Op>
void OnImage(ZEKImageRef image, Op op) noexcept {
  EntryVoid([&] { op(ImageOf(image)); });
}

// The image's own answer, or the code of what was thrown before it could give one.
template <typename Op>
KXErr PixelCode(Op op) noexcept {
  // Starts as success and is only meaningful if op returns. If verification throws, answer is
  // still kErrNone and the thrown code is returned; if op returns an error without throwing,
  // thrown is kErrNone and answer is returned.
  KXErr answer = kErrNone;
  const KXErr thrown = EntryError([&] { answer = op(); });
  return thrown != kErrNone ? thrown : answer;
}

}  // namespace

extern "C" {

// Each of the three kinds comes as a pair, and the form without flags passes 0. Width and height
// go to ZEKImage::Create unchecked.
ZEKImageRef ZEKImageSuite_CreateWithoutFlags(int32_t width, int32_t height) {
  return Create(width, height, ZEKImage::kDeep, 0);
}

ZEKImageRef ZEKImageSuite_Create(int32_t width, int32_t height, uint32_t flags) {
  return Create(width, height, ZEKImage::kDeep, flags);
}

ZEKImageRef ZEKImageSuite_CreateAlternateWithoutFlags(int32_t width, int32_t height) {
  return Create(width, height, ZEKImage::kAlternate, 0);
}

ZEKImageRef ZEKImageSuite_CreateAlternate(int32_t width, int32_t height, uint32_t flags) {
  return Create(width, height, ZEKImage::kAlternate, flags);
}

ZEKImageRef ZEKImageSuite_CreateScreenCompatibleWithoutFlags(int32_t width, int32_t height) {
  return Create(width, height, ZEKImage::kScreenCompatible, 0);
}

ZEKImageRef ZEKImageSuite_CreateScreenCompatible(int32_t width, int32_t height, uint32_t flags) {
  return Create(width, height, ZEKImage::kScreenCompatible, flags);
}

void ZEKImageSuite_Destroy(ZEKImageRef image) {
  OnImage(image, [](ZEKImage& target) {
    if (target.GetOwner() != nullptr) return;
    // The image must leave the list before it is deleted; otherwise the shutdown would delete it a
    // second time.
    PluginImages::Forget(&target);
    delete &target;
  });
}

int32_t ZEKImageSuite_GetWidth(ZEKImageRef image) {
  return Read(image, ImageNeutral::GetWidth, [](const ZEKImage& i) { return i.GetWidth(); });
}

int32_t ZEKImageSuite_GetHeight(ZEKImageRef image) {
  return Read(image, ImageNeutral::GetHeight, [](const ZEKImage& i) { return i.GetHeight(); });
}

int32_t ZEKImageSuite_GetRowBytes(ZEKImageRef image) {
  return Read(image, ImageNeutral::GetRowBytes, [](const ZEKImage& i) { return i.GetRowBytes(); });
}

int32_t ZEKImageSuite_GetDepth(ZEKImageRef image) {
  return Read(image, ImageNeutral::GetDepth, [](const ZEKImage& i) { return i.GetDepth(); });
}

void* ZEKImageSuite_LockPixels(ZEKImageRef image) {
  return Read(image, ImageNeutral::LockPixels, [](ZEKImage& i) { return i.LockPixels(); });
}

void ZEKImageSuite_UnlockPixels(ZEKImageRef image) {
  OnImage(image, [](ZEKImage& i) { i.UnlockPixels(); });
}

ZEKDrawerRef ZEKImageSuite_AcquireDrawer(ZEKImageRef image) {
  return Read(image, ImageNeutral::AcquireDrawer, [](ZEKImage& i) {
    ZEKDrawer* drawer = i.AcquireDrawer();
    // An image without a drawer to give yields a null reference instead of a call through a null
    // pointer.
    return drawer != nullptr ? drawer->GetRef() : nullptr;
  });
}

void ZEKImageSuite_ReleaseDrawer(ZEKImageRef image) {
  OnImage(image, [](ZEKImage& i) { i.ReleaseDrawer(); });
}

void ZEKImageSuite_LockPixelMap(ZEKImageRef image, ZEKPixelMap* pixels) {
  OnImage(image, [&](ZEKImage& i) {
    // The pointer is checked before the lock, so a refused one does not leave the image locked.
    ZEKPixelMap& out = *RequirePointer(pixels);
    // The lock fills a zeroed local that is copied out only afterwards, so a throw leaves the
    // plug-in's record as it was.
    ZEKPixelMap filled{};
    i.LockPixelMap(filled);
    out = filled;
  });
}

void ZEKImageSuite_UnlockPixelMap(ZEKImageRef image) {
  OnImage(image, [](ZEKImage& i) { i.UnlockPixelMap(); });
}

KXErr ZEKImageSuite_GetPixel(ZEKImageRef image, const ZEKPoint* point, ZEKRGBColor* color) {
  return PixelCode([&] {
    ZEKImage& target = ImageOf(image);
    const ZEKPoint where = *RequirePointer(point);
    ZEKRGBColor& out = *RequirePointer(color);
    // Starts from the caller's colour, so whatever GetPixel leaves unset keeps its value, and the
    // caller's record is written only on success.
    ZEKRGBColor read = out;
    const KXErr answer = target.GetPixel(where, read);
    if (answer == kErrNone) out = read;
    return answer;
  });
}

KXErr ZEKImageSuite_SetPixel(ZEKImageRef image, const ZEKPoint* point, const ZEKRGBColor* color) {
  return PixelCode([&] {
    ZEKImage& target = ImageOf(image);
    return target.SetPixel(*RequirePointer(point), *RequirePointer(color));
  });
}

}  // extern "C"
