#include "ToolkitSuitesSession.h"

#include <cstdio>

#include <kxhost/Host.h>
#include <mac/MacWindows.h>
#include <sim/sim.h>

#include "ScriptedUser.h"

namespace {

// The host asks the client; false, and says so, when the client answers an error.
bool Ask(kxhost::Host& host, KXPluginRef client, const char* selector) {
  std::printf("  host: asks the client to \"%s\"\n", selector);
  const KXErr result = host.Send(client, "ZEK Demo", selector);
  if (result != 0) std::printf("  host: the client answered %d\n", result);
  return result == 0;
}

std::size_t CountWindows() {
  std::size_t count = 0;
  for (WindowRef window = GetWindowList(); window != nullptr; window = GetNextWindow(window))
    ++count;
  return count;
}

}  // namespace

bool RunToolkitSuitesSession(const char* dialogManagerPath, const char* clientPath) {
  sim::Reset();
  kxhost::Host host;
  const KXPluginRef zek =
      host.LoadPlugin(dialogManagerPath, {"ZEK Dialog Manager", "ZEKDialogs.bundle"});
  const KXPluginRef client = host.LoadPlugin(clientPath, {"Toolkit", "Toolkit.plugin"});
  const KXErr started = host.StartAll();
  std::printf("toolkit window of the C client, through the toolkit suites (start-up: %d)\n",
              started);

  bool ok = started == 0 && Ask(host, client, "Build Window");
  const WindowRef window = FrontWindow();
  for (const char* title : {"Wrap", "Apply"}) {
    ClickTitled(window, title);
    sim::PumpUntilIdle();
  }
  const bool written = TakePicture(window, "ryx-suites.png");
  ok = Ask(host, client, "Destroy Window") && ok;
  const std::size_t windows = CountWindows();
  const std::size_t misuses = sim::Misuses().size();
  std::printf("  host: platform windows left: %zu, platform misuses: %zu\n", windows, misuses);

  ok = host.ShutdownAll() == 0 && ok;
  const bool balanced = host.Violations().empty() && host.Balance().empty();
  std::printf("\nhost balance after shutdown: %s\n", balanced ? "clean" : "NOT clean");
  host.UnloadLibrary(client);
  host.UnloadLibrary(zek);
  return ok && written && windows == 0 && misuses == 0 && balanced;
}
