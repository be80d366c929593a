/*
 * Stores handlers and listeners by event kind and runs them for an event, following
 * GetNextDispatcher until the event is consumed or the chain ends. Removal during a walk only
 * marks an entry, and marked entries are freed when the last walk ends, so positions and running
 * clones stay valid. After each call a life guard tells the walk whether the dispatcher or the
 * target is gone. The token counter and the dispatch switch are shared by the whole process.
 */
#include "toolkit/core/ryx_EventDispatcher.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "toolkit/core/ryx_Event.h"
#include "toolkit/core/ryx_VisualObject.h"

namespace RYX {
namespace {

bool gDispatchEnabled = true;
// 0 means used up: after 4294967295 the increment wraps to 0, and Next throws from then on.
uint32_t gNextToken = 1;

}  // namespace

// One registration. Exactly one of handler and listener is set, by the vector it is in.
struct EventDispatcher::Entry {
  uint32_t token;
  EventKind kind;
  bool removed = false;  // removed during a walk; freed when the walks end
  std::unique_ptr<EventHandler> handler;
  std::unique_ptr<Listener> listener;
};

// Counts a walk on a dispatcher for its length; a dispatcher that died inside is not touched.
class EventDispatcher::WalkScope : public Tessel::NoCopy {
 public:
  // Walks nest when a handler dispatches here again: walks_ goes 1, 2, 1, 0, and only the step to
  // 0 may free entries.
  WalkScope(EventDispatcher& dispatcher, const LifeGuard& alive) noexcept
      : dispatcher_(dispatcher), alive_(alive) {
    ++dispatcher_.walks_;
  }
  ~WalkScope() {
    if (alive_.IsAlive()) dispatcher_.EndWalk();
  }

