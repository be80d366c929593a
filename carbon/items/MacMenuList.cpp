/*
 * Builds a platform menu from a flat list of entries, measures it, pops it up and maps the chosen
 * item back to its entry. The menu is built on first need and kept until the list changes, when it
 * and the row sizes are dropped together. The mapping rests on one rule: menu item n is the entry
 * at index n - 1, so an entry that cannot be added properly still takes up an item. Activation
 * clears the other selected flags first and tells the owning item last.
 */
#include "carbon/items/MacMenuList.h"

#include <algorithm>
#include <new>

#include <mac/CoreFoundation.h>
#include <mac/MacErrors.h>

#include "carbon/items/MenuBuilding.h"
#include "frame/KXErrException.h"
#include "frame/ZEKStringCF.h"
#include "model/dialogs/ZEKItem.h"
#include "model/lists/ZEKEntry.h"

namespace {

constexpr MenuItemAttributes kDisabledItem = kMenuItemAttrDisabled | kMenuItemAttrIconDisabled;

// position is the number the new item will have. Used as an insert-after index it lies past the
// last item, so the item is appended: the third entry passes 3 while the menu holds 2. A separator
// takes up an item too, but gets no mark or icon.
void AddEntryItem(MenuRef menu, const ZEKEntry& entry, MenuItemIndex position) {
  if (entry.IsSeparator()) {
    MenuBuilding::AppendSeparator(menu);
    return;
  }
  CFStringRef text = ZEKStringCF::Create(entry.Text());
  // A text that could not be created counts as a failed insertion and so ends in the placeholder
  // below.
  const OSStatus added = text != nullptr
                             ? InsertMenuItemTextWithCFString(
                                   menu, text, position, entry.IsEnabled() ? 0 : kDisabledItem, 0)
                             : paramErr;
  if (text != nullptr) CFRelease(text);
  // Every entry keeps its item, so that item n stays the entry at index n - 1.
  if (added != noErr) {
    MenuBuilding::AppendPlaceholder(menu);
    DisableMenuItem(menu, position);
  }
  // The value picks the mark only for a checked entry; an unchecked entry with value 2 gets none.
  if (entry.IsChecked()) {
    switch (entry.GetEntryValue()) {
      case 1:
        SetItemMark(menu, position, MacMenuList::kMarkForValue1);
        break;
      case 2:
        SetItemMark(menu, position, MacMenuList::kMarkForValue2);
        break;
      default:
        CheckMenuItem(menu, position, true);
        break;
    }
  }
  const int16_t icon = MenuBuilding::IconNumber(entry.GetPictureID(ZEKEntry::PictureKind::kNormal));
  if (icon != 0) SetItemIcon(menu, position, icon);
}

}  // namespace

MacMenuList::MacMenuList(ZEKItem* item) : ZEKMenuList(item) {}

// The removal runs while virtual calls still reach this class's Changed. DisposeMenuRef then frees
// a menu still cached, and does nothing when there is none.
MacMenuList::~MacMenuList() {
  RemoveAllEntries();
  DisposeMenuRef();
}

// A menu obtained earlier from GetMenuRef is disposed here and must not be used afterwards. Zero
// sizes make ComputeMenuSize measure again.
void MacMenuList::Changed() {
  ZEKMenuList::Changed();
  DisposeMenuRef();
  menuWidth_ = 0;
  menuHeight_ = 0;
}

void MacMenuList::OnEntrySelected(ZEKEntry* entry) {
  SetActiveEntry(entry);
}

// Calls ZEKList directly, so neither the clearing of other flags nor the report to the item in
// SetActiveEntry takes place.
void MacMenuList::OnMenuEntrySelected(ZEKEntry* entry) {
  if (MenuBuilding::IsPullDownMenuItem(GetItem())) ZEKList::SetActiveEntry(entry);
}

int32_t MacMenuList::SetActiveEntry(ZEKEntry* entry) {
  if (entry != nullptr) {
    // Cleared in place: no redraw and no report. Done once no other entry is selected.
    const int32_t kept = entry->IsSelected() ? 1 : 0;
    // If only entry 0 is selected and entry 5 becomes active, kept is 0 and the loop ends after
    // one step, however long the list is.
    for (int32_t i = 0; i < CountEntries() && CountSelectedEntries() > kept; ++i) {
      ++Counters().deselectSteps;
      ZEKEntry* other = GetEntryAtIndex(i);
      if (other != entry) other->StoreSelected(false);
    }
  }
  // The entry must be active before the item hears of it: MacPopupList::EntryActivated asks
  // IsKnown, which reads this list's active entry.
  ZEKList::SetActiveEntry(entry);
  // The item's answer may end this list: nothing of it is touched after.
  if (ZEKItem* item = GetItem()) item->EntryActivated(entry);
  return 0;
}

