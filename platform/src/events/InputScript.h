// The world's input script: steps due at set times, applied in order when a loop waits or polls.
// Applying a step changes the input state and posts the Carbon event the hardware would.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "mac/MacTypes.h"
#include "mac/Menus.h"

namespace events {

enum class InputKind {
  kMouseMove,
  kMouseDown,
  kMouseUp,
  kKeyDown,
  kKeyRepeat,
  kKeyUp,
  kText,
  kCommand,
  kAppActivate,
  kAppDeactivate,
  kWait,
  kCall,
};

struct InputStep {
  explicit InputStep(InputKind kind) : kind(kind) {}

  InputKind kind;
  uint64_t due = 0;
  Point where{};
  UInt32 modifiers = 0;
  UInt16 key = 0;
  std::optional<std::string> bytes;  // a raw key's own 'kchr', else the layout's character
  std::u16string text;
  MenuCommand command = 0;  // a menu choice's command, menu and item
  MenuID menu = 0;
  MenuItemIndex item = 0;
  std::function<void()> call;
};

// The mouse, keys and clicks as the applied steps left them.
struct InputState {
  Point mouse{};  // global
  bool button = false;
  // The last mouse-down, for the click count.
  std::optional<uint64_t> lastClickTicks;
  Point lastClickAt{};
  UInt32 clickCount = 0;
};

struct ScriptState {
  std::deque<InputStep> steps;
  uint64_t lastDue = 0;
  std::optional<uint64_t> nextDelay;  // After's, for the next step
  // The last step applied and when, for starvation reports.
  std::string lastStep;
  uint64_t lastStepAt = 0;
};

// One tick in microseconds, rounded up so a step a tick later is in the next tick.
inline constexpr uint64_t kTickMicros = 16667;

// Appends a step due after the previous one (or now, if later): After's delay, else a tick.
void AppendStep(InputStep step);
// Applies the steps that are due, in order; each is taken off first, so a Call step can run a
// nested loop that goes on with the steps after it. True when one was applied.
bool ApplyDueSteps();
std::optional<uint64_t> NextStepDue();

}  // namespace events

namespace events {

// The events the input state gives now, posted at the end of the queue: a mouse event at the
// mouse with the modifiers and click count, a raw key event with its 'kchr' bytes (one 'kcod'
// per byte), and a modifiers change.
void PostMouseEvent(UInt32 kind);
void PostKeyEvent(UInt32 kind, UInt16 key, std::string_view bytes);
// The character the key types in the world's layout (the US layout once it is removed).
char KeyCharacter(UInt16 key, UInt32 modifiers);

}  // namespace events
