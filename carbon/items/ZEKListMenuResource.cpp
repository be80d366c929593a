#include <cstdint>
#include <limits>

#include <mac/Menus.h>
#include <mac/Resources.h>

#include "frame/ErrorCodes.h"
#include "frame/NoCopy.h"
#include "frame/PluginResourceScope.h"
#include "frame/ZEKContext.h"
#include "model/dialogs/ZEKItem.h"
#include "model/lists/ZEKList.h"

namespace {

constexpr ResType kMenuResourceType = FourCC("MENU");
// Item icon numbers above this name pictures: the number less this.
constexpr SInt16 kPictureIconBase = 256;

// Automatic resource loading off for a probe; back on however the probe ends.
class ResLoadOff : public Tessel::NoCopy {
 public:
  ResLoadOff() { SetResLoad(false); }
  ~ResLoadOff() { SetResLoad(true); }
};

bool MenuResourceExists(SInt16 id) {
  Handle found = nullptr;
  {
    ResLoadOff off;
    found = Get1Resource(kMenuResourceType, id);
  }
  if (found == nullptr) return false;
  ReleaseResource(found);
  return true;
}

// A menu read afresh from the resource, else the installed menu of that id; the flag tells
// which, since only a menu read here is this load's to free.
struct FoundMenu {
  MenuRef menu = nullptr;
  bool read = false;
};

FoundMenu FindMenu(SInt16 id) {
  if (MenuResourceExists(id)) {
    if (MenuRef menu = GetMenu(id)) return {menu, true};
  }
  return {GetMenuHandle(id), false};
}

// Frees a menu read for the load. The host's installed menu of the same id stays installed:
// only this menu is taken out of the menu bar, and only when the bar holds this very menu.
void ReleaseReadMenu(MenuRef menu, SInt16 id) {
  if (GetMenuHandle(id) == menu) DeleteMenu(id);
  DisposeMenu(menu);
}

class MenuReleaser : public Tessel::NoCopy {
 public:
  MenuReleaser(const FoundMenu& found, SInt16 id) : found_(found), id_(id) {}
  ~MenuReleaser() {
    if (found_.read) ReleaseReadMenu(found_.menu, id_);
  }

 private:
  FoundMenu found_;
  SInt16 id_;
};

void ReadItemText(MenuRef menu, MenuItemIndex item, char (&out)[256]) {
  Str255 text{};
  GetMenuItemText(menu, item, text);
  const uint8_t length = text[0];
  for (uint8_t i = 0; i < length; ++i)
    out[i] = static_cast<char>(text[i + 1]);
  out[length] = '\0';
}

ZEKEntry* NewEntry(ZEKList* list) {
  try {
    return new ZEKEntry(list);
  } catch (...) {
    return nullptr;
  }
}

}  // namespace

KXErr ZEKList::LoadMenuResource(KXPluginRef plugin, int32_t id, const char*) {
  if (plugin == nullptr && item_ != nullptr) plugin = item_->GetPluginRef();
  if (id == 0) id = resourceID_;
  int64_t wide = id;
  if (wide < 0) {
    const ZEKContext* context = ZEKContext::Get();
    plugin = context != nullptr ? context->GetPluginRef() : nullptr;
    wide = -wide;
  }
  // Menu ids are 16-bit: anything wider names no menu.
  if (wide <= 0 || wide > std::numeric_limits<SInt16>::max()) return kErrMenuNotFound;
  const auto menuID = static_cast<SInt16>(wide);
  PluginResourceScope scope(plugin);
  const FoundMenu found = FindMenu(menuID);
  if (found.menu == nullptr) return kErrMenuNotFound;
  MenuReleaser releaser(found, menuID);
  MenuRef menu = found.menu;
  const int32_t n = CountMenuItems(menu);
  RemoveAllEntries();
  if (const KXErr error = Reserve(n); error != 0) return error;
  resourceID_ = menuID;
  CalcMenuSize(menu);
  SetEntryWidth(GetMenuWidth(menu));
  SetEntryHeight(n > 0 ? GetMenuHeight(menu) / n : GetMenuHeight(menu));
  KXErr result = 0;
  for (int32_t i = 1; i <= n; ++i) {
    ZEKEntry* entry = NewEntry(this);
    if (entry == nullptr) {
      result = kErrListOutOfMemory;
      break;
    }
    if (const KXErr error = StoreEntry(Count(), *entry); error != 0) {
      delete entry;
      result = error;
      break;
    }
    const auto item = static_cast<MenuItemIndex>(i);
    char text[256];
    ReadItemText(menu, item, text);
    if (text[0] == '-' && text[1] == '\0') {
      entry->SetSeparator(true);
      continue;
    }
    entry->SetID(i);
    entry->SetText(ZEKString(text, 0));
    SInt16 icon = 0;
    GetItemIcon(menu, item, &icon);
    if (icon > kPictureIconBase) {
      entry->SetPictureID(ZEKEntry::PictureKind::kNormal, icon - kPictureIconBase, nullptr);
    }
    SInt16 mark = 0;
    GetItemMark(menu, item, &mark);
    entry->SetChecked(mark != 0);
    entry->Enable(IsMenuItemEnabled(menu, item));
  }
  UpdateScrollRange();
  return result;
}
