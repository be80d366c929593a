// The drawer's fonts and text: theme text from system 10.0 on, QuickDraw text before it.
#include <algorithm>
#include <vector>

#include <mac/Appearance.h>
#include <mac/CoreFoundation.h>

#include "carbon/drawing/MacDrawer.h"
#include "carbon/drawing/MacFonts.h"
#include "frame/CStrings.h"
#include "frame/Geometry.h"
#include "frame/NoCopy.h"
#include "frame/ZEKContext.h"
#include "frame/ZEKStringCF.h"

namespace {

constexpr uint32_t kSystem10 = 0x1000;
// Theme boxes reach to the end of the coordinate space.
constexpr short kFarEdge = 32767;

// A platform call the system may find missing, as with a weak import.
template <typename Call>
bool IsPresent(Call* call) {
  return call != nullptr;
}

// Both calls must be present as well as the system version, because DrawText measures with one and
// draws with the other.
bool HasThemeText() {
  const ZEKContext* context = ZEKContext::Get();
  return IsPresent(DrawThemeTextBox) && IsPresent(GetThemeTextDimensions) && context != nullptr &&
         context->GetSystemVersion() >= kSystem10;
}

// The text as a platform string for the length of a block; null when it cannot be made.
class TextCFString : public Tessel::NoCopy {
 public:
  explicit TextCFString(const ZEKString& text) : string_(ZEKStringCF::Create(text)) {}
  ~TextCFString() {
    // CFRelease must not be given null.
    if (string_ != nullptr) CFRelease(string_);
  }
  CFStringRef Get() const { return string_; }

 private:
  CFStringRef string_;
};

struct ThemeTextSize {
  Point bounds{};
  SInt16 baseline = 0;
};

// Measures in the theme font; a wrap width of 0 or less measures without wrapping.
ThemeTextSize MeasureThemeText(CFStringRef text, ThemeFontID font, int32_t wrapWidth) {
  ThemeTextSize size;
  // The bounds go in with the wrap width and come back with the measured size. Null text leaves
  // the height 0 and the width as passed in, so GetTextWidth, which passes 0, then gets 0.
  size.bounds.h = ZEKGeometry::ClampToShort(wrapWidth);
  if (text != nullptr)
    GetThemeTextDimensions(text, font, kThemeStateActive, wrapWidth > 0, &size.bounds,
                           &size.baseline);
  return size;
}

// The 8-bit form QuickDraw text takes.
std::vector<char> NarrowText(const ZEKString& text) {
  // Room for two bytes per character and the closing zero; the buffer is cut to the real length
  // afterwards.
  std::vector<char> bytes(text.Length() * 2 + 1);
  GetCStringOrEmpty(text, bytes.data(), static_cast<int32_t>(bytes.size()));
  bytes.resize(std::char_traits<char>::length(bytes.data()));
  return bytes;
}

// QuickDraw takes the count as a short, so text beyond 32767 bytes is cut there.
short NarrowByteCount(const std::vector<char>& bytes) {
  return static_cast<short>(std::min<std::size_t>(bytes.size(), INT16_MAX));
}

}  // namespace

void MacDrawer::SetFont(int32_t fontCode) {
  StoreFont(fontCode);
  UseZEKFont(fontCode, IsRomanForced(), ZEKString());
}

// Changes the port's font only. The stored code stays, and theme text calls go on resolving from
// that.
void MacDrawer::ApplyFontForText(int32_t fontCode, const ZEKString& text) {
  UseZEKFont(fontCode, IsRomanForced(), text);
}

int32_t MacDrawer::GetTextWidth(const ZEKString& text) {
  if (text.IsEmpty()) return 0;
  if (HasThemeText()) {
    const TextCFString string(text);
    const ZEKFontRecord font = ResolveZEKFont(GetFont(), IsRomanForced(), text);
    return MeasureThemeText(string.Get(), ThemeFontOf(font), 0).bounds.h;
  }
  // Measured in the port's current font, so the font must have been applied before.
  const std::vector<char> bytes = NarrowText(text);
  return ::TextWidth(bytes.data(), 0, NarrowByteCount(bytes));
}

void MacDrawer::GetFontMetrics(ZEKFontMetrics& out) {
  // With the Unicode suite the font of a code can depend on the text, so metrics cached by code
  // would not hold and the port is asked each time.
  if (!ZEKString::HasUnicodeSuite()) {
    GetCachedFontMetrics(GetFont(), out, IsRomanForced());
    return;
  }
  FontInfo info{};
  ::GetFontInfo(&info);
  out = {info.ascent + info.descent, info.ascent, info.descent, info.leading, info.widMax};
}

void MacDrawer::DrawText(const ZEKString& text, ZEKPoint point) {
  const ZEKPoint origin = PortOrigin();
  if (HasThemeText()) {
    const TextCFString string(text);
    if (string.Get() == nullptr) return;
    const ThemeFontID font = ThemeFontOf(ResolveZEKFont(GetFont(), IsRomanForced(), text));
    // The baseline is measured up from the bottom of the text and so is usually negative. With
    // height 16, baseline -4 and a point at v = 20 with origin 0, the top is 20 - 16 + 4 = 8.
    const ThemeTextSize size = MeasureThemeText(string.Get(), font, 0);
    // The box's top sits one ascent above the baseline.
    const Rect box{
        ZEKGeometry::ClampToShort(int32_t{point.v} + origin.v - size.bounds.v - size.baseline),
        ZEKGeometry::ClampToShort(int32_t{point.h} + origin.h), kFarEdge, kFarEdge};
    DrawThemeTextBox(string.Get(), font, kThemeStateActive, false, &box, teFlushDefault, nullptr);
    return;
  }
  const Point start = ToPort(point);
  ::MoveTo(start.h, start.v);
  const std::vector<char> bytes = NarrowText(text);
  ::DrawText(bytes.data(), 0, NarrowByteCount(bytes));
}

void MacDrawer::GetFontStyle(ZEKFontStyle& out) {
  GrafPtr current = nullptr;
  ::GetPort(&current);
  out = {GetFont(), ::GetPortTextFont(current), ::GetPortTextSize(current),
         ::GetPortTextFace(current)};
}

// Sets family, size and face as given, without resolving the code again, so a style read by
// GetFontStyle goes back into the port unchanged.
void MacDrawer::SetFontStyle(const ZEKFontStyle& style) {
  StoreFont(style.fontCode);
  ::TextFont(style.family);
  ::TextSize(style.size);
  ::TextFace(style.face);
}

int32_t ZEKDrawer::GetWrappedTextHeight(int32_t width, const ZEKString& text) {
  if (text.IsEmpty() || !IsPresent(GetThemeTextDimensions)) return 0;
  const TextCFString string(text);
  const ThemeFontID font = ThemeFontOf(ResolveZEKFont(font_, forceRoman_, text));
  // A width of 0 or less would turn wrapping off in MeasureThemeText, so at least 1 is passed.
  return MeasureThemeText(string.Get(), font, std::max(width, 1)).bounds.v;
}
