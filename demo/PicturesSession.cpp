#include "PicturesSession.h"

#include <cstdio>

#include <mac/MacWindows.h>
#include <sim/sim.h>

#include "ClientHost.h"
#include "ScriptedSession.h"
#include "ScriptedUser.h"
#include "StandInBalance.h"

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

}  // namespace

bool RunPicturesSessions(const char* dialogManagerPath, const char* picturesClientPath) {
  ClientHost modules(dialogManagerPath, {{picturesClientPath, {"Pictures", "Pictures.plugin"}}});
  // The host offers no graphics manager, so the dialog manager has the platform copy its images,
  // the decoded PNG pictures among them, into the window.
  modules.Host().SetGraphicsPresence(kxhost::GraphicsPresence::kNone);
  const KXErr started = modules.Start();
  // Other kinds are left out: the stand-in makes some of them on a first modal run and keeps them
  // for the world's life, such as the menu bar's menus.
  const StandInBalance standIn{
      sim::ObjectKind::GWorld,  sim::ObjectKind::PixMap,    sim::ObjectKind::Port,
      sim::ObjectKind::Region,  sim::ObjectKind::Handle,    sim::ObjectKind::Ptr,
      sim::ObjectKind::CIcon,   sim::ObjectKind::IconSuite, sim::ObjectKind::CGDataProvider,
      sim::ObjectKind::CGImage, sim::ObjectKind::CGContext,
  };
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
  const bool standInClean = standIn.Print("pictures, icons, worlds and handles");
  return finished && standInClean && ok && lastStep && pictures.written;
}
