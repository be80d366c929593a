#pragma once

#include <cstdint>
#include <memory>

#include <mac/CarbonEvents.h>
#include <mac/MacTextEditor.h>
#include <mac/TextEdit.h>

#include "carbon/items/ZEKTextEdit.h"

class MacMenuList;

// The platform text edit for "ZEK Text Edit Type", "ZEK Text Edit Read-only Type" and "ZEK
// Password Text Edit Type"; the multi-line edit and both statics derive from it. Its text lives
// in one of two engines chosen once per item: an MLTE object or a TextEdit record. On TextEdit
// the item edits the record itself and mirrors every change in the working text, so a password
// shows bullets while the working text holds the real characters. On MLTE a window handler
// installed while the item has the focus passes typing, mouse-downs and the Edit commands.
//
// The operations sit in files by concern: creation and text (MacTextEdit.cpp), selection, layout
// and hiding (MacTextEditLayout.cpp), focus, drawing and the mouse (MacTextEditFocus.cpp,
// MacTextEditDrawing.cpp), keys (MacTextEditKeys.cpp), the clipboard and undo
// (MacTextEditClipboard.cpp), the Carbon handlers and Edit commands (MacTextEditHandlers.cpp).
class MacTextEdit : public ZEKTextEdit {
 public:
  static constexpr const char* kTypeName = "ZEK Text Edit Type";
  static constexpr const char* kReadOnlyTypeName = "ZEK Text Edit Read-only Type";
  // Creation option and context option that ask for MLTE.
  static constexpr uint32_t kMLTEOption = 0x4;
  static constexpr uint32_t kContextMLTEOption = 0x20000;
  // A hidden item's engine frame lies this far to the right.
  static constexpr int32_t kOffscreenShift = 16384;
  // What a password item shows for each stored byte.
  static constexpr uint8_t kBullet = 0xA5;
  // The context menu's entries (cut, copy, paste, clear) come from this menu of our own file.
  static constexpr int32_t kContextMenuID = -1000;
  // Sent around every change of the selection.
  static constexpr const char* kPreSelectionChangeNotifier =
      "ZEK Pre Selection Change Notification";
  static constexpr const char* kTextSelectionChangeNotifier =
      "ZEK Text Selection Change Notification";

  MacTextEdit(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
              uintptr_t userData, uint32_t options);
  ~MacTextEdit() override;

  // Creation and the text (MacTextEdit.cpp).
  KXErr DefaultInit() override;
  void SetText(const ZEKString& text) override;
  // The engine's text; a password's working text. Returned by value: no shared copy.
  ZEKString GetText() const override;
  void SetMaxTextLength(int32_t length) override;
  bool UsesMLTE() const { return usesMLTE_; }
  // MLTE keeps its own font, face and size.
  bool UsesOwnTextAttributes() const override { return usesMLTE_; }
  virtual void AdjustFrameOptions(TXNFrameOptions& options) const;
  void ApplyObjectControls(TXNFrameOptions options);
  virtual void GetTextRect(Rect& destination, Rect& view) const;
  // Once per process; also run by the platform start-up.
  static void InitMLTE();
  // Run by the platform shutdown.
  static void TerminateMLTE();

  // Selection, layout and hiding (MacTextEditLayout.cpp).
  void Show(bool show) override;
  void SetBoundsRect(const ZEKRect& rect) override;
  void SetFont(int32_t font) override;
  void SetSelectionRange(int32_t start, int32_t end) override;
  void GetSelectionRange(int32_t& start, int32_t& end) const override;
  void SetJustify(int32_t justify) override;
  void SetRomanInputExempt(bool exempt) override;
  void GetEngineSelection(int32_t& start, int32_t& end) const;
  virtual void FitDestRectToText();
  bool IsFrameOnScreen() const;
  void ShiftFrameOffscreen(bool back);

  // Focus, drawing and the mouse (MacTextEditFocus.cpp, MacTextEditDrawing.cpp).
  void Invalidate() override;
  void DefaultDraw(ZEKDrawer* drawer) override;
  int32_t Activate(bool on) override;
  void Idle() override;
  virtual void InvalidateTextRect();
  int32_t SetTextFocus(bool activate, bool selectAll);
  virtual void TrackTextSelection(ZEKPoint point, bool extend);
  virtual void DoTextClick(Point point, bool extend);
  virtual int32_t GetPageScrollLines() const { return 1; }
  // The mouse-down action: a selection drag, or with Control the context menu; tracking ends.
  bool TrackMouseDown(ZEKTracker* tracker);
  // The context menu's list (editCommandList), made on the first control-click; null before
  // (MacTextEditContextMenu.cpp).
  ZEKList* GetList() override;

  // Keys (MacTextEditKeys.cpp): the key-down action, and the mouse-down through TrackMouseDown.
  bool DefaultTrack(ZEKTracker* tracker) override;
  bool TrackKeyDown(ZEKTracker* tracker);
  // The working-text mirror of the TextEdit engine, at the engine selection (byte offsets).
  int32_t GetSelectionStart() const;
  int32_t GetSelectionLength() const;
  bool HasSelection() const;
  void InsertStoredChar(uint8_t c);
  void DeleteStoredCharBefore();
  void ReplaceStoredSelection(const ZEKString& text);
  void EraseStoredSelection();

