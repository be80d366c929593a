#include "PalettesSession.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <mac/MacWindows.h>
#include <sim/sim.h>

#include "ClientHost.h"
#include "ScriptedUser.h"
#include "StandInBalance.h"

namespace {

// The palettes' titles, as the client gives them.
constexpr const char* kA = "Colour";
constexpr const char* kB = "Brushes";
constexpr const char* kC = "Layers";
constexpr const char* kD = "Info";

// The tab row of a palette with its title bar lies below the title bar: its middle, where a lone
// palette's tab is pressed, where C's tab is once B and C are tabs of A's group, and the palette
// menu button at the row's right end.
constexpr short kTabRowMiddle = 21;
constexpr short kFirstTab = 15;
constexpr short kThirdTab = 130;
constexpr short kMenuButtonFromRight = 7;
// A tab dropped this far above the bottom of the target's structure lands in its docking band.
constexpr short kIntoDockBand = 5;
// More than the double-click time, so that the double click that follows starts afresh.
constexpr UInt32 kApartFromDoubleClick = 1000;
constexpr UInt32 kBetweenClicks = 100;
// Where the screen area shows no window.
constexpr uint32_t kDesktop = 0xFF7F8FA0;

// The window of the palette with the title, as the stand-in sees it; none when it is not there.
sim::WindowInfo WindowTitled(const char* title) {
  for (const sim::WindowInfo& info : sim::Windows())
    if (info.title == title) return info;
  return sim::WindowInfo{};
}

Point At(int v, int h) {
  return Point{static_cast<short>(v), static_cast<short>(h)};
}

// The global point of the palette's tab row at that distance from its left.
Point TabAt(const char* title, short fromLeft) {
  const Rect s = WindowTitled(title).structure;
  return At(s.top + kTabRowMiddle, s.left + fromLeft);
}
Point MenuButtonOf(const char* title) {
  const Rect s = WindowTitled(title).structure;
  return At(s.top + kTabRowMiddle, s.right - kMenuButtonFromRight);
}

// The middle of the palette's structure, and a point in the bottom band where a tab docks.
Point MiddleOf(const char* title) {
  const Rect s = WindowTitled(title).structure;
  return At((s.top + s.bottom) / 2, (s.left + s.right) / 2);
}
Point DockBandOf(const char* title) {
  const Rect s = WindowTitled(title).structure;
  return At(s.bottom - kIntoDockBand, (s.left + s.right) / 2);
}

// Plays what was queued: every event is handled, the dialog manager's timers included.
void Play() {
  sim::PumpUntilIdle();
}

void DragTab(Point from, Point to, const char* what) {
  DragAcross(from, to, what);
  Play();
}

void Click(Point where, const char* what) {
  std::printf("  host: clicks %s\n", what);
  sim::Input().After(kUserPause).Click(where);
  Play();
}

void DoubleClick(Point where, const char* what) {
  std::printf("  host: double-clicks %s\n", what);
  sim::Input().After(kApartFromDoubleClick).Click(where).After(kBetweenClicks).Click(where);
  Play();
}

// The pop-up menus shown from the log's index on, with their items; the log's new length.
std::size_t PrintMenusSince(std::size_t first) {
  const auto& shown = sim::PopUps();
  for (std::size_t i = first; i < shown.size(); ++i) {
    const sim::PopUpRecord& record = shown[i];
    std::printf("  host: %s showed menu %d, answered %s\n", record.call, record.menu.id,
                record.result == 0 ? "nothing" : "an item");
    for (std::size_t item = 0; item < record.menu.items.size(); ++item)
      std::printf("    %zu \"%s\"%s\n", item + 1, record.menu.items[item].utf8.c_str(),
                  record.menu.items[item].enabled ? "" : ", disabled");
  }
  return shown.size();
}

// The visible windows and where they stand, front to back.
void PrintWindows() {
  for (const sim::WindowInfo& info : sim::Windows()) {
    if (!info.visible) continue;
    std::printf("  host: window \"%s\" at (%d, %d) to (%d, %d)\n", info.title.c_str(),
                info.structure.left, info.structure.top, info.structure.right,
                info.structure.bottom);
  }
}

// The screen under the visible windows' bounds: each window's pixels, back to front, over the
// desktop.
sim::Image SnapshotScreenArea() {
  std::vector<sim::WindowInfo> shown;
  for (const sim::WindowInfo& info : sim::Windows())
    if (info.visible) shown.push_back(info);
  if (shown.empty()) return {};
  Rect area = shown.front().structure;
  for (const sim::WindowInfo& info : shown) {
    area.top = std::min(area.top, info.structure.top);
    area.left = std::min(area.left, info.structure.left);
    area.bottom = std::max(area.bottom, info.structure.bottom);
    area.right = std::max(area.right, info.structure.right);
  }
  sim::Image screen;
  screen.width = area.right - area.left;
  screen.height = area.bottom - area.top;
  screen.argb.assign(static_cast<std::size_t>(screen.width) * screen.height, kDesktop);
  for (auto info = shown.rbegin(); info != shown.rend(); ++info) {
    const sim::Image window = sim::SnapshotWindow(info->ref);
    const int left = info->structure.left - area.left;
    const int top = info->structure.top - area.top;
    for (int y = 0; y < window.height && top + y < screen.height; ++y)
      for (int x = 0; x < window.width && left + x < screen.width; ++x)
        screen.argb[static_cast<std::size_t>(top + y) * screen.width + left + x] = window.At(x, y);
  }
  return screen;
}

}  // namespace

bool RunPalettesSessions(const char* dialogManagerPath, const char* palettesClientPath) {
  ClientHost modules(dialogManagerPath, {{palettesClientPath, {"Palettes", "Palettes.plugin"}}});
  const KXErr started = modules.Start();
  // The desktop's region is the stand-in's for the world's life, made when first asked for; a
  // palette drag asks.
  GetGrayRgn();
  const StandInBalance standIn{sim::ObjectKind::Window, sim::ObjectKind::Control,
                               sim::ObjectKind::Region};
  std::printf("palettes of the palettes client (start-up: %d)\n", started);

  std::printf(
      "\nsession: drag B's and C's tabs onto A, dock D below, click and double-click "
      "C's tab, open the palette menu\n");
  bool ok = started == 0 && modules.Ask("Open Palettes");
  Play();
  bool written = true;
  if (ok) {
    DragTab(TabAt(kB, kFirstTab), MiddleOf(kA), "B's tab onto A");
    DragTab(TabAt(kC, kFirstTab), MiddleOf(kA), "C's tab onto A");
    DragTab(TabAt(kD, kFirstTab), DockBandOf(kA), "D's tab into the bottom band of A's group");
    Click(TabAt(kA, kThirdTab), "C's tab");
    DoubleClick(TabAt(kC, kThirdTab), "C's tab");
    std::printf("  host: will dismiss the next menu\n");
    sim::DismissPopUp();
    const std::size_t menus = sim::PopUps().size();
    Click(MenuButtonOf(kC), "the palette menu button");
    PrintMenusSince(menus);
    PrintWindows();
    written = WritePicture(SnapshotScreenArea(), "screen area", "palettes-grouped.png");
    ok = modules.Ask("Regroup Palettes");
    Play();
    PrintWindows();
    written = WritePicture(SnapshotScreenArea(), "screen area", "palettes-restored.png") && written;
    ok = modules.Ask("Close Palettes") && ok;
  }
  const bool finished = modules.Finish();
  const bool standInClean = standIn.Print("windows, controls and regions");
  return finished && standInClean && ok && written;
}
