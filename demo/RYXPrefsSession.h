// The C client's toolkit preferences dialog, whose items a second C client reads from its dialog
// resource, played as a user would: the host loads the dialog manager and both clients as
// modules, scripts the user's clicks and keys, and asks the preferences client to run the dialog
// once per session; the clients print what they were told and the host the resource messages it
// delivered.
#pragma once

// Prints the sessions' transcripts and writes out/ryx-prefs-open.png. False when a session failed,
// the picture was not written or the host saw an imbalance.
bool RunRYXPrefsSessions(const char* dialogManagerPath, const char* prefsClientPath,
                         const char* readerClientPath);
