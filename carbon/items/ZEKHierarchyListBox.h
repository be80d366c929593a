#pragma once

#include <cstdint>

#include "carbon/items/ZEKListBoxBase.h"

class ZEKHierarchyListItem;

// A framed tree with a vertical scroll bar and a hidden text edit for editing an entry's text in
// place (child 3). The box makes the three children, hooks the scroll bar to the root level and
// hands the list style bits to every level. Destroyed on its own (not with its dialog), it takes
// its children with it, so none is left with a dead parent.
class ZEKHierarchyListBox : public ZEKListBoxBase {
 public:
  static constexpr ZEKRect kEditBounds{0, 0, 20, 60};

  ZEKHierarchyListBox(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
                      uintptr_t userData, uint32_t options);
  ~ZEKHierarchyListBox() override;

  KXErr DefaultInit() override;
  // Hiding the box hides the edit too and ends an edit in progress.
  void Show(bool show) override;
  ZEKHierarchyList* GetHierarchyList() override;
  ZEKItem* GetChildItem(int32_t index) override;

 protected:
  void ApplyListStyle() override;

 private:
  ZEKItem* LiveEditItem() const;
  // The text edit the tree's entries are edited in; null when the dialog cannot make one.
  void CreateEditItem();
  // Hides the edit and forgets an edit in progress in it.
  void EndEdit();

  ZEKItem* editItem_ = nullptr;
  ZEKSpace::CallbackTarget* editItemHandle_ = nullptr;
};
