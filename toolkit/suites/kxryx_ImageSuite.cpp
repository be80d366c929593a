/*
 * Lets plug-ins make image lists, change and query them by id, and give them back. A new list goes
 * to gImages, which owns it until Destroy or the context's termination deletes it. The other
 * entries turn the handle back into the list with RequireImage and work on it in place.
 */
#include "toolkit/suites/kxryx_ImageSuite.h"

#include <functional>
#include <memory>

#include "toolkit/core/ryx_Image.h"
#include "toolkit/suites/kxryx_ClientValues.h"
#include "toolkit/suites/kxryx_SuiteEntry.h"
#include "toolkit/suites/kxryx_ValueHandles.h"

using namespace KXRYX;

namespace {

// Only these can be destroyed through the suite.
ClientValues<RYX::Image> gImages;

// Writes what read answers of the list into out, after reading.
template <typename T, typename Read>
KXErr Answer(RYXImageRef image, T* out, Read read) {
  // The output pointer is checked before the handle, and a read that throws leaves the caller's
  // value as it was.
  return Entry([&] {
    T& value = Require(out);
    value = read(RequireImage(image));
  });
}

}  // namespace

extern "C" {

KXErr RYXImageSuite_Create(RYXImageRef* image, int32_t format, uint32_t width, uint32_t height,
                           uint32_t extra) {
  return Entry([&] {
    RYXImageRef& out = Require(image);
    // Made only once the output pointer has passed: otherwise the list would sit in gImages with
    // no handle given out.
    out = ImageRefOf(gImages.Adopt(std::make_unique<RYX::Image>(format, width, height, extra)));
  });
}

KXErr RYXImageSuite_Destroy(RYXImageRef image) {
  return Entry([&] {
    if (!gImages.Delete(&RequireImage(image))) Refuse(kErrToolkitParameter);
  });
}

KXErr RYXImageSuite_AddImage(RYXImageRef image, uint32_t id, uintptr_t data) {
  return Entry([&] {
    RYX::Image& list = RequireImage(image);
    if (data == 0) Refuse(kErrToolkitParameter);
    list.AddImage(id, data);
  });
}

KXErr RYXImageSuite_RemoveImage(RYXImageRef image, uint32_t id) {
  return Entry([&] { RequireImage(image).RemoveImage(id); });
}

KXErr RYXImageSuite_GetHeight(RYXImageRef image, uint32_t* height) {
  return Answer(image, height, std::mem_fn(&RYX::Image::GetHeight));
}

KXErr RYXImageSuite_GetWidth(RYXImageRef image, uint32_t* width) {
  return Answer(image, width, std::mem_fn(&RYX::Image::GetWidth));
}

KXErr RYXImageSuite_HasImage(RYXImageRef image, uint32_t id, RYXBool* has) {
  return Answer(image, has, [id](const RYX::Image& list) -> RYXBool { return list.HasImage(id); });
}

}  // extern "C"
