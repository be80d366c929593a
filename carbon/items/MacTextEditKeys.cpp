// The text edit's keys: the key-down action, and the working-text mirror of the TextEdit engine.
#include <cctype>
#include <cstdint>
#include <cstdlib>

#include <mac/MacWindows.h>

#include "carbon/dialogs/DialogContext.h"
#include "carbon/items/MacTextEdit.h"
#include "carbon/items/TextEditDrawingState.h"
#include "carbon/items/TextItemProcessState.h"
#include "carbon/windows/SystemBeep.h"
#include "frame/ScriptUtilities.h"
#include "frame/ZEKContext.h"
#include "model/dialogs/TrackerActions.h"
#include "model/dialogs/ZEKTracker.h"

namespace {

// The tracker's virtual keys.
namespace Key {
constexpr uint16_t kEnter = 3;
constexpr uint16_t kHome = 4;
constexpr uint16_t kEnd = 5;
constexpr uint16_t kPageUp = 6;
constexpr uint16_t kPageDown = 7;
constexpr uint16_t kBackspace = 8;
constexpr uint16_t kReturn = 13;
constexpr uint16_t kClear = 26;
constexpr uint16_t kEscape = 27;
constexpr uint16_t kLeft = 28;
constexpr uint16_t kRight = 29;
constexpr uint16_t kUp = 30;
constexpr uint16_t kDown = 31;
constexpr uint16_t kSpace = 32;
constexpr uint16_t kForwardDelete = 127;
}  // namespace Key

// The TextEdit characters that move the caret a line.
constexpr CharParameter kLineUp = 30;
constexpr CharParameter kLineDown = 31;

// With this bit set in the dialog options, an ending key leaves the window's keyboard focus alone.
constexpr uint32_t kKeepPlatformFocusOption = 0x1000;

// SetUserFocusWindow's "let the platform choose".
WindowRef UserFocusAuto() {
  return reinterpret_cast<WindowRef>(intptr_t{-1});
}

// Characters, and the keys above the control keys, type; so does a key without a code.
bool IsTypingKey(uint16_t virtualKey) {
  return virtualKey == 0 || virtualKey > Key::kDown;
}

// The kind of the byte at the offset of a narrow text; anything else is a single byte.
int16_t ByteKindAt(const ZEKString& text, int32_t offset) {
  // Callers may ask for the byte before the caret, which is offset -1 at the start of the text;
  // that answers as a single byte.
  if (!text.IsNarrow() || offset < 0 || static_cast<std::size_t>(offset) >= text.NarrowLength()) {
    return kSingleByte;
  }
  return GetCharByteKind(text.NarrowData(), offset, text.GetScript());
}

bool IsFirstByteOf(uint8_t byte, int16_t script) {
  // The byte is tested alone, with a terminator after it, so the answer depends on the script and
  // not on its neighbours.
  const char text[] = {static_cast<char>(byte), 0};
  return GetCharByteKind(text, 0, script) == kFirstByte;
}

}  // namespace

bool MacTextEdit::DefaultTrack(ZEKTracker* tracker) {
  if (tracker == nullptr) return false;
  switch (tracker->GetAction()) {
    case TrackerAction::kMouseDown:
      return TrackMouseDown(tracker);
    case TrackerAction::kCharacter:
      return TrackKeyDown(tracker);
    default:
      return false;
  }
}

// The steps are tried in a fixed order: ending keys, a refused decimal separator, command keys,
// editing keys, then typing. The first that applies decides, so a command key isn't typed as text.
bool MacTextEdit::TrackKeyDown(ZEKTracker* tracker) {
  // Notify procedures run inside the steps and may destroy this item.
  const ZEKSpace::CallbackTarget* handle = GetRef();
  bool handled = false;
  {
    TextEditDrawingState state(*this);
    const uint16_t key = tracker->GetVirtualKey();
    // Unsigned, so that bytes above 127 don't turn negative in the script and limit checks.
    const auto character = static_cast<uint8_t>(tracker->GetCharacter());
    const uint32_t modifiers = tracker->GetModifiers();
    const bool command = (modifiers & TrackerModifier::kCommand) != 0;
    if (HandleEndingKey(key, character, modifiers)) {
      handled = true;
    } else if (RefusesDecimalSeparator(character)) {
      // Reported as unhandled, yet the typing branch is skipped and nothing is inserted here.
      handled = false;
    } else if (command) {
      handled = HandleCommandKey(character, modifiers);
    } else {
      // A key without a code skips the editing switch and goes straight to typing.
      handled = key != 0 && HandleEditingKey(*tracker);
      if (!handled && !IsReadOnly() && IsTypingKey(key)) {
        if (UsesMLTE()) {
          // The engine inserted the character before the key reached the item.
          SetIntermediate(true);
        } else {
          TypeCharacter(character);
          handled = true;
        }
      }
    }
  }
  if (IsAlive(this, handle)) RefreshEditCommands();
  return handled;
}

