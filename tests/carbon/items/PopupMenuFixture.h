// Popup menus of a platform dialog made by the dialog's kind table, with entries the tests name,
// and a composite item whose part 3 is the popup menu's partner.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <stdexcept>

#include "TestModelItem.h"
#include "carbon/items/MacPopupMenu.h"
#include "model/dialogs/ZEKItemFactory.h"
#include "model/lists/ZEKEntry.h"
#include "model/lists/ZEKHierarchyList.h"
#include "model/lists/ZEKList.h"
#include "model/lists/ZEKListEntry.h"
#include "tests/carbon/items/PictureItemFixture.h"

// A composite that answers its partner as child item 3.
class PartnerComposite final : public TestModelItem {
 public:
  static constexpr const char* kTypeName = "Test Popup Composite Type";
  using TestModelItem::TestModelItem;
  ZEKItem* GetChildItem(int32_t index) override { return index == 3 ? partner : nullptr; }
  ZEKItem* partner = nullptr;
};

// A partner that runs a hook after taking a text, as a plug-in's procedure might.
class PartnerItem final : public TestModelItem {
 public:
  using TestModelItem::TestModelItem;
  void SetText(const ZEKString& text) override {
    TestModelItem::SetText(text);
    if (onText) onText();
  }
  std::function<void()> onText;
};

class PopupMenuFixture : public PictureItemFixture {
 protected:
  static constexpr const char* kPartnerType = "Test Popup Partner Type";

  static void RegisterTestKinds() {
    static const bool registered = [] {
      ZEKItemFactory::Model().Register(
          PartnerComposite::kTypeName,
          [](const ZEKItemFactory::Arguments& a) -> ZEKItem* { return new PartnerComposite(a); });
      ZEKItemFactory::Model().Register(
          kPartnerType,
          [](const ZEKItemFactory::Arguments& a) -> ZEKItem* { return new PartnerItem(a); });
      return true;
    }();
    (void)registered;
  }

  MacPopupMenu& AddPopup(int32_t style, uint32_t options = 0, const ZEKRect& bounds = kBounds,
                         int32_t id = 1) {
    auto* popup = dynamic_cast<MacPopupMenu*>(
        dialog().CreateItem(id, ZEKPopupMenu::kTypeName, bounds, {}, 0, options));
    if (popup == nullptr) throw std::runtime_error("no popup menu");
    popup->SetItemStyle(popup->GetItemStyle() | style);
    return *popup;
  }
  // Entries with ids 1, 2, ... unless told otherwise.
  static void AddEntries(ZEKList& list, std::initializer_list<const char*> texts) {
    int32_t id = list.CountEntries();
    for (const char* text : texts) {
      ZEKEntry* entry = list.InsertEntry(-1);
      entry->SetID(++id);
      entry->SetText(ZEKString(text));
    }
  }
  static ZEKListEntry& AddTreeEntry(ZEKHierarchyList& level, const char* text, int32_t id) {
    ZEKListEntry* entry = level.InsertEntry(-1);
    entry->SetID(id);
    entry->SetText(ZEKString(text));
    return *entry;
  }
  // The popup as part 1 of a composite whose part 3 (the partner) has the style.
  PartnerComposite& MakeComposite(MacPopupMenu& popup, int32_t partnerStyle) {
    RegisterTestKinds();
    auto& composite = dynamic_cast<PartnerComposite&>(
        *dialog().CreateItem(20, PartnerComposite::kTypeName, {50, 10, 70, 90}, {}, 0, 0));
    composite.partner = dialog().CreateItem(21, kPartnerType, {50, 100, 70, 150}, {}, 0, 0);
    composite.partner->SetItemStyle(partnerStyle);
    popup.SetParentItem(&composite);
    return composite;
  }
};