void MacMenuList::InvalidateEntry(ZEKEntry*) {
  if (ZEKItem* item = GetItem()) item->Invalidate();
}

void MacMenuList::UpdateEntry(ZEKEntry*) {
  if (ZEKItem* item = GetItem()) item->Update();
}

void MacMenuList::LoadFromResource(KXPluginRef plugin, int32_t id, const char* name) {
  ZEKMenuList::LoadFromResource(plugin, id, name);
  MenuBuilding::ShowPopupMenuItemFor(GetItem(), CountEntries());
}

int32_t MacMenuList::GetEntryWidth() const {
  ComputeMenuSize();
  return menuWidth_;
}

int32_t MacMenuList::GetEntryHeight() const {
  ComputeMenuSize();
  return menuHeight_;
}

int32_t MacMenuList::PopUp(const ZEKBase& owner, ZEKPoint point) {
  MenuRef menu = GetMenuRef();
  if (menu == nullptr) return 0;
  const int32_t result = MenuBuilding::PopUpAtPoint(menu, owner, point);
  // Activation can lead to code that ends this list, so only the local result is used afterwards.
  if (ZEKEntry* entry = EntryForChoice(result)) entry->Activate(true);
  return result;
}

void MacMenuList::LoadFromResourceID(int32_t id) {
  LoadFromResource(nullptr, id, nullptr);
}

MenuRef MacMenuList::GetMenuRef() {
  return CachedMenu();
}

// A failed build leaves menu_ null, so the next call tries again.
MenuRef MacMenuList::CachedMenu() const {
  if (menu_ == nullptr) menu_ = BuildMenu();
  return menu_;
}

// The menu is not stored here. Entries beyond the item limit are left out from the end, which
// keeps the numbering of the others intact.
MenuRef MacMenuList::BuildMenu() const {
  MenuRef menu = MenuBuilding::NewEmptyMenu(kMenuID);
  if (menu == nullptr) return nullptr;
  const int32_t count = std::min(CountEntries(), MenuBuilding::kMaxItems);
  for (int32_t i = 0; i < count; ++i) {
    AddEntryItem(menu, *GetEntryAtIndex(i), static_cast<MenuItemIndex>(i + 1));
  }
  return menu;
}

// Measures again while either size is 0. A menu of 4 items that is 76 pixels high gives rows of
// 19; the division rounds down. A menu without items leaves the height at 0, so the next query
// measures once more.
void MacMenuList::ComputeMenuSize() const {
  if (menuWidth_ != 0 && menuHeight_ != 0) return;
  MenuRef menu = CachedMenu();
  if (menu == nullptr) return;
  CalcMenuSize(menu);
  const UInt16 items = CountMenuItems(menu);
  if (items >= 1) menuHeight_ = GetMenuHeight(menu) / items;
  menuWidth_ = GetMenuWidth(menu);
}

// Nulling the pointer makes a second call harmless and lets CachedMenu build anew.
void MacMenuList::DisposeMenuRef() {
  if (menu_ != nullptr) DisposeMenu(menu_);
  menu_ = nullptr;
}

// Item 0 means that nothing was chosen. Item 3 of this list's menu id gives the entry at index 2;
// a choice under another menu id gives null.
ZEKEntry* MacMenuList::EntryForChoice(int32_t result) const {
  const MenuBuilding::Choice choice = MenuBuilding::SplitChoice(result);
  if (choice.menuID != kMenuID || choice.item == 0) return nullptr;
  return GetEntryAtIndex(choice.item - 1);
}

MacMenuList* CreateMacMenuList(ZEKItem* item) {
  try {
    return new MacMenuList(item);
  } catch (const std::bad_alloc&) {
    return nullptr;
  } catch (const Tessel::KXErrException&) {
    return nullptr;
  }
}

// Defines the base class's factory, so callers that know only ZEKMenuList get this class.
ZEKMenuList* ZEKMenuList::Create(ZEKItem* item) {
  return CreateMacMenuList(item);
}