// Return in an editable multi-line edit without Shift breaks the line; otherwise Return, Enter and
// Escape end the editing.
bool MacTextEdit::HandleEndingKey(uint16_t virtualKey, uint8_t character, uint32_t modifiers) {
  if (virtualKey != Key::kReturn && virtualKey != Key::kEnter && virtualKey != Key::kEscape) {
    return false;
  }
  const bool shift = (modifiers & TrackerModifier::kShift) != 0;
  if (virtualKey == Key::kReturn && !IsReadOnly() && IsMultiLine() && !shift) {
    if (UsesMLTE()) {
      TextItems().passKeyToEngine = true;
      SetIntermediate(true);
    } else {
      InsertStoredChar(character);
      TEKey(character, teHandle_);
      SendIntermediateChanged();
    }
    return true;
  }
  const ZEKSpace::CallbackTarget* handle = GetRef();
  // Ending the editing commits the text, which may destroy the item.
  Activate(false);
  // Shift with Return or Enter commits and takes the focus back at once, with the whole text
  // selected. Escape doesn't return.
  if (shift && virtualKey != Key::kEscape && IsAlive(this, handle)) Activate(true);
  // A line break keeps the window's focus; ending the editing hands it back to the platform.
  if ((DialogContext::Options() & kKeepPlatformFocusOption) == 0) {
    SetUserFocusWindow(UserFocusAuto());
  }
  return true;
}

// Applies to a numeric edit whose precision is -1. Without a context there is no separator to
// compare, and nothing is refused.
bool MacTextEdit::RefusesDecimalSeparator(uint16_t character) const {
  const ZEKContext* context = ZEKContext::Get();
  return context != nullptr && character == static_cast<uint8_t>(context->GetDecimalSeparator()) &&
         GetItemStyle() == kNumericStyle && GetPrecision() == -1;
}

int32_t MacTextEdit::TextLength() const {
  return static_cast<int32_t>(GetText().Length());
}

// False means that the key is still open, and TrackKeyDown may then type it. For TextEdit the
// stored text is changed before the engine, because the stored offsets come from the engine's
// selection.
bool MacTextEdit::HandleEditingKey(ZEKTracker& tracker) {
  const uint16_t key = tracker.GetVirtualKey();
  const auto character = static_cast<uint8_t>(tracker.GetCharacter());
  TextItemProcessState& shared = TextItems();
  switch (key) {
    case Key::kClear:
    case Key::kForwardDelete:
    case Key::kBackspace:
      if (IsReadOnly()) return false;
      if (UsesMLTE()) {
        // HandleUnicodeForKey reads this flag for held-back keys; the engine already had a
        // Backspace before the dispatch.
        shared.passKeyToEngine = true;
        SetIntermediate(true);
        return true;
      }
      if (key == Key::kBackspace) {
        if (HasSelection()) {
          EraseStoredSelection();
        } else {
          DeleteStoredCharBefore();
        }
        FitDestRectToText();
        TEKey(character, teHandle_);
      } else {
        // Without a selection, the character after the caret is selected first: a caret at 3
        // becomes 3 to 4, and the common path erases it.
        if (key == Key::kForwardDelete && !HasSelection()) {
          const int32_t start = GetSelectionStart();
          SetSelectionRange(start, start + 1);
        }
        EraseStoredSelection();
        FitDestRectToText();
        TEDelete(teHandle_);
      }
      SendIntermediateChanged();
      return true;
    case Key::kSpace:
      // A full text isn't the end of it: TrackKeyDown goes on to TypeCharacter, which removes the
      // selection first. With a maximum of 5, five characters and two selected, the space still
      // fits.
      if (IsReadOnly() || TextLength() >= GetMaxTextLength()) return false;
      if (UsesMLTE()) {
        shared.passKeyToEngine = true;
        SetIntermediate(true);
        return true;
      }
      EraseStoredSelection();
      InsertStoredChar(character);
      FitDestRectToText();
      // For a password the engine shows a bullet while the stored text has the real character.
      TEKey(IsPassword() ? kBullet : character, teHandle_);
      SendIntermediateChanged();
      return true;
    case Key::kUp:
    case Key::kDown:
      // Stepping has the first say on up and down; the caret moves when it declines.
      if (!IsReadOnly() && StepByArrowKey(&tracker)) return true;
      return MoveCaretByKey(key, character, tracker.GetModifiers());
    default:
      return MoveCaretByKey(key, character, tracker.GetModifiers());
  }
}

