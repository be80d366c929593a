// The C client's "Find" dialogs, played as a user would: one the dialog manager builds from the
// client's 'DLOG' and 'DITL' resources, one the client builds from the dialog resource it
// stored, both titled through the client's dictionary beside its plug-in file.
#pragma once

// Prints the sessions' transcripts and writes out/find-ditl.png and out/find-custom.png. False
// when a session ended with the wrong item, a window picture was not written or the host saw an
// imbalance.
bool RunFindSessions(const char* dialogManagerPath, const char* clientPath);
