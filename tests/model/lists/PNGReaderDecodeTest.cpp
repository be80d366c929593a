// Valid files of every layout the reader takes decode to the pixels libpng reads, and to the
// pixels the encoder was given.
#include <gtest/gtest.h>

#include <string>

#include "PNGBufferSink.h"
#include "PNGOracle.h"
#include "PNGTestEncoder.h"
#include "model/lists/ZEKPNGReader.h"

namespace {

using PNGTest::Filter;

// Encodes generated pictures, decodes them with the project's reader and compares the ARGB bytes
// with those computed from the picture. Plain round trips go through ExpectRoundTrip, which also
// asks libpng, so that an error shared by the encoder and the expectation would show. The tests of
// gamma, unknown filter bytes, 16-bit samples and shortened files ask only our reader.
std::string Describe(const PNGTest::Picture& picture, const PNGTest::Options& options) {
  return std::to_string(picture.width) + "x" + std::to_string(picture.height) + " type " +
         std::to_string(picture.colorType) + " depth " + std::to_string(picture.bitDepth) +
         " filter " + std::to_string(static_cast<int>(options.filter)) + " level " +
         std::to_string(options.level) + " idat " + std::to_string(options.idatSize) +
         (options.adam7 ? " adam7" : "");
}

// Ours gives the expected pixels, and so does libpng.
void ExpectDecodesTo(const std::vector<uint8_t>& file, const std::vector<uint8_t>& expected,
                     const PNGTest::Picture& picture) {
  const PNGTest::ARGBPicture ours = PNGTest::DecodeWithOurs(file);
  EXPECT_EQ(ours.width, picture.width);
  EXPECT_EQ(ours.height, picture.height);
  EXPECT_EQ(ours.argb, expected);
  // libpng checks the encoder as much as the reader. The ASSERT leaves only this helper, so the
  // calling test goes on to its next picture.
  const auto oracle = PNGTest::DecodeWithLibpng(file.data(), file.size());
  ASSERT_TRUE(oracle.has_value());
  EXPECT_EQ(oracle->argb, expected);
}

void ExpectRoundTrip(const PNGTest::Picture& picture, const PNGTest::Options& options) {
  SCOPED_TRACE(Describe(picture, options));
  ExpectDecodesTo(PNGTest::Encode(picture, options), PNGTest::ExpectedARGB(picture), picture);
}

TEST(PNGReaderDecode, EveryTypeDepthFilterAndInterlaceMatchesTheOracle) {
  // The loops make 192 files. A 1 x 1 picture leaves six of the seven Adam7 passes empty, and at
  // width 3 the second pass, which starts at column 4, has no pixels; 17, 9 and 33 are one past a
  // multiple of 8.
  const std::pair<uint32_t, uint32_t> sizes[] = {{1, 1}, {3, 5}, {17, 9}, {33, 40}};
  for (const uint8_t type : {2, 6})
    for (const uint8_t depth : {8, 16})
      for (const Filter filter : {Filter::None, Filter::Sub, Filter::Up, Filter::Average,
                                  Filter::Paeth, Filter::Adaptive})
        for (const bool adam7 : {false, true})
          for (const auto& [w, h] : sizes) {
            PNGTest::Options options;
            options.filter = filter;
            options.adam7 = adam7;
            ExpectRoundTrip(PNGTest::MakePicture(w, h, type, depth), options);
          }
}

TEST(PNGReaderDecode, EveryZlibLevelAndIDATSplitDecodesAlike) {
  const PNGTest::Picture picture = PNGTest::MakePicture(29, 23, 6, 8);
  for (int level = 0; level <= 9; ++level) {
    PNGTest::Options options;
    options.level = level;
    options.filter = Filter::Adaptive;
    ExpectRoundTrip(picture, options);
  }
  // A split of 1 spreads even the two-byte zlib header over two IDATs. Without interlace the raw
  // rows come to 23 x (29 x 4 + 1) = 2691 bytes, so 8192 leaves the stream in one chunk.
  for (const size_t split : {size_t{1}, size_t{2}, size_t{7}, size_t{8192}}) {
    for (const bool adam7 : {false, true}) {
      PNGTest::Options options;
      options.idatSize = split;
      options.adam7 = adam7;
      options.filter = Filter::Paeth;
      ExpectRoundTrip(picture, options);
    }
  }
  PNGTest::Options empties;
  empties.idatSize = 5;
  // An IDAT of length zero is legal and must not be taken for the end of the data.
  empties.emptyIDATs = true;
  ExpectRoundTrip(picture, empties);
}

// Rows longer than the decoder's block, rows many to a block, the largest sizes it takes.
TEST(PNGReaderDecode, BlockBoundariesAndExtremeShapes) {
  PNGTest::Options paeth;
  paeth.filter = Filter::Paeth;
  // A row here is 4095 x 8 bytes and a filter byte, 32761 in all; in the 1 x 16384 picture below
  // it is only 4 bytes.
  ExpectRoundTrip(PNGTest::MakePicture(4095, 3, 6, 16), paeth);
  ExpectRoundTrip(PNGTest::MakePicture(300, 200, 2, 16), paeth);
  ExpectRoundTrip(PNGTest::MakePicture(1, 16384, 2, 8), paeth);
  PNGTest::Options adam7 = paeth;
  adam7.adam7 = true;
  ExpectRoundTrip(PNGTest::MakePicture(4095, 9, 2, 8), adam7);
}

TEST(PNGReaderDecode, SixteenBitSamplesKeepTheirHighByte) {
  const PNGTest::Picture narrow = PNGTest::MakePicture(13, 11, 6, 8);
  const PNGTest::Picture wide = PNGTest::WidenTo16(narrow);
  EXPECT_EQ(PNGTest::DecodeWithOurs(PNGTest::Encode(wide)).argb,
            PNGTest::DecodeWithOurs(PNGTest::Encode(narrow)).argb);
}

TEST(PNGReaderDecode, UnknownFilterBytesLeaveTheRowAsStored) {
  PNGTest::Options options;
  // PNG defines filters 0 to 4. After the 5 comes a 4, Paeth, which predicts from the row above,
  // so a row left as stored must still serve as the previous row.
  options.rowFilters = {5, 4, 255, 1, 2, 3, 0};
  for (const bool adam7 : {false, true}) {
    options.adam7 = adam7;
    const PNGTest::Picture picture = PNGTest::MakePicture(19, 14, 6, 8);
    SCOPED_TRACE(adam7 ? "adam7" : "plain");
    EXPECT_EQ(PNGTest::DecodeWithOurs(PNGTest::Encode(picture, options)).argb,
              PNGTest::ExpectedARGB(picture));
  }
}

struct GammaCase {
  const char* name;
  std::vector<PNGTest::Chunk> before;
  std::vector<PNGTest::Chunk> after;
  uint32_t applied;  // the gAMA value whose table applies
};

TEST(PNGReaderDecode, TheFirstUsableGammaBeforeTheDataApplies) {
  // 55999 leaves the samples alone while 56000 applies, and there the 45455 after it is ignored. A
  // chunk of three bytes does not count as the first, so the next one applies. 0x80000000 is taken
  // as a large unsigned value.
  const GammaCase cases[] = {
      {"none", {}, {}, 0},
      {"1/2.2", {{"gAMA", PNGTest::U32(45455)}}, {}, 45455},
      {"reference", {{"gAMA", PNGTest::U32(55000)}}, {}, 0},
      {"just inside", {{"gAMA", PNGTest::U32(55999)}}, {}, 0},
      {"just outside", {{"gAMA", PNGTest::U32(56000)}, {"gAMA", PNGTest::U32(45455)}}, {}, 56000},
      {"zero", {{"gAMA", PNGTest::U32(0)}}, {}, 0},
      {"top bit set", {{"gAMA", PNGTest::U32(0x80000000u)}}, {}, 0x80000000u},
      {"three bytes", {{"gAMA", {0, 0, 0xB1}}, {"gAMA", PNGTest::U32(45455)}}, {}, 45455},
      {"after the data", {}, {{"gAMA", PNGTest::U32(45455)}}, 0},
  };
  const PNGTest::Picture picture = PNGTest::MakePicture(21, 18, 2, 8);
  for (const GammaCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::array<uint8_t, 256> table = PNGTest::GammaTable(c.applied);
    for (const bool adam7 : {false, true}) {
      PNGTest::Options options;
      options.beforeIDAT = c.before;
      options.afterIDAT = c.after;
      options.adam7 = adam7;
      EXPECT_EQ(PNGTest::DecodeWithOurs(PNGTest::Encode(picture, options)).argb,
                PNGTest::ExpectedARGB(picture, table.data()));
    }
  }
  // The cases above take their expectation from GammaTable, so these three values pin the table
  // itself.
  const std::array<uint8_t, 256> t = PNGTest::GammaTable(45455);
  EXPECT_EQ(t[0], 0);
  EXPECT_EQ(t[128], 110);
  EXPECT_EQ(t[255], 255);
}

// The adler32 trailer and every chunk after the data are never needed.
TEST(PNGReaderDecode, NothingAfterTheLastRowIsRead) {
  const PNGTest::Picture picture = PNGTest::MakePicture(10, 6, 6, 8);
  const std::vector<uint8_t> data = PNGTest::ImageData(picture, {});
  std::vector<uint8_t> file = PNGTest::Encode(picture);
  // End of the IDAT data: signature 8, IHDR 25, IDAT length and type 8, then the stream. Taking
  // off 4 more drops the adler32, and the chunk's CRC and IEND go with it.
  const size_t dataEnd = 8 + 25 + 8 + data.size();
  file.resize(dataEnd - 4);
  EXPECT_EQ(PNGTest::DecodeWithOurs(file).argb, PNGTest::ExpectedARGB(picture));
}

}  // namespace
