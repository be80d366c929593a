// The C toolkit client's window, played as a user would: the host loads the dialog manager and
// the client as modules, asks the client to build its window through the toolkit suites, clicks
// its controls, takes its picture and asks the client to destroy it; the client prints what its
// procedures were called with.
#pragma once

// Prints the session's transcript and writes out/ryx-suites.png. False when a message failed, the
// picture was not written, a toolkit window outlived the session, the platform saw misuse or the
// host an imbalance.
bool RunToolkitSuitesSession(const char* dialogManagerPath, const char* clientPath);