// Moves the caret first and extends afterwards: with Shift held, the old start is joined to the
// new end.
bool MacTextEdit::MoveCaretByKey(uint16_t virtualKey, uint8_t character, uint32_t modifiers) {
  int32_t start = 0;
  int32_t end = 0;
  GetSelectionRange(start, end);
  const bool shift = (modifiers & TrackerModifier::kShift) != 0;
  const bool classic = DialogContext::SystemVersion() < DialogContext::kSystem10;
  TextItemProcessState& shared = TextItems();
  bool caretMoved = true;
  switch (virtualKey) {
    case Key::kEnd:
      SetSelectionRange(TextLength(), TextLength());
      break;
    case Key::kHome:
      SetSelectionRange(0, 0);
      break;
    case Key::kPageUp:
    case Key::kPageDown:
      // A selection collapses to its end, which is where the paging starts.
      if (start != end) SetSelectionRange(end, end);
      if (UsesMLTE()) {
        shared.passKeyToEngine = true;
      } else {
        const CharParameter line = virtualKey == Key::kPageUp ? kLineUp : kLineDown;
        for (int32_t i = GetPageScrollLines(); i > 0; --i) {
          TEKey(line, teHandle_);
        }
      }
      SetIntermediate(true);
      break;
    case Key::kLeft:
    case Key::kRight:
    case Key::kUp:
    case Key::kDown:
      if (classic && start != end) SetSelectionRange(end, end);
      // Keeps the common end from setting the selection again; the classic TextEdit branch turns
      // it back on.
      caretMoved = false;
      if (UsesMLTE()) {
        shared.passKeyToEngine = true;
      } else if (classic) {
        TEKey(character, teHandle_);
        caretMoved = true;
      } else {
        const ZEKSpace::CallbackTarget* handle = GetRef();
        SendNotify(kPreSelectionChangeNotifier);
        // The key counts as handled when the notifier destroyed the item, and no member is used
        // any more.
        if (!IsAlive(this, handle)) return true;
        const int32_t before = GetSelectionLength();
        TEKey(character, teHandle_);
        const bool shorter = GetSelectionLength() < before;
        const bool backwards = virtualKey == Key::kLeft || virtualKey == Key::kUp;
        // Without Shift this is false. Shift+Left growing a selection from 3 to 4 makes the start
        // the active end; Shift+Right shrinking it from 4 to 3 means the same, as the start is
        // what moved.
        selectionReversed_ = shift && (backwards ? !shorter : shorter);
        SendNotify(kTextSelectionChangeNotifier);
      }
      SetIntermediate(true);
      break;
    default:
      return false;
  }
  if (caretMoved && shift) {
    int32_t newStart = 0;
    int32_t newEnd = 0;
    GetSelectionRange(newStart, newEnd);
    // With 2 to 5 selected in a text of 9, Shift+End has just set 9 to 9, and this makes it 2 to
    // 9. Shift+Home hands on 2 and 0, an end before the start.
    SetSelectionRange(start, newEnd);
  }
  return true;
}

// The selection goes before the limit is checked, so the characters being replaced count as free
// room.
void MacTextEdit::TypeCharacter(uint8_t character) {
  if (HasSelection()) {
    const int32_t start = GetSelectionStart();
    ZEKString rest = WorkingText();
    rest.Erase(static_cast<std::size_t>(start), static_cast<std::size_t>(GetSelectionLength()));
    SetText(rest);
    SetSelectionRange(start, start);
  }
  if (!FitsTypedByte(character)) {
    RefuseCharacter();
    return;
  }
  InsertStoredChar(character);
  FitDestRectToText();
  TEKey(IsPassword() ? kBullet : character, teHandle_);
  SendIntermediateChanged();
  TextItems().beepedAtLimit = false;
}

