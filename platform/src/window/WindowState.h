// The world's windows: the front-to-back list and what the window manager keeps beside it.
#pragma once

#include <cstdint>
#include <vector>

struct OpaqueWindowPtr;

namespace window {

struct WindowState {
  std::vector<OpaqueWindowPtr*> order;  // front to back, live windows only
  // The window activated as the front non-floating visible window, until another becomes it.
  OpaqueWindowPtr* activeWindow = nullptr;
  bool applicationInactive = false;  // floating windows are hidden, with a latent flag
  // The window SetUserFocusWindow chose (with its serial, as the address may come back without
  // tombstones); none, or one no longer live and visible, means the automatic choice.
  OpaqueWindowPtr* userFocus = nullptr;
  uint32_t userFocusSerial = 0;
};

// The world's windows.
WindowState& State();

}  // namespace window
