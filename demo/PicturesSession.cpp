#include "PicturesSession.h"

#include <array>
#include <cstddef>
#include <cstdio>

#include <mac/MacWindows.h>
#include <sim/sim.h>

#include "ClientHost.h"
#include "ScriptedSession.h"
#include "ScriptedUser.h"

namespace {

// Where the client puts its items, in the window's content (v, h).
constexpr Point kGreenRadio{28, 68};
constexpr Point kSunCheckBox{72, 28};
// The dial's top and left edges, seen from its centre at (124, 36): a quarter turn up to left.
constexpr Point kDialTop{104, 36};
constexpr Point kDialLeft{124, 16};
// The slider's track starts 5 pixels into the item at h 76, one pixel a percent: from 50 to 80.
constexpr Point kSliderAtHalf{124, 131};
constexpr Point kSliderAtEighty{124, 161};
constexpr int kDragMoves = 4;

Point InContent(WindowRef window, Point local) {
  return ContentPoint(window, local.v, local.h);
}

void ClickAt(WindowRef window, Point local, const char* what) {
  std::printf("  host: clicks %s\n", what);
  sim::Input().After(kUserPause).Click(InContent(window, local));
}

void DragFrom(WindowRef window, Point from, Point to, const char* what) {
  std::printf("  host: drags %s\n", what);
  sim::Input().After(kUserPause).Drag(InContent(window, from), InContent(window, to), kDragMoves);
}

// The stand-in's objects of every kind alive now.
using LiveObjects = std::array<std::size_t, sim::kObjectKindCount>;

LiveObjects CountLiveObjects() {
  LiveObjects counts{};
  for (std::size_t kind = 0; kind < counts.size(); ++kind)
    counts[kind] = sim::LiveCount(static_cast<sim::ObjectKind>(kind));
  return counts;
}

// Says whether every kind is back at its count before the start, naming those that are not.
bool PrintStandInBalance(const LiveObjects& before) {
  const LiveObjects after = CountLiveObjects();
  bool balanced = true;
  for (std::size_t kind = 0; kind < after.size(); ++kind) {
    if (after[kind] == before[kind]) continue;
    balanced = false;
    std::printf("stand-in %.*s objects: %zu before start, %zu after shutdown\n",
                static_cast<int>(sim::KindName(static_cast<sim::ObjectKind>(kind)).size()),
                sim::KindName(static_cast<sim::ObjectKind>(kind)).data(), before[kind],
                after[kind]);
  }
  std::printf("stand-in objects after shutdown: %s\n", balanced ? "as before start" : "NOT clean");
  return balanced;
}

}  // namespace

bool RunPicturesSessions(const char* dialogManagerPath, const char* picturesClientPath) {
  ClientHost modules(dialogManagerPath, {{picturesClientPath, {"Pictures", "Pictures.plugin"}}});
  const LiveObjects before = CountLiveObjects();
  const KXErr started = modules.Start();
  std::printf("\"Pictures\" dialog of the pictures client (start-up: %d)\n", started);

  // The last step runs only when every input before it was taken.
  bool lastStep = false;
  const ScriptedSession session{
      "click the green radio button, drag the dial and the slider, click the sun check box, then "
      "Return",
      [&lastStep](WindowRef window, Pictures& pictures) {
        pictures.Take(window, "pictures-open.png");
        ClickAt(window, kGreenRadio, "the green radio button");
        DragFrom(window, kDialTop, kDialLeft, "the dial from its top to its left");
        DragFrom(window, kSliderAtHalf, kSliderAtEighty, "the slider's thumb from 50 to 80");
        ClickAt(window, kSunCheckBox, "the sun check box");
        sim::Input().After(kUserPause).Call([window, &pictures, &lastStep] {
          lastStep = true;
          pictures.Take(window, "pictures-changed.png");
          PressKey("Return", kReturnKey);
        });
      },
      1};
  Pictures pictures;
  const bool ok = started == 0 && PlaySession(session, pictures, [&modules] {
                    return modules.Host().Send(modules.Client(), "ZEK Demo", "Run Pictures");
                  });
  const bool finished = modules.Finish();
  const bool standInClean = PrintStandInBalance(before);
  return finished && standInClean && ok && lastStep && pictures.written;
}
