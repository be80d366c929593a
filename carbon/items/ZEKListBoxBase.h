#pragma once

#include <cstdint>

#include "carbon/items/ZEKEdgeItem.h"

// What the flat and the tree list box share: a frame around a list area and a vertical scroll
// bar, both children in the dialog's item list (index 1 the scroll bar, 2 the list area). The box
// lays them out, keeps the list area to whole rows and forwards focus, mask, enabling and updates
// to the list area. A child the plug-in destroyed through its handle counts as missing.
class ZEKListBoxBase : public ZEKEdgeItem {
 public:
  static constexpr int32_t kScrollBarWidth = 16;
  // Style bits the list takes as its multi-select, divided and multi-column flags.
  static constexpr int32_t kMultiSelectStyle = 0x1;
  static constexpr int32_t kDividedStyle = 0x2;
  static constexpr int32_t kMultiColumnStyle = 0x4;
  // A single frame, no inset and no trimming to whole rows.
  static constexpr int32_t kSingleFrameStyle = 0x10;

  ZEKListBoxBase(ZEKDialog* dialog, int32_t id, const char* typeName, const ZEKRect& bounds,
                 InitProc initProc, uintptr_t userData, uint32_t options);

  void SetMask(uint32_t mask) override;
  uint32_t GetMask() const override;
  void Update() override;
  void Enable(bool enable) override;
  void DefaultDraw(ZEKDrawer* drawer) override;
  void Show(bool show) override;
  int32_t Activate(bool on) override;
  bool IsActive() const override;
  int32_t ActivateWith(ZEKTracker* tracker, bool on) override;
  void SetBoundsRect(const ZEKRect& rect) override;
  ZEKItem* GetChildItem(int32_t index) override;
  // Stores the style, hands the list bits to the list and lays the children out again when the
  // frame bit changed.
  void SetItemStyle(int32_t style) override;

  // The scroll bar's and the list area's rectangles within bounds.
  static void SplitRects(const ZEKRect& bounds, bool singleFrame, ZEKRect& scrollBar,
                         ZEKRect& list);
  // How much comes off the bottom of the box so that a list area of that height shows whole
  // rows; 0 for rows of no height or an area of negative height.
  static int32_t WholeRowsTrim(int32_t areaHeight, int32_t rowHeight, bool divided);

 protected:
  bool IsSingleFrame() const { return (GetItemStyle() & kSingleFrameStyle) != 0; }
  // The two children's rectangles within the current bounds.
  void SplitOwnRects(ZEKRect& scrollBar, ZEKRect& list) const;
  // Makes the list area the box's child: initialised, then in the dialog's item list. A failure
  // deletes it and is the answer.
  KXErr AddListArea(ZEKItem* area);
  virtual void ApplyListStyle() = 0;
  // Makes the scroll bar through the dialog, its parent the box; null when the dialog made none.
  ZEKItem* CreateScrollBar(const ZEKRect& rect);
  ZEKItem* LiveListArea() const;
  ZEKItem* LiveScrollBar() const;
  // Takes off the bottom what would show part of a row of that height.
  void TrimToWholeRows(int32_t rowHeight);

 private:
  ZEKItem* scrollBar_ = nullptr;
  ZEKSpace::CallbackTarget* scrollBarHandle_ = nullptr;
  ZEKItem* listArea_ = nullptr;
  ZEKSpace::CallbackTarget* listAreaHandle_ = nullptr;
};
