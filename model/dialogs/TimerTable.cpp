#include "model/dialogs/TimerTable.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"
#include "frame/Lasting.h"
#include "handles/CallbackTarget.h"
#include "handles/CallbackTimers.h"
#include "model/dialogs/TickClock.h"
#include "model/dialogs/TrackerActions.h"
#include "model/dialogs/ZEKTracker.h"

namespace {

struct Entry {
  TimerRecord record;
  uint64_t born;  // the RunTimers serial current when it was made
  // The slots of the owner's other timers, -1 at either end of its list.
  int32_t previousOfOwner;
  int32_t nextOfOwner;
};

struct Table {
  // One past the highest slot in use: the top index is size - 1.
  std::vector<std::optional<Entry>> slots;
  // Free slots below the top as a min-heap; entries that were reused or cut off since are
  // skipped when they come up.
  std::vector<int32_t> freeSlots;
  std::unordered_map<uint32_t, int32_t> slotOfID;
  std::unordered_map<const ZEKSpace::CallbackTarget*, int32_t> firstSlotOfOwner;
  uint32_t idCounter = 0;
  uint64_t serial = 0;

  int32_t Top() const { return static_cast<int32_t>(slots.size()) - 1; }

  // The lowest free slot, or size when every slot is in use.
  int32_t TakeFreeSlot() {
    while (!freeSlots.empty()) {
      std::pop_heap(freeSlots.begin(), freeSlots.end(), std::greater<>());
      const int32_t slot = freeSlots.back();
      freeSlots.pop_back();
      if (slot <= Top() && !slots[slot]) return slot;
    }
    return Top() + 1;
  }

  void GiveBackSlot(int32_t slot) noexcept {
    try {
      freeSlots.push_back(slot);
      std::push_heap(freeSlots.begin(), freeSlots.end(), std::greater<>());
    } catch (...) {
      // Out of memory: the slot just stays unused.
    }
  }

  Entry* Find(uint32_t id) {
    auto it = slotOfID.find(id);
    return it == slotOfID.end() ? nullptr : &*slots[it->second];
  }

  void UnlinkFromOwner(const Entry& entry) noexcept {
    if (entry.nextOfOwner >= 0) slots[entry.nextOfOwner]->previousOfOwner = entry.previousOfOwner;
    if (entry.previousOfOwner >= 0) {
      slots[entry.previousOfOwner]->nextOfOwner = entry.nextOfOwner;
    } else if (entry.nextOfOwner >= 0) {
      firstSlotOfOwner.find(entry.record.GetOwner())->second = entry.nextOfOwner;
    } else {
      firstSlotOfOwner.erase(entry.record.GetOwner());
    }
  }
};

// Never destroyed, so handle objects deleted at exit or unload still take their timers out.
Table& Timers() {
  static Tessel::Lasting<Table> table(Tessel::TeardownRank::Tables);
  return *table;
}

// A copy of the record taken out of the table; null when the id is not pending.
std::optional<TimerRecord> TakeOut(uint32_t id) {
  const Entry* entry = Timers().Find(id);
  if (entry == nullptr) return std::nullopt;
  TimerRecord record = entry->record;
  TimerTable::RemoveTimer(id);
  return record;
}

// The entry in the slot when it was made before the pass with that serial began.
const Entry* OlderEntry(std::size_t slot, uint64_t serial) {
  const std::optional<Entry>& entry = Timers().slots[slot];
  return entry && entry->born < serial ? &*entry : nullptr;
}

void AbortPass(int32_t action, uint64_t serial) {
  const uint32_t mask = ActionToMask(action);
  if (mask == 0) return;
  Table& table = Timers();
  for (std::size_t slot = 0; slot < table.slots.size(); ++slot) {
    const Entry* entry = OlderEntry(slot, serial);
    if (entry == nullptr || (entry->record.GetAbortMask() & mask) == 0) continue;
    if (std::optional<TimerRecord> record = TakeOut(entry->record.GetID())) record->Abort(action);
  }
}

void FirePass(uint32_t now, uint64_t serial) {
  Table& table = Timers();
  for (std::size_t slot = 0; slot < table.slots.size(); ++slot) {
    const Entry* entry = OlderEntry(slot, serial);
    if (entry == nullptr || !entry->record.IsDue(now)) continue;
    const TimerRecord record = entry->record;
    const bool keep = record.Fire();
    Entry* again = table.Find(record.GetID());
    if (again == nullptr) continue;
    if (keep) {
      again->record.Reschedule(now);
    } else {
      TimerTable::RemoveTimer(record.GetID());
    }
  }
}

}  // namespace

