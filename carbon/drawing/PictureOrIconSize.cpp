/*
 * Finds the size of a picture or icon resource. The search makes the right plug-in's resources
 * current, tries a 'PICT' first and then the icon families in table order. A picture's size is
 * read from its data, an icon's follows from its type alone.
 */
#include "carbon/drawing/PictureOrIconSize.h"

#include <mac/MacMemory.h>
#include <mac/Resources.h>

#include "carbon/windows/BigEndianCursor.h"
#include "frame/ErrorCodes.h"
#include "frame/Geometry.h"
#include "frame/KXErrException.h"
#include "frame/NoCopy.h"
#include "frame/PluginResourceScope.h"

namespace {

struct IconFamily {
  ResType type;
  int16_t width;
  int16_t height;
};

constexpr IconFamily kIconFamilies[] = {
    {FourCC("ICN#"), 32, 32}, {FourCC("icl4"), 32, 32}, {FourCC("icl8"), 32, 32},
    {FourCC("ics#"), 16, 16}, {FourCC("ics8"), 16, 16}, {FourCC("ics4"), 16, 16},
    {FourCC("icm#"), 16, 12}, {FourCC("icm4"), 16, 12}, {FourCC("icm8"), 16, 12},
};

// A loaded resource for the length of a block.
class LoadedResource : public Tessel::NoCopy {
 public:
  // GetResource searches on through the chain of open resource files, not just the current one.
  LoadedResource(ResType type, ResID id) : handle_(GetResource(type, id)) {}
  ~LoadedResource() {
    if (handle_ != nullptr) ReleaseResource(handle_);
  }

  Handle Get() const { return handle_; }

 private:
  Handle handle_;
};

}  // namespace

ZEKRect PictureFrameSize(Handle picture) {
  // The handle itself must not be null, as it is dereferenced here; the check is for data that has
  // been purged.
  if (*picture == nullptr) throw Tessel::KXErrException(kErrParameter);
  const Size size = GetHandleSize(picture);
  if (size < kPictureHeaderSize) return {0, 0, 0, 0};
  BigEndianCursor cursor(reinterpret_cast<const uint8_t*>(*picture), static_cast<size_t>(size));
  Rect frame{};
  if (!cursor.Skip(2) || !cursor.ReadRect(frame)) return {0, 0, 0, 0};
  // The difference is taken in 32 bits: bottom 30000 and top -10000 give 40000, more than a short
  // holds, hence the clamp.
  return {0, 0, ZEKGeometry::ClampToShort(int32_t{frame.bottom} - frame.top),
          ZEKGeometry::ClampToShort(int32_t{frame.right} - frame.left)};
}

void GetPictureOrIconSize(KXPluginRef plugin, int32_t id, ZEKRect& out) {
  out = {0, 0, 0, 0};
  // In 64 bits even the lowest int32_t can be negated without overflow; the result then fails the
  // range check below.
  int64_t resource = id;
  if (resource < 0) {
    resource = -resource;
    plugin = OwnPluginRef();
  }
  if (resource > INT16_MAX) return;
  const auto resourceID = static_cast<ResID>(resource);
  PluginResourceScope scope(plugin);
  if (const LoadedResource picture(FourCC("PICT"), resourceID); picture.Get() != nullptr) {
    out = PictureFrameSize(picture.Get());
    return;
  }
  for (const IconFamily& family : kIconFamilies) {
    const LoadedResource icon(family.type, resourceID);
    if (icon.Get() == nullptr) continue;
    out = {0, 0, family.height, family.width};
    return;
  }
}
