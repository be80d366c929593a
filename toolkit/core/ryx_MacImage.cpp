#include "toolkit/core/ryx_MacImage.h"

#include <mac/Icons.h>
#include <mac/MacErrors.h>

#include "toolkit/core/ryx_Event.h"
#include "toolkit/core/ryx_Image.h"

namespace RYX {
namespace {

IconRef AsIconRef(uintptr_t datum) noexcept {
  return reinterpret_cast<IconRef>(datum);
}

}  // namespace

std::unique_ptr<ImageImp> ImageImp::Create(Image& owner, int32_t format, uint32_t width,
                                           uint32_t height, uint32_t extra) {
  return std::make_unique<MacImage>(owner, format, width, height, extra);
}

MacImage::~MacImage() {
  while (!Images().empty())
    RemoveImage(Images().begin()->first);
}

void MacImage::AddImage(uint32_t id, uintptr_t datum) {
  // The entry is made before anything is acquired, so a failure to make it leaves no owner.
  const auto [entry, added] = Images().try_emplace(id, StoredImage{datum, false});
  const StoredImage replaced = entry->second;
  // The new icon is held before the old one goes, so storing an icon again under its own id
  // never lets it reach zero owners on the way.
  entry->second = {datum, Hold(datum)};
  if (!added) LetGo(replaced);
}

void MacImage::RemoveImage(uint32_t id) noexcept {
  const auto found = Images().find(id);
  if (found == Images().end()) return;
  LetGo(found->second);
  Images().erase(found);
}

void MacImage::DrawImage(uint32_t id, uintptr_t drawContext, const Rect& rect) {
  const auto found = Images().find(id);
  if (found == Images().end()) return;
  const StoredImage image = found->second;
  // A plot that fails draws nothing; drawing has no result to report it in.
  switch (GetFormat()) {
    case Image::kIconRef:
      if (image.held) {
        PlotIconRef(&rect, kAlignAbsoluteCenter, kTransformNone, kIconServicesNormalUsageFlag,
                    AsIconRef(image.datum));
      }
      return;
    case Image::kIconSuite:
      PlotIconSuite(&rect, kAlignAbsoluteCenter, kTransformNone,
                    reinterpret_cast<IconSuiteRef>(image.datum));
      return;
    default: {
      Event event(Kind::DrawImage, nullptr);
      event.SetDrawContext(drawContext);
      event.SetImage(id, rect, image.datum);
      DispatchToOwner(event);
    }
  }
}

bool MacImage::Hold(uintptr_t datum) const noexcept {
  if (GetFormat() != Image::kIconRef || !IsValidIconRef(AsIconRef(datum))) return false;
  return AcquireIconRef(AsIconRef(datum)) == noErr;
}

void MacImage::LetGo(const StoredImage& image) noexcept {
  if (image.held) ReleaseIconRef(AsIconRef(image.datum));
}

}  // namespace RYX
