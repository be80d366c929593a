// MLTE's own typing handler: while an object is focused and active it sits on its window's
// target below every client handler, so it sees only the 'text' 1 and 2 events the clients pass
// on. Text gets into an object in no other way.
#pragma once

#include "mlte/TextObject.h"

namespace mlte {

// Installs or removes the handler as the object's focus and activation now ask.
void UpdateInput(OpaqueTXNObject& object);
// Removes the handler, if installed.
void StopTakingInput(OpaqueTXNObject& object);

}  // namespace mlte
