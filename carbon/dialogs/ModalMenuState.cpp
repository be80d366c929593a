/*
 * Restricts the menu bar for as long as a dialog runs modally, from the object's construction to
 * its destruction. On systems later than kSystem10 the window's app-modal state does the work.
 * Otherwise the constructor records which menus are enabled, disables all but the first, and ties
 * Edit menu items to the commands of the focused text edit. UpdateEditMenu rebuilds that tie for
 * another focus item, and GetEditCommand turns a menu item into the command ID stored for it.
 */
#include "carbon/dialogs/ModalMenuState.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include <mac/CarbonEvents.h>
#include <mac/MacMemory.h>

#include "carbon/dialogs/DialogContext.h"
#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"
#include "model/dialogs/ItemTypeNames.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKItem.h"
#include "model/lists/ZEKList.h"

namespace {

// The application menu's items that a modal run disables: those before the first separator,
// below this index.
constexpr MenuItemIndex kApplicationItemLimit = 31;
// The third menu of the bar is the Edit menu.
constexpr size_t kEditMenuIndex = 2;
constexpr int32_t kEntryTextBytes = 256;

// The comparison is strict, so kSystem10 itself still has its menus switched by hand. Constructor
// and destructor both ask, and must get the same answer to stay paired.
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
  // The end is exclusive: with 40 items and no separator, items 1 to 30 are changed.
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
      // The handle is dereferenced anew for each entry, so no pointer into its block is kept while
      // the vector is filled.
      MenuBarEntry entry;
      std::memcpy(&entry, *handle_ + i * sizeof(MenuBarEntry), sizeof entry);
      menus.push_back(entry.menu);
    }
    return menus;
  }

 private:
  Handle handle_;
};

bool IsTextEdit(const ZEKItem& item) {
  return item.IsItemType(ZEKItemType::kTextEdit) ||
         item.IsItemType(ZEKItemType::kTextEditMultiLine);
}

// The focus item when it is a text edit, else its first child that is one.
ZEKItem* TextItemOf(ZEKItem* focus) {
  if (focus == nullptr || IsTextEdit(*focus)) return focus;
  for (int32_t index = 1; ZEKItem* child = focus->GetChildItem(index); ++index) {
    if (IsTextEdit(*child)) return child;
  }
  return nullptr;
}

// An entry names a menu item by the item's text, or by that text less its first one or two
// characters.
bool NamesMenuItem(const char* entryText, MenuRef menu, MenuItemIndex item) {
  Str255 text{};
  GetMenuItemText(menu, item, text);
  const std::string_view itemText(reinterpret_cast<const char*>(text + 1), text[0]);
  // The size check keeps substr from throwing on short texts: a one-character item is tried with 0
  // and 1 characters skipped, never 2.
  for (size_t skipped = 0; skipped <= 2 && skipped <= itemText.size(); ++skipped) {
    if (itemText.substr(skipped) == entryText) return true;
  }
  return false;
}

}  // namespace

ModalMenuState::ModalMenuState(ZEKDialog& dialog) : window_(dialog.GetWindowRef()) {
  if (UsesPlatformModalState()) {
    BeginAppModalStateForWindow(window_);
    HiliteMenu(0);
    InvalMenuBar();
  } else {
    DisableMenus();
    if (menus_.size() > kEditMenuIndex) {
      editMenu_ = menus_[kEditMenuIndex];
      // Menu items count from 1, so a menu of 6 items needs 7 slots; slot 0 stays 0.
      editCommands_.assign(size_t{CountMenuItems(editMenu_)} + 1, 0);
      UpdateEditMenu(dialog.GetFocusItem());
    }
    HiliteMenu(0);
    InvalMenuBar();
  }
  // Counted last: if DisableMenus throws, the destructor does not run and the count is still
  // balanced.
  ++nesting_;
}

void ModalMenuState::UpdateEditMenu(ZEKItem* focus) {
  ZEKItem* textItem = TextItemOf(focus);
  // Without a text edit the Edit menu and its commands stay as the previous call left them. A text
  // edit without a command list goes on and ends with every item disabled.
  if (textItem == nullptr || editMenu_ == nullptr) return;
  ZEKList* commands = textItem->GetList();
  std::fill(editCommands_.begin(), editCommands_.end(), 0);
  const bool titleWasEnabled = IsMenuItemEnabled(editMenu_, 0);
  const MenuItemIndex count = CountMenuItems(editMenu_);
  for (MenuItemIndex item = 1; item <= count; ++item)
    DisableMenuItem(editMenu_, item);
  bool anyEnabled = false;
  for (int32_t i = 0; commands != nullptr && i < commands->CountEntries(); ++i) {
    const ZEKEntry* entry = commands->GetEntryAtIndex(i);
    char text[kEntryTextBytes];
    entry->Text().GetCString(text, kEntryTextBytes);
    for (MenuItemIndex item = 1; item <= count; ++item) {
      if (!NamesMenuItem(text, editMenu_, item)) continue;
      if (entry->IsEnabled()) {
        editCommands_[item] = entry->GetID();
        EnableMenuItem(editMenu_, item);
        anyEnabled = true;
      }
      // An entry claims only the first item it names, and a disabled entry leaves that item
      // disabled with its command unchanged.
      break;
    }
  }
  if (anyEnabled) {
    EnableMenuItem(editMenu_, 0);
  } else {
    DisableMenuItem(editMenu_, 0);
  }
  // The bar is redrawn only when the menu's title changes state.
  if (anyEnabled != titleWasEnabled) InvalMenuBar();
}

// The result is 0 for an item without an enabled command and for an index past the table, which is
// also empty when no Edit menu was taken.
int32_t ModalMenuState::GetEditCommand(MenuItemIndex item) const {
  return item < editCommands_.size() ? editCommands_[item] : 0;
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
  // An empty bar ends construction here, because front() below needs at least one menu.
  if (menus_.empty()) throw Tessel::KXErrException(kErrParameter);
  enabled_.reserve(menus_.size());
  for (size_t i = 0; i < menus_.size(); ++i) {
    // Item 0 stands for the menu as a whole; its state must be read before the branch below
    // changes it.
    enabled_.push_back(IsMenuItemEnabled(menus_[i], 0));
    if (i == 0) {
      EnableMenuItem(menus_[i], 0);
    } else {
      DisableMenuItem(menus_[i], 0);
    }
  }
  ForApplicationItems(menus_.front(), &DisableMenuItem);
}

void ModalMenuState::RestoreMenus() const {
  if (menus_.empty()) return;
  ForApplicationItems(menus_.front(), &EnableMenuItem);
  for (size_t i = 0; i < menus_.size(); ++i) {
    // A menu that was already disabled when the run began is not enabled here.
    if (enabled_[i]) EnableMenuItem(menus_[i], 0);
  }
  InvalMenuBar();
}
