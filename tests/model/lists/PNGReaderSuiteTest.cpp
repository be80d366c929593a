// The shared reference files: colour files decode as libpng reads them, the other types and
// the corrupt files fail with their keys; generated colour twins of the size, zlib-level and
// chunk-split families decode plain and interlaced alike.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "PNGBufferSink.h"
#include "PNGOracle.h"
#include "PNGTestEncoder.h"
#include "model/lists/ZEKPNGReader.h"

namespace {

std::vector<uint8_t> ReadSuiteFile(const std::string& name) {
  std::ifstream in(std::filesystem::path(ZEK_PNGSUITE_DIR) / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using PNGTest::FailureOf;

// The reference files ship with the tests, so a missing one fails rather than skips.
class PNGReaderSuite : public ::testing::Test {};

TEST_F(PNGReaderSuite, ColourFilesDecodeAsTheOracleReadsThem) {
  for (const char* name : {"basn2c08.png", "basn2c16.png", "basn6a08.png", "basn6a16.png",
                           "basi2c08.png", "basi6a16.png"}) {
    SCOPED_TRACE(name);
    const std::vector<uint8_t> file = ReadSuiteFile(name);
    ASSERT_FALSE(file.empty());
    const auto oracle = PNGTest::DecodeWithLibpng(file.data(), file.size());
    ASSERT_TRUE(oracle.has_value());
    const PNGTest::ARGBPicture ours = PNGTest::DecodeWithOurs(file);
    EXPECT_EQ(ours.width, oracle->width);
    EXPECT_EQ(ours.height, oracle->height);
    EXPECT_EQ(ours.argb, oracle->argb);
  }
}

TEST_F(PNGReaderSuite, OtherTypesAndCorruptFilesFailWithTheirKeys) {
  const std::pair<const char*, const char*> cases[] = {
      {"basn0g08.png", PNGKeys::kGrayScale},      {"basn3p08.png", PNGKeys::kPalette},
      {"basn4a08.png", PNGKeys::kGrayscaleAlpha}, {"xs1n0g01.png", PNGKeys::kBadSignature},
      {"xs2n0g01.png", PNGKeys::kBadSignature},   {"xs4n0g01.png", PNGKeys::kBadSignature},
      {"xs7n0g01.png", PNGKeys::kBadSignature},   {"xcrn0g04.png", PNGKeys::kBadSignature},
      {"xlfn0g04.png", PNGKeys::kBadSignature},   {"xc1n0g08.png", PNGKeys::kBadFile},
      {"xc9n2c08.png", PNGKeys::kBadFile},        {"xd0n2c08.png", PNGKeys::kBadBitDepth},
      {"xd3n2c08.png", PNGKeys::kBadBitDepth},    {"xd9n2c08.png", PNGKeys::kBadBitDepth},
      {"xhdn0g08.png", PNGKeys::kGrayScale},      {"xcsn0g01.png", PNGKeys::kBitmap},
      {"xdtn0g01.png", PNGKeys::kBitmap},
  };
  for (const auto& [name, key] : cases) {
    SCOPED_TRACE(name);
    const std::vector<uint8_t> file = ReadSuiteFile(name);
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(FailureOf(file), key);
  }
}

// Colour twins of the families the subset leaves out: sizes 1-10 and 32-40, zlib levels, and
// the image data in 1, 2 and 4 chunks or bytewise; each decodes like the oracle, interlaced
// like plain.
TEST(PNGReaderSuiteTwins, SizesLevelsAndChunkSplits) {
  struct Variant {
    uint32_t size;
    int level;
    int chunks;  // 0: one byte per chunk
  };
  std::vector<Variant> variants;
  for (uint32_t size = 1; size <= 10; ++size)
    variants.push_back({size, 6, 1});
  for (uint32_t size = 32; size <= 40; ++size)
    variants.push_back({size, 6, 1});
  for (const int level : {0, 3, 6, 9})
    variants.push_back({32, level, 1});
  for (const int chunks : {1, 2, 4, 0})
    variants.push_back({32, 6, chunks});
  for (const uint8_t type : {2, 6}) {
    for (const Variant& v : variants) {
      const PNGTest::Picture picture = PNGTest::MakePicture(v.size, v.size, type, 8, v.size);
      const std::vector<uint8_t> expected = PNGTest::ExpectedARGB(picture);
      for (const bool adam7 : {false, true}) {
        SCOPED_TRACE("type " + std::to_string(type) + " size " + std::to_string(v.size) +
                     " level " + std::to_string(v.level) + " chunks " + std::to_string(v.chunks) +
                     (adam7 ? " adam7" : ""));
        PNGTest::Options options;
        options.filter = PNGTest::Filter::Adaptive;
        options.level = v.level;
        options.adam7 = adam7;
        const size_t streamSize = PNGTest::ImageData(picture, options).size();
        options.idatSize = v.chunks == 0 ? 1 : (streamSize + v.chunks - 1) / v.chunks;
        const std::vector<uint8_t> file = PNGTest::Encode(picture, options);
        EXPECT_EQ(PNGTest::DecodeWithOurs(file).argb, expected);
        const auto oracle = PNGTest::DecodeWithLibpng(file.data(), file.size());
        ASSERT_TRUE(oracle.has_value());
        EXPECT_EQ(oracle->argb, expected);
      }
    }
  }
}

}  // namespace
