#include "PrefsSession.h"

#include <cstdio>
#include <functional>
#include <string>

#include <mac/MacWindows.h>
#include <sim/sim.h>

#include "ClientHost.h"
#include "ScriptedUser.h"

namespace {

constexpr UInt16 kReturnKey = 0x24;
constexpr UInt16 kEscapeKey = 0x35;
// A user's pause before each action, and the time the dialog gets to appear and draw.
constexpr UInt32 kPause = 200;

struct Pictures {
  bool written = true;
  void Take(WindowRef window, const char* name) { written = TakePicture(window, name) && written; }
};

struct Session {
  const char* what;
  // Runs once the dialog is up, with its window; appends the user's input.
  std::function<void(WindowRef, Pictures&)> user;
  int expected;
};

}  // namespace

bool RunPrefsSessions(const char* dialogManagerPath, const char* clientPath) {
  ClientHost modules(dialogManagerPath, clientPath, {"Prefs", "Prefs.plugin"});
  const KXErr started = modules.Start();
  std::printf("preferences dialog of the C client (start-up: %d)\n", started);

  const Session sessions[] = {
      {"check \"Show grid\", press the client's own \"Defaults\" button, then OK",
       [](WindowRef window, Pictures& pictures) {
         pictures.Take(window, "prefs-open.png");
         ClickTitled(window, "Show grid");
         sim::Input().After(kPause).Call([window, &pictures] {
           pictures.Take(window, "prefs-grid-checked.png");
           ClickTitled(window, "Defaults");
           sim::Input().After(kPause).Call([window] { ClickTitled(window, "OK"); });
         });
       },
       7},
      {"Return",
       [](WindowRef, Pictures&) {
         std::printf("  host: presses Return\n");
         sim::Input().After(kPause).Key(kReturnKey);
       },
       7},
      {"Escape",
       [](WindowRef, Pictures&) {
         std::printf("  host: presses Escape\n");
         sim::Input().After(kPause).Key(kEscapeKey);
       },
       9},
  };
  Pictures pictures;
  bool ok = started == 0;
  for (const Session& session : sessions) {
    std::printf("\nsession: %s (expected item %d)\n", session.what, session.expected);
    sim::Input().After(kPause).Call(
        [&session, &pictures] { session.user(FrontWindow(), pictures); });
    ok = modules.Host().Send(modules.Client(), "ZEK Demo", "Run Prefs") == 0 && ok;
  }
  return modules.Finish() && ok && pictures.written;
}
