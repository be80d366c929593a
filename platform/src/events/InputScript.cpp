// Applying the input script's steps. Modifier bits also hold their keys down in the key map, and a
// change of them posts 'keyb' 4 before the step's own event.
#include "events/InputScript.h"

#include <cstdlib>
#include <memory>
#include <utility>

#include "core/Records.h"
#include "core/World.h"
#include "events/CarbonEvent.h"
#include "events/EventState.h"
#include "mac/Events.h"
#include "mac/Menus.h"
#include "script/KeyboardLayout.h"
#include "window/WindowVisibility.h"

namespace events {

namespace {

constexpr UInt16 kPrimaryButton = 1;
constexpr UInt32 kKeyboardType = 0;  // the stand-in has one keyboard
constexpr int kClickSlop = 4;        // pixels a double click may wander

constexpr UInt32 kRightShift = 0x2000;
constexpr UInt32 kRightOption = 0x4000;
constexpr UInt32 kRightControl = 0x8000;

// Modifier bits and the keys that hold them.
constexpr std::pair<UInt32, UInt16> kModifierKeys[] = {
    {cmdKey, 0x37},     {shiftKey, 0x38},    {alphaLock, 0x39},    {optionKey, 0x3A},
    {controlKey, 0x3B}, {kRightShift, 0x3C}, {kRightOption, 0x3D}, {kRightControl, 0x3E},
};

// The parameter is stored with T's size, so the argument must have exactly the type that the type
// code stands for; a plain int passed for a 16-bit value would store too many bytes.
template <class T>
void SetParameter(EventRef event, EventParamName name, EventParamType type, const T& value) {
  SetEventParameter(event, name, type, sizeof(T), &value);
}

// Takes over the new event's reference.
void Post(EventRef event) {
  // The entry is stamped with the modifiers and button as they are now, so callers change the
  // input state before they post.
  EventState& events = State();
  events.queue.Post({event, events.modifiers, events.input.button ? 1u : 0u, nullptr});
}

// The caller holds the new event's reference and gives it up by passing the event to Post.
EventRef NewEvent(UInt32 eventClass, UInt32 kind) {
  return core::AddRecord(
      std::make_unique<OpaqueEventRef>(eventClass, kind, GetCurrentEventTime(), 0));
}

// Repeating the same modifiers posts nothing. The new value is stored before Post, so the change
// event is itself stamped with it. Each listed key is set or cleared: going from cmdKey to
// shiftKey releases 0x37, presses 0x38 and posts one event, not two.
void SetModifiers(UInt32 modifiers) {
  EventState& events = State();
  if (events.modifiers == modifiers) return;
  events.modifiers = modifiers;
  for (const auto& [bit, key] : kModifierKeys)
    events.keys.set(key, (modifiers & bit) != 0);
  EventRef event = NewEvent(kEventClassKeyboard, kEventRawKeyModifiersChanged);
  SetParameter(event, kEventParamKeyModifiers, typeUInt32, modifiers);
  Post(event);
}

void PressMouse(Point where) {
  InputState& input = State().input;
  const uint64_t ticks = State().clock.Ticks();
  // Both time and distance are measured from the previous press, not the first of the series.
  // After a press at (100, 100), one soon after at (103, 98) is 3 and 2 pixels off and counts 2; a
  // next one at (108, 98) is 5 pixels off and starts again at 1. The first press ever has no
  // earlier time and counts 1.
  const bool again = input.lastClickTicks &&
                     ticks - *input.lastClickTicks <= core::TheWorld().Config().doubleClickTicks &&
                     std::abs(where.h - input.lastClickAt.h) <= kClickSlop &&
                     std::abs(where.v - input.lastClickAt.v) <= kClickSlop;
  input.clickCount = again ? input.clickCount + 1 : 1;
  input.lastClickTicks = ticks;
  input.lastClickAt = where;
  input.button = true;
}

void SetKey(UInt16 key, bool down) {
  // bitset::set throws for a position outside the map, so key codes of 128 and above leave it
  // unchanged.
  if (key < kVirtualKeys) State().keys.set(key, down);
}

// The names are indexed by the enum's value, so they must stay in the order of InputKind, and a
// new kind needs its name at the same place.
const char* StepName(InputKind kind) {
  constexpr const char* kNames[] = {"MouseMove",   "MouseDown",     "MouseUp", "KeyDown",
                                    "KeyRepeat",   "KeyUp",         "Text",    "Command",
                                    "AppActivate", "AppDeactivate", "Wait",    "Call"};
  return kNames[static_cast<int>(kind)];
}

std::string Describe(const InputStep& step) {
  std::string text = StepName(step.kind);
  switch (step.kind) {
    case InputKind::kMouseMove:
    case InputKind::kMouseDown:
    case InputKind::kMouseUp:
      return text + " (" + std::to_string(step.where.h) + ", " + std::to_string(step.where.v) + ")";
    case InputKind::kKeyDown:
    case InputKind::kKeyRepeat:
    case InputKind::kKeyUp:
      return text + " key " + std::to_string(step.key);
    case InputKind::kCommand: {
      std::string code(4, ' ');
      // The code's highest byte comes first: 0x71756974 reads as 'quit'.
      for (int i = 0; i < 4; ++i)
        code[i] = static_cast<char>(step.command >> (24 - 8 * i));
      return text + " '" + code + "' of menu " + std::to_string(step.menu);
    }
    default:
      return text;
  }
}

// Modifiers go first, so their change event is queued ahead of the key's and the key event carries
// the new ones. Without bytes of its own, the step sends the single character of the layout; the
// view of that local is used only during the call.
void ApplyKey(const InputStep& step, UInt32 kind) {
  SetModifiers(step.modifiers);
  SetKey(step.key, kind != kEventRawKeyUp);
  const char character = KeyCharacter(step.key, step.modifiers);
  PostKeyEvent(kind, step.key,
               step.bytes ? std::string_view(*step.bytes) : std::string_view(&character, 1));
}

// 'cmds' 1 as the menu bar sends it, routed to the user focus like a key.
void PostMenuCommand(const InputStep& step) {
  // The menu is looked up when the step is applied, not when it was scripted, so the command
  // refers to the menu that has this ID by then.
  const HICommand command{kHICommandFromMenu, step.command, {GetMenuHandle(step.menu), step.item}};
  EventRef event = NewEvent(kEventClassCommand, kEventCommandProcess);
  SetParameter(event, kEventParamDirectObject, typeHICommand, command);
  Post(event);
}

// The front state and the windows change before the event is queued, so a handler that gets the
// event later finds them already switched.
void ApplyActivation(bool active) {
  core::TheWorld().system.applicationInFront = active;
  window::SetApplicationActive(active);
  Post(NewEvent(kEventClassApplication, active ? kEventAppActivated : kEventAppDeactivated));
}

// The cases update the input state before they post, because PostMouseEvent and the queue's stamp
// read it. A mouse-down is thus stamped with the button held and a mouse-up with it released,
// while a modifiers change queued just before either still carries the earlier button state.
void Apply(InputStep& step) {
  EventState& events = State();
  switch (step.kind) {
    case InputKind::kMouseMove:
      events.input.mouse = step.where;
      PostMouseEvent(events.input.button ? kEventMouseDragged : kEventMouseMoved);
      break;
    case InputKind::kMouseDown:
      SetModifiers(step.modifiers);
      events.input.mouse = step.where;
      PressMouse(step.where);
      PostMouseEvent(kEventMouseDown);
      break;
    case InputKind::kMouseUp:
      SetModifiers(step.modifiers);
      events.input.mouse = step.where;
      events.input.button = false;
      PostMouseEvent(kEventMouseUp);
      break;
    case InputKind::kKeyDown:
      ApplyKey(step, kEventRawKeyDown);
      break;
    case InputKind::kKeyRepeat:
      ApplyKey(step, kEventRawKeyRepeat);
      break;
    case InputKind::kKeyUp:
      ApplyKey(step, kEventRawKeyUp);
      break;
    case InputKind::kText: {
      EventRef event = NewEvent(kEventClassTextInput, kEventTextInputUnicodeForKeyEvent);
      // The size is in bytes, not characters: two UTF-16 units give 4.
      SetEventParameter(event, kEventParamTextInputSendText, typeUnicodeText,
                        static_cast<UInt32>(step.text.size() * sizeof(char16_t)), step.text.data());
      Post(event);
      break;
    }
    case InputKind::kCommand:
      PostMenuCommand(step);
      break;
    case InputKind::kAppActivate:
    case InputKind::kAppDeactivate:
      ApplyActivation(step.kind == InputKind::kAppActivate);
      break;
    case InputKind::kWait:
      // Nothing to post: the step matters through its due time, which the steps after it follow.
      break;
    case InputKind::kCall:
      step.call();
      break;
  }
}

}  // namespace

// Shift on either side picks the shifted character; the other modifiers do not affect the result.
// The mask keeps the table index within 0 to 127.
char KeyCharacter(UInt16 key, UInt32 modifiers) {
  const bool shift = (modifiers & (shiftKey | kRightShift)) != 0;
  const auto virtualKey = static_cast<uint8_t>(key & 0x7F);
  const auto& cache = core::TheWorld().script.layoutCache;
  if (cache) return static_cast<char>(keyboard::Translate(*cache, virtualKey, shift));
  const sim::KeyChars chars = keyboard::USKeys()[virtualKey];
  return static_cast<char>(shift ? chars.shifted : chars.plain);
}

void PostMouseEvent(UInt32 kind) {
  const EventState& events = State();
  EventRef event = NewEvent(kEventClassMouse, kind);
  SetParameter(event, kEventParamMouseLocation, typeQDPoint, events.input.mouse);
  SetParameter(event, kEventParamKeyModifiers, typeUInt32, events.modifiers);
  // Only presses and releases carry a click count. A drag still names the button below, and a
  // plain move has neither.
  if (kind == kEventMouseDown || kind == kEventMouseUp) {
    SetParameter(event, kEventParamClickCount, typeUInt32, events.input.clickCount);
  }
  if (kind != kEventMouseMoved) {
    SetParameter(event, kEventParamMouseButton, typeMouseButton, kPrimaryButton);
  }
  Post(event);
}

void PostKeyEvent(UInt32 kind, UInt16 key, std::string_view bytes) {
  EventRef event = NewEvent(kEventClassKeyboard, kind);
  // Character and key code arrays must match in length: two bytes typed by key 5 give the codes 5,
  // 5, which take 8 bytes.
  const std::vector<UInt32> codes(bytes.size(), key);
  SetEventParameter(event, kEventParamKeyMacCharCodes, typeChar, static_cast<UInt32>(bytes.size()),
                    bytes.data());
  SetEventParameter(event, kEventParamKeyCode, typeUInt32,
                    static_cast<UInt32>(codes.size() * sizeof(UInt32)), codes.data());
  SetParameter(event, kEventParamKeyModifiers, typeUInt32, State().modifiers);
  SetParameter(event, kEventParamKeyboardType, typeUInt32, kKeyboardType);
  Post(event);
}

void AppendStep(InputStep step) {
  EventState& events = State();
  ScriptState& script = events.script;
  // With the last step due at 50000 and the clock at 20000, a step without a delay is due at
  // 66667; with the clock at 100000 it is due at 116667.
  const uint64_t base = std::max(script.lastDue, events.clock.Now());
  step.due = base + script.nextDelay.value_or(kTickMicros);
  // A delay serves one step; the next falls back to a tick unless it is given its own.
  script.nextDelay.reset();
  script.lastDue = step.due;
  script.steps.push_back(std::move(step));
  events.idleMicros = 0;
}

bool ApplyDueSteps() {
  EventState& events = State();
  bool applied = false;
  // The queue and clock are read afresh on each pass, since a Call step may append steps, run a
  // nested loop that takes some, or let time move on.
  while (!events.script.steps.empty() && events.script.steps.front().due <= events.clock.Now()) {
    InputStep step = std::move(events.script.steps.front());
    events.script.steps.pop_front();
    // Recorded before the step runs, so a loop that starves inside a Call step can name that step
    // in its report.
    events.script.lastStep = Describe(step);
    events.script.lastStepAt = events.clock.Now();
    events.idleMicros = 0;
    applied = true;
    Apply(step);
  }
  return applied;
}

std::optional<uint64_t> NextStepDue() {
  const ScriptState& script = State().script;
  // The front step is the earliest, as AppendStep counts each due time from the one before it.
  return script.steps.empty() ? std::nullopt : std::optional<uint64_t>(script.steps.front().due);
}

}  // namespace events
