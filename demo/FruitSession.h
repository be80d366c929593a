// The C client's "Choose a fruit" dialog, played as a user would: type-ahead, a click on a row
// and Return; the client prints the notifiers its list heard, the selection and the result.
#pragma once

// Prints the session's transcript and writes out/list-box.png. False when the run ended with the
// wrong item, the picture was not written or the host saw an imbalance.
bool RunFruitSessions(const char* dialogManagerPath, const char* clientPath);
