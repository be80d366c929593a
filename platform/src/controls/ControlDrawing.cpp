// The flat look of each kind, drawn with QuickDraw's own calls into the window's content port:
// - push button: a rounded frame with the title centred, a 4 px ring outside the bounds while
//   'dflt' is set, the inside inverted while hilited;
// - check box and radio button: a 12 x 12 box or circle at the left, centred vertically, with a
//   cross or a dot for 1 and a dash for a mixed value (2 or -1), a thicker outline while hilited
//   and the title 16 px right of the left edge;
// - static text: its text from the top left; group box: a frame with the title over its top edge;
// - bevel button: a frame with the title centred, inverted while pressed or on;
// - picture: a frame with a diagonal; chasing arrows: a circle;
// - scroll bar: the frame, end arrows as squares and a painted proportional thumb, the hilited
//   part inverted; little arrows: two stacked halves, the hilited one inverted;
// - popup button: a frame with the title, the text of the value's item and a down arrow at the
//   right, the inside inverted while hilited; its log line adds " min <m> max <M>";
// - progress bar: a frame filled from the left by the value's share of the range;
// - user pane: nothing (its handlers draw it).
// Titles are black, 7F7F7F while inactive, in the system theme font unless the font style says
// otherwise.
#include "controls/ControlDrawing.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <span>

#include "appearance/ThemeFonts.h"
#include "controls/ControlText.h"
#include "controls/ControlTracking.h"
#include "controls/RootControl.h"
#include "core/OpLog.h"
#include "events/EventParameters.h"
#include "font/TextPainter.h"
#include "menus/MenuRecord.h"
#include "qd/Ports.h"
#include "qd/RectMath.h"
#include "qd/Region.h"
#include "window/PortScope.h"

namespace controls {

namespace {

constexpr int kRing = 4;
constexpr int kBox = 12;
constexpr int kTitleGap = 16;
constexpr int kPopupInset = 6;
constexpr int kPopupArrowBox = 16;
constexpr RGBColor kBlack{0, 0, 0};
constexpr RGBColor kInactiveText{0x7F7F, 0x7F7F, 0x7F7F};

bool IsMixed(SInt32 value) {
  return value == kControlCheckBoxMixedValue || value == -1;
}

// Saves what the look changes in the port: the pen and the colours.
class PortStateScope {
 public:
  PortStateScope() {
    GetPenState(&pen_);
    GetForeColor(&fore_);
    GetBackColor(&back_);
  }
  ~PortStateScope() {
    SetPenState(&pen_);
    RGBForeColor(&fore_);
    RGBBackColor(&back_);
  }
  PortStateScope(const PortStateScope&) = delete;
  PortStateScope& operator=(const PortStateScope&) = delete;

 private:
  PenState pen_;
  RGBColor fore_;
  RGBColor back_;
};

font::FontSpec FontOf(const ControlFontStyleRec& style) {
  font::FontSpec spec = appearance::ThemeTextFontOf(kThemeSystemFont).value_or(font::FontSpec{});
  if ((style.flags & kControlUseThemeFontIDMask) != 0) {
    spec = appearance::ThemeTextFontOf(static_cast<ThemeFontID>(style.font)).value_or(spec);
  }
  if ((style.flags & kControlUseFontMask) != 0) spec.family = style.font;
  if ((style.flags & kControlUseSizeMask) != 0) spec.size = style.size;
  if ((style.flags & kControlUseFaceMask) != 0) spec.face = static_cast<Style>(style.style);
  return spec;
}

class Painter {
 public:
  Painter(OpaqueControlRef& control, OpaqueGrafPtr& port)
      : control(control), r(control.bounds), port_(port), font_(FontOf(control.font)) {
    const ControlFontStyleRec& style = control.font;
    ink_.color = (style.flags & kControlUseForeColorMask) != 0 ? style.foreColor
                 : IsEnabled(control)                          ? kBlack
                                                               : kInactiveText;
    ink_.mode = srcOr;
  }

