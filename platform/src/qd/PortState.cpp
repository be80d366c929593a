// The pen, text and colour state of ports. Setters act on the current port; every getter gives
// back exactly what its setter stored.
#include "core/Arguments.h"
#include "qd/Ports.h"

void GetPenState(PenState* pnState) {
  if (!core::Given(pnState, "GetPenState")) return;
  const qd::PortState& port = qd::Current();
  *pnState = {port.penLoc, port.penSize, port.penMode, port.penPattern.pat1Data};
}

// The pen pattern is an old-style pattern afterwards, as the pen state holds one.
void SetPenState(const PenState* pnState) {
  if (!core::Given(pnState, "SetPenState")) return;
  qd::PortState& port = qd::Current();
  port.penLoc = pnState->pnLoc;
  port.penSize = pnState->pnSize;
  port.penMode = pnState->pnMode;
  port.penPattern = PixPat{};
  port.penPattern.pat1Data = pnState->pnPat;
}

void PenNormal() {
  qd::PortState& port = qd::Current();
  port.penSize = {1, 1};
  port.penMode = patCopy;
  port.penPattern = qd::SolidPenPixPat();
}

void PenMode(short mode) {
  qd::Current().penMode = mode;
}

void PenSize(short width, short height) {
  qd::Current().penSize = {height, width};
}

SInt32 GetPortPenMode(CGrafPtr port) {
  const OpaqueGrafPtr* record = qd::VerifyPort(port, "GetPortPenMode");
  return record == nullptr ? 0 : record->state->penMode;
}

void TextFont(short font) {
  qd::Current().textFont = font;
}

void TextFace(StyleParameter face) {
  qd::Current().textFace = static_cast<Style>(face);
}

void TextSize(short size) {
  qd::Current().textSize = size;
}

void TextMode(short mode) {
  qd::Current().textMode = mode;
}

namespace {

// A text field of a port, or 0 for a bad reference.
template <class Field>
Field PortText(CGrafPtr port, const char* api, Field qd::PortState::*field) {
  const OpaqueGrafPtr* record = qd::VerifyPort(port, api);
  return record == nullptr ? Field{} : (*record->state).*field;
}

}  // namespace

short GetPortTextFont(CGrafPtr port) {
  return PortText(port, "GetPortTextFont", &qd::PortState::textFont);
}

Style GetPortTextFace(CGrafPtr port) {
  return PortText(port, "GetPortTextFace", &qd::PortState::textFace);
}

short GetPortTextSize(CGrafPtr port) {
  return PortText(port, "GetPortTextSize", &qd::PortState::textSize);
}

short GetPortTextMode(CGrafPtr port) {
  return PortText(port, "GetPortTextMode", &qd::PortState::textMode);
}

void RGBForeColor(const RGBColor* color) {
  if (core::Given(color, "RGBForeColor")) qd::Current().foreColor = *color;
}

void RGBBackColor(const RGBColor* color) {
  if (core::Given(color, "RGBBackColor")) qd::Current().backColor = *color;
}

void GetForeColor(RGBColor* color) {
  if (core::Given(color, "GetForeColor")) *color = qd::Current().foreColor;
}

void GetBackColor(RGBColor* color) {
  if (core::Given(color, "GetBackColor")) *color = qd::Current().backColor;
}

namespace {

constexpr RGBColor kBlack{0, 0, 0};
constexpr RGBColor kWhite{0xFFFF, 0xFFFF, 0xFFFF};

// The classic colour's RGB value; other values leave the colour as it is.
void SetClassicColor(RGBColor& target, long color) {
  if (color == blackColor) target = kBlack;
  if (color == whiteColor) target = kWhite;
}

}  // namespace

void ForeColor(long color) {
  SetClassicColor(qd::Current().foreColor, color);
}

void BackColor(long color) {
  SetClassicColor(qd::Current().backColor, color);
}

void LMGetHiliteRGB(RGBColor* hiliteRGBValue) {
  if (core::Given(hiliteRGBValue, "LMGetHiliteRGB")) *hiliteRGBValue = {0xB5B5, 0xD5D5, 0xFFFF};
}
