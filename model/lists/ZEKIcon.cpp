#include "model/lists/ZEKIcon.h"

#include <vector>

#include <zek/ZEKCustomResourceSuite.h>

#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"
#include "frame/ZEKContext.h"
#include "frame/ZEKCustomResourceList.h"
#include "handles/LiveHandles.h"
#include "handles/SuiteEntry.h"
#include "handles/Verify.h"
#include "model/lists/ZEKImage.h"
#include "model/lists/ZEKPNGDataHandler.h"

// A "ZEK Icon Resource" read in progress: the image its owner handed over, taken by the icon only
// when the owner answers 0, so a failed read leaves the image to the plug-in.
struct ZEKIconResourceRead {
  ZEKIcon* icon = nullptr;
  ZEKImageRef image = nullptr;
  bool created = false;

  // Reads nest when an owner loads another icon while reading one.
  static std::vector<ZEKIconResourceRead*>& Active() {
    static std::vector<ZEKIconResourceRead*> reads;
    return reads;
  }
  static ZEKIconResourceRead* Of(const ZEKIcon* icon) {
    for (ZEKIconResourceRead* read : Active())
      if (read->icon == icon) return read;
    return nullptr;
  }
};

namespace {

// Takes the first image of the read the icon is in; anything else is 'Parm' and takes nothing.
extern "C" KXErr ZEKIconResourceCreate(ZEKIconRef iconRef, ZEKImageRef imageRef) {
  return ZEKSpace::EntryError([&] {
    ZEKIcon* icon = ZEKSpace::VerifyIconRef<ZEKIcon>(iconRef);
    if (ZEKIcon::IsImageHeld(ZEKSpace::VerifyImageRef<ZEKImage>(imageRef)))
      throw Tessel::KXErrException(kErrParameter);
    ZEKIconResourceRead* read = ZEKIconResourceRead::Of(icon);
    if (read == nullptr || read->created) throw Tessel::KXErrException(kErrParameter);
    read->image = imageRef;
    read->created = true;
  });
}

// The icon frees nothing here: what it holds goes when it is destroyed.
extern "C" void ZEKIconResourceDispose(ZEKIconRef iconRef) {
  ZEKSpace::EntryVoid([&] { ZEKSpace::VerifyIconRef<ZEKIcon>(iconRef); });
}

constexpr ZEKIconResourceProcs kIconResourceProcs{&ZEKIconResourceCreate, &ZEKIconResourceDispose};

}  // namespace

namespace {

// The image the icon owns as its picture, null for any other data.
ZEKImage* OwnedImage(bool owned, uint8_t kind, void* data) {
  return owned && kind == ZEKIcon::kImage ? static_cast<ZEKImage*>(data) : nullptr;
}

}  // namespace

ZEKIcon::~ZEKIcon() {
  delete OwnedImage(owned_, kind_, data_);
}

void ZEKIcon::Set(uint8_t kind, int32_t width, int32_t height, void* data, bool owned,
                  bool fromResource) {
  // An image let go of without deleting it is free to be taken again.
  if (ZEKImage* previous = OwnedImage(owned_, kind_, data_)) previous->SetOwner(nullptr);
  kind_ = kind;
  width_ = width;
  height_ = height;
  data_ = data;
  owned_ = owned;
  fromResource_ = fromResource;
  if (ZEKImage* image = OwnedImage(owned_, kind_, data_)) image->SetOwner(this);
}

bool ZEKIcon::IsImageHeld(const ZEKImage* image) {
  return image != nullptr && image->GetOwner() != nullptr;
}

ZEKIcon* ZEKIcon::Cast(ZEKIconRef handle) {
  if (handle == nullptr) return nullptr;
  return static_cast<ZEKIcon*>(static_cast<Tessel::Verifiable*>(static_cast<void*>(handle)));
}

void ZEKIcon::TakeImage(ZEKImage* image, int32_t* height, int32_t* width, void** data) {
  if (image == nullptr) throw Tessel::KXErrException(kErrParameter);
  *height = image->GetHeight();
  *width = image->GetWidth();
  *data = image;
}

bool ZEKIcon::LoadIconResource(KXPluginRef plugin, int32_t id, const char* name) {
  ZEKContext* context = ZEKContext::Get();
  ZEKCustomResourceList* formats = context != nullptr ? context->GetCustomResourceList() : nullptr;
  if (formats == nullptr) return false;
  const ZEKCustomResource* format =
      formats->FindResource(plugin, ZEK_ICON_RESOURCE_FORMAT, id, name, nullptr).format;
  if (format == nullptr) return false;

  ZEKIconResourceRead read{this};
  auto& active = ZEKIconResourceRead::Active();
  active.push_back(&read);
  KXErr result = kErrNone;
  try {
    result = ZEKCustomResourceList::SendResourceMessage(format, plugin, ZEK_ICON_RESOURCE_FORMAT,
                                                        id, name, GetRef(), &kIconResourceProcs,
                                                        ZEK_READ_RESOURCE_SELECTOR);
  } catch (...) {
    std::erase(active, &read);
    throw;
  }
  std::erase(active, &read);
  if (result != kErrNone) return false;
  // The owner may have destroyed the image it gave before answering.
  const bool live = ZEKSpace::LiveHandles::Kind(read.image) == ZEKSpace::HandleKind::Image;
  ZEKImage* image = live ? ZEKSpace::VerifyImageRef<ZEKImage>(read.image) : nullptr;
  const int32_t width = image != nullptr ? image->GetWidth() : 0;
  const int32_t height = image != nullptr ? image->GetHeight() : 0;
  Set(kImage, width, height, image, true, true);
  return true;
}

bool ZEKIcon::LoadPNG(KXPluginRef plugin, int32_t id, const char* name) {
  ZEKPNGDataHandler* handler = CreatePNGDataHandler();
  int32_t height = 0;
  int32_t width = 0;
  void* data = nullptr;
  const bool loaded = LoadPNGIcon(*handler, plugin, id, name, &height, &width, &data);
  Set(handler->GetIconType(), width, height, data, true, false);
  return loaded && data != nullptr;
}
