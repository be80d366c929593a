#include "font/TextPainter.h"

#include <algorithm>
#include <array>
#include <utility>

#include "font/Glyphs.h"
#include "qd/Raster.h"
#include "qd/RectMath.h"

namespace font {

namespace {

// The pixel runs [left, right) of one band of rows of a glyph, relative to its cell.
class Runs {
 public:
  void Add(int left, int right) {
    if (left < right && count_ < runs_.size()) runs_[count_++] = {left, right};
  }

  // Bold is the union of the glyph and the glyph one pixel to the right. Runs are merged where
  // they meet, so no pixel is painted twice (which would undo itself in srcXor).
  void Finish(bool emboldened) {
    std::size_t merged = 0;
    for (std::size_t i = 0; i < count_; ++i) {
      Run run = runs_[i];
      if (emboldened) ++run.right;
      if (merged > 0 && run.left <= runs_[merged - 1].right) {
        runs_[merged - 1].right = std::max(runs_[merged - 1].right, run.right);
      } else {
        runs_[merged++] = run;
      }
    }
    count_ = merged;
  }

  template <class Visit>
  void ForEach(Visit&& visit) const {
    for (std::size_t i = 0; i < count_; ++i)
      visit(runs_[i].left, runs_[i].right);
  }

 private:
  struct Run {
    int left;
    int right;
  };
  std::array<Run, 3> runs_{};  // a 5-pixel row has at most 3 runs
  std::size_t count_ = 0;
};

Rect Box(int64_t top, int64_t left, int64_t bottom, int64_t right) {
  return {qd::Saturate16(top), qd::Saturate16(left), qd::Saturate16(bottom), qd::Saturate16(right)};
}

class GlyphPainter {
 public:
  GlyphPainter(OpaqueGrafPtr& port, const FontSpec& font, Point pen, const TextInk& ink)
      : port_(port),
        font_(font),
        metrics_(MetricsOf(font)),
        bold_((font.face & bold) != 0),
        ink_(ink),
        baseline_(pen.v),
        x_(pen.h) {}

  void Paint(const Glyph& glyph) {
    const int advance = AdvanceOf(glyph, font_);
    // Anything right of the SInt16 range lies outside every port.
    if (x_ <= 32767) {
      if (ink_.mode == srcCopy) {
        qd::PaintLocalRect(
            port_, Box(baseline_ - metrics_.ascent, x_, baseline_ + metrics_.descent, x_ + advance),
            port_.state->backColor, srcCopy);
      }
      const int width = advance - (bold_ ? 1 : 0) - 1;
      const Bitmap* bitmap = glyph.doubleByte ? nullptr : BitmapOf(glyph.code);
      if (width > 0 && metrics_.ascent > 0) {
        if (bitmap != nullptr) {
          PaintBitmap(*bitmap, width);
        } else {
          PaintBox(width);
        }
      }
    }
    x_ += advance;
  }

  int64_t Drawn(int64_t start) const { return x_ - start; }

 private:
  // Bitmap cells [from, to) of `cells` cover pixels [ceil(from * size / cells), ceil(to * size /
  // cells)) of `size`, and always at least one, so shrinking a glyph never drops a stem.
  static std::pair<int, int> Cover(int from, int to, int cells, int size) {
    const int first = std::min((from * size + cells - 1) / cells, size - 1);
    return {first, std::max((to * size + cells - 1) / cells, first + 1)};
  }

  void PaintBitmap(const Bitmap& bitmap, int width) {
    const int height = metrics_.ascent;
    if (width <= 0 || height <= 0) return;
    for (int row = 0; row < kBitmapHeight; ++row) {
      if (bitmap[row] == 0) continue;
      const auto [top, bottom] = Cover(row, row + 1, kBitmapHeight, height);
      Runs runs;
      for (int column = 0; column < kBitmapWidth;) {
        if ((bitmap[row] & (0x10 >> column)) == 0) {
          ++column;
          continue;
        }
        const int first = column;
        while (column < kBitmapWidth && (bitmap[row] & (0x10 >> column)) != 0)
          ++column;
        const auto [left, right] = Cover(first, column, kBitmapWidth, width);
        runs.Add(left, right);
      }
      PaintBand(runs, top, bottom);
    }
  }

  // A one-pixel frame around the cell's width by ascent.
  void PaintBox(int width) {
    const int height = metrics_.ascent;
    Runs full;
    full.Add(0, width);
    PaintBand(full, 0, 1);
    if (height > 2) {
      Runs sides;
      sides.Add(0, 1);
      sides.Add(width - 1, width);
      PaintBand(sides, 1, height - 1);
    }
    if (height > 1) PaintBand(full, height - 1, height);
  }

  void PaintBand(Runs& runs, int top, int bottom) {
    runs.Finish(bold_);
    const int64_t cellTop = baseline_ - metrics_.ascent;
    runs.ForEach([&](int left, int right) {
      qd::PaintLocalRect(port_, Box(cellTop + top, x_ + left, cellTop + bottom, x_ + right),
                         ink_.color, ink_.mode);
    });
  }

  OpaqueGrafPtr& port_;
  const FontSpec font_;
  const Metrics metrics_;
  const bool bold_;
  const TextInk ink_;
  const int64_t baseline_;
  int64_t x_;
};

}  // namespace

FontSpec FontOfPort(const qd::PortState& port) {
  return {port.textFont, port.textSize, port.textFace};
}

int64_t DrawGlyphs(OpaqueGrafPtr& port, std::string_view bytes, const FontSpec& font, Point pen,
                   const TextInk& ink) {
  GlyphPainter painter(port, font, pen, ink);
  ForEachGlyph(bytes, ScriptOfFamily(font.family),
               [&](const Glyph& glyph) { painter.Paint(glyph); });
  return painter.Drawn(pen.h);
}

int64_t DrawGlyphs(OpaqueGrafPtr& port, std::span<const UniChar> text, const FontSpec& font,
                   Point pen, const TextInk& ink) {
  GlyphPainter painter(port, font, pen, ink);
  ForEachGlyph(text, [&](const Glyph& glyph) { painter.Paint(glyph); });
  return painter.Drawn(pen.h);
}

}  // namespace font
