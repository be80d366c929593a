#pragma once

class ZEKItem;

// What the spin-edit family shares across the process; one arrow is pressed at a time. Reset when
// the platform shuts down, so a new start finds none of it.
struct SpinEditProcessState {
  // The step the last arrow press or repeat set; the composite's default track steps by it.
  float currentStep = 0.0f;
  // The popup relay: whether it has reported yet, the value it last reported and the composite
  // that reported it (cleared when that composite goes).
  bool relayStarted = false;
  float lastReportedValue = 0.0f;
  ZEKItem* lastComposite = nullptr;
};

SpinEditProcessState& SpinEdits();
