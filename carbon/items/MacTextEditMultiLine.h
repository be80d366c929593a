#pragma once

#include <cstdint>

#include "carbon/items/MacTextEdit.h"

// The text edit whose text wraps and scrolls vertically ("ZEK Text Edit Multi Line Type" and its
// read-only type). On MLTE the engine's own scroll bar scrolls. On TextEdit the item makes a "ZEK
// Scrollbar Type" item on its right edge whose value is the number of lines scrolled off the top,
// and keeps text and scroll bar in step.
class MacTextEditMultiLine : public MacTextEdit {
 public:
  static constexpr const char* kTypeName = "ZEK Text Edit Multi Line Type";
  static constexpr const char* kReadOnlyTypeName = "ZEK Text Edit Multi Line Read-only Type";
  static constexpr int32_t kScrollBarWidth = 16;

  MacTextEditMultiLine(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
                       uintptr_t userData, uint32_t options);
  ~MacTextEditMultiLine() override;

  void SetText(const ZEKString& text) override;
  void Enable(bool enable) override;
  KXErr DefaultInit() override;
  bool DefaultTrack(ZEKTracker* tracker) override;
  void Show(bool show) override;
  int32_t Activate(bool on) override;
  void SetBoundsRect(const ZEKRect& rect) override;
  void SetSelectionRange(int32_t start, int32_t end) override;
  void AdjustFrameOptions(TXNFrameOptions& options) const override;
  void GetTextRect(Rect& destination, Rect& view) const override;
  void DoTextClick(Point point, bool extend) override;
  int32_t GetPageScrollLines() const override;
  // Never widened to the text.
  void FitDestRectToText() override {}

  // The scroll bar's rectangle and the text's; they overlap by one pixel.
  static void SplitRects(const ZEKRect& bounds, ZEKRect& scrollBar, ZEKRect& text);
  int32_t GetLineCount() const;
  int32_t GetVisibleLineCount() const;
  int32_t GetTopLine() const;
  // Sets the top line to the clamped value: the scroll bar's step lands here.
  void ScrollToLine(int32_t line);
  void UpdateScrollBar();
  // The click loop's step: one line up or down while the mouse is beyond the text.
  bool AutoScrollToMouse();
  // Null on MLTE, before DefaultInit and once the scroll bar item is gone.
  ZEKItem* GetScrollBar() const;

 private:
  // Scrolls the record so that the line is the top one; the scroll bar is not told.
  void ScrollText(int32_t line);
  // Moves the scroll bar's value; when it changed, the scroll bar's notifier scrolls the text.
  void MoveScrollBarBy(int32_t lines);
  static void ScrollBarNotifyProc(ZEKItemRef scrollBar, ZEKNotifierRef notifier);
  static void ScrollBarDrawProc(ZEKItemRef scrollBar, ZEKDrawerRef drawer);
  static Boolean ClickLoopProc(TEPtr record);

  ZEKItem* scrollBar_ = nullptr;
  const ZEKSpace::CallbackTarget* scrollBarHandle_ = nullptr;
};
