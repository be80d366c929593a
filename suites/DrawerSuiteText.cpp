// The drawer suite's text entries: 8-bit texts in the default script and UTF-16 texts, each
// wrapped in a ZEKString for the drawer.
#include "handles/PluginText.h"
#include "suites/DrawerSuite.h"
#include "suites/DrawerSuiteEntry.h"

using namespace ZEKSpace;

namespace {

// This throws for a null text, so callers use it inside the lambda they pass on. Outside it, the
// throw would reach the edge of their noexcept and end the process.
template <typename Char>
ZEKString TextOf(const Char* text) {
  // The type of the pointer picks the PluginText form, which is how one template serves both 8-bit
  // and UTF-16 entries.
  return ZEKString(PluginText(RequirePointer(text)).Get());
}

// The neutral result is a parameter because the 8-bit and UTF-16 slots each have their own
// constant.
template <typename Char>
int32_t WidthOf(ZEKDrawerRef drawer, const Char* text, int32_t neutral) noexcept {
  return ReadDrawer(drawer, neutral, [&](ZEKDrawer& d) { return d.GetTextWidth(TextOf(text)); });
}

template <typename Char>
void DrawAt(ZEKDrawerRef drawer, const Char* text, const ZEKPoint* point) noexcept {
  // The text is converted and the point checked before DrawText is entered, so if either fails
  // nothing is drawn.
  OnDrawer(drawer, [&](ZEKDrawer& d) { d.DrawText(TextOf(text), *RequirePointer(point)); });
}

template <typename Char>
void DrawInRect(ZEKDrawerRef drawer, const Char* text, const ZEKRect* rect,
                int32_t justification) noexcept {
  OnDrawer(drawer, [&](ZEKDrawer& d) {
    // The converted ZEKString is a temporary that lasts until DrawTextInRect returns.
    d.DrawTextInRect(TextOf(text), *RequirePointer(rect), justification);
  });
}

template <typename Char>
void DrawWrapped(ZEKDrawerRef drawer, const ZEKRect* rect, const Char* text) noexcept {
  // The rectangle comes before the text here, as in the published entry, the reverse of
  // DrawInRect.
  OnDrawer(drawer, [&](ZEKDrawer& d) { d.DrawTextWrapped(*RequirePointer(rect), TextOf(text)); });
}

// Only the low 16 bits of the width count, as a signed value.
template <typename Char>
int32_t WrappedHeightOf(ZEKDrawerRef drawer, int32_t width, const Char* text,
                        int32_t neutral) noexcept {
  // The cast to int16_t below does the cut: a width of 70000 is measured as 4464, and 40000 as
  // -25536, while values from -32768 to 32767 pass unchanged.
  return ReadDrawer(drawer, neutral, [&](ZEKDrawer& d) {
    return d.GetWrappedTextHeight(static_cast<int16_t>(width), TextOf(text));
  });
}

// These go to DrawTextInRect as its justification, so their numbers must stay in step with what
// the drawer expects.
constexpr int32_t kLeft = 0, kCentered = 1, kRight = 2;

}  // namespace

extern "C" {

int32_t ZEKDrawerSuite_GetTextWidth(ZEKDrawerRef drawer, const char* text) {
  return WidthOf(drawer, text, DrawerNeutral::GetTextWidth);
}

int32_t ZEKDrawerSuite_GetTextWidthUnicode(ZEKDrawerRef drawer, const char16_t* text) {
  return WidthOf(drawer, text, DrawerNeutral::GetTextWidthUnicode);
}

void ZEKDrawerSuite_GetFontMetrics(ZEKDrawerRef drawer, ZEKFontMetrics* metrics) {
  // The metrics record is not zeroed first as FillOut would do; after a failure it holds what the
  // plug-in had there or what the drawer had written so far.
  OnDrawer(drawer, [&](ZEKDrawer& d) { d.GetFontMetrics(*RequirePointer(metrics)); });
}

void ZEKDrawerSuite_DrawText(ZEKDrawerRef drawer, const char* text, const ZEKPoint* point) {
  DrawAt(drawer, text, point);
}

void ZEKDrawerSuite_DrawTextUnicode(ZEKDrawerRef drawer, const char16_t* text,
                                    const ZEKPoint* point) {
  DrawAt(drawer, text, point);
}

void ZEKDrawerSuite_DrawTextLeft(ZEKDrawerRef drawer, const char* text, const ZEKRect* rect) {
  DrawInRect(drawer, text, rect, kLeft);
}

void ZEKDrawerSuite_DrawTextLeftUnicode(ZEKDrawerRef drawer, const char16_t* text,
                                        const ZEKRect* rect) {
  DrawInRect(drawer, text, rect, kLeft);
}

void ZEKDrawerSuite_DrawTextCentered(ZEKDrawerRef drawer, const char* text, const ZEKRect* rect) {
  DrawInRect(drawer, text, rect, kCentered);
}

void ZEKDrawerSuite_DrawTextCenteredUnicode(ZEKDrawerRef drawer, const char16_t* text,
                                            const ZEKRect* rect) {
  DrawInRect(drawer, text, rect, kCentered);
}

void ZEKDrawerSuite_DrawTextRight(ZEKDrawerRef drawer, const char* text, const ZEKRect* rect) {
  DrawInRect(drawer, text, rect, kRight);
}

void ZEKDrawerSuite_DrawTextRightUnicode(ZEKDrawerRef drawer, const char16_t* text,
                                         const ZEKRect* rect) {
  DrawInRect(drawer, text, rect, kRight);
}

void ZEKDrawerSuite_DrawTextWrapped(ZEKDrawerRef drawer, const ZEKRect* rect, const char* text) {
  DrawWrapped(drawer, rect, text);
}

void ZEKDrawerSuite_DrawTextWrappedUnicode(ZEKDrawerRef drawer, const ZEKRect* rect,
                                           const char16_t* text) {
  DrawWrapped(drawer, rect, text);
}

int32_t ZEKDrawerSuite_GetWrappedTextHeight(ZEKDrawerRef drawer, int32_t width, const char* text) {
  // The width is handed on whole and cut down to 16 bits only in WrappedHeightOf, so both text
  // forms treat it alike.
  return WrappedHeightOf(drawer, width, text, DrawerNeutral::GetWrappedTextHeight);
}

int32_t ZEKDrawerSuite_GetWrappedTextHeightUnicode(ZEKDrawerRef drawer, int32_t width,
                                                   const char16_t* text) {
  return WrappedHeightOf(drawer, width, text, DrawerNeutral::GetWrappedTextHeightUnicode);
}

}  // extern "C"
