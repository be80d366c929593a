// The pixel store's tiles: untouched ones read as new pixels, and fills, copies and resizes that
// cross tile edges agree pixel by pixel with a plain picture of what was drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "qd/PixelStore.h"

namespace {

constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kNew32 = 0xCDCDCDCD;

// What a store should read: new pixels where nothing was drawn, then the boxes filled.
class Picture {
 public:
  Picture(int width, int height, int depth) : width_(width), height_(height) {
    const qd::PixelStore fresh(width, height, depth);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x)
        pixels_.push_back(fresh.Get(x, y));
    }
  }

  uint32_t At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  void Fill(int left, int top, int right, int bottom, uint32_t argb) {
    for (int y = std::max(top, 0); y < std::min(bottom, height_); ++y) {
      for (int x = std::max(left, 0); x < std::min(right, width_); ++x)
        pixels_[static_cast<std::size_t>(y) * width_ + x] = argb;
    }
  }

  // The first pixel where the store reads otherwise, as "x, y: read, expected"; empty if none.
  std::string FirstDifference(const qd::PixelStore& store) const {
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        if (store.Get(x, y) != At(x, y)) {
          return std::to_string(x) + ", " + std::to_string(y) + ": " +
                 std::to_string(store.Get(x, y)) + ", " + std::to_string(At(x, y));
        }
      }
    }
    return {};
  }

 private:
  int width_;
  int height_;
  std::vector<uint32_t> pixels_;
};

struct Box {
  int left, top, right, bottom;
};

// Whether the store's pixels were gathered into one block of rows (by Bytes) first.
enum class Form { kTiles, kOneBlock };

void Gather(qd::PixelStore& store, Form form) {
  if (form == Form::kOneBlock) {
    EXPECT_NE(store.Bytes(), nullptr);
  }
}

TEST(PixelStoreTest, UntouchedPixelsOfAHugeStoreReadAsNewBytes) {
  struct Case {
    int depth;
    int x, y;
    uint32_t read;
  };
  const Case cases[] = {
      {32, 0, 0, kNew32},
      {32, 32766, 32766, kNew32},
      {16, 12345, 30000, 0xFF9C736B},  // 0xCDCD as x1-5-5-5
      {8, 64, 32766, 0xFFFFCC33},      // cube colour 0xCD
      {1, 32760, 5, kBlack},           // the bits of 0xCD, leftmost high
      {1, 32762, 5, kWhite},
  };
  for (const Case& c : cases) {
    qd::PixelStore store(32767, 32767, c.depth);
    store.FillBox(64, 64, 128, 128, kWhite);  // a whole tile elsewhere
    EXPECT_EQ(store.Get(c.x, c.y), c.read) << c.depth << " at " << c.x << ", " << c.y;
  }
}

TEST(PixelStoreTest, FillsAcrossTileEdgesAtEveryDepth) {
  // 200 x 150 pixels: tiles of 64 with partial ones at the right and bottom.
  const Box boxes[] = {
      {60, 60, 70, 70},      // a corner of four tiles
      {0, 63, 200, 65},      // rows across every tile
      {64, 64, 128, 128},    // one whole tile
      {63, -5, 65, 160},     // a column, clipped
      {128, 128, 200, 150},  // the whole stored part of the last tile
      {130, 10, 131, 11},    // one pixel
  };
  for (const int depth : {1, 8, 16, 32}) {
    qd::PixelStore store(200, 150, depth);
    Picture picture(200, 150, depth);
    uint32_t color = kBlack;
    for (const Box& b : boxes) {
      store.FillBox(b.left, b.top, b.right, b.bottom, color);
      picture.Fill(b.left, b.top, b.right, b.bottom, color);
      color = color == kBlack ? kWhite : kBlack;
    }
    EXPECT_EQ(picture.FirstDifference(store), "") << "depth " << depth;
  }
}

