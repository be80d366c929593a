#pragma once

#include <cstddef>
#include <cstdint>

#include <zek/zek_types.h>

#include "model/dialogs/TimerRecord.h"
#include "model/dialogs/TimerSlotTable.h"

class ZEKTracker;

// The object model's table of timers, whose procedures run inside their plug-in's host context.
// It has no platform timer: the tracker serves it at every step with the event's time, and the
// event dispatcher before every event it tracks.
class TimerTable {
 public:
  // Makes a timer owned by the handle object and answers its id; null owners are refused
  // ('Parm'). The one way dialogs, items, entries and popup displays make timers.
  static uint32_t CreateTimer(ZEKSpace::CallbackTarget* owner, uint32_t delayMs, uint32_t abortMask,
                              const TimerProcs& procs);

  // The next id: never 0 and never the id of a pending timer, also after the counter wraps.
  static uint32_t NextTimerID();
  static constexpr uint32_t FollowingID(uint32_t id) { return TimerSlotTable::FollowingID(id); }
  // Records a timer in the lowest free slot; a null owner or an id in use is refused ('Parm').
  static void AddTimer(const TimerRecord& record);
  // The pending timer of that id, or null; valid until the table changes.
  static const TimerRecord* FindTimer(uint32_t id);
  // Calls the timer's abort procedure with action none (0x7FFFFFFF) after taking it out, so the
  // procedure cannot abort it twice. Unknown ids, 0 among them, do nothing.
  static void AbortTimer(uint32_t id);
  // Takes the timer out without calling anything.
  static void RemoveTimer(uint32_t id) noexcept;
  // Takes every timer of the owner out without calling anything.
  static void RemoveTimersOf(const ZEKSpace::CallbackTarget* owner) noexcept;
  // Empties the table and starts the ids again from 1 (shutdown).
  static void Clear() noexcept;

  // With checkAborts and a tracker, first aborts (and removes) every timer whose abort mask has
  // the bit of the tracker's action; then fires every timer that is due at now. Timers made
  // during this call wait for the next one.
  static void RunTimers(ZEKTracker* tracker, bool checkAborts, uint32_t now);

  // The slot of a pending timer, -1 for none; the highest slot in use, -1 when empty.
  static int32_t SlotOf(uint32_t id);
  static int32_t GetTopIndex();
  static std::size_t Count();
};
