#pragma once

#include <mac/CarbonEvents.h>

class MacTextEdit;
class MacTextEditMultiLine;

// What all text items of the process share. Only meaningful on the main thread; reset when the
// platform shuts down, so a new start finds none of it.
struct TextItemProcessState {
  bool mlteInitialized = false;
  // The application handler stays installed from the first MLTE focus to shutdown.
  EventHandlerRef applicationHandler = nullptr;
  EventHandlerUPP applicationHandlerUPP = nullptr;
  // The focus edit of the active floating dialog while the application is in the background.
  MacTextEdit* rememberedFocusEdit = nullptr;
  // One beep for refused characters until one is accepted again.
  bool beepedAtLimit = false;
  // Set by an item's key handling when MLTE shall process the key itself.
  bool passKeyToEngine = false;
  // The text input event a focused MLTE edit's handler has dispatched itself while it hands the
  // event on to the engine: the dialog's own handler, which lies between the two, lets it pass.
  EventRef engineBoundEvent = nullptr;
  // The multi-line edit whose TextEdit click is in progress.
  MacTextEditMultiLine* currentClickEdit = nullptr;
};

TextItemProcessState& TextItems();

// Platform shutdown: the application handler removed, MLTE terminated, the keyboard lock
// released and every shared flag of the text items reset.
void ShutDownTextItems();
