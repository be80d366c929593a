// The Carbon handlers of a focused MLTE edit and the Edit commands of every text edit.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <utility>

#include <mac/CarbonEvents.h>
#include <mac/Events.h>
#include <mac/MacErrors.h>
#include <mac/MacWindows.h>
#include <mac/Menus.h>
#include <mac/Sound.h>

#include "carbon/dialogs/CallbackDiagnostics.h"
#include "carbon/dialogs/EventDispatch.h"
#include "carbon/dialogs/MacDialog.h"
#include "carbon/items/MacTextEdit.h"
#include "carbon/items/TextItemProcessState.h"
#include "carbon/windows/EventParameter.h"
#include "carbon/windows/MacTracker.h"
#include "carbon/windows/OSStatusException.h"
#include "frame/ZEKContext.h"
#include "model/dialogs/ZEKDialog.h"

namespace {

// A class added here also needs a case in HandleTextEvent, which otherwise answers
// eventNotHandledErr for it.
constexpr EventTypeSpec kWindowEvents[] = {
    {kEventClassMouse, 1},
    {kEventClassTextInput, kEventTextInputUnicodeForKeyEvent},
    {kEventClassTextInput, kEventTextInputUpdateActiveInputArea},
    {kEventClassCommand, kEventCommandProcess},
    {kEventClassCommand, kEventCommandUpdateStatus},
};
// These go to one handler shared by the text edits, installed on the application and not on a
// window.
constexpr EventTypeSpec kApplicationEvents[] = {
    {kEventClassApplication, kEventAppActivated},
    {kEventClassApplication, kEventAppDeactivated},
};

constexpr UInt32 kMouseDown = 1;
// The beep of a failure caught at the handler.
constexpr short kCaughtBeep = 60;

// The Edit commands, in the order their menus are updated: when each is enabled and what it does.
struct EditCommand {
  MenuCommand id;
  // The selection argument is worked out once by UpdateCommandStatus: true when the start and end
  // differ.
  bool (*enabled)(MacTextEdit& item, bool selection);
  // Called by ProcessCommand without asking enabled first.
  void (*run)(MacTextEdit& item);
};
// The lambdas capture nothing and so convert to plain function pointers, which lets the table be
// constexpr. Commands that change the text ask TakesKeyboardFocus() or the undo state; Copy needs
// just a selection, and Select All is on at all times.
constexpr EditCommand kEditCommands[] = {
    {kHICommandUndo, [](MacTextEdit& item, bool) { return item.CanUndo(); },
     [](MacTextEdit& item) { item.Undo(); }},
    {kHICommandRedo, [](MacTextEdit& item, bool) { return item.CanRedo(); },
     [](MacTextEdit& item) { item.Redo(); }},
    {kHICommandCut,
     [](MacTextEdit& item, bool selection) { return item.TakesKeyboardFocus() && selection; },
     [](MacTextEdit& item) { item.DoCut(); }},
    {kHICommandCopy, [](MacTextEdit&, bool selection) { return selection; },
     [](MacTextEdit& item) { item.DoCopy(); }},
    {kHICommandPaste,
     [](MacTextEdit& item, bool) { return item.TakesKeyboardFocus() && item.CanPaste(); },
     [](MacTextEdit& item) { item.DoPaste(); }},
    {kHICommandClear,
     [](MacTextEdit& item, bool selection) { return item.TakesKeyboardFocus() && selection; },
     [](MacTextEdit& item) { item.DoClear(); }},
    {kHICommandSelectAll, [](MacTextEdit&, bool) { return true; },
     [](MacTextEdit& item) { item.SelectAll(); }},
};

// A null result means that the command isn't one of the table's, and both callers then answer
// eventNotHandledErr so that other handlers get it.
const EditCommand* FindEditCommand(UInt32 id) {
  for (const EditCommand& command : kEditCommands) {
    if (command.id == id) return &command;
  }
  return nullptr;
}

// The title of the menu holding the command follows its items; with disableAll every item of it
// goes off until the host updates its menus again.
void UpdateCommandMenu(MenuCommand command, bool disableAll) {
  MenuRef menu = nullptr;
  MenuItemIndex index = 0;
  // A null menu starts the search at the root menu, and 1 asks for the first match. A host without
  // the command in its menus is no error.
  if (GetIndMenuItemWithCommandID(nullptr, command, 1, &menu, &index) != noErr) return;
  if (!IsValidMenu(menu)) return;
  if (disableAll) {
    DisableAllMenuItems(menu);
  } else if (MenuHasEnabledItems(menu)) {
    // Item 0 stands for the menu as a whole, title included.
    EnableMenuItem(menu, 0);
  } else {
    DisableMenuItem(menu, 0);
  }
}

// How many UTF-16 units the text input carries.
std::size_t TextUnitCount(EventRef event) {
  // A buffer size of 0 with a null buffer asks for the size alone. Six bytes of text make three
  // units.
  UInt32 size = 0;
  ThrowIfOSStatus(GetEventParameter(event, kEventParamTextInputSendText, typeUnicodeText, nullptr,
                                    0, &size, nullptr));
  return size / sizeof(UniChar);
}

// The first unit of the text input; false when it carries none.
bool ReadFirstTextUnit(EventRef event, UniChar& unit) {
  // The buffer holds one unit, but size receives the full length of the parameter, so longer text
  // passes the test and empty text fails it.
  UInt32 size = 0;
  ThrowIfOSStatus(GetEventParameter(event, kEventParamTextInputSendText, typeUnicodeText, nullptr,
                                    sizeof unit, &size, &unit));
  return size >= sizeof unit;
}

// Printable ASCII, and every unit from 127 up; no locale decides.
bool IsTextInputUnit(UniChar unit) {
  return unit >= 0x20;
}

// Hands the text input on to the engine's handler, past the dialog's own. The handlers on the
// way are C callbacks, which throw nothing.
OSStatus PassToEngine(EventHandlerCallRef call, EventRef event) {
  // The previous event is put back afterwards, so a nested pass doesn't lose the outer one.
  EventRef& bound = TextItems().engineBoundEvent;
  const EventRef previous = std::exchange(bound, event);
  const OSStatus result = CallNextEventHandler(call, event);
  bound = previous;
  return result;
}

// The user data is unused, because the handler is installed with a null pointer and finds its edit
// through the shared state.
OSStatus ApplicationEventHandlerProc(EventHandlerCallRef call, EventRef event, void*) {
  return MacTextEdit::HandleApplicationEvent(call, event);
}

// The tracker's virtual keys that MLTE gets only after the item has seen them: the item ends the
// editing on them, or sets (and with Shift extends) the selection itself.
constexpr uint16_t kHeldBackKeys[] = {3, 4, 5, 9, 13};

bool IsHeldBack(uint16_t key) {
  return std::find(std::begin(kHeldBackKeys), std::end(kHeldBackKeys), key) !=
         std::end(kHeldBackKeys);
}

}  // namespace

