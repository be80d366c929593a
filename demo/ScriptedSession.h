// One scripted run of a C client's dialog: what the user does once the dialog is up, and the
// item the run should end with.
#pragma once

#include <functional>

#include <kx/kx_abi.h>
#include <mac/MacWindows.h>

// The window pictures a session takes; written stays true while every one was written.
struct Pictures {
  bool written = true;
  void Take(WindowRef window, const char* name);
};

struct ScriptedSession {
  const char* what;
  // Runs once the dialog is up, with its window; appends the user's input.
  std::function<void(WindowRef, Pictures&)> user;
  int expected;
};

// Says which session plays, has its user act on the front window once the dialog is up, and has
// the client run the dialog with run; whether run answered 0.
bool PlaySession(const ScriptedSession& session, Pictures& pictures,
                 const std::function<KXErr()>& run);
