#pragma once

#include <cstdint>
#include <functional>

#include <mac/MacWindows.h>

// What one request to draw a palette frame works with: the window's geometry in global
// coordinates and the look the request asks for, filled once per request.
struct PaletteFrameContext {
  WindowRef window = nullptr;
  uint16_t variation = 0;
  int16_t part = 0;
  Rect content{};
  Rect structure{};
  Rect frame{};  // the one-pixel frame line around the content
  Rect title{};
  Rect tabRow{};
  Rect closeBox{};
  Rect zoomBox{};
  Rect growBox{};
  bool active = false;         // the window is hilited
  bool system10 = false;       // theme drawing from system 10.0 on
  bool hasCloseBox = false;    // the window's close-box attribute
  bool titleBarShown = false;  // the record's flag, or without one a title bar of the variation
  bool hasTitle = false;       // a non-empty title in a top title bar
  bool widgetPressed = false;  // the close or zoom box request shows it pressed
  int32_t tabIndex = -1;       // -1 the whole tab row, else the one tab to draw
  bool tabPressed = false;     // that tab looks pressed
  bool color = false;          // the screen being drawn has 8 bits or more
  // The window shows its widgets' rollover look, and where the mouse was then.
  bool mouseOverWidgets = false;
  Point mouse{0, 0};
};

// The window's geometry and flags; the look of the request is the caller's to set.
PaletteFrameContext MakePaletteFrameContext(uint16_t variation, WindowRef window, int16_t part);

// Draws once per screen device the rectangle meets, with the current port's clip set to area
// (global) within that screen, and context.color following the screen's depth. The clip is left
// as the last screen's; a null device list or device raises 'Parm'.
void DrawOnEachScreen(PaletteFrameContext& context, const Rect& drawing, RgnHandle area,
                      const std::function<void()>& draw);

// For the length of a block the current port's coordinates are global: its origin moves to where
// the port lies on the desktop and its clip moves with it, then both go back.
class GlobalPortCoordinates {
 public:
  GlobalPortCoordinates();
  ~GlobalPortCoordinates();
  GlobalPortCoordinates(const GlobalPortCoordinates&) = delete;
  GlobalPortCoordinates& operator=(const GlobalPortCoordinates&) = delete;

 private:
  void Shift(int16_t dh, int16_t dv);

  Point offset_{0, 0};
};
