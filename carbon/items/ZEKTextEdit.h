#pragma once

#include <cstdint>

#include "carbon/items/ZEKTextStatic.h"
#include "frame/ZEKString.h"

class ZEKTracker;

// The platform-neutral text edit: a static whose text the user types. It holds plain text,
// numbers with units and passwords; it commits what was typed (parse, range check, restore or
// clamp, notifiers, a caution alert), steps numbers with the arrow keys and wraps the clipboard
// commands in Pre and Post notifiers through which a plug-in can watch or cancel them. The text
// engine itself is the platform subclass's: it fills the pure operations and calls the commit,
// stepping and clipboard operations from its keys and focus changes.
class ZEKTextEdit : public ZEKTextStatic {
 public:
  static constexpr int32_t kNumericStyle = 2;
  static constexpr uint32_t kReadOnlyOption = 0x80000000u;
  static constexpr uint32_t kNumericOption = 0x2;

  ZEKTextEdit(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
              uintptr_t userData, uint32_t options);
  ~ZEKTextEdit() override;

  void SetText(const ZEKString& text) override;
  // Context-menu commands; every other notifier goes to the dialog.
  void DefaultNotify(ZEKNotifier* notifier) override;
  void SetFloatValue(float value) override;
  void SetSmallIncrement(float increment) override;
  void SetLargeIncrement(float increment) override;
  bool IsTextItem() const override { return true; }
  bool TakesKeyboardFocus() const { return IsTextItem(); }

  // The engine's clipboard halves.
  virtual void Cut() = 0;
  virtual void Copy() = 0;
  virtual void Paste() = 0;
  virtual void Clear() = 0;
  // The clipboard holds text that can be pasted.
  virtual bool CanPaste() = 0;
  virtual void GetClipboardText(ZEKString& text) = 0;
  // The context-menu list's entries 1 to 4 (cut, copy, paste, clear): their texts from the
  // dialog manager's edit strings and enabled by the selection and the clipboard; its active
  // entry cleared. Nothing without a list.
  virtual void RefreshEditCommands();

  // True when the typed text was rejected or clamped: the focus then stays.
  bool CommitText(bool validate);
  // The up and down arrows of a numeric edit step its value (or its composite's); true when the
  // key was used.
  bool StepByArrowKey(ZEKTracker* tracker);
  // The clipboard commands between their Pre and Post notifiers.
  void DoCut();
  void DoCopy();
  void DoPaste();
  void DoClear();
  // Sets the intermediate flag and sends "ZEK Intermediate Changed Notifier".
  void SendIntermediateChanged();
  // The localised Select-All key, worked out once per process; fallback when none is given.
  static char GetSelectAllKey(char fallback);
  // The alert texts, also used by the toolkit back end's numeric checks.
  static void GetOutOfBoundsMessage(const ZEKString& minimum, const ZEKString& maximum,
                                    ZEKString& out);
  static void GetNotANumberMessage(ZEKString& out);
  // Forgets the process-wide state (step guard, Select-All key) at platform shutdown.
  static void ResetProcessState();

  // The working text: what the engine shows and the user types (the real characters behind a
  // password's bullets).
  ZEKString& WorkingText() { return workingText_; }
  const ZEKString& WorkingText() const { return workingText_; }
  bool IsIntermediate() const { return intermediate_; }
  void SetIntermediate(bool flag) { intermediate_ = flag; }
  bool IsReadOnly() const { return readOnly_; }
  bool IsNumeric() const { return (GetItemStyle() & kNumericStyle) != 0; }
  bool IsPassword() const { return (GetItemStyle() & kPasswordStyle) != 0; }
  // Set by a notify procedure during a Pre Clipboard notifier to skip the operation.
  void SetSkipClipboard(bool skip) override { skipClipboard_ = skip; }
  bool GetSkipClipboard() const { return skipClipboard_; }

 private:
  class CommittingScope;
  // The dialog manager's own string lists: dialog texts, and the edit commands' texts.
  static constexpr int32_t kDialogStringList = -4100;
  static constexpr int32_t kEditCommandStringList = -4600;
  static constexpr int32_t kSelectAllKeyIndex = 9;

  static void GetDialogString(int32_t index, ZEKString& out, int32_t listID = kDialogStringList);
  // The context-menu command of the list's active entry, then no entry active.
  void RunContextMenuCommand();
  // Outside a modal loop: the typed number is stored without alerts or notifiers.
  void StoreTypedNumber();
  // The commit of a numeric edit; true when the typed text was rejected or clamped.
  bool CommitNumber(ZEKDialog& dialog);
  // The value from before the typing back, or the text last stored when the value was unknown.
  void RestoreOld(bool wasKnown, float old);
  // The out-of-bounds notifier, delivered as known and committing; false when the edit died.
  bool SendOutOfBounds();
  void SelectAndKeepFocus();
  // The alert of a pending message, and the focus back to the edit.
  void ShowPendingMessage(ZEKDialog& dialog);
  // Commits 400 ms after the last step; the timer ends.
  static unsigned char StepTimerProc(void* itemHandle, uint32_t id);
  void RestartStepTimer();
  // Sends one clipboard command's Pre notifier, the operation unless skipped, and Post.
  void RunClipboardCommand(const char* pre, void (ZEKTextEdit::*operation)(), const char* post);

  ZEKString workingText_;
  bool intermediate_ = false;
  bool committing_ = false;
  // While a step shows its number: the step sends one Intermediate Changed for it.
  bool showingStep_ = false;
  uint32_t stepTimerID_ = 0;
  bool skipClipboard_ = false;
  bool readOnly_;

  // Process-wide: a step commit is running; the Select-All key once worked out.
  static inline bool stepCommitGuard_ = false;
  static inline char selectAllKey_ = 0;
};
