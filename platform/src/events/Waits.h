// The wait step every loop runs, polling's tick, and the starvation guard. A wait applies the due
// steps, answers a matching queued event (a generated update only when no event matches), times
// out when it may not wait longer, else moves the clock to the next step, timer or deadline,
// firing timers one at a time, and repeats.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "events/EventQueue.h"

struct OpaqueWindowPtr;

namespace events {

// The misuse a starved loop reports.
inline constexpr const char* kStarvation = "starvation";

// The loop that waits, as a starvation report names it.
struct LoopLabel {
  const char* api;
  const OpaqueWindowPtr* window = nullptr;  // the window a modal loop runs for
};

// Which queued events a wait takes.
class EventFilter {
 public:
  // The index of the first queued event taken, or the queue's size. It may dispatch events the
  // loop skips, which changes the queue.
  virtual std::size_t Find() = 0;
  // Whether a generated update would be taken.
  virtual bool TakesUpdates() const = 0;

 protected:
  ~EventFilter() = default;
};

// Takes the queued events of the listed classes and kinds; every event for an empty list.
class TypeFilter final : public EventFilter {
 public:
  explicit TypeFilter(std::span<const EventTypeSpec> types = {}) : types_(types) {}
  std::size_t Find() override;
  bool TakesUpdates() const override { return Takes(kEventClassWindow, kEventWindowUpdate); }

 private:
  bool Takes(UInt32 eventClass, UInt32 kind) const;
  std::span<const EventTypeSpec> types_;
};

struct Wait {
  LoopLabel label;
  std::optional<uint64_t> deadline = std::nullopt;  // on the clock; none for forever
  bool starves = true;                              // sim::Run and PumpUntilIdle never starve
  bool endsOnQuitEventLoop = false;                 // ReceiveNextEvent answers QuitEventLoop
  const bool* quit = nullptr;  // the loop's own quit flag, checked on every round
};

enum class WaitEnd { kEvent, kTimedOut, kQuit };
struct WaitResult {
  WaitEnd end;
  std::size_t index = 0;  // of the event in the queue
};

WaitResult WaitForEvent(const Wait& wait, EventFilter& filter);
// Takes a found event off the queue (its reference passes to the caller); it becomes the current
// event that GetCurrentEventKeyModifiers and GetCurrentEventButtonState describe.
EventRef PullEvent(std::size_t index);

// Polling calls: before answering, the due steps apply; after, one tick passes.
void BeginPoll();
void EndPoll(const char* api);
// WaitMouseUp that also gives the global mouse of the same poll: a tracking loop learns where the
// button was released, not where a click after it moved the mouse by the next poll.
bool WaitMouseUpAt(Point& global);

// A request for a scripted answer (an alert's) that finds none starves at once.
[[noreturn]] void StarveForAnswer(const char* api, const char* answer);

// Every wait of a starved world throws at once.
void ThrowIfPoisoned();

// The clock's microseconds for a number of ticks from now.
uint64_t TicksFromNow(uint64_t ticks);

}  // namespace events
