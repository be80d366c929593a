/*
 * Draws a palette's title bar and its close and zoom boxes, through the Appearance theme on system
 * 10 and with plain QuickDraw shapes before it. The frame context supplies the rectangles, the
 * variation bits and the mouse state. The bar has to be painted before the boxes, since they lie
 * on it. Press feedback goes through DrawPaletteBoxFeedback, which repaints the bar and the box
 * when a colour box is no longer pressed.
 */
#include "carbon/windows/PaletteTitleBar.h"

#include <array>
#include <cstdint>

#include <mac/Appearance.h>
#include <mac/QuickDraw.h>

#include "carbon/windows/PaletteDefinitionData.h"
#include "carbon/windows/PaletteShades.h"

namespace {

constexpr int32_t kTitleStripeShade = 3;
constexpr int32_t kTitleShade = 5;
constexpr int32_t kInactiveShade = 4;
constexpr int32_t kBevelLightShade = 6;
constexpr int32_t kBevelDarkShade = 7;
constexpr int32_t kBoxOuterShade = 8;
constexpr int32_t kPressedFaceShade = 7;

constexpr ThemeWindowType kUtilityFrame = 8;
constexpr ThemeWindowType kMovableDialogFrame = 2;
constexpr ThemeWindowType kUtilitySideFrame = 9;
constexpr ThemeWindowAttributes kCloseWidgetAttributes = 32;
constexpr ThemeWindowAttributes kZoomWidgetAttributes = 24;
constexpr ThemeWindowAttributes kZoomPositionAttributes = 64;
// Six 16-bit fields make the 12 bytes that the metrics structure states as its own size.
constexpr uint16_t kWidgetMetricSize = 12;

Rect Inset(const Rect& r, int16_t by) {
  Rect inset = r;
  InsetRect(&inset, by, by);
  return inset;
}

// A position inside the box counts only while the context says the mouse is over the widgets.
bool MouseIn(const PaletteFrameContext& context, const Rect& r) {
  return context.mouseOverWidgets && PtInRect(context.mouse, &r);
}

// The 8 by 8 stripes of dotted and empty rows, kept aligned to the screen wherever the frame
// lies.
Pattern StripePattern(const PaletteFrameContext& context) {
  // Comparing the remainder with 0 also works left of or above the origin, where an odd coordinate
  // gives -1.
  const bool leftEven = context.frame.left % 2 == 0;
  const bool topEven = context.frame.top % 2 == 0;
  const bool top = (context.variation & kTopTitleBarVariation) != 0;
  const bool side = (context.variation & kSideTitleBarVariation) != 0;
  bool shiftDots = leftEven;
  bool moveDown = topEven;
  if (!context.color) {
    // In black and white a top title bar follows the same parity as in colour, while a side title
    // bar reverses both choices.
    shiftDots = (leftEven && top) || (!leftEven && side);
    moveDown = !((!topEven && top) || (topEven && side));
  }
  // In colour, a frame at left 10 and top 20 gets 0x55 in rows 1, 3, 5 and 7 and empty rows
  // between. At left 11 the dots become 0xAA, one pixel over.
  const uint8_t dots = shiftDots ? 0x55 : 0xAA;
  Pattern pattern{};
  for (int row = 0; row < 8; ++row)
    pattern.pat[row] = (row % 2 == (moveDown ? 1 : 0)) ? dots : 0x00;
  return pattern;
}

void DrawClassicTitleBar(const PaletteFrameContext& context) {
  const Rect& t = context.title;
  if (context.active) {
    const Pattern stripes = StripePattern(context);
    // The pattern is drawn in the current fore and back colours, so these are set before the fill.
    if (context.color) {
      SetShadeColors(kTitleStripeShade, kTitleShade);
    } else {
      ForeColor(blackColor);
      BackColor(whiteColor);
    }
    FillRect(&t, &stripes);
    SetPaletteForeColor(kPaletteBlack);
  } else {
    SetShadeBackColor(kTitleShade);
    EraseRect(&t);
    if (context.color) {
      SetShadeForeColor(kInactiveShade);
    } else {
      SetPaletteForeColor(kPaletteBlack);
    }
  }
  FrameRect(&t);
  if (!context.active || !context.color) return;
  const Rect inside = Inset(t, 1);
  // The light top and left lines come first and the dark ones second, so the corners where they
  // meet end up dark.
  SetShadeForeColor(kBevelLightShade);
  DrawPaletteLine(inside.left, inside.top, inside.right - 1, inside.top);
  DrawPaletteLine(inside.left, inside.top, inside.left, inside.bottom - 1);
  SetShadeForeColor(kBevelDarkShade);
  DrawPaletteLine(inside.left, inside.bottom - 1, inside.right - 1, inside.bottom - 1);
  DrawPaletteLine(inside.right - 1, inside.top, inside.right - 1, inside.bottom - 1);
}

ThemeWindowMetrics WidgetMetrics() {
  return {kWidgetMetricSize, 0, 0, 0, 0, 0};
}

void DrawThemeTitleBar(const PaletteFrameContext& context) {
  const Rect& t = context.title;
  const int16_t width = static_cast<int16_t>(t.right - t.left);
  // The title's height is passed as it is and its width negated.
  const ThemeWindowMetrics metrics{
      kWidgetMetricSize,           static_cast<SInt16>(t.bottom - t.top),
      static_cast<SInt16>(-width), 0,
      static_cast<SInt16>(-width), 0};
  ThemeWindowType type = kUtilityFrame;
  // The frame type depends on the close box: without one, the variation decides between the top
  // and the side form.
  if (!context.hasCloseBox) {
    type =
        (context.variation & kTopTitleBarVariation) != 0 ? kMovableDialogFrame : kUtilitySideFrame;
  }
  // The tab row serves as the content rectangle, around which the theme places the frame and its
  // title bar.
  DrawThemeWindowFrame(type, &context.tabRow, kThemeStateActive, &metrics, 0, nullptr, 0);
  if ((context.variation & kZoomBoxVariation) != 0) {
    DrawThemeTitleBarWidget(kUtilityFrame, &context.tabRow, kThemeStateInactive, &metrics,
                            kZoomPositionAttributes, kThemeWidgetCollapseBox);
  }
}

void DrawThemeWidget(const PaletteFrameContext& context, PaletteBox box, ThemeDrawState state) {
  const ThemeWindowMetrics metrics = WidgetMetrics();
  if (box == PaletteBox::kClose) {
    DrawThemeTitleBarWidget(kUtilityFrame, &context.tabRow, state, &metrics, kCloseWidgetAttributes,
                            kThemeWidgetCloseBox);
  } else {
    DrawThemeTitleBarWidget(kUtilityFrame, &context.tabRow, state, &metrics, kZoomWidgetAttributes,
                            kThemeWidgetZoomBox);
  }
}

const Rect& BoxRect(const PaletteFrameContext& context, PaletteBox box) {
  return box == PaletteBox::kClose ? context.closeBox : context.zoomBox;
}

// The close box has its own flag in the context, while the zoom box follows from a variation bit.
bool HasBox(const PaletteFrameContext& context, PaletteBox box) {
  if (box == PaletteBox::kClose) return context.hasCloseBox;
  return (context.variation & kZoomBoxVariation) != 0;
}

// Before 10.0: an outer edge, an inner edge and the face.
void DrawBevelBox(const Rect& r, int32_t faceShade) {
  // Each layer is one pixel smaller on every side: a box 11 wide has an inner edge 9 wide and a
  // face 7 wide.
  SetShadeForeColor(kBoxOuterShade);
  FrameRect(&r);
  const Rect inner = Inset(r, 1);
  SetShadeForeColor(kBevelLightShade);
  FrameRect(&inner);
  const Rect face = Inset(inner, 1);
  SetShadeForeColor(faceShade);
  PaintRect(&face);
}

void DrawClassicBox(const PaletteFrameContext& context, PaletteBox box) {
  const Rect& r = BoxRect(context, box);
  if (context.active && context.color) {
    DrawBevelBox(r, kTitleShade);
  } else {
    // Inactive or uncoloured boxes are outlines, and the title bar shows through them.
    SetPaletteForeColor(kPaletteBlack);
    FrameRect(&r);
  }
}

void DrawNormalBox(const PaletteFrameContext& context, PaletteBox box) {
  if (!HasBox(context, box)) return;
  if (!context.system10) {
    DrawClassicBox(context, box);
    return;
  }
  bool rollover = MouseIn(context, BoxRect(context, box));
  // The boxes light up together, so a pointer over the close box also gives the zoom box its
  // rollover look.
  if (box == PaletteBox::kZoom)
    rollover = rollover || (context.hasCloseBox && MouseIn(context, context.closeBox));
  DrawThemeWidget(context, box, rollover ? kThemeStateRollover : kThemeStateActive);
  // The close box was drawn before this one, in its plain state if the pointer is over the zoom
  // box, so it is drawn again to match.
  if (box == PaletteBox::kZoom && rollover && context.hasCloseBox) {
    DrawThemeWidget(context, PaletteBox::kClose, kThemeStateRollover);
  }
}

void DrawPressedBox(const PaletteFrameContext& context, PaletteBox box) {
  if (context.system10) {
    DrawThemeWidget(context, box, kThemeStatePressed);
    return;
  }
  Rect r = BoxRect(context, box);
  SetPaletteForeColor(kPaletteBlack);
  FrameRect(&r);
  InsetRect(&r, 1, 1);
  SetShadeForeColor(kBoxOuterShade);
  FrameRect(&r);
  InsetRect(&r, 1, 1);
  SetShadeForeColor(kPressedFaceShade);
  PaintRect(&r);
}

}  // namespace

void DrawPaletteTitleBar(const PaletteFrameContext& context) {
  if (context.system10) {
    DrawThemeTitleBar(context);
  } else {
    DrawClassicTitleBar(context);
  }
}

// The close box goes first, because drawing the zoom box may redraw it in the rollover state.
void DrawPaletteBoxes(const PaletteFrameContext& context) {
  DrawNormalBox(context, PaletteBox::kClose);
  DrawNormalBox(context, PaletteBox::kZoom);
}

void DrawPaletteBoxFeedback(const PaletteFrameContext& context, PaletteBox box) {
  if (!context.color) {
    // Inverting twice restores the pixels, so without colour the same call marks and unmarks the
    // box and widgetPressed is not consulted. Calls must therefore come in pairs.
    InvertRect(&BoxRect(context, box));
  } else if (context.widgetPressed) {
    DrawPressedBox(context, box);
  } else {
    // The title bar under the box first, so that nothing of the pressed look stays.
    DrawPaletteTitleBar(context);
    DrawNormalBox(context, box);
  }
}
