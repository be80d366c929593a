#include "carbon/dialogs/ModalMenuState.h"

#include <algorithm>
#include <cstring>

#include <mac/CarbonEvents.h>
#include <mac/MacMemory.h>

#include "carbon/dialogs/DialogContext.h"
#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"

namespace {

// The application menu's items that a modal run disables: those before the first separator,
// below this index.
constexpr MenuItemIndex kApplicationItemLimit = 31;

bool UsesPlatformModalState() {
  return DialogContext::SystemVersion() > DialogContext::kSystem10;
}

bool IsSeparator(MenuRef menu, MenuItemIndex item) {
  Str255 text{};
  GetMenuItemText(menu, item, text);
  return text[0] == 1 && text[1] == '-';
}

// Items 1 to the first separator of the application menu.
template <typename Change>
void ForApplicationItems(MenuRef menu, Change change) {
  const MenuItemIndex end = std::min<MenuItemIndex>(CountMenuItems(menu), kApplicationItemLimit);
  for (MenuItemIndex item = 1; item < end && !IsSeparator(menu, item); ++item)
    change(menu, item);
}

// The copy GetMenuBar hands out, disposed when the block ends.
class MenuBarCopy : public Tessel::NoCopy {
 public:
  MenuBarCopy() : handle_(GetMenuBar()) {}
  ~MenuBarCopy() {
    if (handle_ != nullptr) DisposeHandle(handle_);
  }
  std::vector<MenuRef> Menus() const {
    std::vector<MenuRef> menus;
    if (handle_ == nullptr || *handle_ == nullptr) return menus;
    const size_t count = static_cast<size_t>(GetHandleSize(handle_)) / sizeof(MenuBarEntry);
    menus.reserve(count);
    for (size_t i = 0; i < count; ++i) {
      MenuBarEntry entry;
      std::memcpy(&entry, *handle_ + i * sizeof(MenuBarEntry), sizeof entry);
      menus.push_back(entry.menu);
    }
    return menus;
  }

 private:
  Handle handle_;
};

}  // namespace

ModalMenuState::ModalMenuState(WindowRef window) : window_(window) {
  if (UsesPlatformModalState()) {
    BeginAppModalStateForWindow(window_);
    HiliteMenu(0);
    InvalMenuBar();
  } else {
    DisableMenus();
  }
  ++nesting_;
}

ModalMenuState::~ModalMenuState() {
  --nesting_;
  if (UsesPlatformModalState()) {
    EndAppModalStateForWindow(window_);
  } else if (nesting_ <= 0) {
    RestoreMenus();
  }
}

void ModalMenuState::DisableMenus() {
  {
    const MenuBarCopy bar;
    menus_ = bar.Menus();
  }
  if (menus_.empty()) throw Tessel::KXErrException(kErrParameter);
  enabled_.reserve(menus_.size());
  for (size_t i = 0; i < menus_.size(); ++i) {
    enabled_.push_back(IsMenuItemEnabled(menus_[i], 0));
    if (i == 0) {
      EnableMenuItem(menus_[i], 0);
    } else {
      DisableMenuItem(menus_[i], 0);
    }
  }
  ForApplicationItems(menus_.front(), &DisableMenuItem);
  HiliteMenu(0);
  InvalMenuBar();
}

void ModalMenuState::RestoreMenus() const {
  if (menus_.empty()) return;
  ForApplicationItems(menus_.front(), &EnableMenuItem);
  for (size_t i = 0; i < menus_.size(); ++i) {
    if (enabled_[i]) EnableMenuItem(menus_[i], 0);
  }
  InvalMenuBar();
}