// Starts by removing what an earlier call installed, so a second call doesn't leave two window
// handlers for one item.
void MacTextEdit::InstallCommandHandlers() {
  RemoveCommandHandlers();
  commandHandlerUPP_ = NewEventHandlerUPP(&MacTextEdit::TextEventHandlerProc);
  const ZEKDialog* dialog = GetParentDialog();
  // Without a dialog window the window handler is left out, but the application handler and the
  // menu states are still dealt with.
  if (commandHandlerUPP_ != nullptr && dialog != nullptr && dialog->GetWindowRef() != nullptr) {
    // The bare item pointer becomes the handler's user data, so RemoveCommandHandlers has to run
    // before the item goes away.
    ThrowIfOSStatus(InstallEventHandler(GetWindowEventTarget(dialog->GetWindowRef()),
                                        commandHandlerUPP_, std::size(kWindowEvents), kWindowEvents,
                                        this, &commandHandler_));
  }
  TextItemProcessState& shared = TextItems();
  // The non-null UPP marks the application handler as installed; later edits share it, and
  // RemoveCommandHandlers leaves it in place.
  if (shared.applicationHandlerUPP == nullptr) {
    shared.applicationHandlerUPP = NewEventHandlerUPP(&ApplicationEventHandlerProc);
    ThrowIfOSStatus(InstallEventHandler(GetApplicationEventTarget(), shared.applicationHandlerUPP,
                                        std::size(kApplicationEvents), kApplicationEvents, nullptr,
                                        &shared.applicationHandler));
  }
  // Removing the handlers turned off the items of these menus; this brings back the Edit commands
  // that the current text and selection allow.
  for (const EditCommand& command : kEditCommands) {
    UpdateCommandStatus(command.id);
  }
}

