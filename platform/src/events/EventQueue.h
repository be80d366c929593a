// The one queue of Carbon events that every loop pulls from, in posting order. The queue holds a
// reference to each event it keeps, with the input state of the moment it was posted.
#pragma once

#include <cstddef>
#include <vector>

#include "mac/CarbonEvents.h"

struct OpaqueWindowPtr;

namespace events {

struct QueuedEvent {
  EventRef event;
  UInt32 modifiers;  // the key modifiers and mouse buttons when the event was posted
  UInt32 buttons;
  OpaqueWindowPtr* update;  // the window of a generated update, else null
};

class EventQueue {
 public:
  // Takes over the caller's reference; a high priority goes first.
  void Post(QueuedEvent entry, bool first = false);
  std::size_t Size() const { return entries_.size(); }
  const QueuedEvent& At(std::size_t index) const { return entries_[index]; }
  // Removes the entry; its reference passes to the caller.
  QueuedEvent Take(std::size_t index);
  // The first entry whose event has the class and kind, or Size().
  std::size_t Find(UInt32 eventClass, UInt32 kind) const;
  bool HoldsUpdateFor(const OpaqueWindowPtr* window) const;

 private:
  std::vector<QueuedEvent> entries_;
};

}  // namespace events
