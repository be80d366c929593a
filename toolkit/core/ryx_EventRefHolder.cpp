/*
 * Keeps a Carbon event for a block, pairs a successful retain with one release, and stores a
 * Boolean mark as a parameter on the event itself, so another holder of the same event sees it.
 */
#include "toolkit/core/ryx_EventRefHolder.h"

#include <stdexcept>

#include "toolkit/core/ryx_MacError.h"

namespace RYX {

EventRefHolder::EventRefHolder(EventRef event, bool retain) : event_(event) {
  if (!retain || event == nullptr) return;
  if (RetainEvent(event) != event) throw std::runtime_error("Event could not be retained");
  // Stays false for a null or unretained event, so the destructor releases nothing then.
  retained_ = true;
}

EventRefHolder::~EventRefHolder() {
  if (retained_) ReleaseEvent(event_);
}

void EventRefHolder::SetSeenMark(bool seen) {
  const Boolean mark = seen;
  CheckMacError(SetEventParameter(event_, kEventParamRYXSeen, typeBoolean, sizeof mark, &mark));
}

bool EventRefHolder::GetSeenMark() const {
  Boolean mark = false;
  const OSStatus status = GetEventParameter(event_, kEventParamRYXSeen, typeBoolean, nullptr,
                                            sizeof mark, nullptr, &mark);
  if (status == eventParameterNotFoundErr) return false;
  CheckMacError(status);
  return mark != 0;
}

}  // namespace RYX