// Can be called with nothing installed: the null checks skip the handler, and the menus are turned
// off all the same.
void MacTextEdit::RemoveCommandHandlers() {
  for (const EditCommand& command : kEditCommands) {
    UpdateCommandMenu(command.id, true);
  }
  // The handler goes before its UPP, as the handler calls through it. Clearing both fields keeps a
  // second call from releasing them again.
  if (commandHandler_ != nullptr) RemoveEventHandler(commandHandler_);
  if (commandHandlerUPP_ != nullptr) DisposeEventHandlerUPP(commandHandlerUPP_);
  commandHandler_ = nullptr;
  commandHandlerUPP_ = nullptr;
}

// C++ exceptions must not run out into the Carbon event loop. A failure beeps here and is thrown
// on to RunRecordedCallback, which is given eventNotHandledErr as its fallback.
OSStatus MacTextEdit::TextEventHandlerProc(EventHandlerCallRef call, EventRef event, void* item) {
  return RunRecordedCallback<OSStatus>(
      "MacTextEdit::TextEventHandlerProc", eventNotHandledErr, [&]() -> OSStatus {
        try {
          return static_cast<MacTextEdit*>(item)->HandleTextEvent(call, event);
        } catch (...) {
          SysBeep(kCaughtBeep);
          throw;
        }
      });
}

OSStatus MacTextEdit::HandleTextEvent(EventHandlerCallRef call, EventRef event) {
  const ZEKDialog* dialog = GetParentDialog();
  // The handler sits on the window and so also sees events meant for the dialog's other items; it
  // answers while this item is active and the window is highlighted.
  if (!IsActive() || dialog == nullptr || !IsWindowHilited(dialog->GetWindowRef())) {
    return eventNotHandledErr;
  }
  const UInt32 kind = GetEventKind(event);
  switch (GetEventClass(event)) {
    case kEventClassMouse:
      return kind == kMouseDown ? HandleEditMouseDown(event) : eventNotHandledErr;
    case kEventClassCommand: {
      if (kind != kEventCommandProcess && kind != kEventCommandUpdateStatus) break;
      const auto command =
          GetCheckedEventParameter<HICommand>(event, kEventParamDirectObject, typeHICommand);
      // An ID of 0 names no command, so the event is left to others.
      if (command.commandID == 0) break;
      if (kind == kEventCommandUpdateStatus) return UpdateCommandStatus(command.commandID);
      const OSStatus result = ProcessCommand(command.commandID);
      // Takes the highlight off the menu title that the choice left lit, also when the command
      // wasn't one of ours.
      HiliteMenu(0);
      return result;
    }
    case kEventClassTextInput:
      // Any text input ends the pending state, and just an update with a fixed length of 0, where
      // nothing is confirmed yet, sets it again. DefaultDraw reads the flag to leave the composed
      // text's colours alone.
      inlineInputPending_ = false;
      if (kind == kEventTextInputUnicodeForKeyEvent) return HandleUnicodeForKey(call, event);
      if (kind != kEventTextInputUpdateActiveInputArea) break;
      if (GetCheckedEventParameter<SInt32>(event, kEventParamTextInputSendFixLen, typeSInt32) ==
          0) {
        inlineInputPending_ = true;
      }
      // The engine takes the input first, so that the notification that follows finds the new
      // text.
      CallNextEventHandler(call, event);
      SendIntermediateChanged();
      return noErr;
    default:
      break;
  }
  return eventNotHandledErr;
}

