// Images decoded from PNG providers, counted.
#include <memory>
#include <optional>

#include "cg/CGRecords.h"
#include "cg/PNGDecode.h"
#include "core/Records.h"
#include "core/Verify.h"
#include "core/World.h"

namespace {

// Passes null through without calling VerifyAs, so the getters can answer 0 for it. api is the
// calling function's name, handed on to the check.
const CGImage* ImageOf(CGImageRef image, const char* api) {
  return image == nullptr ? nullptr : core::VerifyAs<CGImage>(image, api);
}

}  // namespace

// Verifies the provider, decodes all its bytes at once and moves the pixels into a new record. A
// failure at any step gives null and adds no record. decode, shouldInterpolate and intent have no
// effect.
CGImageRef CGImageCreateWithPNGDataProvider(CGDataProviderRef source, const CGFloat* /*decode*/,
                                            bool /*shouldInterpolate*/,
                                            CGColorRenderingIntent /*intent*/) {
  if (source == nullptr) return nullptr;  // a provider that could not be made
  const CGDataProvider* provider =
      core::VerifyAs<CGDataProvider>(source, "CGImageCreateWithPNGDataProvider");
  if (provider == nullptr) return nullptr;
  // The limit caps the decoded pixels, at 4 bytes each, not the length of the PNG data.
  std::optional<cg::DecodedImage> decoded = cg::DecodePNG(
      provider->Bytes(), static_cast<std::size_t>(core::TheWorld().Config().memoryLimit));
  if (!decoded) return nullptr;
  return core::AddRecord(
      std::make_unique<CGImage>(decoded->width, decoded->height, std::move(decoded->pixels)));
}

size_t CGImageGetWidth(CGImageRef image) {
  const CGImage* record = ImageOf(image, "CGImageGetWidth");
  return record == nullptr ? 0 : record->width;
}

size_t CGImageGetHeight(CGImageRef image) {
  const CGImage* record = ImageOf(image, "CGImageGetHeight");
  return record == nullptr ? 0 : record->height;
}

CGImageRef CGImageRetain(CGImageRef image) {
  return cg::Retain<CGImage>(image, "CGImageRetain");
}

void CGImageRelease(CGImageRef image) {
  // The record is disposed only when cg::Release hands one back; a null result ends the call here.
  if (CGImage* record = cg::Release<CGImage>(image, "CGImageRelease")) core::DisposeRecord(*record);
}
