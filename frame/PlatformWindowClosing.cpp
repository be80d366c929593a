/*
 * Holds a single procedure pointer, which each set replaces, and calls it only for a non-null
 * window.
 */
#include "frame/PlatformWindowClosing.h"

namespace {

PlatformWindowClosingProc gClosing = nullptr;

}  // namespace

void SetPlatformWindowClosing(PlatformWindowClosingProc closing) noexcept {
  gClosing = closing;
}

void TellPlatformWindowClosing(WindowRef window) noexcept {
  if (gClosing != nullptr && window != nullptr) gClosing(window);
}
