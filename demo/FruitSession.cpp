#include "FruitSession.h"

#include <cstdio>

#include <mac/MacWindows.h>
#include <sim/sim.h>

#include "ClientHost.h"
#include "ScriptedSession.h"
#include "ScriptedUser.h"

namespace {

// Where the client puts its list box's rows, in the window's content: the list area starts
// inside the box's frame, at the box's top plus 2, and every row is 20 high.
constexpr short kFirstRowTop = 14;
constexpr short kRowHeight = 20;
constexpr short kRowsCenterLeft = 100;

// Appends a click on the visible row n (from 1) of the list box, after a user's pause, and says
// so.
void ClickRow(WindowRef window, short n) {
  const Point where =
      ContentPoint(window, static_cast<short>(kFirstRowTop + (n - 1) * kRowHeight + kRowHeight / 2),
                   kRowsCenterLeft);
  std::printf("  host: clicks row %d of the list\n", n);
  sim::Input().After(kUserPause).Click(where);
}

}  // namespace

bool RunFruitSessions(const char* dialogManagerPath, const char* clientPath) {
  ClientHost modules(dialogManagerPath, {{clientPath, {"Prefs", "Prefs.plugin"}}});
  const KXErr started = modules.Start();
  std::printf("\"Choose a fruit\" dialog of the C client (start-up: %d)\n", started);

  const ScriptedSession session{
      "type \"b\", then \"a\" 200 ms later (banana), click row 3, then Return",
      [](WindowRef window, Pictures& pictures) {
        TypeText("b");
        TypeText("a");
        ClickRow(window, 3);
        sim::Input().After(kUserPause).Call([window, &pictures] {
          pictures.Take(window, "list-box.png");
          PressKey("Return", kReturnKey);
        });
      },
      1};
  Pictures pictures;
  const bool ok = started == 0 && PlaySession(session, pictures, [&modules] {
                    return modules.Host().Send(modules.Client(), "ZEK Demo", "Run Fruit");
                  });
  return modules.Finish() && ok && pictures.written;
}
