// A GWorld in Monaco 12 (7-pixel glyphs, 13-pixel lines) and TextEdit records made in it, disposed
// at the end of the test.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <mac/Fonts.h>
#include <mac/TextEdit.h>

#include "RasterFixture.h"

namespace textedit_test {

inline constexpr short kGlyph = 7;
inline constexpr short kLine = 13;

class TextEditTest : public raster_test::RasterTest {
 protected:
  TextEditTest() : RasterTest(80, 40) {}

  void SetUp() override {
    RasterTest::SetUp();
    TextFont(4);
    TextSize(12);
  }

  void TearDown() override {
    for (TEHandle te : records_)
      TEDispose(te);
    RasterTest::TearDown();
  }

  // A record whose destination and view are the top-left width x height pixels.
  TEHandle Make(std::string_view text, short width = 70, short height = 40) {
    const Rect r{0, 0, height, width};
    TEHandle te = TENew(&r, &r);
    EXPECT_NE(te, nullptr);
    if (te == nullptr) return nullptr;
    records_.push_back(te);
    TESetText(text.data(), static_cast<long>(text.size()), te);
    return te;
  }

  static std::string Text(TEHandle te) {
    return std::string(*TEGetText(te), static_cast<std::size_t>((*te)->teLength));
  }
  static std::vector<short> LineStarts(TEHandle te) {
    return std::vector<short>((*te)->lineStarts, (*te)->lineStarts + (*te)->nLines + 1);
  }

 private:
  std::vector<TEHandle> records_;
};

}  // namespace textedit_test
