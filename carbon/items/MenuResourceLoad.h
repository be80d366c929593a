#pragma once

#include <cstdint>

#include <kx/kx_abi.h>
#include <mac/Menus.h>

#include "frame/ErrorCodes.h"
#include "frame/NoCopy.h"
#include "frame/PluginResourceScope.h"
#include "frame/ZEKString.h"

// One row of a 'MENU' as a list takes it.
struct MenuRow {
  bool separator = false;
  // Zero-terminated item text.
  char text[256] = {};
  // 0 when the item names no picture.
  int32_t pictureID = 0;
  bool checked = false;
  bool enabled = true;
};

// A platform menu opened for filling a list: the plug-in's resource file is current while the
// load lives (a negative id reads this system's own file), and a menu read here is taken out of
// the menu bar and freed at the end, while an installed menu of the same id stays installed.
// Menu ids are 16-bit: anything wider, or 0, names no menu.
class MenuResourceLoad : public Tessel::NoCopy {
 public:
  // Id 0 stands for lastID.
  MenuResourceLoad(KXPluginRef plugin, int32_t id, int32_t lastID);
  ~MenuResourceLoad();

  // Null when there is no such menu: the load is then '!MID' and nothing may change.
  MenuRef GetMenu() const { return menu_; }
  int16_t GetID() const { return id_; }
  int32_t CountRows() const;
  // The menu's width and the height of one of its rows (the whole height without rows).
  int32_t GetRowWidth() const;
  int32_t GetRowHeight() const;
  // Row index 1..CountRows().
  MenuRow GetRow(int32_t index) const;

 private:
  struct Source {
    KXPluginRef plugin;
    int64_t id;
  };
  static Source Resolve(KXPluginRef plugin, int32_t id, int32_t lastID);
  explicit MenuResourceLoad(const Source& source);

  PluginResourceScope scope_;
  int16_t id_ = 0;
  MenuRef menu_ = nullptr;
  // Only a menu read afresh is this load's to free.
  bool read_ = false;
};

// Gives a new list entry (flat or tree) the row of the menu it stands for: a separator, or the
// item's number as id, its text, picture, mark and enabling.
template <typename Entry>
void ApplyMenuRow(Entry& entry, const MenuRow& row, int32_t number) {
  if (row.separator) {
    entry.SetSeparator(true);
    return;
  }
  entry.SetID(number);
  entry.SetText(ZEKString(row.text, 0));
  if (row.pictureID != 0) entry.SetPictureID(Entry::PictureKind::kNormal, row.pictureID, nullptr);
  entry.SetChecked(row.checked);
  entry.Enable(row.enabled);
}

// Fills a list (flat, or a tree level) from an open menu: the list is emptied, room is made for
// every row (reserved runs then), the rows take the menu's width and row height, and each menu
// row becomes a new entry stored by store (which answers the list's error). The result is 0 or the
// first error; entries stored before it stay.
template <typename Entry, typename List, typename Reserved, typename Store>
KXErr FillFromMenu(List& list, const MenuResourceLoad& load, Reserved reserved, Store store) {
  const int32_t n = load.CountRows();
  list.RemoveAllEntries();
  if (const KXErr error = list.Reserve(n); error != 0) return error;
  reserved();
  list.SetEntryWidth(load.GetRowWidth());
  list.SetEntryHeight(load.GetRowHeight());
  KXErr result = 0;
  for (int32_t i = 1; i <= n; ++i) {
    Entry* entry = nullptr;
    try {
      entry = new Entry(&list);
    } catch (...) {
      result = kErrListOutOfMemory;
      break;
    }
    if (const KXErr error = store(*entry); error != 0) {
      delete entry;
      result = error;
      break;
    }
    ApplyMenuRow(*entry, load.GetRow(i), i);
  }
  list.UpdateScrollRange();
  return result;
}