 private:
  EventDispatcher& dispatcher_;
  const LifeGuard& alive_;
};

uint32_t IDGenerator::Next() {
  if (gNextToken == 0) throw std::runtime_error("IDGenerator wrapped around");
  return gNextToken++;
}

void IDGenerator::SetNextForTesting(uint32_t next) noexcept {
  gNextToken = next;
}

EventDispatcher::~EventDispatcher() {
  DeleteEntries(handlers_.get());
  DeleteEntries(listeners_.get());
}

// The vector holds untyped pointers, so each one is cast back to Entry for its destructor to free
// the clone.
void EventDispatcher::DeleteEntries(PtrVector* entries) noexcept {
  if (entries == nullptr) return;
  for (void* entry : *entries)
    delete static_cast<Entry*>(entry);
}

uint32_t EventDispatcher::AddEntry(std::unique_ptr<PtrVector>& entries, Entry&& entry) {
  if (!entries) entries = std::make_unique<PtrVector>();
  // The unique_ptr owns the entry until the vector has it, so an exception from Next or PushBack
  // frees it.
  auto added = std::make_unique<Entry>(std::move(entry));
  added->token = IDGenerator::Next();
  entries->PushBack(added.get());
  return added.release()->token;
}

uint32_t EventDispatcher::AddHandler(EventKind kind, const EventHandler& handler) {
  return AddEntry(handlers_, Entry{0, kind, false, handler.Clone(), nullptr});
}

uint32_t EventDispatcher::AddListener(EventKind kind, const Listener& listener) {
  return AddEntry(listeners_, Entry{0, kind, false, nullptr, listener.Clone()});
}

void EventDispatcher::RemoveHandler(uint32_t token) noexcept {
  RemoveEntry(handlers_.get(), token);
}

void EventDispatcher::RemoveListener(uint32_t token) noexcept {
  RemoveEntry(listeners_.get(), token);
}

// Marked entries keep their tokens, so the binary search still works across them. They are
// reported as not found, which keeps a second removal from raising marked_ twice.
EventDispatcher::Entry* EventDispatcher::FindEntry(PtrVector& entries, uint32_t token) noexcept {
  const auto tokenOf = [](void* entry) { return static_cast<Entry*>(entry)->token; };
  const auto found = std::lower_bound(entries.begin(), entries.end(), token,
                                      [&](void* entry, uint32_t t) { return tokenOf(entry) < t; });
  auto position = found != entries.end() && tokenOf(*found) == token
                      ? found
                      : std::find_if(entries.begin(), entries.end(),
                                     [&](void* entry) { return tokenOf(entry) == token; });
  if (position == entries.end()) return nullptr;
  Entry* entry = static_cast<Entry*>(*position);
  return entry->removed ? nullptr : entry;
}

void EventDispatcher::RemoveEntry(PtrVector* entries, uint32_t token) noexcept {
  if (entries == nullptr || token == 0) return;
  Entry* entry = FindEntry(*entries, token);
  if (entry == nullptr) return;
  entry->removed = true;
  ++marked_;
  // A walk may still hold the entry's position and clone.
  if (walks_ > 0) return;
  entry->handler.reset();
  entry->listener.reset();
  const uint32_t entryCount =
      (handlers_ ? handlers_->size() : 0) + (listeners_ ? listeners_->size() : 0);
  // Marked entries still count in the sizes. Of 10 entries, the fifth removal gives 10 > 10 and
  // waits, while the sixth gives 12 > 10 and compacts.
  if (marked_ * 2 > entryCount) Compact();
}

void EventDispatcher::EndWalk() noexcept {
  if (--walks_ == 0 && marked_ > 0) Compact();
}

void EventDispatcher::Compact() noexcept {
  for (PtrVector* entries : {handlers_.get(), listeners_.get()}) {
    if (entries == nullptr) continue;
    // kept never gets ahead of the reading position, so only slots already read are overwritten.
    // Survivors keep their order, which the token search and the order of calls rely on.
    auto kept = entries->begin();
    for (void* element : *entries) {
      Entry* entry = static_cast<Entry*>(element);
      if (entry->removed) {
        delete entry;
      } else {
        *kept++ = entry;
      }
    }
    entries->ShrinkTo(static_cast<uint32_t>(kept - entries->begin()));
  }
  marked_ = 0;
}

bool EventDispatcher::RunEntries(Event& event, const LifeGuard* target, bool& handlerRan) {
  // Declared before walk, so it is destroyed after it and WalkScope's destructor can still ask it.
  const LifeGuard self(lifetime_);
  const WalkScope walk(*this, self);
  const auto died = [&] { return !self.IsAlive() || (target != nullptr && !target->IsAlive()); };
  // The walks visit the positions present when they began: entries added inside wait for the
  // next dispatch, entries removed inside stay in place, marked, until the walks end.
  if (listeners_) {
    const uint32_t count = listeners_->size();
    for (uint32_t i = 0; i < count; ++i) {
      // The vector is indexed afresh each round because a listener may add entries and move its
      // storage. The Entry itself is a separate allocation and stays put.
      Entry& entry = *static_cast<Entry*>((*listeners_)[i]);
      if (entry.removed || entry.kind != event.GetKind()) continue;
      entry.listener->Execute(event);
      // No member may be touched once the dispatcher has died, so this check directly follows the
      // call.
      if (died()) return false;
    }
  }
  if (handlers_) {
    // Counts down without going below 0: size 3 visits 2, 1, 0, and size 0 visits nothing.
    for (uint32_t i = handlers_->size(); i-- > 0;) {
      Entry& entry = *static_cast<Entry*>((*handlers_)[i]);
      if (entry.removed || entry.kind != event.GetKind()) continue;
      handlerRan = true;
      entry.handler->Execute(event);
      if (died()) return false;
      // The flag is not cleared between handlers: once one sets it, older ones pass the event on
      // too unless they clear it.
      if (!event.PassesOn()) break;
    }
  }
  return true;
}

bool EventDispatcher::Dispatch(Event& event) {
  if (!gDispatchEnabled || event.IsMarkedSeen() || event.GetKind() == 0) return false;
  // Marked before any handler runs, so if a handler causes the same platform event to be
  // dispatched again, that inner call returns false.
  event.MarkSeen();
  std::optional<LifeGuard> target;
  if (VisualObject* object = event.GetTarget()) target.emplace(object->GetLifetime());
  const LifeGuard* targetGuard = target ? &*target : nullptr;
  for (EventDispatcher* dispatcher = this;;) {
    event.SetHandled(false);
    bool handlerRan = false;
    // The dispatcher may be gone here, so its successor is not asked for.
    if (!dispatcher->RunEntries(event, targetGuard, handlerRan)) return true;
    // The flag is also clear when no handler ran, so handlerRan is needed to tell consumed from
    // unhandled.
    if (handlerRan && !event.PassesOn()) return true;
    EventDispatcher* next = dispatcher->GetNextDispatcher();
    if (next == nullptr) return handlerRan;
    dispatcher = next;
  }
}

void EventDispatcher::SetDispatchEnabled() noexcept {
  // Takes no argument and only turns the switch off, despite the name.
  gDispatchEnabled = false;
}

bool EventDispatcher::IsDispatchEnabled() noexcept {
  return gDispatchEnabled;
}

void EventDispatcher::EnableDispatchForTesting() noexcept {
  gDispatchEnabled = true;
}

}  // namespace RYX
