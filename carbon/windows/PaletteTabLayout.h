#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <mac/MacWindows.h>

// The horizontal edges of one tab in the tab row.
struct TabSpan {
  int32_t left;
  int32_t right;

  bool operator==(const TabSpan&) const = default;
};

// The row's tab edges for natural widths, the front tab's index, the row width (the tab row less
// the menu button) and the tab height. Any count of tabs; a row too narrow gives empty tabs
// (right = left), never inverted ones.
std::vector<TabSpan> ComputeTabLayout(const std::vector<int32_t>& widths, size_t front,
                                      int32_t rowWidth, int32_t tabHeight);

// The width of the window's title in its dialog's small font (bold for Roman), plus 1; 0 for a
// window without a dialog.
int32_t MeasurePaletteTabTitle(WindowRef window);
// The window's natural tab for a row of rowWidth: left 5, top 2, bottom 18, the title width + 22
// (+7 for the front tab of a dialog with option bit 0), at most rowWidth - 5 and never inverted.
Rect GetNaturalPaletteTab(WindowRef window, int32_t rowWidth);
