#pragma once

#include <utility>

#include <mac/QuickDraw.h>

#include "frame/NoCopy.h"

// The port current now.
inline GrafPtr CurrentPort() {
  GrafPtr port = nullptr;
  GetPort(&port);
  return port;
}

// Remembers the current port and makes it current again when the block ends.
class PortSaver : public Tessel::NoCopy {
 public:
  PortSaver() { GetPort(&saved_); }
  // Also makes the port current; a null port changes nothing.
  explicit PortSaver(GrafPtr port) : PortSaver() {
    if (port != nullptr) SetPort(port);
  }
  ~PortSaver() {
    if (saved_ != nullptr) SetPort(saved_);
  }

 private:
  GrafPtr saved_ = nullptr;
};

// How every saver that remembers a port puts its state back: restore runs with that port current,
// and then the port that was current before is current again, so a saver never leaves another
// port current than the one it found when it ended.
template <typename Restore>
void RestoreInPort(GrafPtr port, Restore&& restore) {
  PortSaver current(port);
  std::forward<Restore>(restore)();
}
