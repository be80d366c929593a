// Test observers and controls of the Window Manager.
#pragma once

#include <string>
#include <vector>

#include "mac/MacWindows.h"
#include "sim/Snapshot.h"

namespace sim {

struct WindowInfo {
  WindowRef ref;
  WindowClass cls;
  SInt16 kind;
  WindowAttributes attributes;
  std::string title;  // UTF-8
  Rect content;       // global
  Rect structure;     // global bounds
  bool visible;
  bool hilited;
  bool active;
  Rect updateBounds;  // local to the content port; empty when nothing is pending
  int titleSets;
};

// Every window, front to back.
std::vector<WindowInfo> Windows();

// The window's whole pixel store (frame and content), read through its structure port.
Image SnapshotWindow(WindowRef window);

// The application's activation as the input script will play it: while inactive, floating windows
// are hidden with a latent flag; activating shows them again.
void SetApplicationActive(bool active);

}  // namespace sim
