// The text edit's clipboard halves and its undo and redo (MLTE only).
#include <cstdint>
#include <cstring>
#include <string>

#include <mac/Scrap.h>

#include "carbon/items/MacTextEdit.h"
#include "carbon/items/ScrapFlavors.h"
#include "carbon/items/TextEditDrawingState.h"
#include "carbon/windows/OSStatusException.h"
#include "carbon/windows/SystemBeep.h"
#include "model/dialogs/ItemTypeNames.h"

namespace {

// The clipboard text as the UTF-16 units MLTE takes.
std::u16string UnitsOf(const ZEKString& text) {
  if (!text.IsNarrow()) return {text.UnicodeData(), text.UnicodeLength()};
  // An 8-bit script widens to at most one unit per byte.
  std::u16string units(text.NarrowLength() + 1, u'\0');
  // The conversion may fill fewer places than were reserved, so the length is found again from the
  // closing zero.
  text.GetUnicode(units.data(), static_cast<int32_t>(units.size()));
  units.resize(std::char_traits<char16_t>::length(units.c_str()));
  return units;
}

// Whether the text fits when it replaces the selection.
bool FitsReplacing(std::size_t textLength, int32_t length, int32_t selection, int32_t maximum) {
  // With 10 units present, 3 of them selected and a maximum of 12, a paste of 5 gives 12 and fits,
  // while 6 gives 13 and does not. The sum is 64 bits wide so that it cannot overflow.
  return static_cast<int64_t>(textLength) + length - selection <= maximum;
}

}  // namespace

void MacTextEdit::PutSelectionOnScrap(bool cut) {
  if (usesMLTE_) {
    // With nothing selected the clipboard keeps its contents; the record branch does the same
    // through HasSelection.
    if (TXNIsSelectionEmpty(txnObject_)) return;
    ThrowIfOSStatus(ClearCurrentScrap());
    ThrowIfOSStatus(cut ? TXNCut(txnObject_) : TXNCopy(txnObject_));
    // MLTE cuts and copies into a private scrap, which other programs see only after this call.
    ThrowIfOSStatus(TXNConvertToPublicScrap());
  } else if (teHandle_ != nullptr && HasSelection()) {
    if (cut) {
      // The mirror is erased first because it works at the engine's selection, which TECut
      // collapses.
      EraseStoredSelection();
      FitDestRectToText();
    }
    ThrowIfOSStatus(ClearCurrentScrap());
    (cut ? TECut : TECopy)(teHandle_);
    // TextEdit also has a private scrap. For a password it holds bullets, so the real characters
    // do not reach the clipboard.
    ThrowIfOSErr(TEToScrap());
  }
}

void MacTextEdit::Cut() {
  TextEditDrawingState state(*this);
  PutSelectionOnScrap(true);
  RefreshEditCommands();
  SendIntermediateChanged();
}

void MacTextEdit::Copy() {
  TextEditDrawingState state(*this);
  PutSelectionOnScrap(false);
  // Copying leaves the text alone, so unlike Cut it sends no change.
  RefreshEditCommands();
}

void MacTextEdit::Clear() {
  TextEditDrawingState state(*this);
  if (usesMLTE_) {
    if (!TXNIsSelectionEmpty(txnObject_)) ThrowIfOSStatus(TXNClear(txnObject_));
  } else if (teHandle_ != nullptr && HasSelection()) {
    // As when cutting, the mirror goes before the record loses its selection; the clipboard is not
    // touched.
    EraseStoredSelection();
    TEDelete(teHandle_);
  }
  RefreshEditCommands();
  SendIntermediateChanged();
}

void MacTextEdit::Paste() {
  TextEditDrawingState state(*this);
  if (usesMLTE_) {
    if (!TXNIsScrapPastable()) return;
    ZEKString text;
    GetClipboardText(text);
    // MLTE is given plain units instead of pasting by itself, so the length can be checked first
    // and no styles come along.
    const std::u16string units = UnitsOf(text);
    TXNOffset start = 0;
    TXNOffset end = 0;
    TXNGetSelection(txnObject_, &start, &end);
    // Both lengths are in UTF-16 units here; on the record below they are in bytes.
    if (!FitsReplacing(units.size(), TextLength(), static_cast<int32_t>(end - start),
                       GetMaxTextLength())) {
      // A text that is too long is refused whole, not cut, and the selection stays.
      Beep();
      return;
    }
    // The range start to end replaces the selection, or inserts at the caret when both are equal.
    ThrowIfOSStatus(TXNSetData(txnObject_, kTXNUnicodeTextData, units.data(),
                               units.size() * sizeof(char16_t), start, end));
  } else {
    if (teHandle_ == nullptr || !CanPaste()) return;
    // The record takes the 8-bit flavour, up to a zero byte: what is checked and mirrored is what
    // goes in, even when the clipboard's UTF-16 flavour says something else.
    const ZEKString text(ReadScrapFlavor(kScrapFlavorTypeText).c_str(), WorkingText().GetScript());
    if (!FitsReplacing(text.Length(), TextLength(), GetSelectionLength(), GetMaxTextLength())) {
      Beep();
      return;
    }
    // The mirror changes while the record still has the selection that is to be replaced.
    ReplaceStoredSelection(text);
    if (IsPassword()) {
      for (std::size_t i = text.Length(); i > 0; --i) {
        // The first bullet replaces the selection and the others follow at the caret, one for each
        // stored byte.
        TEKey(kBullet, teHandle_);
      }
    } else {
      // TEInsert puts text in front of the selection without removing it, so the selection is
      // deleted first.
      TEDelete(teHandle_);
      TEInsert(text.NarrowData(), static_cast<long>(text.Length()), teHandle_);
    }
  }
  RefreshEditCommands();
  SendIntermediateChanged();
}

