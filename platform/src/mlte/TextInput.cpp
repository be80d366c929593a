#include "mlte/TextInput.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Records.h"
#include "core/World.h"
#include "events/EventParameters.h"
#include "events/EventRecords.h"
#include "mac/MacErrors.h"
#include "mlte/TextEditing.h"
#include "mlte/TextLayout.h"
#include "window/WindowRecord.h"

namespace mlte {

namespace {

constexpr UniChar kHome = 1;
constexpr UniChar kEnd = 4;
constexpr UniChar kBackspace = 8;
constexpr UniChar kTab = 9;
constexpr UniChar kPageUp = 11;
constexpr UniChar kPageDown = 12;
constexpr UniChar kReturn = 13;
constexpr UniChar kLeft = 28;
constexpr UniChar kRight = 29;
constexpr UniChar kUp = 30;
constexpr UniChar kDown = 31;
constexpr UniChar kForwardDelete = 127;

std::optional<Units> TextOf(EventRef event) {
  UInt32 size = 0;
  if (GetEventParameter(event, kEventParamTextInputSendText, typeUnicodeText, nullptr, 0, &size,
                        nullptr) != noErr) {
    return std::nullopt;
  }
  Units units(size / sizeof(UniChar));
  GetEventParameter(event, kEventParamTextInputSendText, typeUnicodeText, nullptr,
                    static_cast<UInt32>(units.size() * sizeof(UniChar)), nullptr, units.data());
  return units;
}

// 'text' 1 confirms the first 'tsfx' units of its inline text; without one it confirms them all.
// Nothing for an event without text.
std::optional<Units> ConfirmedText(EventRef event) {
  std::optional<Units> units = TextOf(event);
  if (!units) return std::nullopt;
  SInt32 fixed = 0;
  if (GetEventKind(event) == kEventTextInputUpdateActiveInputArea &&
      GetEventParameter(event, kEventParamTextInputSendFixLen, typeSInt32, nullptr, sizeof fixed,
                        nullptr, &fixed) == noErr &&
      fixed >= 0) {
    units->resize(std::min<std::size_t>(units->size(), static_cast<std::size_t>(fixed)));
  }
  return units;
}

// A key typed with Command held is a command, never text.
bool IsCommandKey(EventRef event) {
  EventRef raw = events::ParameterOr<EventRef>(event, kEventParamTextInputSendKeyboardEvent,
                                               typeEventRef, nullptr);
  return raw != nullptr &&
         (events::ParameterOr<UInt32>(raw, kEventParamKeyModifiers, typeUInt32, 0) & cmdKey) != 0;
}

bool IsHighSurrogate(UniChar unit) {
  return unit >= 0xD800 && unit < 0xDC00;
}
bool IsLowSurrogate(UniChar unit) {
  return unit >= 0xDC00 && unit < 0xE000;
}

// The offset one character before or after, a surrogate pair counting as one.
TXNOffset Before(const Units& text, TXNOffset offset) {
  if (offset == 0) return 0;
  return offset >= 2 && IsLowSurrogate(text[offset - 1]) && IsHighSurrogate(text[offset - 2])
             ? offset - 2
             : offset - 1;
}
TXNOffset After(const Units& text, TXNOffset offset) {
  if (offset >= text.size()) return static_cast<TXNOffset>(text.size());
  return offset + 1 < text.size() && IsHighSurrogate(text[offset]) &&
                 IsLowSurrogate(text[offset + 1])
             ? offset + 2
             : offset + 1;
}

// A typed change: the first one after something else opens a typing step, later ones extend it.
void Type(OpaqueTXNObject& object, TXNOffset start, TXNOffset end, std::span<const UniChar> units) {
  const bool extending = object.typingOpen && object.undo && object.undo->key == kTXNTypingAction;
  if (!extending) RecordUndo(object, kTXNTypingAction);
  Replace(object, start, end, units);
  object.typingOpen = true;
}

void MoveCaret(OpaqueTXNObject& object, TXNOffset offset) {
  Select(object, offset, offset);
}

TXNOffset LineMove(const OpaqueTXNObject& object, bool up) {
  const TextLayout layout(object);
  const TXNOffset from = up ? object.selStart : object.selEnd;
  const std::size_t line = layout.LineOf(from);
  if (up && line == 0) return 0;
  if (!up && line + 1 >= layout.Lines().size()) return static_cast<TXNOffset>(object.text.size());
  return layout.OffsetAt(up ? line - 1 : line + 1, layout.LeftOf(line, from));
}

void ScrollPage(OpaqueTXNObject& object, bool up) {
  SInt32 pages = up ? -1 : 1;
  TXNScroll(&object, kTXNScrollUnitsInViewRects, kTXNScrollUnitsInViewRects, &pages, nullptr);
}

// An editing key moves the caret, scrolls or deletes; false for a unit the object does not take.
bool Apply(OpaqueTXNObject& object, UniChar unit) {
  const bool empty = object.selStart == object.selEnd;
  switch (unit) {
    case kLeft:
      MoveCaret(object, empty ? Before(object.text, object.selStart) : object.selStart);
      return true;
    case kRight:
      MoveCaret(object, empty ? After(object.text, object.selEnd) : object.selEnd);
      return true;
    case kUp:
    case kDown:
      MoveCaret(object, LineMove(object, unit == kUp));
      return true;
    case kHome:
      MoveCaret(object, 0);
      return true;
    case kEnd:
      MoveCaret(object, static_cast<TXNOffset>(object.text.size()));
      return true;
    case kPageUp:
    case kPageDown:
      ScrollPage(object, unit == kPageUp);
      return true;
    case kBackspace:
      if (!empty || object.selStart > 0) {
        Type(object, empty ? Before(object.text, object.selStart) : object.selStart, object.selEnd,
             {});
      }
      return true;
    case kForwardDelete:
      if (!empty || object.selEnd < object.text.size()) {
        Type(object, object.selStart, empty ? After(object.text, object.selEnd) : object.selEnd,
             {});
      }
      return true;
    default:
      return false;  // Return in a single line, Enter, Escape and other control characters
  }
}

bool Inserts(const OpaqueTXNObject& object, UniChar unit) {
  if (unit == kReturn) return !object.SingleLine();
  return (unit >= 0x20 && unit != kForwardDelete) || unit == kTab;
}

// Each run of text replaces the selection in one change; the editing keys between runs act alone.
// False when the object took none of the units.
bool ApplyAll(OpaqueTXNObject& object, std::span<const UniChar> units) {
  bool took = false;
  std::size_t run = 0;
  for (std::size_t at = 0; at <= units.size(); ++at) {
    if (at < units.size() && Inserts(object, units[at])) continue;
    if (at > run) {
      Type(object, object.selStart, object.selEnd, units.subspan(run, at - run));
      took = true;
    }
    if (at < units.size() && Apply(object, units[at])) took = true;
    run = at + 1;
  }
  return took;
}

OSStatus HandleText(EventHandlerCallRef /*call*/, EventRef event, void* userData) {
  auto* object = static_cast<OpaqueTXNObject*>(userData);
  if (!IsLiveRecord(object, sim::ObjectKind::TXNObject)) return eventNotHandledErr;
  if (object->Control(kTXNNoUserIOTag) == 1) return eventNotHandledErr;
  const std::optional<Units> units = ConfirmedText(event);
  if (!units || IsCommandKey(event)) return eventNotHandledErr;
  // What the object does not take (Return in a single line) goes on to the window and beyond.
  return ApplyAll(*object, *units) ? noErr : eventNotHandledErr;
}

bool TakesInput(const OpaqueTXNObject& object) {
  return object.focused && object.active && window::IsLive(object.window);
}

}  // namespace

void UpdateInput(OpaqueTXNObject& object) {
  if (!TakesInput(object)) {
    StopTakingInput(object);
    return;
  }
  if (object.inputHandler != nullptr) return;
  events::HandlerUpp* upp = events::HandlerUpp::Make(HandleText);
  const std::vector<EventTypeSpec> types{
      {kEventClassTextInput, kEventTextInputUpdateActiveInputArea},
      {kEventClassTextInput, kEventTextInputUnicodeForKeyEvent}};
  OpaqueTXNObject* self = &object;
  OpaqueEventHandlerRef* handler = core::AddRecord(
      std::make_unique<OpaqueEventHandlerRef>(object.window->target, upp, types, self));
  // The oldest place: every client handler of the window runs first.
  auto& handlers = object.window->target->handlers;
  handlers.insert(handlers.begin(), handler);
  object.inputHandler = handler;
  object.inputUPP = reinterpret_cast<EventHandlerUPP>(upp);
}

void StopTakingInput(OpaqueTXNObject& object) {
  if (object.inputHandler == nullptr) return;
  // The window's disposal takes its handlers with it.
  if (IsLiveRecord(object.inputHandler, sim::ObjectKind::EventHandler)) {
    RemoveEventHandler(object.inputHandler);
  }
  DisposeEventHandlerUPP(object.inputUPP);
  object.inputHandler = nullptr;
  object.inputUPP = nullptr;
}

}  // namespace mlte

OSStatus TXNActivate(TXNObject iTXNObject, TXNFrameID /*iTXNFrameID*/,
                     TXNScrollBarState iActiveState) {
  OpaqueTXNObject* object = mlte::VerifyObject(iTXNObject, "TXNActivate");
  if (object == nullptr) return paramErr;
  object->active = true;
  object->scrollBarState = iActiveState;
  mlte::UpdateInput(*object);
  return noErr;
}

void TXNFocus(TXNObject iTXNObject, Boolean iBecomingFocused) {
  OpaqueTXNObject* object = mlte::VerifyObject(iTXNObject, "TXNFocus");
  if (object == nullptr) return;
  object->focused = iBecomingFocused != 0;
  mlte::UpdateInput(*object);
}
