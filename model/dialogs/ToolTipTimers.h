#pragma once

#include <cstdint>

// Tool tips run on the timer table: an item's tip shows once the mouse has rested on it for the
// show delay and hides the hide delay after the mouse last moved. Every tracker action with a bit
// aborts both tip timers; moves and the option key restart them, anything else cancels.
inline constexpr uint32_t kToolTipShowDelay = 500;
inline constexpr uint32_t kToolTipHideDelay = 5000;

// Show delay first; null outputs are skipped.
void GetToolTipDelays(uint32_t* showDelay, uint32_t* hideDelay);

// The timer procedures of the tip timers, owned by the tracked item's handle. They act on the
// current tracker's object, never throw, and end their timer (false).
unsigned char ToolTipShowProc(void* owner, uint32_t id);
unsigned char ToolTipHideProc(void* owner, uint32_t id);
void ToolTipAbortProc(void* owner, uint32_t id, int32_t action);
