// Test controls and observers of events and input state, and the input script that every loop
// pulls from.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "mac/CarbonEvents.h"
#include "mac/MacWindows.h"
#include "mac/Menus.h"
#include "world/LoopStarved.h"

namespace sim {

// Handlers installed on the target now.
std::size_t InstalledEventHandlers(EventTargetRef target);
// Holds a virtual key (0 to 127) down until the input runs out, which releases every key.
void PressKey(UInt16 virtualKey);
// The modifiers GetCurrentKeyModifiers answers from now on, and those of the current event.
void SetModifiers(UInt32 modifiers);

// The world's input script. Each step is due After(ms) after the previous one (one tick by
// default); a step updates the input state and queues the matching Carbon event when a loop waits
// or a polling call runs, so time only moves in waits. Points are global; keys take their
// character from the keyboard layout; modifiers are the classic bits (0x100 Command, 0x200 Shift,
// 0x800 Option, 0x1000 Control).
class InputScript {
 public:
  InputScript& After(UInt32 milliseconds);  // the delay of the next step
  InputScript& MouseMove(Point where);
  InputScript& MouseDown(Point where, UInt32 modifiers = 0);
  InputScript& MouseUp(Point where, UInt32 modifiers = 0);
  InputScript& Click(Point where, UInt32 modifiers = 0);  // down, then up one tick later
  InputScript& Drag(Point from, Point to, int moves);     // down, moves, up
  InputScript& KeyDown(UInt16 virtualKey, UInt32 modifiers = 0);
  InputScript& KeyRepeat(UInt16 virtualKey, UInt32 modifiers = 0);
  InputScript& KeyUp(UInt16 virtualKey, UInt32 modifiers = 0);
  InputScript& Key(UInt16 virtualKey, UInt32 modifiers = 0);  // down, then up
  // A raw key down whose 'kchr' bytes are given as they are (0 to many, double-byte included).
  InputScript& KeyBytes(UInt16 virtualKey, std::string bytes, UInt32 modifiers = 0);
  // One 'text' 2 event carrying several units, as from an input method.
  InputScript& Text(std::u16string_view units);
  // A menu choice: 'cmds' 1 with kHICommandFromMenu to the user focus window, as the menu bar
  // sends it.
  InputScript& Command(MenuCommand command, MenuID menu, MenuItemIndex item);
  InputScript& AppActivate();
  InputScript& AppDeactivate();
  InputScript& Wait(UInt32 milliseconds);
  // Runs test code inside the loop that reaches the step: assert in-loop state, end a run, start a
  // nested one.
  InputScript& Call(std::function<void()> call);
};
InputScript& Input();
// Steps not yet applied.
std::size_t PendingSteps();

// Handles everything queued or due now; never moves past the last step.
void PumpUntilIdle();

// A wait whose idle time (virtual time since the script ran out) passes config.starvationGrace
// starves: the report goes to the misuse list and LoopStarved (world/LoopStarved.h) is thrown; the
// world stays poisoned (every later wait throws at once) until Reset.
// While alive, a starvation is expected (the report does not fail the test).
class ExpectStarvation {
 public:
  ExpectStarvation();
  ~ExpectStarvation();
  ExpectStarvation(const ExpectStarvation&) = delete;
  ExpectStarvation& operator=(const ExpectStarvation&) = delete;
  bool Starved() const;

 private:
  struct Scope;
  std::unique_ptr<Scope> scope_;
};

// What the user would see: beeps, the app-modal state stack, the posted events, the menu bar.
int BeepCount();
std::vector<WindowRef> AppModalWindows();
struct PostedEvent {
  UInt16 what;
  uintptr_t message;
  Point where;
};
std::vector<PostedEvent> PostedEvents();
int InvalMenuBarCount();

}  // namespace sim
