#pragma once

#include <cstdint>
#include <memory>

#include "frame/NoCopy.h"
#include "toolkit/core/ryx_EventKind.h"
#include "toolkit/core/ryx_LifeGuard.h"
#include "toolkit/core/ryx_PtrVector.h"

namespace RYX {

class Event;

// Reacts to an event and may consume it (see Event::SetHandled).
class EventHandler {
 public:
  virtual ~EventHandler() = default;
  // The dispatcher keeps its own copy.
  virtual std::unique_ptr<EventHandler> Clone() const = 0;
  virtual void Execute(Event& event) = 0;
};

// Watches events; cannot stop or consume them.
class Listener {
 public:
  virtual ~Listener() = default;
  virtual std::unique_ptr<Listener> Clone() const = 0;
  virtual void Execute(Event& event) = 0;
};

// Hands events to the handlers and listeners registered for their kind; what it does not
// consume goes on to GetNextDispatcher. Entries may be added and removed, and the dispatcher or
// the event's target destroyed, from inside a handler or listener: a walk visits the entries
// that were there when it started and are still there, and stops when the dispatcher or target
// dies.
class EventDispatcher : public Tessel::NoCopy {
 public:
  EventDispatcher() noexcept = default;
  virtual ~EventDispatcher();

  // Stores a clone of handler (the caller keeps its own) and answers the entry's token, unique
  // in the process and never 0.
  uint32_t AddHandler(EventKind kind, const EventHandler& handler);
  uint32_t AddListener(EventKind kind, const Listener& listener);
  // A token that no entry of that vector holds changes nothing.
  void RemoveHandler(uint32_t token) noexcept;
  void RemoveListener(uint32_t token) noexcept;

  // At each dispatcher from this one on: the kind's listeners, oldest first, then its handlers,
  // newest first, until one leaves the event's pass-on flag clear. True when a handler consumed
  // the event, or one ran at the last dispatcher, or the dispatcher or target died on the way.
  // Nothing is dispatched once dispatch is disabled, for kind 0, or for a platform event that
  // was dispatched before. A handler's exception reaches the caller.
  bool Dispatch(Event& event);

  // Where the events this dispatcher does not consume go; none by default.
  virtual EventDispatcher* GetNextDispatcher() const { return nullptr; }

  // Disables dispatch in the process for good (the context's termination).
  static void SetDispatchEnabled() noexcept;
  static bool IsDispatchEnabled() noexcept;
  // Enables it again, for tests that run one world after another.
  static void EnableDispatchForTesting() noexcept;

 private:
  struct Entry;
  class WalkScope;

  // Steps at this dispatcher; false when it or the target died on the way.
  bool RunEntries(Event& event, const LifeGuard* target, bool& handlerRan);
  static uint32_t AddEntry(std::unique_ptr<PtrVector>& entries, Entry&& entry);
  // The live entry holding token, or null. Tokens grow as entries are added, so the search
  // halves the range; a token out of that order is looked for one by one.
  static Entry* FindEntry(PtrVector& entries, uint32_t token) noexcept;
  // Marks the entry removed; outside walks its clone goes at once and the marked entries leave
  // the vectors once they are half of them, so removing many costs linear time in all.
  void RemoveEntry(PtrVector* entries, uint32_t token) noexcept;
  // Frees the marked entries and closes the gaps, in one pass per vector.
  void Compact() noexcept;
  // Frees the entries removed during walks once the last walk on this dispatcher ends.
  void EndWalk() noexcept;
  static void DeleteEntries(PtrVector* entries) noexcept;

  // Entry*, in the order added; each made on first use.
  std::unique_ptr<PtrVector> handlers_;
  std::unique_ptr<PtrVector> listeners_;
  uint32_t walks_ = 0;   // walks running on this dispatcher
  uint32_t marked_ = 0;  // entries marked removed, still in the vectors
  Lifetime lifetime_;
};

// The process-wide source of entry tokens.
class IDGenerator {
 public:
  // The next token; throws std::runtime_error "IDGenerator wrapped around" once all 2^32 - 1
  // are used.
  static uint32_t Next();
  // Sets the token Next gives, so tests reach the wrap.
  static void SetNextForTesting(uint32_t next) noexcept;
};

}  // namespace RYX