// Sends the click through the dialog's own dispatch, then gives the keyboard focus back to the
// engine when the click fell inside this edit.
OSStatus MacTextEdit::HandleEditMouseDown(EventRef event) {
  EventRecord record{};
  // Kept in a local because the lookup after the dispatch must not go through the item.
  WindowRef window = GetParentDialog()->GetWindowRef();
  if (!ConvertEventRefToEventRecord(event, &record)) return eventNotHandledErr;
  const OSStatus result = DispatchEventRecord(record) ? noErr : eventNotHandledErr;
  // The click may have closed the dialog or moved the focus: this item is only used again when
  // its window's dialog still has it as the focus.
  const ZEKDialog* dialog = FindDialogByWindow(window);
  if (dialog == nullptr || dialog->GetFocusItem() != this) return result;
  if (!usesMLTE_ || !dialog->GetStyleGroupFlag2()) return result;
  // The click's point in the content: the record's global point less the content's corner.
  Rect content{};
  ThrowIfOSStatus(GetWindowBounds(window, kWindowContentRgn, &content));
  const ZEKRect bounds = GetBoundsRect();
  const int32_t v = record.where.v - content.top;
  const int32_t h = record.where.h - content.left;
  // With the content's corner at top 200 and left 300, a global click at v 250, h 330 becomes v
  // 50, h 30. The bottom and right edges lie outside, so neighbouring items don't share a pixel.
  if (v >= bounds.top && v < bounds.bottom && h >= bounds.left && h < bounds.right) {
    SetUserFocusWindow(window);
    TXNFocus(txnObject_, true);
  }
  return result;
}

// Decides in order whether the text is refused, whether the engine or the item sees the key first,
// and whether the engine gets a key that the item saw first. noErr swallows the event.
OSStatus MacTextEdit::HandleUnicodeForKey(EventHandlerCallRef call, EventRef event) {
  // An input method's text comes without a key.
  EventRef keyEvent = nullptr;
  // Without a key, the code, character and modifiers below stay 0, so the text can't pass for a
  // command key.
  const bool fromKey = GetEventParameter(event, kEventParamTextInputSendKeyboardEvent, typeEventRef,
                                         nullptr, sizeof keyEvent, nullptr, &keyEvent) == noErr &&
                       keyEvent != nullptr;
  UInt32 keyCode = 0;
  char character = 0;
  UInt32 modifiers = 0;
  if (fromKey) {
    keyCode = GetCheckedEventParameter<UInt32>(keyEvent, kEventParamKeyCode, typeUInt32);
    character = GetCheckedEventParameter<char>(keyEvent, kEventParamKeyMacCharCodes, typeChar);
    modifiers = GetCheckedEventParameter<UInt32>(keyEvent, kEventParamKeyModifiers, typeUInt32);
  }
  // Command keys are commands, never text.
  const bool command = (modifiers & cmdKey) != 0;
  UniChar unit = 0;
  // Control characters skip this block, so a Backspace (0x08) still works when the text is full.
  if (!command && ReadFirstTextUnit(event, unit) && IsTextInputUnit(unit)) {
    // Claiming the event here, before it reaches the engine, is what keeps the text from being
    // inserted.
    if (IsReadOnly() || RefusesDecimalSeparator(unit)) return noErr;
    int32_t start = 0;
    int32_t end = 0;
    GetSelectionRange(start, end);
    // The new text replaces the selection. With 10 units, 2 to 5 selected and one unit typed, the
    // length is 10 - 3 + 1 = 8. The sum is in 64 bits so that no offset can overflow it, and abs
    // allows an end before the start.
    const int64_t length = int64_t{TextLength()} - std::abs(int64_t{end} - start) +
                           static_cast<int64_t>(TextUnitCount(event));
    // Reaching the maximum exactly is allowed: a length of 8 passes with a maximum of 8.
    if (length > GetMaxTextLength()) {
      RefuseCharacter();
      return noErr;
    }
    // Text that fits lets the next refusal beep again.
    TextItems().beepedAtLimit = false;
  }
  const uint16_t key = VirtualKeyToKeyCode(static_cast<uint16_t>(keyCode));
  // Ordinary keys reach the engine before the item. TrackKeyDown relies on this: for MLTE it just
  // marks the text as changed and inserts nothing.
  const bool engineFirst = !command && !IsHeldBack(key);
  if (engineFirst) {
    PassToEngine(call, event);
    SendIntermediateChanged();
    // Input without a key has nothing to dispatch as a key event.
    if (!fromKey) return noErr;
  }
  // The message holds the key code above the character byte: code 36 with character 13 gives 36 *
  // 256 + 13 = 9229. The cast to uint8_t keeps a character above 127 from spreading its sign into
  // the code.
  const EventRecord record{keyDown, (uintptr_t{keyCode} << 8) | static_cast<uint8_t>(character),
                           EventTimeToTicks(GetEventTime(event)), GetGlobalMouse(),
                           static_cast<UInt16>(modifiers)};
  TextItemProcessState& shared = TextItems();
  // Cleared just before the dispatch, so that an answer left by an earlier key isn't read below.
  shared.passKeyToEngine = false;
  const bool handled = DispatchEventRecord(record);
  // A command key is never text: the dispatch gave the item and the dialog their chance.
  if (engineFirst || command) return noErr;
  // A held-back key that was handled goes no further unless the item asked for it. Home sets the
  // selection itself and stops here; Return in a multi-line edit sets the flag and goes on to the
  // engine.
  if (handled && !shared.passKeyToEngine) return noErr;
  return PassToEngine(call, event);
}

