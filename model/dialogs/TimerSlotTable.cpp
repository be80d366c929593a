/*
 * Stores timers in reusable slots with two indexes beside them: id to slot, and owner to the first
 * slot of a doubly linked list running through the entries. Adding and removing must keep the
 * slots, both indexes and the list in agreement. RunTimers raises the serial, aborts by action,
 * then fires what is due. Both passes work on copies and look records up again by id, because a
 * procedure may change the table while it runs.
 */
#include "model/dialogs/TimerSlotTable.h"

#include <algorithm>
#include <functional>

#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"
#include "handles/CallbackTarget.h"

uint32_t TimerSlotTable::NextTimerID() {
  // After UINT32_MAX the counter goes on at 1, where long-lived timers may still hold ids, so the
  // loop steps past those in use.
  do {
    idCounter_ = FollowingID(idCounter_);
  } while (slotOfID_.contains(idCounter_));
  return idCounter_;
}

uint32_t TimerSlotTable::CreateTimer(ZEKSpace::CallbackTarget* owner, uint32_t delayMs,
                                     uint32_t abortMask, const TimerProcs& procs, uint32_t now) {
  if (owner == nullptr) throw Tessel::KXErrException(kErrParameter);
  const uint32_t id = NextTimerID();
  AddTimer(TimerRecord(owner, delayMs, abortMask, id, procs, now));
  return id;
}

void TimerSlotTable::AddTimer(const TimerRecord& record) {
  ZEKSpace::CallbackTarget* owner = record.GetOwner();
  const uint32_t id = record.GetID();
  if (owner == nullptr || slotOfID_.contains(id)) throw Tessel::KXErrException(kErrParameter);
  const int32_t slot = TakeFreeSlot();
  bool newOwner = false;
  // Everything that may run out of memory happens in this block, before the entry is linked, so a
  // failure can be undone completely.
  try {
    slotOfID_.emplace(id, slot);
    newOwner = firstSlotOfOwner_.try_emplace(owner, -1).second;
    if (slot > GetTopIndex()) slots_.emplace_back();
  } catch (...) {
    slotOfID_.erase(id);
    if (newOwner) firstSlotOfOwner_.erase(owner);
    // Only a slot taken from inside the table goes back to the heap; one past the top was never
    // appended.
    if (slot <= GetTopIndex()) GiveBackSlot(slot);
    throw;
  }
  int32_t& first = firstSlotOfOwner_.find(owner)->second;
  // The new entry becomes the head of its owner's list. If the head was slot 2 and the new slot is
  // 5, then 5 points on to 2, 2 points back to 5, and the owner's index holds 5. A new owner
  // starts with -1, which ends the list.
  slots_[slot].emplace(Entry{record, serial_, false, -1, first});
  if (first >= 0) slots_[first]->previousOfOwner = slot;
  first = slot;
  owner->NoteTimerOwner();
}

const TimerRecord* TimerSlotTable::FindTimer(uint32_t id) const {
  auto it = slotOfID_.find(id);
  return it == slotOfID_.end() ? nullptr : &slots_[it->second]->record;
}

void TimerSlotTable::AbortTimer(uint32_t id) {
  if (std::optional<TimerRecord> record = TakeOut(id)) {
    record->Abort(TrackerAction::kNone, options_.inOwnerContext);
  }
}

void TimerSlotTable::RemoveTimer(uint32_t id) noexcept {
  auto it = slotOfID_.find(id);
  if (it == slotOfID_.end()) return;
  const int32_t slot = it->second;
  slotOfID_.erase(it);
  // Unlinking reads the entry's neighbours and owner, so it must come before the slot is reset.
  UnlinkFromOwner(*slots_[slot]);
  slots_[slot].reset();
  // With slots 0, 1 and 2 in use, removing 1 puts it on the heap. Removing 2 then shrinks the
  // table to slot 0 alone, and the 1 on the heap is stale until TakeFreeSlot drops it.
  if (slot < GetTopIndex()) {
    GiveBackSlot(slot);
    return;
  }
  // The top comes down past every free slot below it.
  while (!slots_.empty() && !slots_.back())
    slots_.pop_back();
  if (slots_.empty() && options_.onEmpty != nullptr) options_.onEmpty();
}

void TimerSlotTable::RemoveTimersOf(const ZEKSpace::CallbackTarget* owner) noexcept {
  // Each removal makes the next timer the head or erases the owner's index entry, so the head is
  // looked up afresh every time.
  for (auto it = firstSlotOfOwner_.find(owner); it != firstSlotOfOwner_.end();
       it = firstSlotOfOwner_.find(owner)) {
    RemoveTimer(slots_[it->second]->record.GetID());
  }
}

void TimerSlotTable::Clear() noexcept {
  // Taken before the assignment empties the table, as onEmpty is called only if there were timers
  // to lose.
  const bool hadTimers = Count() != 0;
  // The serial goes on, so that a pass running meanwhile still skips what is made after it.
  const uint64_t serial = serial_;
  *this = TimerSlotTable(options_);
  serial_ = serial;
  if (hadTimers && options_.onEmpty != nullptr) options_.onEmpty();
}

