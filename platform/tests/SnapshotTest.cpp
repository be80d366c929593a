// Port snapshots, PNG encoding and decoding, golden comparison and the operation log.
#include <filesystem>
#include <fstream>
#include <iterator>

#include <mac/MacWindows.h>
#include <mac/QDOffscreen.h>
#include <mac/QuickDraw.h>
#include <sim/Files.h>
#include <sim/Snapshot.h>
#include <sim_gtest.h>
#include <zlib.h>

#include "RasterFixture.h"

namespace {

using raster_test::MakeRect;

// Transparent and half-transparent pixels keep their colour bits here: 0x0000FF00 has alpha 0 and
// green 255. A codec that multiplied colour by alpha would lose them and fail the round trip.
sim::Image SmallImage() {
  return {3, 2, {0xFF000000, 0x80FF0000, 0x0000FF00, 0xFF0000FF, 0x12345678, 0xFFFFFFFF}};
}

// The chunk types of a PNG, in order.
std::vector<std::string> ChunkTypes(const std::vector<uint8_t>& png) {
  std::vector<std::string> types;
  // Chunks start after the 8-byte signature. The bound ensures that the 4 length bytes and the 4
  // type bytes are there to be read.
  for (std::size_t at = 8; at + 8 <= png.size();) {
    const std::size_t length = std::size_t{png[at]} << 24 | std::size_t{png[at + 1]} << 16 |
                               std::size_t{png[at + 2]} << 8 | png[at + 3];
    types.emplace_back(reinterpret_cast<const char*>(&png[at + 4]), 4);
    // 12 covers the length, type and CRC fields around the data. IHDR holds 13 bytes, so the walk
    // goes from 8 to 33.
    at += 12 + length;
  }
  return types;
}

class SnapshotTest : public raster_test::RasterTest {};

TEST_F(SnapshotTest, SnapshotsHoldThePortsPixelsUnderItsBounds) {
  const Rect r = MakeRect(2, 1, 4, 3);
  PaintRect(&r);
  SetOrigin(5, 5);  // the bounds move, the pixels stay
  const sim::Image image = sim::SnapshotPort(world_);
  ASSERT_EQ(image.width, 8);
  ASSERT_EQ(image.height, 6);
  EXPECT_EQ(image.At(2, 1), raster_test::kBlack);
  // The right edge is exclusive: the rectangle spans columns 2 and 3, so column 4 stays white.
  EXPECT_EQ(image.At(4, 1), raster_test::kWhite);
  // Image coordinates count from the bounds' corner, now (5, 5), so image pixel (3, 2) is port
  // pixel (3 + 5, 2 + 5).
  EXPECT_EQ(image.At(3, 2), sim::PortPixel(world_, 8, 7));
  SetOrigin(0, 0);
}

// A window's content port reads the window's pixels from below its title bar.
TEST_F(SnapshotTest, AContentPortReadsItsPartOfTheWindowsPixels) {
  // A Rect is top, left, bottom, right, so this content is 200 wide and 100 high.
  const Rect content{40, 30, 140, 230};
  WindowRef window = nullptr;
  ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, 0, &content, &window), noErr);
  ShowWindow(window);
  CGrafPtr port = GetWindowPort(window);
  SetPort(port);
  const Rect r = MakeRect(70, 10, 150, 90);
  PaintRect(&r);
  SetOrigin(-3, 4);
  const sim::Image image = sim::SnapshotPort(port);
  ASSERT_EQ(image.width, 200);
  ASSERT_EQ(image.height, 100);
  // Counting gives one failure with a total instead of up to 20000 separate ones.
  int differences = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const auto h = static_cast<short>(x - 3);
      const auto v = static_cast<short>(y + 4);
      differences += image.At(x, y) != sim::PortPixel(port, h, v) ? 1 : 0;
    }
  }
  EXPECT_EQ(differences, 0);
  EXPECT_EQ(image.At(75, 10), raster_test::kBlack);
  // Leaves the window's port before the window goes, so the current port is not one that has been
  // disposed of.
  SetPort(world_);
  DisposeWindow(window);
}

