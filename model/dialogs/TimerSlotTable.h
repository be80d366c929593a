#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "model/dialogs/TimerRecord.h"
#include "model/dialogs/TrackerActions.h"

// A table of timers, one instance per back end. Records sit in slots, the lowest free slot taking
// the next one, and are served in slot order; ids map to slots and owners to their ids, so
// finding, aborting and removing cost no walk. Procedures are called on copies of the records and
// their records found again by id afterwards, so a procedure may remove, abort or make timers or
// destroy its owner while it runs; timers made while the table is served wait for the next call.
class TimerSlotTable {
 public:
  struct Options {
    // Procedures run inside their owner's plug-in host context.
    bool inOwnerContext = false;
    // A record whose procedure is running is passed over by calls nested in that procedure, so a
    // procedure that runs an event loop is not entered again.
    bool skipRunning = false;
    // Called whenever the last record leaves the table.
    void (*onEmpty)() noexcept = nullptr;
  };

  explicit TimerSlotTable(Options options) noexcept : options_(options) {}

  // The next id: never 0 and never the id of a pending timer, also after the counter wraps.
  uint32_t NextTimerID();
  static constexpr uint32_t FollowingID(uint32_t id) { return id == UINT32_MAX ? 1 : id + 1; }
  // Records a timer in the lowest free slot; a null owner or an id in use is refused ('Parm').
  void AddTimer(const TimerRecord& record);
  // A new timer of the owner with the next id, due delayMs after now; its id. A null owner is
  // refused ('Parm') before an id is taken.
  uint32_t CreateTimer(ZEKSpace::CallbackTarget* owner, uint32_t delayMs, uint32_t abortMask,
                       const TimerProcs& procs, uint32_t now);
  // The pending timer of that id, or null; valid until the table changes.
  const TimerRecord* FindTimer(uint32_t id) const;
  // Calls the timer's abort procedure with action none (0x7FFFFFFF) after taking it out, so the
  // procedure cannot abort it twice. Unknown ids, 0 among them, do nothing.
  void AbortTimer(uint32_t id);
  // Takes the timer out without calling anything.
  void RemoveTimer(uint32_t id) noexcept;
  // Takes every timer of the owner out without calling anything.
  void RemoveTimersOf(const ZEKSpace::CallbackTarget* owner) noexcept;
  // Empties the table and starts the ids again from 1.
  void Clear() noexcept;

  // First aborts (and removes) every timer whose abort mask has the bit of the action; then fires
  // every timer that is due at now.
  void RunTimers(uint32_t now, int32_t abortAction = TrackerAction::kNone);

  // The slot of a pending timer, -1 for none; the highest slot in use, -1 when empty.
  int32_t SlotOf(uint32_t id) const noexcept;
  int32_t GetTopIndex() const noexcept { return static_cast<int32_t>(slots_.size()) - 1; }
  std::size_t Count() const noexcept { return slotOfID_.size(); }

 private:
  struct Entry {
    TimerRecord record;
    uint64_t born;  // the RunTimers serial current when it was made
    bool running;   // its procedure is being called
    // The slots of the owner's other timers, -1 at either end of its list.
    int32_t previousOfOwner;
    int32_t nextOfOwner;
  };

  int32_t TakeFreeSlot();
  void GiveBackSlot(int32_t slot) noexcept;
  Entry* Find(uint32_t id);
  void UnlinkFromOwner(const Entry& entry) noexcept;
  std::optional<TimerRecord> TakeOut(uint32_t id);
  const Entry* OlderEntry(std::size_t slot, uint64_t serial) const;
  void AbortPass(int32_t action, uint64_t serial);
  void FirePass(uint32_t now, uint64_t serial);
  bool Fire(const TimerRecord& record);

  Options options_;
  // One past the highest slot in use: the top index is size - 1.
  std::vector<std::optional<Entry>> slots_;
  // Free slots below the top as a min-heap; entries that were reused or cut off since are
  // skipped when they come up.
  std::vector<int32_t> freeSlots_;
  std::unordered_map<uint32_t, int32_t> slotOfID_;
  std::unordered_map<const ZEKSpace::CallbackTarget*, int32_t> firstSlotOfOwner_;
  uint32_t idCounter_ = 0;
  uint64_t serial_ = 0;
};
