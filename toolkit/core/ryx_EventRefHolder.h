#pragma once

#include <mac/CarbonEvents.h>

#include "frame/NoCopy.h"

namespace RYX {

// Set on a Carbon event once the toolkit dispatched an event built from it, so the window's
// handler of the same Carbon event does not dispatch it again (typeBoolean).
inline constexpr EventParamName kEventParamRYXSeen = FourCC("RYXa");
// Set by an item's click handler so a click is examined only once (typeBoolean).
inline constexpr EventParamName kEventParamRYXClickExamined = FourCC("RYXb");

// Holds a Carbon event for a block, retained or not, and reads and writes its 'RYXa' mark.
class EventRefHolder : public Tessel::NoCopy {
 public:
  // With retain, throws std::runtime_error "Event could not be retained" when retaining does not
  // give the same event back.
  EventRefHolder(EventRef event, bool retain);
  ~EventRefHolder();

  // MacError when the platform refuses.
  void SetSeenMark(bool seen);
  // False when the mark is absent; MacError for any other failure.
  bool GetSeenMark() const;

 private:
  EventRef event_;
  bool retained_ = false;
};

}  // namespace RYX
