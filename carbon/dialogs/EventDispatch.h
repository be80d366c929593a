#pragma once

#include <mac/Events.h>

// The one classic event dispatcher of the dialogs: every event record of the window handlers,
// the modal loops, the idle timer and the host's event filter ends here. It serves the object
// model's timers and the tracker, then routes the record to the dialog it concerns; true when a
// dialog handled it (false leaves it to the host).
bool DispatchEventRecord(const EventRecord& event);
