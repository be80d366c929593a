#pragma once

#include <cstdint>

#include "carbon/items/ZEKEdgeItem.h"

class ZEKListItem;

// A framed flat list with a vertical scroll bar: the box makes both children, lays them out,
// keeps the list area to whole rows and forwards focus, mask, font and list queries to the list
// area. The children belong to the dialog's item list and are reached by index (1 the scroll
// bar, 2 the list area).
class ZEKListBox : public ZEKEdgeItem {
 public:
  static constexpr int32_t kScrollBarWidth = 16;
  // Style bits the list takes as its multi-select, divided and multi-column flags.
  static constexpr int32_t kMultiSelectStyle = 0x1;
  static constexpr int32_t kDividedStyle = 0x2;
  static constexpr int32_t kMultiColumnStyle = 0x4;
  // A single frame, no inset and no trimming to whole rows.
  static constexpr int32_t kSingleFrameStyle = 0x10;

  ZEKListBox(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
             uintptr_t userData, uint32_t options);
  ~ZEKListBox() override;

  void SetMask(uint32_t mask) override;
  uint32_t GetMask() const override;
  void Update() override;
  void Enable(bool enable) override;
  KXErr DefaultInit() override;
  void DefaultDraw(ZEKDrawer* drawer) override;
  void Show(bool show) override;
  int32_t Activate(bool on) override;
  bool IsActive() const override;
  int32_t ActivateWith(ZEKTracker* tracker, bool on) override;
  void SetBoundsRect(const ZEKRect& rect) override;
  void SetFont(int32_t font) override;
  ZEKList* GetList() override;
  void SetItemStyle(int32_t style) override;
  ZEKItem* GetChildItem(int32_t index) override;

  // The scroll bar's and the list area's rectangles within bounds.
  static void SplitRects(const ZEKRect& bounds, bool singleFrame, ZEKRect& scrollBar,
                         ZEKRect& list);

 private:
  // Null once the plug-in destroyed the child through its handle.
  ZEKListItem* LiveListItem() const;
  ZEKItem* LiveScrollBar() const;
  void ApplyStyleToList();
  // Takes off the bottom what would show part of a row.
  void TrimToWholeRows();

  ZEKItem* scrollBar_ = nullptr;
  ZEKSpace::CallbackTarget* scrollBarHandle_ = nullptr;
  ZEKListItem* listItem_ = nullptr;
  ZEKSpace::CallbackTarget* listItemHandle_ = nullptr;
};