uint32_t TimerTable::CreateTimer(ZEKSpace::CallbackTarget* owner, uint32_t delayMs,
                                 uint32_t abortMask, ZEKTimerProc proc,
                                 ZEKTimerAbortProc abortProc) {
  if (owner == nullptr) throw Tessel::KXErrException(kErrParameter);
  const uint32_t id = NextTimerID();
  AddTimer(TimerRecord(owner, delayMs, abortMask, id, proc, abortProc, GetTickMilliseconds()));
  return id;
}

uint32_t TimerTable::NextTimerID() {
  Table& table = Timers();
  do {
    table.idCounter = FollowingID(table.idCounter);
  } while (table.slotOfID.contains(table.idCounter));
  return table.idCounter;
}

void TimerTable::AddTimer(const TimerRecord& record) {
  Table& table = Timers();
  ZEKSpace::CallbackTarget* owner = record.GetOwner();
  const uint32_t id = record.GetID();
  if (owner == nullptr || table.slotOfID.contains(id)) {
    throw Tessel::KXErrException(kErrParameter);
  }
  const int32_t slot = table.TakeFreeSlot();
  bool newOwner = false;
  try {
    table.slotOfID.emplace(id, slot);
    newOwner = table.firstSlotOfOwner.try_emplace(owner, -1).second;
    if (slot > table.Top()) table.slots.emplace_back();
  } catch (...) {
    table.slotOfID.erase(id);
    if (newOwner) table.firstSlotOfOwner.erase(owner);
    if (slot <= table.Top()) table.GiveBackSlot(slot);
    throw;
  }
  int32_t& first = table.firstSlotOfOwner.find(owner)->second;
  table.slots[slot].emplace(Entry{record, table.serial, -1, first});
  if (first >= 0) table.slots[first]->previousOfOwner = slot;
  first = slot;
  owner->NoteTimerOwner();
}

const TimerRecord* TimerTable::FindTimer(uint32_t id) {
  const Entry* entry = Timers().Find(id);
  return entry == nullptr ? nullptr : &entry->record;
}

void TimerTable::AbortTimer(uint32_t id) {
  if (std::optional<TimerRecord> record = TakeOut(id)) record->Abort(TrackerAction::kNone);
}

void TimerTable::RemoveTimer(uint32_t id) noexcept {
  Table& table = Timers();
  auto it = table.slotOfID.find(id);
  if (it == table.slotOfID.end()) return;
  const int32_t slot = it->second;
  table.slotOfID.erase(it);
  table.UnlinkFromOwner(*table.slots[slot]);
  table.slots[slot].reset();
  if (slot < table.Top()) {
    table.GiveBackSlot(slot);
    return;
  }
  // The top comes down past every free slot below it.
  while (!table.slots.empty() && !table.slots.back())
    table.slots.pop_back();
}

void TimerTable::RemoveTimersOf(const ZEKSpace::CallbackTarget* owner) noexcept {
  Table& table = Timers();
  for (auto it = table.firstSlotOfOwner.find(owner); it != table.firstSlotOfOwner.end();
       it = table.firstSlotOfOwner.find(owner)) {
    RemoveTimer(table.slots[it->second]->record.GetID());
  }
}

void TimerTable::Clear() noexcept {
  Table& table = Timers();
  // The serial goes on, so that a pass running meanwhile still skips what is made after it.
  const uint64_t serial = table.serial;
  table = Table{};
  table.serial = serial;
}

void TimerTable::RunTimers(ZEKTracker* tracker, bool checkAborts, uint32_t now) {
  const uint64_t serial = ++Timers().serial;
  if (checkAborts && tracker != nullptr) AbortPass(tracker->GetAction(), serial);
  FirePass(now, serial);
}

int32_t TimerTable::SlotOf(uint32_t id) {
  const Table& table = Timers();
  auto it = table.slotOfID.find(id);
  return it == table.slotOfID.end() ? -1 : it->second;
}

int32_t TimerTable::GetTopIndex() {
  return Timers().Top();
}

std::size_t TimerTable::Count() {
  return Timers().slotOfID.size();
}

namespace {

// Installed when the module loads, before any handle registry is built.
const struct CallbackTimersInstaller {
  CallbackTimersInstaller() { ZEKSpace::CallbackTimers::Install(&TimerTable::RemoveTimersOf); }
} gCallbackTimersInstaller;

}  // namespace
