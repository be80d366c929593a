// Icons plug-ins load, make and query. An icon a picture reference holds, and an image an icon
// owns, stay with their owner: Destroy leaves them, and they cannot be handed over again.
#include "suites/IconSuite.h"

#include <memory>

#include "handles/SuiteEntry.h"
#include "handles/Verify.h"
#include "model/lists/ZEKIcon.h"
#include "model/lists/ZEKIconFactory.h"
#include "model/lists/ZEKImage.h"
#include "suites/DialogSuiteEntry.h"
#include "suites/PluginMadeObjects.h"

using namespace ZEKSpace;

namespace {

ZEKIcon& IconOf(ZEKIconRef icon) {
  return *VerifyIconRef<ZEKIcon>(icon);
}

// A live image that no icon owns yet; anything else is 'Parm'.
ZEKImage& UnownedImage(ZEKImageRef image) {
  ZEKImage& target = *VerifyImageRef<ZEKImage>(image);
  if (target.GetOwner() != nullptr) throw Tessel::KXErrException(kErrParameter);
  return target;
}

using PluginIcons = PluginMadeObjects<ZEKIcon>;
PluginIcons gPluginIcons;

// The plug-in takes the new icon (an image it owns has left the plug-in's list already).
ZEKIconRef HandOut(std::unique_ptr<ZEKIcon> icon) {
  return PluginIcons::HandOver(std::move(icon))->GetRef();
}

ZEKIconRef LoadPicture(KXPluginRef plugin, const char* name, int32_t id, int32_t index) {
  return EntryResult(IconNeutral::LoadFromResource, [&] {
    const int64_t resource = static_cast<int64_t>(id) + index;
    return HandOut(CreateMacIconFromPicture(plugin, resource, name != nullptr ? name : ""));
  });
}

template <typename Result, typename Reader>
Result Read(ZEKIconRef icon, Result neutral, Reader read) noexcept {
  return EntryResult(neutral, [&] { return static_cast<Result>(read(IconOf(icon))); });
}

}  // namespace

extern "C" {

ZEKIconRef ZEKIconSuite_LoadFromResourceById(KXPluginRef plugin, int32_t id, int32_t index) {
  return LoadPicture(plugin, "", id, index);
}

ZEKIconRef ZEKIconSuite_LoadFromResource(KXPluginRef plugin, const char* name, int32_t id,
                                         int32_t index) {
  return LoadPicture(plugin, name, id, index);
}

ZEKIconRef ZEKIconSuite_CreateFromData(int32_t kind, int32_t width, int32_t height, void* data) {
  return EntryResult(IconNeutral::CreateFromData, [&] {
    const auto low = static_cast<uint8_t>(kind);
    RequirePointer(data);
    // The factory refuses an image that is not live or that an icon owns.
    return HandOut(CreateMacIconFromData(low, width, height, data));
  });
}

void ZEKIconSuite_Destroy(ZEKIconRef icon) {
  EntryVoid([&] {
    ZEKIcon& target = IconOf(icon);
    if (target.GetHolder() != nullptr) return;
    PluginIcons::Forget(&target);
    delete &target;
  });
}

int32_t ZEKIconSuite_GetKind(ZEKIconRef icon) {
  return Read(icon, IconNeutral::GetKind, [](const ZEKIcon& i) { return i.GetKind(); });
}

int32_t ZEKIconSuite_GetWidth(ZEKIconRef icon) {
  return Read(icon, IconNeutral::GetWidth, [](const ZEKIcon& i) { return i.GetWidth(); });
}

int32_t ZEKIconSuite_GetHeight(ZEKIconRef icon) {
  return Read(icon, IconNeutral::GetHeight, [](const ZEKIcon& i) { return i.GetHeight(); });
}

void* ZEKIconSuite_GetData(ZEKIconRef icon) {
  return Read(icon, IconNeutral::GetData, [](const ZEKIcon& i) { return i.GetData(); });
}

ZEKBool ZEKIconSuite_IsResourceIcon(ZEKIconRef icon) {
  return Read(icon, IconNeutral::IsResourceIcon,
              [](const ZEKIcon& i) { return ToBool(i.IsFromResource()); });
}

ZEKIconRef ZEKIconSuite_WrapImage(ZEKImageRef image) {
  return EntryResult(IconNeutral::WrapImage, [&] {
    ZEKImage& target = UnownedImage(image);
    return HandOut(CreateMacIconFromImage(&target));
  });
}

}  // extern "C"
