/*
 * Queues a session's user actions before starting the run they act on, and gathers the results of
 * its pictures in one flag.
 */
#include "ScriptedSession.h"

#include <cstdio>

#include <sim/sim.h>

#include "ScriptedUser.h"

void Pictures::Take(WindowRef window, const char* name) {
  written = TakePicture(window, name) && written;
}

bool PlaySession(const ScriptedSession& session, Pictures& pictures,
                 const std::function<KXErr()>& run) {
  std::printf("\nsession: %s (expected item %d)\n", session.what, session.expected);
  // session and pictures are captured by reference, so both must outlive the queued call.
  sim::Input().After(kUserPause).Call([&session, &pictures] {
    session.user(FrontWindow(), pictures);
  });
  return run() == 0;
}
