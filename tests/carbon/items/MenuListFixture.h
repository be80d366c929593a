// Menu lists over the stand-in's menus: a shown dialog to pop them up over, an item that records
// the entries its list tells it of, and what a menu holds as the stand-in reads it back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <mac/Menus.h>
#include <sim/Menus.h>

#include "TestModelItem.h"
#include "tests/carbon/dialogs/DialogFixture.h"

class ZEKEntry;

// Records every entry its list reports as chosen.
class EntryRecordingItem : public TestModelItem {
 public:
  static constexpr const char* kType = "ZEK Menu List Test Type";
  using TestModelItem::TestModelItem;
  static ZEKItem* Make(const ZEKItemFactory::Arguments& a) { return new EntryRecordingItem(a); }
  void EntryActivated(ZEKEntry* entry) override { activated.push_back(entry); }
  std::vector<ZEKEntry*> activated;
};

struct MenuRow {
  std::string text;
  bool enabled;
  int16_t mark;
  int16_t icon;
  bool operator==(const MenuRow&) const = default;
};

inline std::vector<MenuRow> RowsOfMenu(MenuRef menu) {
  std::vector<MenuRow> rows;
  for (MenuItemIndex i = 1; i <= CountMenuItems(menu); ++i) {
    Str255 text{};
    GetMenuItemText(menu, i, text);
    SInt16 mark = 0, icon = 0;
    GetItemMark(menu, i, &mark);
    GetItemIcon(menu, i, &icon);
    rows.push_back({std::string(reinterpret_cast<const char*>(text + 1), text[0]),
                    IsMenuItemEnabled(menu, i) != 0, mark, icon});
  }
  return rows;
}

class MenuListFixture : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    StartWith();
    SendStarted();
    ZEKItemFactory::Model().Register(EntryRecordingItem::kType, &EntryRecordingItem::Make);
    dialog_ = New(kDocumentStyle);
    dialog_->Show(true);
    // The host's menu bar is made on first use; it is there before anything is counted.
    sim::MenuBar();
  }

  RecordingMacDialog& dialog() { return *dialog_; }
  EntryRecordingItem& AddRecordingItem(int32_t id) {
    return *dynamic_cast<EntryRecordingItem*>(
        dialog_->CreateItem(id, EntryRecordingItem::kType, {10, 10, 30, 90}, {}, 0, 0));
  }
  // The dialog's point on the screen.
  ZEKPoint OnScreen(ZEKPoint point) {
    dialog_->LocalToScreenPoint(point);
    return point;
  }

 private:
  RecordingMacDialog* dialog_ = nullptr;
};