  int TitleWidth() const {
    return static_cast<int>(font::TextAdvance(std::span<const UniChar>(control.title), font_));
  }
  // The baseline that centres a line vertically in the rectangle.
  int CentredBaseline(const Rect& box) const {
    const font::Metrics m = font::MetricsOf(font_);
    return (box.top + box.bottom + m.ascent - m.descent) / 2;
  }
  int Ascent() const { return font::MetricsOf(font_).ascent; }
  void Title(int h, int baseline, SInt16 mode = srcOr) {
    Text(std::span<const UniChar>(control.title), h, baseline, mode);
  }
  void Text(std::span<const UniChar> text, int h, int baseline, SInt16 mode = srcOr) {
    font::TextInk ink = ink_;
    ink.mode = mode;
    font::DrawGlyphs(port_, text, font_, Point{qd::Saturate16(baseline), qd::Saturate16(h)}, ink);
  }
  void CentredTitle() { Title((r.left + r.right - TitleWidth()) / 2, CentredBaseline(r)); }

  OpaqueControlRef& control;
  const Rect r;

 private:
  OpaqueGrafPtr& port_;
  font::FontSpec font_;
  font::TextInk ink_;
};

void InvertInside(const Rect& area) {
  const Rect inside = qd::InsetOf(area, 1, 1);
  InvertRect(&inside);
}

void DrawPushButton(Painter& p) {
  if (HasFlag(p.control, kControlPushButtonDefaultTag)) {
    const Rect ring = qd::InsetOf(p.r, -kRing, -kRing);
    PenSize(kRing, kRing);
    FrameRoundRect(&ring, 16, 16);
    PenNormal();
  }
  FrameRoundRect(&p.r, 8, 8);
  p.CentredTitle();
  if (p.control.hilite == kControlButtonPart) InvertInside(p.r);
}

// The 12 x 12 mark area of check boxes and radio buttons.
Rect MarkBox(const Rect& r) {
  const int top = (r.top + r.bottom - kBox) / 2;
  return {qd::Saturate16(top), r.left, qd::Saturate16(top + kBox), qd::Saturate16(r.left + kBox)};
}

void DrawDash(const Rect& box) {
  const Rect dash = {qd::Saturate16(box.top + 5), qd::Saturate16(box.left + 3),
                     qd::Saturate16(box.top + 7), qd::Saturate16(box.right - 3)};
  PaintRect(&dash);
}

void DrawMarked(Painter& p, void (*outline)(const Rect*), void (*mark)(const Rect& box)) {
  const Rect box = MarkBox(p.r);
  outline(&box);
  if (p.control.hilite != kControlNoPart) {
    const Rect inner = qd::InsetOf(box, 1, 1);
    outline(&inner);
  }
  if (p.control.value == kControlCheckBoxCheckedValue) mark(box);
  if (IsMixed(p.control.value)) DrawDash(box);
  p.Title(p.r.left + kTitleGap, p.CentredBaseline(p.r));
}

void DrawCheckBox(Painter& p) {
  DrawMarked(p, FrameRect, [](const Rect& box) {
    MoveTo(box.left + 2, box.top + 2);
    LineTo(box.right - 3, box.bottom - 3);
    MoveTo(box.right - 3, box.top + 2);
    LineTo(box.left + 2, box.bottom - 3);
  });
}

void DrawRadioButton(Painter& p) {
  DrawMarked(p, FrameOval, [](const Rect& box) {
    const Rect dot = qd::InsetOf(box, 3, 3);
    PaintOval(&dot);
  });
}

void DrawStaticText(Painter& p) {
  const SInt16 just =
      (p.control.font.flags & kControlUseJustMask) != 0 ? p.control.font.just : teFlushDefault;
  int h = p.r.left;
  if (just == teCenter) h = (p.r.left + p.r.right - p.TitleWidth()) / 2;
  if (just == teFlushRight) h = p.r.right - p.TitleWidth();
  p.Title(h, p.r.top + p.Ascent());
}

void DrawGroupBox(Painter& p) {
  const Rect frame = {qd::Saturate16(p.r.top + p.Ascent() / 2), p.r.left, p.r.bottom, p.r.right};
  FrameRect(&frame);
  if (!p.control.title.empty()) p.Title(p.r.left + 8, p.r.top + p.Ascent(), srcCopy);
}

void DrawBevelButton(Painter& p) {
  FrameRect(&p.r);
  p.CentredTitle();
  if ((p.control.hilite == kControlButtonPart) != (p.control.value != 0)) InvertInside(p.r);
}

void DrawPicture(Painter& p) {
  FrameRect(&p.r);
  MoveTo(p.r.left, p.r.top);
  LineTo(p.r.right - 1, p.r.bottom - 1);
}

void DrawPart(const OpaqueControlRef& control, ControlPartCode part) {
  const std::optional<Rect> area = PartRect(control, part);
  if (!area) return;
  FrameRect(&*area);
  if (control.hilite == part) InvertInside(*area);
}

void DrawScrollBar(Painter& p) {
  FrameRect(&p.r);
  DrawPart(p.control, kControlUpButtonPart);
  DrawPart(p.control, kControlDownButtonPart);
  const Rect thumb = ThumbOf(p.control);
  if (!qd::IsEmptyRect(thumb)) PaintRect(&thumb);
}

void DrawLittleArrows(Painter& p) {
  DrawPart(p.control, kControlUpButtonPart);
  DrawPart(p.control, kControlDownButtonPart);
}

void DrawProgressBar(Painter& p) {
  FrameRect(&p.r);
  const OpaqueControlRef& c = p.control;
  if (HasFlag(c, kControlProgressBarIndeterminateTag) || c.maximum <= c.minimum) return;
  const int64_t range = int64_t{c.maximum} - c.minimum;
  const int64_t done = std::clamp<int64_t>(int64_t{c.value} - c.minimum, 0, range);
  const Rect inside = qd::InsetOf(p.r, 1, 1);
  const int64_t width = std::max(0, inside.right - inside.left) * done / range;
  const Rect filled = {inside.top, inside.left, inside.bottom, qd::Saturate16(inside.left + width)};
  PaintRect(&filled);
}

void DrawChasingArrows(Painter& p) {
  FrameOval(&p.r);
}

// A frame with the chosen item's text after the title and a down arrow in the last 16 px.
void DrawPopupButton(Painter& p) {
  FrameRect(&p.r);
  const OpaqueControlRef& c = p.control;
  int h = p.r.left + kPopupInset;
  const int baseline = p.CentredBaseline(p.r);
  if (!c.title.empty()) {
    p.Title(h, baseline);
    h += p.TitleWidth() + kPopupInset;
  }
  const OpaqueMenuRef* menu = c.popupMenu;
  if (menus::IsLive(menu) && c.value >= 1 &&
      static_cast<std::size_t>(c.value) <= menu->items.size()) {
    const std::u16string text = menus::UnitsOf(menu->items[static_cast<std::size_t>(c.value) - 1]);
    p.Text(std::span<const UniChar>(reinterpret_cast<const UniChar*>(text.data()), text.size()), h,
           baseline);
  }
  const int middle = p.r.right - kPopupArrowBox / 2;
  const int top = (p.r.top + p.r.bottom) / 2 - 2;
  for (int row = 0; row < 4; ++row) {
    MoveTo(static_cast<short>(middle - 3 + row), static_cast<short>(top + row));
    LineTo(static_cast<short>(middle + 3 - row), static_cast<short>(top + row));
  }
  if (c.hilite == kControlMenuPart) InvertInside(p.r);
}

void DrawNothing(Painter&) {}

struct Look {
  OSType kind;
  void (*draw)(Painter&);
};

constexpr Look kLooks[] = {{kControlKindPushButton, DrawPushButton},
                           {kControlKindCheckBox, DrawCheckBox},
                           {kControlKindRadioButton, DrawRadioButton},
                           {kControlKindStaticText, DrawStaticText},
                           {kControlKindGroupBox, DrawGroupBox},
                           {kControlKindBevelButton, DrawBevelButton},
                           {kControlKindPicture, DrawPicture},
                           {kControlKindScrollBar, DrawScrollBar},
                           {kControlKindLittleArrows, DrawLittleArrows},
                           {kControlKindProgressBar, DrawProgressBar},
                           {kControlKindChasingArrows, DrawChasingArrows},
                           {kControlKindPopupButton, DrawPopupButton},
                           {kControlKindUserPane, DrawNothing}};

std::string Describe(const OpaqueControlRef& control) {
  return "DrawControl control " + std::to_string(control.header.serial) + " kind " +
         events::CodeText(control.kind) + " value " + std::to_string(control.value) + " hilite " +
         std::to_string(control.hilite) + " active " + std::to_string(IsEnabled(control) ? 1 : 0) +
         " title \"" + UTF8Of(control.title) + "\"" +
         (control.kind == kControlKindPopupButton ? " min " + std::to_string(control.minimum) +
                                                        " max " + std::to_string(control.maximum)
                                                  : std::string());
}

}  // namespace

Rect StructureOf(const OpaqueControlRef& control) {
  const bool ringed =
      control.kind == kControlKindPushButton && HasFlag(control, kControlPushButtonDefaultTag);
  return ringed ? qd::InsetOf(control.bounds, -kRing, -kRing) : control.bounds;
}

void DrawLook(OpaqueControlRef& control) {
  core::LogOp([&] { return Describe(control); });
  OpaqueGrafPtr* port = control.window->contentPort;
  const auto* look = std::find_if(std::begin(kLooks), std::end(kLooks),
                                  [&](const Look& l) { return l.kind == control.kind; });
  if (look == std::end(kLooks) || look->draw == DrawNothing) return;
  window::PortScope scope(*port);
  PortStateScope state;
  PenNormal();
  RGBForeColor(&kBlack);
  const Rect structure = StructureOf(control);
  EraseRect(&structure);
  Painter painter(control, *port);
  look->draw(painter);
}

void DrawIfShown(OpaqueControlRef& control) {
  OpaqueWindowPtr* window = control.window;
  if (window == nullptr || !window::IsLive(window) || !window->visible || !IsShown(control)) {
    return;
  }
  if (!IsRoot(control)) {
    ++control.drawCount;
    window::PortScope scope(*window->contentPort);
    SendControlEvent(control, kEventControlDraw);
    if (!IsLive(&control)) return;
  }
  const std::vector<OpaqueControlRef*> embedded = control.children.Copy();
  for (OpaqueControlRef* child : embedded) {
    if (IsLive(child)) DrawIfShown(*child);
  }
}

// A hidden window is left as it is: showing it exposes, and so updates, all of it that shows.
void InvalidateArea(const OpaqueControlRef& control) {
  OpaqueWindowPtr* window = control.window;
  if (window == nullptr || !window->visible || IsRoot(control)) return;
  const Rect area = StructureOf(control);
  InvalWindowRect(window, &area);
}

void DrawWindowControls(OpaqueWindowPtr& window) {
  if (window.rootControl != nullptr) DrawIfShown(*window.rootControl);
}

}  // namespace controls

void Draw1Control(ControlRef theControl) {
  if (OpaqueControlRef* control = controls::VerifyControl(theControl, "Draw1Control")) {
    controls::DrawIfShown(*control);
  }
}

void DrawControls(WindowRef theWindow) {
  if (OpaqueWindowPtr* window = window::VerifyWindow(theWindow, "DrawControls")) {
    controls::DrawWindowControls(*window);
  }
}

// Drawing is clipped to the port as it is; the region only has to be a live one.
void UpdateControls(WindowRef inWindow, RgnHandle inUpdateRegion) {
  constexpr const char* kApi = "UpdateControls";
  OpaqueWindowPtr* window = window::VerifyWindow(inWindow, kApi);
  if (window == nullptr || qd::VerifyRegion(inUpdateRegion, kApi) == nullptr) return;
  controls::DrawWindowControls(*window);
}