TEST(PixelStoreTest, CopiesBetweenStoresPieceByPiece) {
  struct Case {
    Box to;
    int sourceLeft, sourceTop;
    Form source;
  };
  const Case cases[] = {
      {{0, 0, 250, 180}, 0, 0, Form::kTiles},      // tiles over tiles
      {{70, 100, 220, 170}, 10, 5, Form::kTiles},  // every piece cut by both tilings
      {{2, 2, 5, 5}, 1, 1, Form::kTiles},          // inside one tile
      {{70, 100, 220, 170}, 10, 5, Form::kOneBlock},
      {{0, 0, 64, 64}, 128, 64, Form::kTiles},     // an untouched source tile
      {{64, 64, 128, 128}, 128, 0, Form::kTiles},  // a source tile of one colour
  };
  for (const int depth : {16, 32}) {
    for (const Case& c : cases) {
      // The source has untouched tiles, whole tiles of one colour and tiles with bytes.
      qd::PixelStore source(250, 180, depth);
      Picture expected(250, 180, depth);
      source.FillBox(0, 0, 192, 64, kBlack);
      source.FillBox(30, 70, 100, 150, kWhite);
      for (int i = 0; i < 250; i += 7)
        source.Set(i, i % 180, kBlack);
      Gather(source, c.source);
      qd::PixelStore target(250, 180, depth);
      target.FillBox(0, 0, 250, 180, kWhite);
      expected.Fill(0, 0, 250, 180, kWhite);
      target.CopyBox(source, c.to.left, c.to.top, c.to.right, c.to.bottom, c.sourceLeft,
                     c.sourceTop);
      for (int y = c.to.top; y < c.to.bottom; ++y) {
        for (int x = c.to.left; x < c.to.right; ++x) {
          const uint32_t pixel =
              source.Get(x - c.to.left + c.sourceLeft, y - c.to.top + c.sourceTop);
          expected.Fill(x, y, x + 1, y + 1, pixel);
        }
      }
      EXPECT_EQ(expected.FirstDifference(target), "")
          << "depth " << depth << " to " << c.to.left << ", " << c.to.top;
    }
  }
}

TEST(PixelStoreTest, ShrinkingThenGrowingKeepsWhatStayedInsideAndRenewsTheRest) {
  struct Case {
    int width, height;  // shrunk to, then grown back to 200 x 150
    Form form;          // before shrinking
  };
  const Case cases[] = {
      {100, 150, Form::kTiles},  // inside a tile column
      {30, 20, Form::kTiles},    // dropping whole tiles
      {200, 70, Form::kTiles},   // rows only
      {0, 0, Form::kTiles},      // to nothing
      {100, 70, Form::kOneBlock},
  };
  for (const int depth : {1, 32}) {
    for (const Case& c : cases) {
      qd::PixelStore store(200, 150, depth);
      store.FillBox(0, 0, 200, 150, kBlack);
      store.FillBox(90, 60, 140, 100, kWhite);
      Gather(store, c.form);
      store.Resize(c.width, c.height);
      store.Resize(200, 150);
      store.FillBox(180, 0, 200, 150, kWhite);  // drawing into what grew
      Picture expected(200, 150, depth);
      expected.Fill(0, 0, c.width, c.height, kBlack);
      expected.Fill(90, 60, std::min(140, c.width), std::min(100, c.height), kWhite);
      expected.Fill(180, 0, 200, 150, kWhite);
      EXPECT_EQ(expected.FirstDifference(store), "")
          << "depth " << depth << " via " << c.width << " x " << c.height;
    }
  }
}

// The box read agrees with Get over untouched tiles, tiles of one colour, drawn tiles, the partial
// edge tiles and pixels outside the store, in either form.
TEST(PixelStoreTest, BoxReadsAgreeWithGetAtEveryDepth) {
  const Box boxes[] = {
      {0, 0, 200, 150},      // the whole store
      {-7, -3, 210, 155},    // past every edge
      {70, 65, 75, 70},      // inside one tile
      {130, 100, 199, 149},  // offset inside the partial edge tiles
      {-20, 10, -5, 20},     // left of the store
      {10, 150, 20, 160},    // below it
  };
  for (const int depth : {1, 8, 16, 32}) {
    for (const Form form : {Form::kTiles, Form::kOneBlock}) {
      qd::PixelStore store(200, 150, depth);
      store.FillBox(64, 0, 128, 64, kBlack);
      store.FillBox(10, 70, 150, 120, kWhite);
      for (int i = 0; i < 200; ++i)
        store.Set(i, i * 3 % 150, 0xFF000000u | static_cast<uint32_t>(i) * 0x10305u);
      Gather(store, form);
      for (const Box& b : boxes) {
        const int width = b.right - b.left;
        std::vector<uint32_t> read(static_cast<std::size_t>(width) * (b.bottom - b.top), 1u);
        store.ReadBox(b.left, b.top, b.right, b.bottom, read.data());
        int differences = 0;
        for (int y = b.top; y < b.bottom; ++y) {
          for (int x = b.left; x < b.right; ++x) {
            const std::size_t at = static_cast<std::size_t>(y - b.top) * width + (x - b.left);
            differences += read[at] != store.Get(x, y) ? 1 : 0;
          }
        }
        EXPECT_EQ(differences, 0) << "depth " << depth << " box at " << b.left << ", " << b.top
                                  << (form == Form::kOneBlock ? " in one block" : "");
      }
    }
  }
}

}  // namespace
