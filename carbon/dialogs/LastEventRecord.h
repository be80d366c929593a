#pragma once

#include <mac/Events.h>

// The record DispatchEventRecord was given last (a nested dispatch overwrites it); all zero
// before the first.
const EventRecord& GetLastEventRecord();
