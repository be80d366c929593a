/*
 * Turns a scripted user's actions into simulator input, each printed as it is queued, and reads
 * back what came of them as alert texts and window pictures. The input helpers only append and
 * then return, so a caller that needs an action's effect has to look for it in a later callback or
 * after pumping. Points given in a window's content become global ones before they are queued.
 */
#include "ScriptedUser.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include <sim/sim.h>

#include "PngFile.h"

Point ContentPoint(WindowRef window, short v, short h) {
  Rect content{};
  GetWindowBounds(window, kWindowContentRgn, &content);
  return Point{static_cast<short>(content.top + v), static_cast<short>(content.left + h)};
}

namespace {

// A drag moves in steps, each held long enough for the dialog's idle tracking to see it; the
// release waits one step more, so that it never comes before the last move was seen.
constexpr int kDragMoves = 4;
constexpr UInt32 kDragStepPause = 100;

}  // namespace

void ClickAt(WindowRef window, Point local, const char* what, UInt32 modifiers) {
  std::printf("  host: clicks %s\n", what);
  sim::Input().After(kUserPause).Click(ContentPoint(window, local.v, local.h), modifiers);
}

void DragFrom(WindowRef window, Point from, Point to, const char* what) {
  DragAcross(ContentPoint(window, from.v, from.h), ContentPoint(window, to.v, to.h), what);
}

void DragAcross(Point from, Point to, const char* what) {
  std::printf("  host: drags %s\n", what);
  sim::Input().After(kUserPause).MouseDown(from);
  for (int step = 1; step <= kDragMoves; ++step) {
    const auto along = [step](short a, short b) {
      // Whole-number steps from a to b: from 10 to 50 they are 20, 30, 40 and 50. Multiplying
      // before dividing makes the last step land exactly on b.
      return static_cast<short>(a + (b - a) * step / kDragMoves);
    };
    sim::Input().After(kDragStepPause).MouseMove(Point{along(from.v, to.v), along(from.h, to.h)});
  }
  sim::Input().After(kDragStepPause).Wait(kDragStepPause).MouseUp(to);
}

void ClickTitled(WindowRef window, const char* title) {
  ControlRef control = sim::FindControlTitled(window, title);
  std::printf("  host: clicks \"%s\"%s\n", title, control != nullptr ? "" : " (not found)");
  if (control == nullptr) return;
  // sim::Click takes the control rather than a point, so the pause is queued by a call of its own.
  sim::Input().After(kUserPause);
  sim::Click(control);
}

void PressKey(const char* name, UInt16 key) {
  std::printf("  host: presses %s\n", name);
  sim::Input().After(kUserPause).Key(key);
}

void TypeText(const char* text) {
  std::printf("  host: types \"%s\"\n", text);
  sim::Input().After(kUserPause);
  for (const char* c = text; *c != '\0'; ++c)
    sim::Input().KeyBytes(kAnyCharacterKey, std::string(1, *c));
}

void AnswerNextAlertWithOK() {
  std::printf("  host: will answer the next alert with OK\n");
  sim::AnswerAlert(1);
}

// Passing the returned length to the next call prints each alert once; with nothing new the loop
// does not run and first's own position comes back.
std::size_t PrintAlertsSince(std::size_t first) {
  const auto& alerts = sim::Alerts();
  for (std::size_t i = first; i < alerts.size(); ++i) {
    const sim::AlertRecord& alert = alerts[i];
    std::printf("  host: the alert said \"%s\"", alert.message.c_str());
    if (!alert.explanation.empty()) std::printf(" (\"%s\")", alert.explanation.c_str());
    std::printf(", answered with item %d\n", static_cast<int>(alert.itemHit));
  }
  return alerts.size();
}

bool WritePicture(const sim::Image& image, const char* what, const char* name) {
  const std::filesystem::path out = "out";
  const std::filesystem::path path = out / name;
  std::error_code error;
  std::filesystem::create_directories(out, error);
  // A failed directory or an empty image ends the chain before WritePng is tried.
  const bool ok = !error && image.width > 0 && WritePng(image, path) != 0;
  std::printf("  host: %s written to %s%s\n", what, path.c_str(), ok ? "" : " (failed)");
  return ok;
}

bool TakePicture(WindowRef window, const char* name) {
  return WritePicture(window != nullptr ? sim::SnapshotWindow(window) : sim::Image{}, "window",
                      name);
}
