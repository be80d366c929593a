#include "model/dialogs/ZEKCustomItemList.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <zek/ZEKCustomItemMessage.h>

#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"
#include "frame/Lasting.h"
#include "frame/ListMemory.h"
#include "frame/NoCopy.h"
#include "frame/PluginMessage.h"
#include "handles/LiveHandles.h"
#include "handles/Verify.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKDialogList.h"
#include "model/dialogs/ZEKItem.h"

namespace {

// Names with this prefix belong to the system's own item types.
constexpr char kReservedPrefix[] = "ZEK";

std::unique_ptr<ZEKCustomItemList>& GlobalSlot() {
  static Tessel::Lasting<std::unique_ptr<ZEKCustomItemList>> list(Tessel::TeardownRank::Tables);
  return *list;
}

void ThrowIfFailed(KXErr status) {
  if (status != kErrNone) throw Tessel::KXErrException(status);
}

// Deletes every item of the type in every open dialog. The items are gathered first and each is
// deleted only while its handle lives, so items and dialogs that an item's destroy procedure takes
// with it are simply passed over.
void DeleteItemsOfType(const std::string& name) {
  struct Doomed {
    ZEKItem* item;
    const ZEKSpace::CallbackTarget* handle;
  };
  std::vector<Doomed> doomed;
  ZEKDialogList::Global().ForEach([&](ZEKDialog& dialog) {
    for (ZEKItem* item = dialog.GetItemAfter(nullptr); item != nullptr;
         item = dialog.GetItemAfter(item)) {
      if (item->IsItemType(name.c_str())) doomed.push_back({item, item->GetRef()});
    }
  });
  for (const Doomed& d : doomed) {
    if (ZEKSpace::LiveHandles::Contains(d.handle)) d.item->Destroy();
  }
}

// The custom types whose plug-in is answering a request right now: a plug-in that asks for its
// own type again while it answers gets no item instead of an endless recursion.
class BuildingType : public Tessel::NoCopy {
 public:
  explicit BuildingType(const std::string& name) { Names().push_back(name); }
  ~BuildingType() { Names().pop_back(); }

  static bool IsBuilding(const char* name) {
    return std::find(Names().begin(), Names().end(), name) != Names().end();
  }

 private:
  static std::vector<std::string>& Names() {
    static Tessel::Lasting<std::vector<std::string>> names(Tessel::TeardownRank::Tables);
    return *names;
  }
};

}  // namespace

ZEKCustomItemType* ZEKCustomItemType::New(KXPluginRef plugin, const char* name) {
  const std::size_t length = std::strlen(name) + 1;
  void* block = ListMemory::Allocate(sizeof(ZEKCustomItemType) + length);
  if (block == nullptr) return nullptr;
  auto* type = new (block) ZEKCustomItemType(plugin);
  std::memcpy(type + 1, name, length);
  return type;
}

void ZEKCustomItemType::Delete(ZEKCustomItemType* type) {
  ListMemory::Free(type);
}

ZEKCustomItemList* ZEKCustomItemList::Global() {
  return GlobalSlot().get();
}

void ZEKCustomItemList::RegisterType(KXPluginRef plugin, const char* name) {
  std::unique_ptr<ZEKCustomItemList>& list = GlobalSlot();
  if (list == nullptr) list = std::make_unique<ZEKCustomItemList>();
  ThrowIfFailed(list->Register(plugin, name));
}

void ZEKCustomItemList::UnregisterType(KXPluginRef plugin, const char* name) {
  ZEKCustomItemList* list = Global();
  ThrowIfFailed(list != nullptr ? list->Unregister(plugin, name) : kErrNotFound);
}

ZEKItem* ZEKCustomItemList::CreateGlobalItem(const ZEKItemFactory::Arguments& arguments) {
  ZEKCustomItemList* list = Global();
  return list != nullptr ? list->CreateItem(arguments) : nullptr;
}

void ZEKCustomItemList::DeleteGlobal() {
  GlobalSlot().reset();
}

ZEKCustomItemList::~ZEKCustomItemList() {
  while (Count() > 0)
    ZEKCustomItemType::Delete(RemoveFirst());
}

KXErr ZEKCustomItemList::Register(KXPluginRef plugin, const char* name) {
  if (plugin == nullptr || name == nullptr) return kErrToolkitParameter;
  if (std::strncmp(name, kReservedPrefix, sizeof kReservedPrefix - 1) == 0 ||
      Find(name, nullptr) != nullptr) {
    return kErrNotUnique;
  }
  ZEKCustomItemType* type = ZEKCustomItemType::New(plugin, name);
  if (type == nullptr) return kErrListOutOfMemory;
  const KXErr status = Append(type);
  if (status != kErrNone) ZEKCustomItemType::Delete(type);
  return status;
}

KXErr ZEKCustomItemList::Unregister(KXPluginRef plugin, const char* name) {
  // A null plug-in would match any registration.
  ZEKCustomItemType* type = plugin != nullptr ? Find(name, plugin) : nullptr;
  if (type == nullptr) return kErrNotFound;
  const std::string unregistered = type->GetName();
  Remove(type);
  ZEKCustomItemType::Delete(type);
  DeleteItemsOfType(unregistered);
  return kErrNone;
}

ZEKCustomItemType* ZEKCustomItemList::Find(const char* name, KXPluginRef plugin) {
  if (name == nullptr) return nullptr;
  for (int32_t i = 0; i < Count(); ++i) {
    auto* type = static_cast<ZEKCustomItemType*>(*ElementAddress(i));
    if (std::strcmp(type->GetName(), name) == 0 &&
        (plugin == nullptr || type->GetPlugin() == plugin)) {
      return type;
    }
  }
  return nullptr;
}

ZEKItem* ZEKCustomItemList::CreateItem(const ZEKItemFactory::Arguments& arguments) {
  const ZEKCustomItemType* type = Find(arguments.typeName, nullptr);
  if (type == nullptr || BuildingType::IsBuilding(type->GetName())) return nullptr;
  // The plug-in may unregister the type, or destroy the dialog, while it answers: nothing of
  // either is read after the message.
  const KXPluginRef plugin = type->GetPlugin();
  const std::string name = type->GetName();
  const ZEKDialogRef dialog = arguments.dialog.GetDialogRef();

  ZEKCreateCustomItemMessage message{};
  message.dialog = dialog;
  message.itemID = arguments.id;
  message.typeName = name.c_str();
  message.bounds = arguments.bounds;
  message.init = arguments.init.Get<ZEKItemRef>();
  message.userData = static_cast<ZEKUserData>(arguments.userData);
  int32_t result = 0;
  const BuildingType building(name);
  if (SendPluginMessage(plugin, ZEK_CUSTOM_ITEM_CALLER, ZEK_CREATE_CUSTOM_ITEM_SELECTOR,
                        message.header, result) != kErrNone) {
    return nullptr;
  }

  ZEKSpace::ItemRefTarget* item = ZEKSpace::VerifyItemRefOrNull(message.item);
  if (item == nullptr) return nullptr;
  if (item->GetDialog() != dialog) {
    // Made for this request in the wrong dialog: it goes again, leaving that dialog as it was.
    item->Destroy();
    return nullptr;
  }
  item->SetItemType(name.c_str());
  return item->GetModelItem();
}
