#pragma once

// Command with the cycle key: the keyboard focus goes to the next dialog of the dialog list after
// the active one (wrapping; visible, enabled dialogs with a window, no popups and no host
// window), to the focus item it had when a cycle last left it, or, without one, to its next item
// that takes the focus. An active modal dialog keeps the focus: it moves on inside it. True when
// an item has the focus afterwards.
bool CycleKeyFocusThroughDialogs();

// Platform shutdown: the focus items the cycles remembered are forgotten.
void ForgetCycledFocusItems();
