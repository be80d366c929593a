// The C client's preferences dialog, played as a user would: the host loads the dialog manager
// and the client as modules, scripts the user's clicks and keys, and asks the client to run its
// dialog once per session; the client prints what it was told.
#pragma once

// Prints the sessions' transcripts and writes out/prefs-*.png. False when a session ended with
// the wrong item, a window picture was not written or the host saw an imbalance.
bool RunPrefsSessions(const char* dialogManagerPath, const char* clientPath);