TEST(PNGTest, RoundTripsEveryByteDeterministically) {
  const sim::Image image = SmallImage();
  const std::vector<uint8_t> png = sim::EncodePNG(image);
  EXPECT_EQ(sim::EncodePNG(image), png);
  const std::optional<sim::Image> decoded = sim::DecodePNG(png);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(*decoded, image);
  // Time and text chunks could differ between runs or machines, which would spoil byte-for-byte
  // equality.
  for (const std::string& type : ChunkTypes(png)) {
    EXPECT_NE(type, "tIME");
    EXPECT_NE(type, "tEXt");
    EXPECT_NE(type, "zTXt");
  }
  EXPECT_EQ(ChunkTypes(png).front(), "IHDR");
  // Offset 24 is 8 signature bytes, 8 of chunk length and type, then 4 each of width and height.
  EXPECT_EQ(png[24], 8);  // bit depth
  EXPECT_EQ(png[25], 6);  // RGBA
  EXPECT_TRUE(sim::EncodePNG({}).empty());
  EXPECT_TRUE(sim::EncodePNG({2, 2, {1, 2, 3}}).empty());  // short pixel list
}

TEST(PNGTest, MalformedDataNeverDecodes) {
  const std::vector<uint8_t> png = sim::EncodePNG(SmallImage());
  for (std::size_t length = 0; length < png.size(); ++length) {
    const std::vector<uint8_t> cut(png.begin(), png.begin() + static_cast<long>(length));
    const std::optional<sim::Image> decoded = sim::DecodePNG(cut);
    // Only the final chunk may go missing.
    if (decoded) {
      // The final IEND chunk has no data and takes 12 bytes, so a prefix that decodes must at
      // least reach its start.
      EXPECT_GE(length, png.size() - 12) << length;
    }
  }
  // The results are ignored: a flipped byte may or may not decode, and the loop only requires each
  // call to return.
  for (std::size_t at = 0; at < png.size(); ++at) {
    std::vector<uint8_t> flipped = png;
    flipped[at] ^= 0x5A;
    sim::DecodePNG(flipped);
  }
  // A well-formed header that claims 100000 x 100000 pixels is refused before anything is
  // allocated for it.
  std::vector<uint8_t> huge = png;
  // Width sits at offset 16 and height at 20, both big-endian: 0x000186A0 is 100000.
  for (const std::size_t at : {16u, 20u}) {
    huge[at] = 0x00;
    huge[at + 1] = 0x01;
    huge[at + 2] = 0x86;
    huge[at + 3] = 0xA0;
  }
  // The CRC covers the 4 type bytes and 13 data bytes from offset 12 and is stored right after
  // them, at 29. Without a matching one, the header could be refused for its checksum instead of
  // its size.
  const uLong crc = crc32(crc32(0, nullptr, 0), &huge[12], 17);
  for (int i = 0; i < 4; ++i)
    huge[29 + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
  EXPECT_FALSE(sim::DecodePNG(huge).has_value());
}

class GoldenTest : public sim::SimTest {
 protected:
  std::filesystem::path Golden() const { return sim::FileRoot() / "golden" / "small.png"; }
  // Not made beforehand: a mismatch makes it.
  std::filesystem::path ActualDir() const { return sim::FileRoot() / "output" / "nested"; }
  std::filesystem::path Actual() const { return ActualDir() / "small.actual.png"; }
};

TEST_F(GoldenTest, WritesTheActualImageOnlyOnMismatch) {
  const sim::Image image = SmallImage();
  std::filesystem::create_directories(Golden().parent_path());
  EXPECT_FALSE(sim::MatchesGolden(image, Golden(), ActualDir()));  // missing golden
  ASSERT_TRUE(std::filesystem::exists(Actual()));
  // The move supplies the golden and also clears the output, so the check after the match shows
  // that a match writes nothing.
  std::filesystem::rename(Actual(), Golden());
  EXPECT_TRUE(sim::MatchesGolden(image, Golden(), ActualDir()));
  EXPECT_FALSE(std::filesystem::exists(Actual()));

  sim::Image changed = image;
  // Changes 0x12345678 to 0x12345679, a single step of blue, which must already count as a
  // mismatch.
  changed.argb[4] ^= 1;
  EXPECT_FALSE(sim::MatchesGolden(changed, Golden(), ActualDir()));
  // Nothing is written beside the golden.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Golden().parent_path()),
                          std::filesystem::directory_iterator()),
            1);
  std::ifstream in(Actual(), std::ios::binary);
  const std::vector<uint8_t> written((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
  EXPECT_EQ(sim::DecodePNG(written), changed);
}

TEST_F(GoldenTest, ResetTurnsTheOpLogOffAndClearsIt) {
  sim::SetOpLog(true);
  const Rect r = MakeRect(0, 0, 1, 1);
  PaintRect(&r);
  EXPECT_EQ(sim::OpLog().size(), 1u);
  sim::Reset();
  EXPECT_TRUE(sim::OpLog().empty());
  // Painting again tells a log that is switched off from one that was merely emptied.
  PaintRect(&r);
  EXPECT_TRUE(sim::OpLog().empty());
}

}  // namespace
