/*
 * Has a client build a window, clicks two of its controls, pictures it and has the client destroy
 * it, then checks that no platform window and no misuse is left.
 */
#include "ToolkitSuitesSession.h"

#include <cstdio>

#include <mac/MacWindows.h>
#include <sim/sim.h>

#include "ClientHost.h"
#include "ScriptedUser.h"

namespace {

std::size_t CountWindows() {
  std::size_t count = 0;
  for (WindowRef window = GetWindowList(); window != nullptr; window = GetNextWindow(window))
    ++count;
  return count;
}

}  // namespace

bool RunToolkitSuitesSession(const char* dialogManagerPath, const char* clientPath) {
  ClientHost modules(dialogManagerPath, {{clientPath, {"Toolkit", "Toolkit.plugin"}}});
  const KXErr started = modules.Start();
  std::printf("toolkit window of the C client, through the toolkit suites (start-up: %d)\n",
              started);

  // The client is not asked to build anything when start-up failed.
  bool ok = started == 0 && modules.Ask("Build Window");
  const WindowRef window = FrontWindow();
  for (const char* title : {"Wrap", "Apply"}) {
    ClickTitled(window, title);
    // Each click is pumped through before the next one is queued, so the picture is taken after
    // both have had their effect.
    sim::PumpUntilIdle();
  }
  const bool written = TakePicture(window, "ryx-suites.png");
  // Asked even after a failure, and before the windows are counted, since that count must be 0.
  ok = modules.Ask("Destroy Window") && ok;
  const std::size_t windows = CountWindows();
  const std::size_t misuses = sim::Misuses().size();
  std::printf("  host: platform windows left: %zu, platform misuses: %zu\n", windows, misuses);

  return modules.Finish() && ok && written && windows == 0 && misuses == 0;
}
