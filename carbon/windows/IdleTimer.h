#pragma once

#include <cstdint>

#include "frame/NoCopy.h"

// The idle timer: one event-loop timer that feeds the dialogs a null event every 50 ms while
// someone needs them (carets, hover and release tracking, the object model's timers). Users
// retain and release it; loops that pump events themselves pause it. It runs exactly while the
// use count is at least 1, no pause is open and it was not halted: nothing else starts it.

// One more use. Throws OSStatusException when the timer should start and cannot be installed;
// the use counts all the same, and the install is tried again at the next retain, resume or start.
void RetainIdleTimer();
// One use less, never below 0. At 0 the timer stops and a halt is lifted.
void ReleaseIdleTimer() noexcept;
// Installs the timer when it should run and is not installed; throws as RetainIdleTimer does.
void StartIdleTimer();
// Removes the timer. With users left it stays halted until the count has fallen to 0 (the
// "ZEK Ending" message stops it so); the count is not changed.
void StopIdleTimer() noexcept;
// A pause leaves the count alone and keeps the timer out until every pause is resumed. A resume
// whose install fails leaves the timer out until the next retain, resume or start.
void PauseIdleTimer() noexcept;
void ResumeIdleTimer() noexcept;

int32_t GetIdleTimerUseCount();
bool IsIdleTimerInstalled();

// A pause for the length of a block.
class IdleTimerPause : public Tessel::NoCopy {
 public:
  IdleTimerPause() noexcept { PauseIdleTimer(); }
  ~IdleTimerPause() { ResumeIdleTimer(); }
};

// A use for the length of a block; a failed install throws out of the constructor with the use
// already given back.
class IdleTimerUse : public Tessel::NoCopy {
 public:
  IdleTimerUse();
  ~IdleTimerUse() { ReleaseIdleTimer(); }
};
