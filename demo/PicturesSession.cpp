#include "PicturesSession.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <string_view>

#include <mac/MacWindows.h>
#include <sim/sim.h>

#include "ClientHost.h"
#include "ScriptedSession.h"
#include "ScriptedUser.h"

namespace {

// Where the client puts its items, in the window's content (v, h).
constexpr Point kGreenRadio{28, 68};
constexpr Point kSunCheckBox{72, 28};
// Inside the dial's top and left edges, seen from its centre at (116, 28): a quarter turn from
// up to left.
constexpr Point kDialTop{101, 28};
constexpr Point kDialLeft{116, 13};
// The slider's track starts 5 pixels into the item at h 76, one pixel a percent: from 50 to 80.
constexpr Point kSliderAtHalf{124, 131};
constexpr Point kSliderAtEighty{124, 161};
// A drag moves in steps, each held long enough for the dialog's idle tracking to see it; the
// release waits one step more, so that it never comes before the last move was seen.
constexpr int kDragMoves = 4;
constexpr UInt32 kDragStepPause = 100;

Point InContent(WindowRef window, Point local) {
  return ContentPoint(window, local.v, local.h);
}

void ClickAt(WindowRef window, Point local, const char* what) {
  std::printf("  host: clicks %s\n", what);
  sim::Input().After(kUserPause).Click(InContent(window, local));
}

void DragFrom(WindowRef window, Point from, Point to, const char* what) {
  std::printf("  host: drags %s\n", what);
  sim::Input().After(kUserPause).MouseDown(InContent(window, from));
  for (int step = 1; step <= kDragMoves; ++step) {
    const auto along = [step](short a, short b) {
      return static_cast<short>(a + (b - a) * step / kDragMoves);
    };
    const Point at{along(from.v, to.v), along(from.h, to.h)};
    sim::Input().After(kDragStepPause).MouseMove(InContent(window, at));
  }
  sim::Input().After(kDragStepPause).Wait(kDragStepPause).MouseUp(InContent(window, to));
}

// The stand-in's kinds that pictures, icons and images are made of.
constexpr std::array kPictureKinds{
    sim::ObjectKind::GWorld,  sim::ObjectKind::PixMap,    sim::ObjectKind::Port,
    sim::ObjectKind::Region,  sim::ObjectKind::Handle,    sim::ObjectKind::Ptr,
    sim::ObjectKind::CIcon,   sim::ObjectKind::IconSuite, sim::ObjectKind::CGDataProvider,
    sim::ObjectKind::CGImage, sim::ObjectKind::CGContext,
};
using LiveObjects = std::array<std::size_t, kPictureKinds.size()>;

LiveObjects CountLiveObjects() {
  LiveObjects counts{};
  for (std::size_t i = 0; i < counts.size(); ++i)
    counts[i] = sim::LiveCount(kPictureKinds[i]);
  return counts;
}

// Says whether every picture kind is back at its count once the modules had started, naming
// those that are not. Other kinds are left out: the stand-in makes some of them on a first modal
// run and keeps them for the world's life, such as the menu bar's menus.
bool PrintStandInBalance(const LiveObjects& baseline) {
  const LiveObjects after = CountLiveObjects();
  bool balanced = true;
  for (std::size_t i = 0; i < after.size(); ++i) {
    if (after[i] == baseline[i]) continue;
    balanced = false;
    const std::string_view name = sim::KindName(kPictureKinds[i]);
    std::printf("stand-in %.*s objects: %zu after start-up, %zu after shutdown\n",
                static_cast<int>(name.size()), name.data(), baseline[i], after[i]);
  }
  std::printf("stand-in pictures, icons, worlds and handles after shutdown: %s\n",
              balanced ? "as after start-up" : "NOT clean");
  return balanced;
}

}  // namespace

bool RunPicturesSessions(const char* dialogManagerPath, const char* picturesClientPath) {
  ClientHost modules(dialogManagerPath, {{picturesClientPath, {"Pictures", "Pictures.plugin"}}});
  // The replacement host's graphics manager only records what it is asked; without one the
  // dialog manager has the platform copy its images into the window, where the pictures show.
  modules.Host().SetGraphicsPresence(kxhost::GraphicsPresence::kNone);
  const KXErr started = modules.Start();
  const LiveObjects baseline = CountLiveObjects();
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
  const bool standInClean = PrintStandInBalance(baseline);
  return finished && standInClean && ok && lastStep && pictures.written;
}
