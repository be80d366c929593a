/*
 * Loads a plug-in's icon from its resources, or wraps data handed in, and disposes what the icon
 * owns. CreateMacIconFromPicture tries the sources in a fixed order on one new MacIcon, and each
 * successful picture or icon family load ends in Hold, which records kind, size and ownership. The
 * destructor uses that kind to choose the matching dispose call, so kind and data must agree.
 */
#include "carbon/drawing/MacIcon.h"

#include <cstdint>
#include <memory>

#include <mac/CoreGraphics.h>
#include <mac/Icons.h>
#include <mac/MacErrors.h>
#include <mac/MacMemory.h>

#include "carbon/drawing/MacPNGReaderDataHandler.h"
#include "carbon/drawing/PictureOrIconSize.h"
#include "carbon/drawing/ZEKMacOSX2PNGDataHandler.h"
#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"
#include "frame/PluginResourceScope.h"
#include "frame/ZEKContext.h"
#include "handles/LiveHandles.h"
#include "model/lists/ZEKIconFactory.h"
#include "model/lists/ZEKImage.h"

namespace {

constexpr uint32_t kSystem10_2 = 0x1020;

struct IconFamilyTypes {
  ResType types[3];
  int32_t width;
  int32_t height;
};

// Tried in this order, so the 32 by 32 family wins when several exist. The icon's size comes from
// this table, not from the resource.
constexpr IconFamilyTypes kFamilies[] = {
    {{FourCC("ICN#"), FourCC("icl4"), FourCC("icl8")}, 32, 32},
    {{FourCC("ics#"), FourCC("ics4"), FourCC("ics8")}, 16, 16},
    {{FourCC("icm#"), FourCC("icm4"), FourCC("icm8")}, 16, 12},
};

// Without a context this is 0, which counts as older than any system, so CreatePNGDataHandler then
// picks the system's own reader.
uint32_t SystemVersion() {
  const ZEKContext* context = ZEKContext::Get();
  return context != nullptr ? context->GetSystemVersion() : 0;
}

}  // namespace

MacIcon::~MacIcon() {
  if (!IsOwned() || GetData() == nullptr) return;
  switch (GetKind()) {
    case kPicture:
      DisposeHandle(static_cast<::Handle>(GetData()));
      break;
    case kIconFamily:
      // The true also disposes the icon data in the suite.
      DisposeIconSuite(static_cast<IconSuiteRef>(GetData()), true);
      break;
    case kCGImage:
      CGImageRelease(static_cast<CGImageRef>(GetData()));
      break;
    default:  // images go with the base; colour icons stay their maker's
      break;
  }
}

ZEKPNGDataHandler* MacIcon::CreatePNGDataHandler() {
  if (SystemVersion() < kSystem10_2) return &MacPNGReaderDataHandler::Instance();
  return &ZEKMacOSX2PNGDataHandler::Instance();
}

bool MacIcon::LoadPicture(KXPluginRef plugin, int32_t id, const char* name) {
  ::Handle picture = LoadDetachedResource(FourCC("PICT"), plugin, id, name);
  if (picture == nullptr) return false;
  // Too short to hold a frame: no picture.
  if (*picture == nullptr || GetHandleSize(picture) < kPictureHeaderSize) {
    // The detached handle is the caller's, and no icon holds it yet, so it must be disposed here.
    DisposeHandle(picture);
    return false;
  }
  const ZEKRect frame = PictureFrameSize(picture);
  Hold(kPicture, frame.right, frame.bottom, picture, true);
  return true;
}

bool MacIcon::LoadIconFamily(KXPluginRef plugin, int32_t id, const char* name) {
  for (const IconFamilyTypes& family : kFamilies) {
    // The :: picks the free function; the plain name would find this member.
    IconSuiteRef suite = ::LoadIconFamily(family.types, plugin, id, name);
    if (suite == nullptr) continue;
    Hold(kIconFamily, family.width, family.height, suite, true);
    return true;
  }
  return false;
}

// Tries an icon resource, then a PNG, a picture and an icon family. If none loads, the caller
// still gets an icon, an empty one, and not null.
std::unique_ptr<ZEKIcon> CreateMacIconFromPicture(KXPluginRef plugin, int64_t id,
                                                  const char* name) {
  auto icon = std::make_unique<MacIcon>();
  // A negative id names a resource of this plug-in itself: -128 means 128 in OwnPluginRef().
  if (id < 0) {
    id = -id;
    plugin = OwnPluginRef();
  }
  // Ids whose negation or sum left 32 bits name nothing.
  if (id > INT32_MAX) return icon;
  const auto resource = static_cast<int32_t>(id);
  if (name == nullptr) name = "";
  if (icon->LoadIconResource(plugin, resource, name)) return icon;
  if (icon->LoadPNG(plugin, resource, name)) return icon;
  if (icon->LoadPicture(plugin, resource, name)) return icon;
  icon->LoadIconFamily(plugin, resource, name);
  return icon;
}

std::unique_ptr<ZEKIcon> CreateMacIconFromImage(ZEKImage* image) {
  // Checked before anything is taken, as two icons holding one image would both own it.
  if (ZEKIcon::IsImageHeld(image)) throw Tessel::KXErrException(kErrParameter);
  auto icon = std::make_unique<MacIcon>();
  int32_t height = 0;
  int32_t width = 0;
  void* data = nullptr;
  // Height comes before width here, while Hold takes width first.
  ZEKIcon::TakeImage(image, &height, &width, &data);
  icon->Hold(ZEKIcon::kImage, width, height, data, false);
  return icon;
}

std::unique_ptr<ZEKIcon> CreateMacIconFromData(uint8_t kind, int32_t width, int32_t height,
                                               void* data) {
  // An image must be live and no other icon's.
  if (kind == ZEKIcon::kImage &&
      (ZEKSpace::LiveHandles::Kind(data) != ZEKSpace::HandleKind::Image ||
       ZEKIcon::IsImageHeld(static_cast<const ZEKImage*>(data))))
    throw Tessel::KXErrException(kErrParameter);
  auto icon = std::make_unique<MacIcon>();
  // The icon owns the data from here on, so the caller must not dispose it, except for a colour
  // icon, which the destructor leaves alone.
  icon->Hold(kind, width, height, data, false);
  return icon;
}
