// What a run may leave behind: dialogs, windows, event handlers, platform and object-model
// timers.
// Process-lasting things a first run makes (handler procedures, pooled regions, the handles of
// trackers and caches) are not counted.
#pragma once

#include <cstddef>
#include <ostream>

#include <sim/sim.h>

#include "model/dialogs/TimerTable.h"
#include "model/dialogs/ZEKDialogList.h"

struct LeakCounts {
  std::size_t dialogs, windows, handlers, timers, modelTimers;

  static LeakCounts Now() {
    return {static_cast<std::size_t>(ZEKDialogList::Global().Count()),
            sim::LiveCount(sim::ObjectKind::Window), sim::LiveCount(sim::ObjectKind::EventHandler),
            sim::LiveCount(sim::ObjectKind::EventLoopTimer), TimerTable::Count()};
  }
  bool operator==(const LeakCounts&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const LeakCounts& c) {
    return out << "dialogs " << c.dialogs << ", windows " << c.windows << ", handlers "
               << c.handlers << ", timers " << c.timers << ", model timers " << c.modelTimers;
  }
};
