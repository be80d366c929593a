/*
 * The constructor saves and the destructor restores through RestoreInPort, both following the
 * choice that themeState_ fixed at construction.
 */
#include "carbon/windows/PatternStateSaver.h"

#include "carbon/windows/PortSaver.h"

namespace {

// A weakly linked function has a null address where the platform lacks it; saving is useful only
// if restoring exists too.
bool HasThemeDrawingState() {
  return GetThemeDrawingState != nullptr && SetThemeDrawingState != nullptr;
}

}  // namespace

PatternStateSaver::PatternStateSaver(GrafPtr port)
    : port_(port), themeState_(HasThemeDrawingState()) {
  if (themeState_) {
    GetThemeDrawingState(&state_);
    return;
  }
  penPattern_ = NewPixPat();
  backPattern_ = NewPixPat();
  if (penPattern_ != nullptr) GetPortPenPixPat(port_, penPattern_);
  if (backPattern_ != nullptr) GetPortBackPixPat(port_, backPattern_);
}

PatternStateSaver::~PatternStateSaver() {
  RestoreInPort(port_, [this] {
    if (themeState_) {
      // The true argument also disposes the saved state.
      if (state_ != nullptr) SetThemeDrawingState(state_, true);
      return;
    }
    if (penPattern_ != nullptr) {
      SetPortPenPixPat(port_, penPattern_);
      DisposePixPat(penPattern_);
    }
    if (backPattern_ != nullptr) {
      SetPortBackPixPat(port_, backPattern_);
      DisposePixPat(backPattern_);
    }
  });
}
