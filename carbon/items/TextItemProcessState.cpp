/*
 * Holds the text items' shared state and takes it down at shutdown, ending with a fresh default
 * state.
 */
#include "carbon/items/TextItemProcessState.h"

#include "carbon/items/MacTextEdit.h"
#include "carbon/items/RomanKeyboardLock.h"
#include "carbon/items/ZEKTextEdit.h"

TextItemProcessState& TextItems() {
  static TextItemProcessState state;
  return state;
}

void ShutDownTextItems() {
  TextItemProcessState& state = TextItems();
  // The handler's procedure lives in this module, which may be unloaded next.
  if (state.applicationHandler != nullptr) RemoveEventHandler(state.applicationHandler);
  // Disposed after the handler is removed, since an installed handler is still called through this
  // pointer.
  if (state.applicationHandlerUPP != nullptr) DisposeEventHandlerUPP(state.applicationHandlerUPP);
  MacTextEdit::TerminateMLTE();
  RomanKeyboardLock::Reset();
  ZEKTextEdit::ResetProcessState();
  state = TextItemProcessState{};
}
