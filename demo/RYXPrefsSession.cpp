/*
 * Runs the preferences client's toolkit dialog twice, once closed with OK and once with Escape,
 * while a reader client is loaded beside it. The message sent to the preferences client carries
 * the reader's reference, and the resource messages the host delivered are printed after each
 * session. A failure is remembered while the remaining session still plays.
 */
#include "RYXPrefsSession.h"

#include <cstddef>
#include <cstdio>

#include <mac/MacWindows.h>
#include <sim/sim.h>

#include "ClientHost.h"
#include "ScriptedSession.h"
#include "ScriptedUser.h"
#include "clients/DemoMessages.h"

bool RunRYXPrefsSessions(const char* dialogManagerPath, const char* prefsClientPath,
                         const char* readerClientPath) {
  ClientHost modules(dialogManagerPath, {{readerClientPath, {"Reader", "Reader.plugin"}},
                                         {prefsClientPath, {"Prefs", "Prefs.plugin"}}});
  // The indices follow the order of the list above: the reader is client 0, the preferences client
  // 1.
  const KXPluginRef reader = modules.Client(0);
  const KXPluginRef prefs = modules.Client(1);
  const KXErr started = modules.Start();
  std::printf(
      "toolkit preferences dialog of the C client, read from the reader's resource "
      "(start-up: %d)\n",
      started);

  const ScriptedSession sessions[] = {
      {"check \"Open the last document at start\", then OK",
       [](WindowRef window, Pictures& pictures) {
         pictures.Take(window, "ryx-prefs-open.png");
         ClickTitled(window, "Open the last document at start");
         sim::Input().After(kUserPause).Call([window] { ClickTitled(window, "OK"); });
       },
       1},
      {"Escape", [](WindowRef, Pictures&) { PressKey("Escape", kEscapeKey); }, 2},
  };
  Pictures pictures;
  bool ok = started == 0;
  for (const ScriptedSession& session : sessions) {
    // Marks the end of the host's message log before the run, so that the print below covers this
    // session alone.
    const std::size_t first = modules.Host().Messages().size();
    ok = PlaySession(session, pictures,
                     [&modules, reader, prefs] {
                       DemoResourceDialogMessage message{{}, reader};
                       return modules.Host().Send(prefs, "ZEK Demo", "Run RYX Prefs",
                                                  &message.header);
                     }) &&
         ok;
    modules.PrintResourceMessagesSince(first);
  }
  return modules.Finish() && ok && pictures.written;
}
