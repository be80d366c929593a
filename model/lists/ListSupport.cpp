#include "model/lists/ListSupport.h"

#include "frame/ScriptUtilities.h"
#include "frame/ZEKContext.h"
#include "frame/ZEKCustomResourceList.h"
#include "frame/ZEKString.h"
#include "model/dialogs/ZEKItem.h"

namespace {

constexpr const char* kListResourceType = "ZEK List Resource";
// Lists are told apart from items in resource messages by their handle.
constexpr const char* kReadResourceSelector = "ZEK Read Resource";

}  // namespace

namespace ZEKListSupport {

ZEKItem* OwnerItemOf(ZEKItem* item) {
  if (item == nullptr) return nullptr;
  return item->GetParentItem() != nullptr ? item->GetParentItem() : item;
}

int16_t TextScriptFor(const ZEKItem* owner) {
  bool roman = false;
  if (owner != nullptr) {
    roman = owner->IsRomanInputForced();
  } else if (const ZEKContext* context = ZEKContext::Get()) {
    roman = context->IsRomanInputForcedForScript();
  }
  return roman ? 0 : GetSystemScript();
}

bool ReadListResource(KXPluginRef plugin, int32_t id, const char* name, void* target,
                      const std::function<void()>& empty) {
  ZEKContext* context = ZEKContext::Get();
  ZEKCustomResourceList* resources =
      context != nullptr ? context->GetCustomResourceList() : nullptr;
  if (resources == nullptr) return false;
  const ZEKFoundResource found =
      resources->FindResource(plugin, kListResourceType, id, name, nullptr);
  if (!found) return false;
  empty();
  // The reader fills the list through the suites, so it gets the handle, never the object.
  return ZEKCustomResourceList::SendResourceMessage(found.format, plugin, kListResourceType, id,
                                                    name, target, nullptr,
                                                    kReadResourceSelector) == 0;
}

void StoreEntryText(ZEKString& stored, const ZEKString& text, KXPluginRef plugin) {
  stored = text;
  // A localisation key is looked up as Unicode when the host can give it.
  stored.SetUnicodeFlag(ZEKString::HasUnicodeSuite() && stored.IsLocalizationKey());
  if (ZEKContext* context = ZEKContext::Get()) context->LocalizeString(plugin, stored);
}

}  // namespace ZEKListSupport
