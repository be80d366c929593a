/*
 * Plays a table of four scripted sessions against one client, loaded once for all of them. For
 * each one PlaySession queues the user's part, then the client is sent the message that runs its
 * dialog, so the script acts while that send is still in progress. The start-up, the sends, the
 * pictures and the host's shutdown all feed one verdict.
 */
#include "PrefsSession.h"

#include <cstddef>
#include <cstdio>

#include <mac/MacWindows.h>
#include <sim/sim.h>

#include "ClientHost.h"
#include "ScriptedSession.h"
#include "ScriptedUser.h"

bool RunPrefsSessions(const char* dialogManagerPath, const char* clientPath) {
  ClientHost modules(dialogManagerPath, {{clientPath, {"Prefs", "Prefs.plugin"}}});
  const KXErr started = modules.Start();
  std::printf("preferences dialog of the C client (start-up: %d)\n", started);

  const ScriptedSession sessions[] = {
      {"check \"Show grid\", press the client's own \"Defaults\" button, then OK",
       [](WindowRef window, Pictures& pictures) {
         pictures.Take(window, "prefs-open.png");
         ClickTitled(window, "Show grid");
         // Each later action is queued from inside a callback, so the picture shows the checked
         // box before "Defaults" is clicked.
         sim::Input().After(kUserPause).Call([window, &pictures] {
           pictures.Take(window, "prefs-grid-checked.png");
           ClickTitled(window, "Defaults");
           sim::Input().After(kUserPause).Call([window] { ClickTitled(window, "OK"); });
         });
       },
       7},
      {"type 150 into the grid spacing and Tab (the host answers the alert), then 25 and Tab, "
       "then OK",
       [](WindowRef window, Pictures& pictures) {
         const std::size_t first = sim::Alerts().size();
         TypeText("150");
         // The answer has to be in place before Tab, since Tab is what brings the alert up.
         AnswerNextAlertWithOK();
         PressKey("Tab", kTabKey);
         sim::Input().After(kUserPause).Call([window, &pictures, first] {
           const std::size_t next = PrintAlertsSince(first);
           TypeText("25");
           PressKey("Tab", kTabKey);
           sim::Input().After(kUserPause).Call([window, &pictures, next] {
             PrintAlertsSince(next);
             pictures.Take(window, "prefs-text.png");
             ClickTitled(window, "OK");
           });
         });
       },
       7},
      {"Return", [](WindowRef, Pictures&) { PressKey("Return", kReturnKey); }, 7},
      {"Escape", [](WindowRef, Pictures&) { PressKey("Escape", kEscapeKey); }, 9},
  };
  Pictures pictures;
  bool ok = started == 0;
  for (const ScriptedSession& session : sessions) {
    // PlaySession stands left of && so that a failed session does not keep the later ones from
    // running.
    ok = PlaySession(session, pictures,
                     [&modules] {
                       return modules.Host().Send(modules.Client(), "ZEK Demo", "Run Prefs");
                     }) &&
         ok;
  }
  return modules.Finish() && ok && pictures.written;
}
