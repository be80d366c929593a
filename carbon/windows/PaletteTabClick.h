#pragma once

#include <cstdint>

#include <mac/MacWindows.h>

// Clicks in the tab row of tabbed palettes: a tab, and the palette menu button at the row's right.

// FindWindow's part codes of the tab row: the menu button and the tabs (tab i is 256 + i).
inline constexpr WindowPartCode kPaletteMenuButtonWindowPart = 255;
inline constexpr WindowPartCode kFirstPaletteTabWindowPart = 256;
inline constexpr WindowPartCode kLastPaletteTabWindowPart = 510;

// Squared distance the mouse may move from the click before a tab press becomes a drag.
inline constexpr int32_t kTabDragSquaredDistance = 32;

// A single click on the tab of part (256 + the tab's index) of a grouped palette with a record:
// activates the group and brings the window to front, then follows the mouse until the release.
// A click in the front tab's collapse box (dialog option bit 0) sends "ZEK Cycle Notifier" when
// released near the click; a release over the tab selects it; moving further than the drag
// distance with the button held drags the tab (the callback block's palette drop) and selects it
// afterwards when it is still a member of a live group and not its front. Tracking draws into a
// desktop port; the current port is the same afterwards on every path. Other windows and parts
// are left alone.
void TrackTabClick(Point point, WindowRef window, WindowPartCode part);

// The palette menu button of the window, clicked at a global point: its dialog's item -5, when it
// has one, is tracked by the current tracker (an event recorded on it unless it tracks it
// already, the menu tracked, the tracking ended). Nothing without the item or a tracker.
void TrackPaletteMenuButton(WindowRef window, Point globalPoint);
