// Where an object's text lies in its frame: one font for the whole text (the last font, size and
// face runs), lines wrapped at the frame width unless the object is single-line or 'wwrs' is 1,
// and each line justified by 'just'.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "font/FontModel.h"
#include "font/Wrapping.h"
#include "mlte/TextObject.h"

namespace mlte {

class TextLayout {
 public:
  explicit TextLayout(const OpaqueTXNObject& object);

  const font::FontSpec& Font() const { return font_; }
  const font::Metrics& Metrics() const { return metrics_; }
  int LineHeight() const { return lineHeight_; }
  // Never empty: an empty text, or one ending in a line break, ends with an empty line.
  const std::vector<font::Line>& Lines() const { return lines_; }
  std::size_t LineOf(TXNOffset offset) const;
  // Window-local: the top of a line and the left of an offset in its line, scrolled.
  int64_t LineTop(std::size_t line) const;
  int64_t LeftOf(std::size_t line, TXNOffset offset) const;
  // The offset in a line nearest to a window-local x.
  TXNOffset OffsetAt(std::size_t line, int64_t x) const;
  // The line at a window-local y, clamped to the lines there are.
  std::size_t LineAt(int64_t y) const;

 private:
  std::span<const UniChar> Units(const font::Line& line) const;
  int64_t LineLeft(const font::Line& line) const;

  const OpaqueTXNObject& object_;
  font::FontSpec font_;
  font::Metrics metrics_;
  int lineHeight_;
  std::vector<font::Line> lines_;
};

}  // namespace mlte
