#include "TreeSession.h"

#include <cstdio>

#include <mac/MacWindows.h>
#include <sim/sim.h>

#include "ClientHost.h"
#include "ScriptedSession.h"
#include "ScriptedUser.h"

namespace {

// Where the client puts its tree's rows, in the window's content: the list area starts inside
// the box's double frame, every row is 20 high, and each level is indented by one expand arrow
// of 20.
constexpr short kFirstRowTop = 14;
constexpr short kListLeft = 18;
constexpr short kRowHeight = 20;
constexpr short kIndentation = 20;
constexpr short kTextLeft = 100;
// Right of the rows' texts, where a click selects and starts no edit.
constexpr short kRowTailLeft = 210;
// The check box in the tail of the first row.
constexpr short kSyncRow = 0;
constexpr short kSyncMiddle = 227;
// The rows the user reaches, as shown from the top, once the birds are shown.
constexpr short kBirdsRow = 3;
constexpr short kCatsRow = 7;
constexpr short kDogsRow = 8;
constexpr short kHorsesRow = 9;
constexpr short kBirdsDepth = 1;
// The platform's Shift bit, and the keys the user presses.
constexpr UInt32 kShift = 0x200;
constexpr UInt16 kEndKey = 0x77;
// Longer than the double-click time, after which a release on a row's text starts editing it.
constexpr UInt32 kEditDelay = 600;

short RowMiddle(short row) {
  return static_cast<short>(kFirstRowTop + row * kRowHeight + kRowHeight / 2);
}

// Appends a click on the shown row (from 0) at h, after a user's pause, and says so.
void ClickRow(WindowRef window, short row, short h, const char* what, UInt32 modifiers = 0) {
  std::printf("  host: %s\n", what);
  sim::Input().After(kUserPause).Click(ContentPoint(window, RowMiddle(row), h), modifiers);
}

short ArrowMiddle(short depth) {
  return static_cast<short>(kListLeft + depth * kIndentation + kIndentation / 2);
}

}  // namespace

bool RunTreeSessions(const char* dialogManagerPath, const char* prefsClientPath,
                     const char* treeClientPath) {
  ClientHost modules(dialogManagerPath, {{prefsClientPath, {"Prefs", "Prefs.plugin"}},
                                         {treeClientPath, {"Tree", "Tree.plugin"}}});
  const KXErr started = modules.Start();
  std::printf("\"Tree\" dialog of the tree client (start-up: %d)\n", started);

  // The last step runs only when every key before it was taken.
  bool lastStep = false;
  const ScriptedSession session{
      "check \"Sync on open\", expand \"Birds\", click \"Cats\", Shift-click \"Horses\", type "
      "\"ab\", edit \"Dogs\" in "
      "place, End, then Return",
      [&lastStep](WindowRef window, Pictures& pictures) {
        pictures.Take(window, "tree-open.png");
        ClickRow(window, kSyncRow, kSyncMiddle, "clicks the check box of \"Sync on open\"");
        ClickRow(window, kBirdsRow, ArrowMiddle(kBirdsDepth), "clicks the arrow of \"Birds\"");
        ClickRow(window, kCatsRow, kTextLeft, "clicks \"Cats\"");
        ClickRow(window, kHorsesRow, kTextLeft, "Shift-clicks \"Horses\"", kShift);
        TypeText("ab");
        ClickRow(window, kDogsRow, kTextLeft, "clicks the text of \"Dogs\" and waits");
        sim::Input().Wait(kEditDelay);
        TypeText("Wolves");
        PressKey("Return", kReturnKey);
        PressKey("End", kEndKey);
        sim::Input().After(kUserPause).Call([window, &pictures, &lastStep] {
          lastStep = true;
          pictures.Take(window, "tree-end.png");
          PressKey("Return", kReturnKey);
        });
      },
      1};
  Pictures pictures;
  const bool ok = started == 0 && PlaySession(session, pictures, [&modules] {
                    return modules.Host().Send(modules.Client(1), "ZEK Demo", "Run Tree");
                  });
  return modules.Finish() && ok && lastStep && pictures.written;
}
