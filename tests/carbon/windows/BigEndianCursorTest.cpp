// The bounds-checked reader of resource data.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "carbon/windows/BigEndianCursor.h"
#include "tests/carbon/windows/QuickDrawState.h"

namespace {

// Feeds small byte arrays to the reader and checks the values, the results and the offset it
// leaves. Reads go forward, each taking its bytes from where the last successful one stopped.
// Fixed-size reads succeed whole or not at all, while a string read takes what is there and the
// alignment step does not pass the end.
TEST(BigEndianCursorTest, ReadsBigEndianFieldsInOrder) {
  const std::vector<uint8_t> data{0x81, 0xFF, 0xFE, 0x12, 0x34, 0x89, 0xAB, 0xCD, 0xEF,
                                  0,    1,    0,    2,    0,    3,    0xFF, 0xFC};
  BigEndianCursor cursor(data.data(), data.size());
  uint8_t u8 = 0;
  int16_t i16 = 0;
  uint16_t u16 = 0;
  uint32_t u32 = 0;
  Rect rect{};
  ASSERT_TRUE(cursor.ReadU8(u8));
  ASSERT_TRUE(cursor.ReadI16(i16));
  ASSERT_TRUE(cursor.ReadU16(u16));
  ASSERT_TRUE(cursor.ReadU32(u32));
  ASSERT_TRUE(cursor.ReadRect(rect));
  EXPECT_EQ(u8, 0x81);
  EXPECT_EQ(i16, -2);
  EXPECT_EQ(u16, 0x1234);
  EXPECT_EQ(u32, 0x89ABCDEFu);
  EXPECT_EQ(rect, (Rect{1, 2, 3, -4}));
  EXPECT_EQ(cursor.Remaining(), 0u);
  EXPECT_FALSE(cursor.ReadU8(u8));
}

// A read that does not fit changes neither the value nor the offset.
TEST(BigEndianCursorTest, ShortReadsFailInPlace) {
  const std::vector<uint8_t> data{1, 2, 3};
  BigEndianCursor cursor(data.data(), data.size());
  uint32_t u32 = 7;
  Rect rect{9, 9, 9, 9};
  EXPECT_FALSE(cursor.ReadU32(u32));
  EXPECT_FALSE(cursor.ReadRect(rect));
  EXPECT_FALSE(cursor.Skip(4));
  EXPECT_EQ(u32, 7u);
  EXPECT_EQ(rect, (Rect{9, 9, 9, 9}));
  EXPECT_EQ(cursor.Offset(), 0u);
  // A null pointer counts as no data, whatever length comes with it.
  BigEndianCursor none(nullptr, 100);
  EXPECT_EQ(none.Remaining(), 0u);
}

TEST(BigEndianCursorTest, StringsAreCutToTheBytesPresentAndAlignStaysInside) {
  const struct {
    std::vector<uint8_t> data;
    bool read;
    std::vector<uint8_t> text;
    size_t offsetAfterAlign;
  } cases[] = {
      {{}, false, {}, 0},
      {{0}, true, {}, 1},
      {{2, 'a', 'b', 0, 9}, true, {'a', 'b'}, 4},
      {{255, 'a', 'b', 'c'}, true, {'a', 'b', 'c'}, 4},
      {{5, 'a', 'b'}, true, {'a', 'b'}, 3},
  };
  for (const auto& c : cases) {
    BigEndianCursor cursor(c.data.data(), c.data.size());
    // The old length byte of 77 shows that a failed read sets the length to 0, as the empty
    // array's row expects.
    unsigned char text[256] = {77};
    EXPECT_EQ(cursor.ReadPascalString(text), c.read);
    EXPECT_EQ(std::vector<uint8_t>(text + 1, text + 1 + text[0]), c.text);
    // An odd offset moves up by one only if a byte is left: with five bytes 3 becomes 4, with
    // three it stays 3.
    cursor.AlignEven();
    EXPECT_EQ(cursor.Offset(), c.offsetAfterAlign) << c.data.size();
  }
}

}  // namespace