void TimerSlotTable::RunTimers(uint32_t now, int32_t abortAction) {
  // If the serial was 4, timers already present were born at 4 or earlier and this call runs as 5.
  // A timer made by a procedure is born at 5 and passed over here, while a nested RunTimers runs
  // as 6 and does serve it.
  const uint64_t serial = ++serial_;
  AbortPass(abortAction, serial);
  FirePass(now, serial);
}

int32_t TimerSlotTable::SlotOf(uint32_t id) const noexcept {
  auto it = slotOfID_.find(id);
  return it == slotOfID_.end() ? -1 : it->second;
}

// The lowest free slot, or size when every slot is in use.
int32_t TimerSlotTable::TakeFreeSlot() {
  while (!freeSlots_.empty()) {
    std::pop_heap(freeSlots_.begin(), freeSlots_.end(), std::greater<>());
    const int32_t slot = freeSlots_.back();
    freeSlots_.pop_back();
    // A heap entry may lie above a top that has since come down, or name a slot in use again; both
    // kinds are dropped.
    if (slot <= GetTopIndex() && !slots_[slot]) return slot;
  }
  return GetTopIndex() + 1;
}

void TimerSlotTable::GiveBackSlot(int32_t slot) noexcept {
  try {
    freeSlots_.push_back(slot);
    std::push_heap(freeSlots_.begin(), freeSlots_.end(), std::greater<>());
  } catch (...) {
    // Out of memory: the slot just stays unused.
  }
}

TimerSlotTable::Entry* TimerSlotTable::Find(uint32_t id) {
  auto it = slotOfID_.find(id);
  return it == slotOfID_.end() ? nullptr : &*slots_[it->second];
}

void TimerSlotTable::UnlinkFromOwner(const Entry& entry) noexcept {
  if (entry.nextOfOwner >= 0) slots_[entry.nextOfOwner]->previousOfOwner = entry.previousOfOwner;
  // An entry with no predecessor is the head, so the owner's index must move to the next slot, or
  // go when this was the owner's last timer.
  if (entry.previousOfOwner >= 0) {
    slots_[entry.previousOfOwner]->nextOfOwner = entry.nextOfOwner;
  } else if (entry.nextOfOwner >= 0) {
    firstSlotOfOwner_.find(entry.record.GetOwner())->second = entry.nextOfOwner;
  } else {
    firstSlotOfOwner_.erase(entry.record.GetOwner());
  }
}

// A copy of the record taken out of the table; null when the id is not pending.
std::optional<TimerRecord> TimerSlotTable::TakeOut(uint32_t id) {
  const Entry* entry = Find(id);
  if (entry == nullptr) return std::nullopt;
  // RemoveTimer destroys the entry, so the record is copied first.
  TimerRecord record = entry->record;
  RemoveTimer(id);
  return record;
}

// The entry in the slot when it was made before the pass with that serial began.
const TimerSlotTable::Entry* TimerSlotTable::OlderEntry(std::size_t slot, uint64_t serial) const {
  const std::optional<Entry>& entry = slots_[slot];
  return entry && entry->born < serial ? &*entry : nullptr;
}

void TimerSlotTable::AbortPass(int32_t action, uint64_t serial) {
  const uint32_t mask = ActionToMask(action);
  if (mask == 0) return;
  // The size is read again at every step, because an abort procedure may shrink, grow or clear the
  // table.
  for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
    const Entry* entry = OlderEntry(slot, serial);
    if (entry == nullptr || (entry->record.GetAbortMask() & mask) == 0) continue;
    if (std::optional<TimerRecord> record = TakeOut(entry->record.GetID())) {
      record->Abort(action, options_.inOwnerContext);
    }
  }
}

void TimerSlotTable::FirePass(uint32_t now, uint64_t serial) {
  for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
    const Entry* entry = OlderEntry(slot, serial);
    if (entry == nullptr || !entry->record.IsDue(now)) continue;
    if (options_.skipRunning && entry->running) continue;
    // From here on entry may dangle: the procedure can make the slot vector reallocate or remove
    // its own timer.
    const TimerRecord record = entry->record;
    const bool keep = Fire(record);
    Entry* again = Find(record.GetID());
    // The procedure took its own timer out, so its verdict no longer matters.
    if (again == nullptr) continue;
    if (keep) {
      again->record.Reschedule(now);
    } else {
      RemoveTimer(record.GetID());
    }
  }
}

// The record is marked running during the call; the mark goes on every path, if the record is
// still there.
bool TimerSlotTable::Fire(const TimerRecord& record) {
  struct Unmark {
    TimerSlotTable& table;
    uint32_t id;
    ~Unmark() {
      if (Entry* entry = table.Find(id)) entry->running = false;
    }
  } unmark{*this, record.GetID()};
  // FirePass has just read this record from the table, so Find cannot answer null here.
  Find(record.GetID())->running = true;
  return record.Fire(options_.inOwnerContext);
}
