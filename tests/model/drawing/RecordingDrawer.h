// A drawer that records what the model asks of the platform: lines with their colours, fills,
// texts and clips. Every byte or UTF-16 unit is 6 pixels wide; the font is 12 high, ascent 9.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/drawing/ZEKDrawer.h"

// Replaces the platform side of ZEKDrawer with vectors and counters, so tests can check what the
// shared drawing code asks for without a screen. Setters pass their value to the base class, whose
// getters then supply the colour, mode and clip stored with each recorded call. The operators let
// the test framework compare recorded lines, points and rectangles and print a line that differs.
// Fixed font numbers make text positions and cuts computable by hand.
struct RecordedLine {
  uint32_t color;
  ZEKPoint a, b;
};

// The clip is copied when the text is drawn, because the drawing code puts the old clip back
// before a test can look.
struct RecordedText {
  std::string narrow;
  std::u16string wide;
  ZEKPoint at;
  ZEKRect clip;
};

// Points and rectangles need their own comparison for EXPECT_EQ, also inside vectors of them.
inline bool operator==(ZEKPoint a, ZEKPoint b) {
  return a.v == b.v && a.h == b.h;
}
inline bool operator==(const ZEKRect& a, const ZEKRect& b) {
  return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}
inline bool operator==(const RecordedLine& x, const RecordedLine& y) {
  return x.color == y.color && x.a == y.a && x.b == y.b;
}
// Prints the vertical coordinate first, so a failure reads in the same order as the tables in the
// tests.
inline std::ostream& operator<<(std::ostream& out, const RecordedLine& line) {
  return out << "colour " << line.color << " (" << line.a.v << "," << line.a.h << ")-(" << line.b.v
             << "," << line.b.h << ")";
}

class RecordingDrawer : public ZEKDrawer {
 public:
  static constexpr int32_t kGlyphWidth = 6;

  // The default bounds are 100 high and 200 wide.
  explicit RecordingDrawer(const ZEKRect& bounds = {0, 0, 100, 200}, int32_t font = 0)
      : ZEKDrawer(nullptr, bounds, font, false) {}

  // The colour codes' RGB: each component is the code in its high byte.
  static ZEKRGBColor RGBOf(uint32_t code) {
    // Uses the low eight bits of the code: 5 becomes 0x0500 and 16 becomes 0x1000, so small codes
    // keep distinct colours.
    const auto level = static_cast<uint16_t>((code & 0xFF) << 8);
    return {level, level, level};
  }

  void GetUpdateRect(ZEKRect& out) override { out = {}; }
  void ClipRect(const ZEKRect& rect) override {
    // The base class must learn the clip too, since GetClipRect answers from there and the text
    // recording below reads it.
    SetClipBounds(rect);
    clips.push_back(rect);
  }
  // The combining clip calls leave the stored clip as it is, so only ClipRect changes what a test
  // sees.
  void IntersectClipRect(const ZEKRect&) override {}
  void UnionClipRect(const ZEKRect&) override {}
  void SubtractClipRect(const ZEKRect&) override {}
  void ClipPolygon(const ZEKPoint*, int32_t) override {}
  void IntersectClipPolygon(const ZEKPoint*, int32_t) override {}
  void UnionClipPolygon(const ZEKPoint*, int32_t) override {}
  void SubtractClipPolygon(const ZEKPoint*, int32_t) override {}
  // Stores the packed RGB value as the current colour, while SetColor keeps the code. A test can
  // tell from GetColor which way a colour was restored.
  void SetRGBColor(const ZEKRGBColor& color) override { StoreColor(color, ZEKColors::Pack(color)); }
  void SetColor(uint32_t code) override { StoreColor(RGBOf(code), code); }
  void SetDrawMode(int32_t mode) override { StoreDrawMode(mode); }
  void SetFont(int32_t fontCode) override { StoreFont(fontCode); }
  void ApplyFontForText(int32_t, const ZEKString&) override {}
  void DrawLine(ZEKPoint a, ZEKPoint b) override { lines.push_back({GetColor(), a, b}); }
  void DrawPolygon(const ZEKPoint*, int32_t) override {}
  void FillPolygon(const ZEKPoint*, int32_t) override {}
  void DrawRect(const ZEKRect&) override {}
  void FillRect(const ZEKRect& rect) override {
    // The three fill vectors grow together, so the same index describes one fill.
    fills.push_back(rect);
    fillColors.push_back(GetColor());
    fillModes.push_back(GetDrawMode());
  }
  void DrawOval(const ZEKRect&) override {}
  void FillOval(const ZEKRect&) override {}
  void FillArc(int32_t, int32_t, int32_t, int32_t, float, float) override {}
  int32_t GetTextWidth(const ZEKString& text) override {
    // Counts the calls so that tests can put a limit on how often truncation measures.
    ++measures;
    // A double-byte character takes two bytes and so measures 12 pixels.
    return static_cast<int32_t>(text.Length()) * kGlyphWidth;
  }
  void GetFontMetrics(ZEKFontMetrics& out) override { out = metrics; }
  void DrawText(const ZEKString& text, ZEKPoint point) override {
    ZEKRect clip{};
    GetClipRect(clip);
    texts.push_back({text.NarrowData(), text.UnicodeData(), point, clip});
  }
  void CreateManagerPort() override {
    // Counts attempts, including those where portToMake is null and no port results.
    ++portsMade;
    SetManagerPort(portToMake);
  }
  void DrawIconAt(ZEKIcon* icon, const ZEKPoint*, const ZEKRect*, ZEKIconState) override {
    // Null may arrive here and is ignored; a real icon fails the test, as none is ever created.
    if (icon != nullptr) ADD_FAILURE() << "no icon exists";
  }
  ZEKDrawer* GetAlternateDrawer() override { return nullptr; }
  void GetFontStyle(ZEKFontStyle& out) override { out = {GetFont(), 0, 0, 0}; }
  // Only the font code survives a round trip through a style; the other fields are read back as 0.
  void SetFontStyle(const ZEKFontStyle& style) override { StoreFont(style.fontCode); }
  void GetPortOrigin(ZEKPoint& out) override { out = PortOrigin(); }

  KGMPort CurrentManagerPort() const { return ManagerPort(); }

  // A test may change these before drawing, for example to give the font no height.
  ZEKFontMetrics metrics{12, 9, 3, 1, 12};
  std::vector<RecordedLine> lines;
  std::vector<ZEKRect> fills;
  std::vector<uint32_t> fillColors;
  std::vector<int32_t> fillModes;
  std::vector<RecordedText> texts;
  std::vector<ZEKRect> clips;
  int measures = 0;
  int portsMade = 0;
  KGMPort portToMake = nullptr;
};
