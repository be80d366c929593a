#pragma once

#include <cstdint>

#include "carbon/items/MacTextEdit.h"
#include "carbon/items/MacTextEditMultiLine.h"

// The platform static text ("ZEK Text Static Type"): a text edit that never takes the focus and
// always runs on TextEdit. From 10.0 on it draws with the theme text box instead of its record,
// and can shorten its text with an ellipsis (style 4 at the end, 8 in the middle; bit 1 turns
// that off). Style 1 never wraps; style bit 2 passes its notifiers to the dialog.
class MacTextStatic : public MacTextEdit {
 public:
  static constexpr const char* kTypeName = "ZEK Text Static Type";

  MacTextStatic(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
                uintptr_t userData, uint32_t options);
  ~MacTextStatic() override;

  void Invalidate() override;
  void SetText(const ZEKString& text) override;
  ZEKString GetText() const override;
  void Enable(bool enable) override;
  KXErr DefaultInit() override;
  void DefaultDraw(ZEKDrawer* drawer) override;
  bool DefaultTrack(ZEKTracker* tracker) override;
  void DefaultNotify(ZEKNotifier* notifier) override;
  int32_t Activate(bool) override { return 0; }
  void SetItemStyle(int32_t style) override;
  void GetBestSize(ZEKPoint& size) override;
  void GetTextRect(Rect& destination, Rect& view) const override;
  void InvalidateTextRect() override;
  void FitDestRectToText() override {}

 private:
  // The record, with the text cut to fit when the style asks; before 10.0 or without the theme
  // text box.
  void DrawClassicText(ZEKDrawer& drawer, const ZEKString& text, uint32_t background);
  void DrawThemeText(ZEKDrawer& drawer, const ZEKString& text, uint32_t background);
};

// The multi-line static ("ZEK Text Static Multi Line Type"): a read-only multi-line edit without
// selection or focus; it may run on MLTE.
class MacTextStaticMultiLine : public MacTextEditMultiLine {
 public:
  static constexpr const char* kTypeName = "ZEK Text Static Multi Line Type";

  MacTextStaticMultiLine(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
                         uintptr_t userData, uint32_t options);
  ~MacTextStaticMultiLine() override;

  bool DefaultTrack(ZEKTracker* tracker) override;
  int32_t Activate(bool) override { return 0; }
  void SetSelectionRange(int32_t, int32_t) override {}
  void AdjustFrameOptions(TXNFrameOptions& options) const override;
  void TrackTextSelection(ZEKPoint point, bool extend) override;
};
