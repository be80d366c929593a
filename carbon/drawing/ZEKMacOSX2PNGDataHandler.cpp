/*
 * Turns PNG bytes from a resource, from memory or from a file into a CGImage with its pixel height
 * and width. Each route clears the outputs, wraps its source in a Core Graphics data provider and
 * passes that to DecodeProvider, which fills the outputs once an image exists. A source that
 * cannot be found or decoded therefore ends quietly with cleared outputs. The routes differ in who
 * owns the bytes while the image lives.
 */
#include "carbon/drawing/ZEKMacOSX2PNGDataHandler.h"

#include <cstring>

#include <mac/CoreFoundation.h>
#include <mac/CoreGraphics.h>
#include <mac/Files.h>
#include <mac/MacErrors.h>
#include <mac/MacMemory.h>

#include "carbon/drawing/MacIcon.h"
#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"
#include "model/lists/ZEKIcon.h"

namespace {

// The image of the provider's PNG bytes; the provider is released either way.
void DecodeProvider(CGDataProviderRef provider, int32_t* height, int32_t* width, void** data) {
  if (provider == nullptr) return;
  // The image holds its own reference to the provider, so releasing ours below does not free the
  // bytes. The reference to the image itself passes to the caller through *data.
  CGImageRef image =
      CGImageCreateWithPNGDataProvider(provider, nullptr, false, kCGRenderingIntentDefault);
  CGDataProviderRelease(provider);
  if (image == nullptr) return;
  *height = static_cast<int32_t>(CGImageGetHeight(image));
  *width = static_cast<int32_t>(CGImageGetWidth(image));
  *data = image;
}

// The 'PNGI' handle lives as long as the provider and goes with it.
void DisposeResourceData(void* info, const void*, size_t) {
  DisposeHandle(static_cast<Handle>(info));
}

}  // namespace

ZEKMacOSX2PNGDataHandler& ZEKMacOSX2PNGDataHandler::Instance() {
  static ZEKMacOSX2PNGDataHandler handler;
  return handler;
}

uint8_t ZEKMacOSX2PNGDataHandler::GetIconType() {
  return ZEKIcon::kCGImage;
}

void ZEKMacOSX2PNGDataHandler::DecodeFromResource(const ZEKResourceLocation& location, int32_t id,
                                                  const char* name, int32_t* height, int32_t* width,
                                                  void** data) {
  ClearOutputs(height, width, data);
  OwnedHandle resource(LoadDetachedResource(FourCC("PNGI"), location.plugin, id, name));
  if (resource.Get() == nullptr) return;
  const Size size = GetHandleSize(resource.Get());
  // An empty resource is an error and throws, while a missing or oversized one just leaves the
  // outputs cleared.
  if (*resource.Get() == nullptr || size <= 0) throw Tessel::KXErrException(kErrParameter);
  if (static_cast<std::size_t>(size) > PNGReaderDataHandler::kMaxDataSize) return;
  CGDataProviderRef provider = CGDataProviderCreateWithData(
      resource.Get(), *resource.Get(), static_cast<size_t>(size), &DisposeResourceData);
  if (provider == nullptr) return;
  // The provider disposes the handle from now on.
  resource.Release();
  DecodeProvider(provider, height, width, data);
}

void ZEKMacOSX2PNGDataHandler::DecodeFromMemory(const ZEKResourceLocation& location,
                                                int32_t* height, int32_t* width, void** data) {
  ClearOutputs(height, width, data);
  if (location.data == nullptr || location.size == 0) return;
  // No release callback is given and the provider does not copy, so the caller's bytes must stay
  // valid as long as the image does.
  DecodeProvider(CGDataProviderCreateWithData(nullptr, location.data, location.size, nullptr),
                 height, width, data);
}

void ZEKMacOSX2PNGDataHandler::DecodeFromFile(const ZEKResourceLocation& location, int32_t* height,
                                              int32_t* width, void** data) {
  ClearOutputs(height, width, data);
  FSSpec spec{};
  static_assert(sizeof spec == sizeof location.file);
  // The location carries the FSSpec as raw storage of the same size, so it is copied out bytewise.
  std::memcpy(&spec, &location.file, sizeof spec);
  FSRef ref{};
  if (FSpMakeFSRef(&spec, &ref) != noErr) return;
  CFURLRef url = CFURLCreateFromFSRef(kCFAllocatorDefault, &ref);
  if (url == nullptr) return;
  CGDataProviderRef provider = CGDataProviderCreateWithURL(url);
  CFRelease(url);
  DecodeProvider(provider, height, width, data);
}