// With a maximum of 10, a length of 8 takes any byte, a length of 9 a single-byte character alone,
// and a length of 10 nothing.
bool MacTextEdit::FitsTypedByte(uint8_t byte) {
  const int32_t length = TextLength();
  const int32_t maximum = GetMaxTextLength();
  // The engine already holds the first byte of this character: the second goes with it.
  if (pendingLeadByte_ && ByteKindAt(WorkingText(), GetSelectionStart() - 1) == kFirstByte) {
    // Stays true for a byte that fits: InsertStoredChar reads it to know that this is a second
    // byte, then clears it.
    pendingLeadByte_ = length < maximum;
    return pendingLeadByte_;
  }
  if (length >= maximum) return false;
  if (length < maximum - 1) return true;
  // The last free byte takes no double-byte character, nor the second byte of a refused one.
  if (pendingLeadByte_) {
    pendingLeadByte_ = false;
    return false;
  }
  // A first byte refused here leaves the flag set, so the second byte, which arrives as a key of
  // its own, is refused too.
  pendingLeadByte_ = IsFirstByteOf(byte, WorkingText().GetScript());
  return !pendingLeadByte_;
}

// Beeps once for a run of refused characters; accepted text resets the flag.
void MacTextEdit::RefuseCharacter() {
  TextItemProcessState& shared = TextItems();
  if (!shared.beepedAtLimit) Beep();
  shared.beepedAtLimit = true;
}

bool MacTextEdit::HandleCommandKey(uint8_t character, uint32_t modifiers) {
  constexpr uint32_t kOthers =
      TrackerModifier::kControl | TrackerModifier::kShift | TrackerModifier::kOption;
  // Command together with another modifier is no Edit key and is left to others.
  if ((modifiers & kOthers) != 0) return false;
  const auto selectAll = static_cast<uint8_t>(GetSelectAllKey('A'));
  // Tested before the letters below, so it wins if the localised key is one of them.
  if (character == selectAll || character == std::tolower(selectAll)) {
    SelectAll();
    return true;
  }
  switch (std::toupper(character)) {
    case 'C':
      DoCopy();
      return true;
    case 'X':
      DoCut();
      return true;
    case 'V':
      DoPaste();
      return true;
    default:
      return false;
  }
}

// Asks the engine on each call, so the value changes as soon as the engine's caret moves.
int32_t MacTextEdit::GetSelectionStart() const {
  int32_t start = 0;
  int32_t end = 0;
  GetEngineSelection(start, end);
  return start;
}

int32_t MacTextEdit::GetSelectionLength() const {
  int32_t start = 0;
  int32_t end = 0;
  GetEngineSelection(start, end);
  return end - start;
}

bool MacTextEdit::HasSelection() const {
  return GetSelectionLength() > 0;
}

void MacTextEdit::InsertStoredChar(uint8_t c) {
  // The engine takes each byte as it comes, so the second byte of a character follows the first
  // at the selection.
  pendingLeadByte_ = !pendingLeadByte_ && IsFirstByteOf(c, WorkingText().GetScript());
  // Must run before the engine gets the key. With the caret at 3 the byte goes to offset 3; after
  // TEKey the caret would be at 4 and the byte would land one place too far.
  WorkingText().InsertChars(static_cast<std::size_t>(GetSelectionStart()), 1, c);
}

// Removes both bytes of a double-byte character: with the caret at 5 and a last byte at 4, bytes 3
// and 4 go. At the start of the text nothing is removed.
void MacTextEdit::DeleteStoredCharBefore() {
  const int32_t start = GetSelectionStart();
  if (start <= 0) return;
  if (start >= 2 && ByteKindAt(WorkingText(), start - 1) == kLastByte) {
    WorkingText().Erase(static_cast<std::size_t>(start - 2), 2);
  } else {
    WorkingText().Erase(static_cast<std::size_t>(start - 1), 1);
  }
}

// With no selection the length is 0 and the text is inserted at the caret. The engine must still
// have the old selection at this point.
void MacTextEdit::ReplaceStoredSelection(const ZEKString& text) {
  WorkingText().Replace(static_cast<std::size_t>(GetSelectionStart()),
                        static_cast<std::size_t>(GetSelectionLength()), text);
}

// Without a selection this erases zero bytes, so callers needn't check first.
void MacTextEdit::EraseStoredSelection() {
  WorkingText().Erase(static_cast<std::size_t>(GetSelectionStart()),
                      static_cast<std::size_t>(GetSelectionLength()));
}