// Remembers the focused edit when the application goes to the back and gives it the keyboard again
// when it returns. The result lives outside the lambda, so a failure keeps what was already set.
OSStatus MacTextEdit::HandleApplicationEvent(EventHandlerCallRef call, EventRef event) {
  OSStatus result = eventNotHandledErr;
  RunRecordedCallback<bool>("MacTextEdit::HandleApplicationEvent", false, [&] {
    if (GetEventClass(event) != kEventClassApplication) return false;
    TextItemProcessState& shared = TextItems();
    if (GetEventKind(event) == kEventAppDeactivated) {
      shared.rememberedFocusEdit = nullptr;
      const ZEKDialog* active = ZEKDialog::GetActiveDialog();
      // An edit is remembered when its dialog's window really had the keyboard. The cast gives
      // null for no focus item or for one of another kind.
      if (active != nullptr && active->GetStyleGroupFlag2() &&
          active->GetWindowRef() == GetUserFocusWindow()) {
        shared.rememberedFocusEdit = dynamic_cast<MacTextEdit*>(active->GetFocusItem());
      }
      return true;
    }
    if (GetEventKind(event) != kEventAppActivated) return false;
    // The other handlers run first, so the focus set below comes after whatever they do with it.
    result = CallNextEventHandler(call, event);
    MacTextEdit* item = shared.rememberedFocusEdit;
    // Taken out before use, so one deactivation restores the focus at most once.
    shared.rememberedFocusEdit = nullptr;
    if (item == nullptr || item->GetParentDialog() == nullptr) return true;
    SetUserFocusWindow(item->GetParentDialog()->GetWindowRef());
    // An edit without an MLTE object gets just its window's focus back.
    if (item->txnObject_ != nullptr) {
      TXNActivate(item->txnObject_, item->txnFrameID_, kScrollBarsAlwaysActive);
      TXNFocus(item->txnObject_, true);
    }
    return true;
  });
  return result;
}

// Sets one Edit command on or off from the current selection. noErr claims the command, so no
// later handler changes its state for this event.
OSStatus MacTextEdit::UpdateCommandStatus(UInt32 command) {
  const EditCommand* entry = FindEditCommand(command);
  if (entry == nullptr) return eventNotHandledErr;
  int32_t start = 0;
  int32_t end = 0;
  GetSelectionRange(start, end);
  if (entry->enabled(*this, start != end)) {
    EnableMenuCommand(nullptr, command);
  } else {
    DisableMenuCommand(nullptr, command);
  }
  // Comes after the item's own change, because the title depends on whether any item is still
  // enabled.
  UpdateCommandMenu(command, false);
  return noErr;
}

OSStatus MacTextEdit::ProcessCommand(UInt32 command) {
  const EditCommand* entry = FindEditCommand(command);
  if (entry == nullptr) return eventNotHandledErr;
  // The command counts as handled once it is in the table, whatever the call did.
  entry->run(*this);
  return noErr;
}