bool MacTextEdit::CanPaste() {
  if (usesMLTE_) return TXNIsScrapPastable();
  // A clipboard with UTF-16 alone cannot be pasted into the record.
  return ScrapHasFlavor(kScrapFlavorTypeText);
}

void MacTextEdit::GetClipboardText(ZEKString& text) {
  // A password takes the 8-bit flavour even when UTF-16 is present, as its record does in Paste.
  const bool password = IsPassword() || IsItemType(ZEKItemType::kPasswordTextEdit);
  if (!password && ScrapHasFlavor(kScrapFlavorTypeUnicode)) {
    const std::string bytes = ReadScrapFlavor(kScrapFlavorTypeUnicode);
    // An odd last byte is no unit.
    std::u16string units(bytes.size() / sizeof(char16_t), u'\0');
    // Copied bytewise because the string of bytes need not be aligned for 16-bit units. Seven
    // bytes give three units.
    std::memcpy(units.data(), bytes.data(), units.size() * sizeof(char16_t));
    text.SetUnicode(units.c_str());
    return;
  }
  text.SetText(ReadScrapFlavor(kScrapFlavorTypeText).c_str(), WorkingText().GetScript());
}

bool MacTextEdit::CanUndo() {
  if (!usesMLTE_) return false;
  TXNActionKey action = 0;
  if (!TXNCanUndo(txnObject_, &action)) return false;
  const ItemCount count = TXNGetChangeCount(txnObject_);
  // This query can move the baseline, so calling it may change what later calls to CanUndo and
  // CanRedo answer.
  if (action > kTXNClearAction) {
    // A style change: nothing before it may be undone any more.
    undoBaseline_ = count;
    return false;
  }
  return count > undoBaseline_;
}

bool MacTextEdit::CanRedo() {
  // With the baseline at 4, a count of 4 still allows redo, whereas CanUndo needs at least 5.
  return usesMLTE_ && TXNGetChangeCount(txnObject_) >= undoBaseline_ &&
         TXNCanRedo(txnObject_, nullptr);
}

struct MacTextEdit::HistoryStep {
  const char* pre;
  const char* post;
  // Undo only goes back to changes past the baseline; redo also restores the one at it.
  bool pastBaselineOnly;
  // The MLTE calls that test and carry out the step, so undo and redo can share RunHistoryStep.
  Boolean (*can)(TXNObject, TXNActionKey*);
  void (*run)(TXNObject);
};

void MacTextEdit::RunHistoryStep(const HistoryStep& step) {
  // The notify procedures may destroy this item.
  const ZEKSpace::CallbackTarget* handle = GetRef();
  // Cleared first, so only a procedure that answers this Pre notifier can cancel the step by
  // setting it.
  SetSkipClipboard(false);
  SendNotify(step.pre);
  // The item must be known to be alive before its flag is read. A cancelled step sends no Post
  // notifier either.
  if (!IsAlive(this, handle) || GetSkipClipboard()) return;
  {
    TextEditDrawingState state(*this);
    if (usesMLTE_) {
      // Read after the Pre notifier, whose procedures may have changed the text.
      const ItemCount count = TXNGetChangeCount(txnObject_);
      const bool inRange = step.pastBaselineOnly ? count > undoBaseline_ : count >= undoBaseline_;
      if (inRange && step.can(txnObject_, nullptr)) {
        step.run(txnObject_);
        SendIntermediateChanged();
        if (!IsAlive(this, handle)) return;
      }
    }
    RefreshEditCommands();
  }
  // Sent even when there was nothing to undo or redo, and on the record engine too. It comes last
  // because the item may be gone afterwards.
  SendNotify(step.post);
}

void MacTextEdit::Undo() {
  static constexpr HistoryStep kUndo{"ZEK Pre Clipboard Undo Notifier",
                                     "ZEK Post Clipboard Undo Notifier", true, &TXNCanUndo,
                                     &TXNUndo};
  RunHistoryStep(kUndo);
}

void MacTextEdit::Redo() {
  static constexpr HistoryStep kRedo{"ZEK Pre Clipboard Redo Notifier",
                                     "ZEK Post Clipboard Redo Notifier", false, &TXNCanRedo,
                                     &TXNRedo};
  RunHistoryStep(kRedo);
}