  // Clipboard and undo (MacTextEditClipboard.cpp).
  void Cut() override;
  void Copy() override;
  void Paste() override;
  void Clear() override;
  bool CanPaste() override;
  void GetClipboardText(ZEKString& text) override;
  bool CanUndo();
  bool CanRedo();
  void Undo();
  void Redo();

  // Carbon handlers and Edit commands (MacTextEditHandlers.cpp).
  void InstallCommandHandlers();
  void RemoveCommandHandlers();
  OSStatus HandleTextEvent(EventHandlerCallRef call, EventRef event);
  OSStatus UpdateCommandStatus(UInt32 command);
  OSStatus ProcessCommand(UInt32 command);
  static OSStatus HandleApplicationEvent(EventHandlerCallRef call, EventRef event);

  TEHandle GetTEHandle() const { return teHandle_; }
  TXNObject GetTXNObject() const { return txnObject_; }
  bool IsMultiLine() const { return multiLine_; }

 protected:
  // The text localised and cut to the engine's maximum length, as SetText stores it.
  ZEKString StoredTextOf(const ZEKString& text) const;
  // The record, or 'Parm' thrown when there is none.
  TERec& Record() const;
  void SetMultiLine(bool multiLine) { multiLine_ = multiLine; }
  // The MLTE object's background in the RGB of a colour code.
  void SetEngineBackground(int32_t colorCode);
  bool selectionReversed_ = false;
  bool pendingLeadByte_ = false;
  bool inlineInputPending_ = false;
  bool enabledBackgroundSet_ = false;
  bool disabledBackgroundSet_ = false;
  ItemCount undoBaseline_ = 0;

 private:
  KXErr CreateTextObject();
  // The view's bottom is rounded to whole lines.
  KXErr CreateRecord(const Rect& destination, Rect& view);
  // The item's font in the window's port: the record's line height is height plus leading.
  ZEKFontMetrics RecordFontMetrics() const;
  static int32_t LineHeightOf(const ZEKFontMetrics& metrics);
  // At least one line; no partial line at the bottom.
  static void RoundViewToLines(Rect& view, int32_t lineHeight);
  void SetEngineText(const ZEKString& copy);
  void SetRecordText(const ZEKString& copy);
  // The working text into the record (bullets for a password), the caret at the start.
  void ShowWorkingText();
  ZEKString GetEngineText() const;
  ZEKString GetRecordText() const;
  // The types whose text wraps: the multi-line edits and the multi-line static.
  bool IsMultiLineType() const;
  void ApplyEngineFont();
  void ApplyRecordFont();
  // The engine frame at the text rectangles, shifted while the item is hidden.
  void PlaceEngineFrame();
  // Drawing and the mouse helpers.
  void DrawEngineText(ZEKDrawer& drawer, ZEKRect& r);
  void DrawRecordText(ZEKDrawer& drawer, ZEKRect& r);
  int32_t GiveUpFocus(ZEKDialog& dialog);
  void TakeFocus(ZEKDialog& dialog);
  // MLTE's selection display ('slst'); a failure throws.
  void ShowEngineSelection(bool show);

  static OSStatus TextEventHandlerProc(EventHandlerCallRef call, EventRef event, void* item);

  // Key steps (MacTextEditKeys.cpp); each answers whether it used the key.
  bool HandleEndingKey(uint16_t virtualKey, uint8_t character, uint32_t modifiers);
  bool HandleEditingKey(ZEKTracker& tracker);
  bool MoveCaretByKey(uint16_t virtualKey, uint8_t character, uint32_t modifiers);
  void TypeCharacter(uint8_t character);
  // Whether a typed byte fits below the maximum length; tracks the double-byte characters.
  bool FitsTypedByte(uint8_t byte);
  // One beep for refused characters until one is accepted again.
  static void RefuseCharacter();
  bool HandleCommandKey(uint8_t character, uint32_t modifiers);
  // A numeric edit without decimals takes no decimal separator.
  bool RefusesDecimalSeparator(uint16_t character) const;
  // The text's length in the engine's units: bytes on TextEdit, UTF-16 units on MLTE.
  int32_t TextLength() const;

  // The selection onto the clipboard, out of the text when cutting (MacTextEditClipboard.cpp).
  void PutSelectionOnScrap(bool cut);
  // Undo and redo between their Pre and Post notifiers (MacTextEditClipboard.cpp).
  struct HistoryStep;
  void RunHistoryStep(const HistoryStep& step);

  // Makes the context menu's list when there is none, refreshes its entries and pops it up at
  // the tracker's point; a choice activates its entry and sends "ZEK Context Menu Changed
  // Notifier" (MacTextEditContextMenu.cpp).
  void TrackContextMenu(const ZEKTracker& tracker);

  // 'text' events of the window handler (MacTextEditHandlers.cpp).
  OSStatus HandleEditMouseDown(EventRef event);
  OSStatus HandleUnicodeForKey(EventHandlerCallRef call, EventRef event);

  TEHandle teHandle_ = nullptr;
  bool multiLine_ = false;
  int32_t script_;
  bool usesMLTE_ = false;
  TXNObject txnObject_ = nullptr;
  TXNFrameID txnFrameID_ = 0;
  // The engine frame lies kOffscreenShift to the right of the text rectangles.
  bool frameShifted_ = false;
  EventHandlerRef commandHandler_ = nullptr;
  EventHandlerUPP commandHandlerUPP_ = nullptr;
  std::unique_ptr<MacMenuList> editCommandList_;
};
