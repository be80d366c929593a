#pragma once

#include <cstdint>

#include <kx/kx_abi.h>
#include <zek/zek_types.h>

#include "frame/InstalledService.h"
#include "frame/NoCopy.h"

// What the frame and the object model take from the platform without naming it; the platform
// side implements it and installs it for the module's life.
class ZEKPlatformServices : public Tessel::InstalledService<ZEKPlatformServices> {
 public:
  // What a drawing-state guard keeps while a plug-in procedure runs.
  using DrawingState = void*;

  virtual ~ZEKPlatformServices() = default;

  // The main screen's area for windows (without the menu bar and the dock) in global
  // coordinates; false, leaving bounds alone, without a screen.
  virtual bool GetMainScreenAvailableBounds(ZEKRect& bounds) = 0;
  // The tick clock (ticks of 1/60 s), as a count of ticks.
  virtual uint32_t GetTickCount() = 0;
  // The longest time between two clicks of a double click, in ticks.
  virtual uint32_t GetDoubleClickTicks() = 0;
  // The mouse in global coordinates and the held keys and button as tracker modifiers, now.
  virtual ZEKPoint GetGlobalMouse() = 0;
  virtual uint32_t GetCurrentModifiers() = 0;
  // Whether the shift key is held now.
  virtual bool IsShiftKeyDown() = 0;
  // The size, as (0, 0, height, width), of a plug-in's picture or else of its first icon family.
  virtual void GetPictureOrIconSize(KXPluginRef plugin, int32_t id, ZEKRect& out) = 0;
  // SysBeep (1).
  virtual void Beep() = 0;
  // The first active screen that holds the point, in global coordinates; false, leaving bounds
  // alone, without one.
  virtual bool GetScreenBoundsAtPoint(ZEKPoint point, ZEKRect& bounds) = 0;
  // The area palettes are laid out in: the main screen's area for windows inset and adjusted by
  // the host's screen-rectangle procedure; false, leaving bounds alone, without a screen.
  virtual bool GetMainScreenDialogBounds(ZEKRect& bounds) = 0;
  // The plug-in's 'CURS' of that id, the platform's cursors or the dialog manager's own.
  virtual void SetCursorByID(KXPluginRef plugin, int32_t id) = 0;
  // The RGB value of a dialog colour code; false for a code that names none.
  virtual bool ColorToRGB(uint32_t code, ZEKRGBColor& rgb) = 0;
  // The drawing state a plug-in procedure may change, and putting it back.
  virtual DrawingState SaveDrawingState() = 0;
  virtual void RestoreDrawingState(DrawingState state) noexcept = 0;
  // The floating windows and the front document window shown active (true) or inactive (false)
  // as the host's suspension of the floating windows ends or begins. May throw on a platform
  // failure.
  virtual void HiliteFloatingWindows(bool hilite) = 0;
  // The host's walks over the palettes (modal dialogs and the host's window never take part;
  // with the variant, styles 7 and 12 neither): the palettes it hid shown again and unmarked,
  // answering whether one was shown; every visible palette marked hidden by the host and hidden;
  // every visible palette but the popups marked hidden for a suspension and hidden.
  virtual bool ShowPalettesHiddenByHost(bool variant) = 0;
  virtual void HidePalettesByHost(bool variant) = 0;
  virtual void HidePalettesForSuspension() = 0;
};

// A plug-in procedure may draw elsewhere: the drawing state before it is current again after.
class ZEKDrawingStateGuard : public Tessel::NoCopy {
 public:
  ZEKDrawingStateGuard()
      : services_(ZEKPlatformServices::Get()), saved_(services_.SaveDrawingState()) {}
  ~ZEKDrawingStateGuard() { services_.RestoreDrawingState(saved_); }

 private:
  ZEKPlatformServices& services_;
  ZEKPlatformServices::DrawingState saved_;
};
