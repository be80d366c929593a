/*
 * Scripts user input for the world and plays it. The InputScript methods append steps to the
 * script kept in the event state and return the script for chaining; nothing happens until a loop
 * or PumpUntilIdle plays them. PressKey and SetModifiers instead change the keyboard state at
 * once, without a step. The rest reads back handlers, beeps, modal windows and posted events, or
 * expects a loop to starve.
 */
#include "sim/Events.h"

#include <algorithm>
#include <string>

#include "core/MisuseLog.h"
#include "core/Verify.h"
#include "core/World.h"
#include "events/EventRecords.h"
#include "events/EventState.h"
#include "events/InputScript.h"
#include "events/ModalLoops.h"
#include "events/Waits.h"

namespace sim {

namespace {

using events::InputKind;
using events::InputStep;

void Append(InputStep step) {
  events::AppendStep(std::move(step));
}

InputStep KeyStep(InputKind kind, UInt16 virtualKey, UInt32 modifiers) {
  InputStep step{kind};
  step.key = virtualKey;
  step.modifiers = modifiers;
  return step;
}

InputStep MouseStep(InputKind kind, Point where, UInt32 modifiers = 0) {
  InputStep step{kind};
  step.where = where;
  step.modifiers = modifiers;
  return step;
}

// Interpolates in int, which keeps the product from overflowing 16 bits, and divides last. From 10
// to 20 in 3 steps gives 13, 16 and exactly 20. The number of steps must not be zero.
SInt16 Between(SInt16 from, SInt16 to, int step, int steps) {
  return static_cast<SInt16>(from + (to - from) * step / steps);
}

}  // namespace

std::size_t InstalledEventHandlers(EventTargetRef target) {
  const OpaqueEventTargetRef* record =
      core::VerifyAs<OpaqueEventTargetRef>(target, "sim::InstalledEventHandlers");
  return record == nullptr ? 0 : record->handlers.size();
}

void PressKey(UInt16 virtualKey) {
  // A key outside the table is reported as misuse and leaves the state unchanged.
  if (virtualKey >= events::kVirtualKeys) {
    core::Report(
        {"sim::PressKey", core::kBadArgument, {}, 0, "virtual key " + std::to_string(virtualKey)});
    return;
  }
  events::State().keys.set(virtualKey);
}

void SetModifiers(UInt32 modifiers) {
  // Both copies are set so that they agree from this moment on.
  events::State().modifiers = modifiers;
  events::State().currentModifiers = modifiers;
}

InputScript& InputScript::After(UInt32 milliseconds) {
  // Widened before multiplying, since 5,000,000 ms is 5,000,000,000 microseconds and would wrap in
  // 32 bits. The delay is assigned, not added: of two After calls in a row, the second counts.
  events::State().script.nextDelay = uint64_t{milliseconds} * 1000;
  return *this;
}

InputScript& InputScript::MouseMove(Point where) {
  Append(MouseStep(InputKind::kMouseMove, where));
  return *this;
}

InputScript& InputScript::MouseDown(Point where, UInt32 modifiers) {
  Append(MouseStep(InputKind::kMouseDown, where, modifiers));
  return *this;
}

InputScript& InputScript::MouseUp(Point where, UInt32 modifiers) {
  Append(MouseStep(InputKind::kMouseUp, where, modifiers));
  return *this;
}

InputScript& InputScript::Click(Point where, UInt32 modifiers) {
  return MouseDown(where, modifiers).MouseUp(where, modifiers);
}

// Presses at the start, moves in even steps and releases at the end. From 0 to 100 with 4 moves
// the mouse visits 25, 50, 75 and 100, so the last move already reaches the release point.
InputScript& InputScript::Drag(Point from, Point to, int moves) {
  MouseDown(from);
  // With no moves the loop is skipped, which also keeps Between from dividing by zero.
  for (int move = 1; move <= moves; ++move) {
    MouseMove({Between(from.v, to.v, move, moves), Between(from.h, to.h, move, moves)});
  }
  return MouseUp(to);
}

InputScript& InputScript::KeyDown(UInt16 virtualKey, UInt32 modifiers) {
  Append(KeyStep(InputKind::kKeyDown, virtualKey, modifiers));
  return *this;
}

InputScript& InputScript::KeyRepeat(UInt16 virtualKey, UInt32 modifiers) {
  Append(KeyStep(InputKind::kKeyRepeat, virtualKey, modifiers));
  return *this;
}

InputScript& InputScript::KeyUp(UInt16 virtualKey, UInt32 modifiers) {
  Append(KeyStep(InputKind::kKeyUp, virtualKey, modifiers));
  return *this;
}

InputScript& InputScript::Key(UInt16 virtualKey, UInt32 modifiers) {
  return KeyDown(virtualKey, modifiers).KeyUp(virtualKey, modifiers);
}

// Appends a key-down that carries its own character bytes. No key-up follows; a caller who wants
// one adds KeyUp.
InputScript& InputScript::KeyBytes(UInt16 virtualKey, std::string bytes, UInt32 modifiers) {
  InputStep step = KeyStep(InputKind::kKeyDown, virtualKey, modifiers);
  step.bytes = std::move(bytes);
  Append(std::move(step));
  return *this;
}

InputScript& InputScript::Text(std::u16string_view units) {
  InputStep step{InputKind::kText};
  step.text = units;
  Append(std::move(step));
  return *this;
}

InputScript& InputScript::Command(MenuCommand command, MenuID menu, MenuItemIndex item) {
  InputStep step{InputKind::kCommand};
  step.command = command;
  step.menu = menu;
  step.item = item;
  Append(std::move(step));
  return *this;
}

InputScript& InputScript::AppActivate() {
  Append(InputStep{InputKind::kAppActivate});
  return *this;
}

InputScript& InputScript::AppDeactivate() {
  Append(InputStep{InputKind::kAppDeactivate});
  return *this;
}

InputScript& InputScript::Wait(UInt32 milliseconds) {
  // The delay must be set before the step is appended, as the wait step itself carries no
  // duration.
  After(milliseconds);
  Append(InputStep{InputKind::kWait});
  return *this;
}

// Queues a function as a step, so it runs at its place among the input. Whatever it captures by
// reference must live until then.
InputScript& InputScript::Call(std::function<void()> call) {
  InputStep step{InputKind::kCall};
  step.call = std::move(call);
  Append(std::move(step));
  return *this;
}

InputScript& Input() {
  static InputScript script;  // stateless: the steps live in the world
  return script;
}

std::size_t PendingSteps() {
  return events::State().script.steps.size();
}

// Plays up to the due time of the last step in the script as it stands now.
void PumpUntilIdle() {
  const events::EventState& events = events::State();
  const uint64_t now = events.clock.Now();
  // An empty script plays only what is due now, and the maximum keeps the target from lying before
  // the present when the last due time has passed.
  events::PlayUntil(events.script.steps.empty() ? now : std::max(now, events.script.lastDue));
}

// Held on the heap, so the pointer the expectation captures has a fixed address until the
// destructor has popped it.
struct ExpectStarvation::Scope {
  bool starved = false;
};

ExpectStarvation::ExpectStarvation() : scope_(std::make_unique<Scope>()) {
  core::PushExpectation([scope = scope_.get()](const Misuse& misuse) {
    // Other kinds of misuse are declined, so this expectation does not swallow them.
    if (misuse.what != events::kStarvation) return false;
    scope->starved = true;
    return true;
  });
}

ExpectStarvation::~ExpectStarvation() {
  // Popped first, while the scope still exists and before the report below. The pop names no
  // expectation, so nested ones must end in reverse order.
  core::PopExpectation();
  // A starvation that was expected but did not occur is itself reported.
  if (!scope_->starved) {
    core::Report({"ExpectStarvation", core::kExpectedMisuseMissing, {}, 0, events::kStarvation});
  }
}

bool ExpectStarvation::Starved() const {
  return scope_->starved;
}

int BeepCount() {
  return static_cast<int>(core::TheWorld().system.beeps.size());
}

std::vector<WindowRef> AppModalWindows() {
  const auto& states = events::State().appModal;
  return {states.begin(), states.end()};
}

// Copies the records, so the answer does not change when more events are posted.
std::vector<PostedEvent> PostedEvents() {
  std::vector<PostedEvent> posted;
  for (const events::PostedRecord& record : events::State().posted) {
    posted.push_back({record.what, record.message, record.where});
  }
  return posted;
}

}  // namespace sim
