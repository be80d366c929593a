// The clipboard commands between their Pre and Post notifiers, and the edit commands' state.
#include <algorithm>

#include "carbon/items/ZEKTextEdit.h"
#include "carbon/windows/SystemBeep.h"
#include "model/dialogs/ZEKNotifier.h"
#include "model/lists/ZEKEntry.h"
#include "model/lists/ZEKList.h"

namespace {

// A password takes only plain characters: no double-byte text and nothing above 127 (above 511
// when the host counts Latin Extended as plain).
bool IsPlainPasswordText(const ZEKString& text) {
  if (text.HasHighCharacters()) return false;
  if (!text.IsNarrow()) return true;
  const char* bytes = text.NarrowData();
  return std::none_of(bytes, bytes + text.NarrowLength(),
                      [](char byte) { return static_cast<unsigned char>(byte) > 127; });
}

// The context menu's entry ids.
enum EditCommand : int32_t { kCutCommand = 1, kCopyCommand, kPasteCommand, kClearCommand };

}  // namespace

void ZEKTextEdit::RunClipboardCommand(const char* pre, void (ZEKTextEdit::*operation)(),
                                      const char* post) {
  const ZEKSpace::CallbackTarget* handle = GetRef();
  skipClipboard_ = false;
  SendNotify(pre);
  if (!IsAlive(this, handle)) return;
  if (!skipClipboard_) {
    (this->*operation)();
    if (!IsAlive(this, handle)) return;
  }
  SendNotify(post);
}

void ZEKTextEdit::DoCut() {
  if (IsPassword() || IsReadOnly()) return;
  RunClipboardCommand(kPreClipboardCutNotifier, &ZEKTextEdit::Cut, kPostClipboardCutNotifier);
}

void ZEKTextEdit::DoCopy() {
  if (IsPassword()) return;
  RunClipboardCommand(kPreClipboardCopyNotifier, &ZEKTextEdit::Copy, kPostClipboardCopyNotifier);
}

void ZEKTextEdit::DoPaste() {
  if (IsReadOnly()) return;
  if (IsPassword() && CanPaste()) {
    ZEKString text;
    GetClipboardText(text);
    if (!IsPlainPasswordText(text)) {
      Beep();
      return;
    }
  }
  RunClipboardCommand(kPreClipboardPasteNotifier, &ZEKTextEdit::Paste, kPostClipboardPasteNotifier);
}

void ZEKTextEdit::DoClear() {
  if (IsReadOnly()) return;
  RunClipboardCommand(kPreClipboardClearNotifier, &ZEKTextEdit::Clear, kPostClipboardClearNotifier);
}

void ZEKTextEdit::RefreshEditCommands() {
  ZEKList* list = GetList();
  if (list == nullptr) return;
  int32_t start = 0, end = 0;
  GetSelectionRange(start, end);
  const bool selected = start != end;
  for (int32_t id = kCutCommand; id <= kClearCommand; ++id) {
    ZEKEntry* entry = list->FindEntryByID(id);
    if (entry == nullptr) continue;
    ZEKString text;
    GetDialogString(id, text, kEditCommandStringList);
    // Setting a text redraws the edit: only a new one is set.
    if (!text.IsEmpty() && text != entry->Text()) entry->SetText(text);
    entry->Enable(id == kPasteCommand ? CanPaste() : selected);
  }
  list->SetActiveEntry(nullptr);
}

void ZEKTextEdit::RunContextMenuCommand() {
  ZEKList* list = GetList();
  const ZEKEntry* entry = list != nullptr ? list->GetActiveEntry() : nullptr;
  if (entry == nullptr) return;
  const int32_t command = entry->GetID();
  // The command may destroy the edit, and with it the list.
  list->SetActiveEntry(nullptr);
  switch (command) {
    case kCutCommand:
      DoCut();
      break;
    case kCopyCommand:
      DoCopy();
      break;
    case kPasteCommand:
      DoPaste();
      break;
    case kClearCommand:
      DoClear();
      break;
    default:
      break;
  }
}
