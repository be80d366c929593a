/*
 * Keeps one repeating event-loop timer installed or removed according to a use count, a pause
 * depth and a halt flag. Installing goes through StartIdleTimer, which checks all three, while the
 * functions that stop the timer remove it directly. A tick sends a null event with the current
 * time, mouse and modifiers through the dialogs' event dispatch.
 */
#include "carbon/windows/IdleTimer.h"

#include <mac/CarbonEvents.h>
#include <mac/Events.h>

#include "carbon/dialogs/CallbackDiagnostics.h"
#include "carbon/dialogs/EventDispatch.h"
#include "carbon/windows/MacTracker.h"
#include "carbon/windows/OSStatusException.h"

namespace {

constexpr EventTimerInterval kFirstFire = 0.0;
constexpr EventTimerInterval kPeriod = 0.05;

struct IdleTimerState {
  int32_t useCount = 0;
  int32_t pauseDepth = 0;
  bool halted = false;
  EventLoopTimerRef timer = nullptr;
  // Made once and kept for the process, as the platform keeps procedures beyond any one timer.
  EventLoopTimerUPP proc = nullptr;
};

IdleTimerState state;

bool ShouldRun() {
  return state.useCount >= 1 && state.pauseDepth == 0 && !state.halted;
}

void RemoveTimer() noexcept {
  if (state.timer == nullptr) return;
  RemoveEventLoopTimer(state.timer);
  state.timer = nullptr;
}

void IdleTimerTick(EventLoopTimerRef, void*) {
  RunRecordedCallback<bool>("IdleTimerTick", false, [] {
    // Tested again here, so that a tick arriving when the timer should be out sends nothing.
    if (!ShouldRun()) return false;
    const EventRecord idle{nullEvent, 0, TickCount(), GetGlobalMouse(),
                           static_cast<UInt16>(GetCurrentKeyModifiers())};
    return DispatchEventRecord(idle);
  });
}

}  // namespace

void RetainIdleTimer() {
  ++state.useCount;
  StartIdleTimer();
}

void ReleaseIdleTimer() noexcept {
  if (state.useCount > 0) --state.useCount;
  // Going from 2 uses to 1 ends here, with the timer and any halt left as they are.
  if (state.useCount > 0) return;
  state.halted = false;
  RemoveTimer();
}

void StartIdleTimer() {
  if (!ShouldRun() || state.timer != nullptr) return;
  if (state.proc == nullptr) state.proc = NewEventLoopTimerUPP(&IdleTimerTick);
  EventLoopTimerRef timer = nullptr;
  // The result goes into a local first: a failed install leaves the state's timer null, which is
  // what lets a later start try again.
  ThrowIfOSStatus(InstallEventLoopTimer(GetCurrentEventLoop(), kFirstFire, kPeriod, state.proc,
                                        nullptr, &timer));
  state.timer = timer;
}

void StopIdleTimer() noexcept {
  // Without users no halt is set; it would otherwise outlast the stop and keep the next retain
  // from starting the timer.
  state.halted = state.useCount > 0;
  RemoveTimer();
}

void PauseIdleTimer() noexcept {
  // Pauses nest: after two pauses and one resume the depth is 1 and the timer stays out.
  ++state.pauseDepth;
  RemoveTimer();
}

void ResumeIdleTimer() noexcept {
  if (state.pauseDepth > 0) --state.pauseDepth;
  try {
    StartIdleTimer();
  } catch (const OSStatusException&) {
    // The state still asks for the timer: the next transition installs it.
  }
}

int32_t GetIdleTimerUseCount() {
  return state.useCount;
}

bool IsIdleTimerInstalled() {
  return state.timer != nullptr;
}

IdleTimerUse::IdleTimerUse() {
  try {
    RetainIdleTimer();
  } catch (...) {
    // The use was counted before the install failed, and no destructor runs after a throwing
    // constructor, so it is given back here.
    ReleaseIdleTimer();
    throw;
  }
}
