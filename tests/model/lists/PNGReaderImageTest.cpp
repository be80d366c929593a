// The reader's images in the started dialog manager: which image each host makes, its pixels,
// the graphics probe given back, and images refused or freed when the decode fails.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <kx/gm_suites.h>
#include <kxhost/HostModes.h>
#include <sim/Faults.h>

#include "InProcessHostFixture.h"
#include "PNGOracle.h"
#include "PNGTestEncoder.h"
#include "model/lists/ZEKImage.h"
#include "model/lists/ZEKPNGReader.h"

namespace {

using kxhost::GraphicsPresence;

// Decodes PNG files into real images under hosts that offer different graphics suites, and checks
// the image's kind, its pixels and that the suites acquired on the way are released. Where a test
// changes the host, the order is Restart, then the graphics presence, then Start. PixelsOf reads
// an image back through its pixel lock, while FailureOf turns the thrown key into a string, empty
// on success.
class PNGReaderImage : public InProcessHostFixture {
 protected:
  // The image's pixels, rows without their padding.
  static std::vector<uint8_t> PixelsOf(ZEKImage& image) {
    const auto* base = static_cast<const uint8_t*>(image.LockPixels());
    std::vector<uint8_t> pixels;
    // A failed lock gives an empty result and skips the unlock, since nothing was locked.
    if (base == nullptr) return pixels;
    for (int32_t y = 0; y < image.GetHeight(); ++y) {
      // Rows lie GetRowBytes apart, which may exceed the pixels' width, so only width x 4 bytes of
      // each are taken; this fits 32-bit images only.
      const uint8_t* row = base + static_cast<size_t>(y) * image.GetRowBytes();
      pixels.insert(pixels.end(), row, row + static_cast<size_t>(image.GetWidth()) * 4);
    }
    image.UnlockPixels();
    return pixels;
  }

  std::string FailureOf(const std::vector<uint8_t>& file) {
    try {
      // The unique_ptr frees the decoded image; an exception other than PNGError escapes and fails
      // the test.
      std::unique_ptr<ZEKImage> image(DecodePNGOrThrow(file.data(), file.size()));
      return "";
    } catch (const PNGError& error) {
      return error.key;
    }
  }

  int32_t GraphicsHeld() {
    return Held(KGM_SUITE, 2000) + Held(KGM_PORT_SUITE, 1001) + Held(KGM_DRAW_SUITE, 1001);
  }
};

TEST_F(PNGReaderImage, EachHostGetsItsImageWithThePixels) {
  // The flag deep marks hosts whose image is not a bitmap; the manager alone or the port and draw
  // pair alone is enough.
  const struct {
    GraphicsPresence presence;
    bool deep;
  } hosts[] = {{GraphicsPresence::kNone, false},
               {GraphicsPresence::kManagerOnly, true},
               {GraphicsPresence::kPortAndDraw, true},
               {GraphicsPresence::kAll, true}};
  for (const auto& host : hosts) {
    Restart();
    // The loop variable hides the fixture's host(), hence this->.
    this->host().SetGraphicsPresence(host.presence);
    Start();
    for (const uint8_t type : {2, 6}) {
      for (const bool adam7 : {false, true}) {
        SCOPED_TRACE("presence " + std::to_string(static_cast<int>(host.presence)) + " type " +
                     std::to_string(type) + (adam7 ? " adam7" : ""));
        const PNGTest::Picture picture = PNGTest::MakePicture(23, 17, type, 16);
        PNGTest::Options options;
        options.adam7 = adam7;
        options.gamma = 45455;
        options.filter = PNGTest::Filter::Paeth;
        const std::vector<uint8_t> file = PNGTest::Encode(picture, options);
        const int32_t heldBefore = GraphicsHeld();
        std::unique_ptr<ZEKImage> image(DecodePNG(file.data(), file.size()));
        ASSERT_NE(image, nullptr);
        // The image is still alive here, so a suite it kept for itself would count too.
        EXPECT_EQ(GraphicsHeld(), heldBefore) << "the probe is given back";
        EXPECT_EQ(image->GetWidth(), 23);
        EXPECT_EQ(image->GetHeight(), 17);
        EXPECT_EQ(image->GetDepth(), 32);
        EXPECT_EQ(image->IsBitmap(), !host.deep);
        // 17 needs both a deep host and colour type 6, the one with alpha; the other combinations
        // give 1.
        EXPECT_EQ(image->GetOptions(), host.deep && type == 6 ? 17u : 1u);
        const std::array<uint8_t, 256> table = PNGTest::GammaTable(45455);
        EXPECT_EQ(PixelsOf(*image), PNGTest::ExpectedARGB(picture, table.data()));
        const auto oracle = PNGTest::DecodeWithLibpng(file.data(), file.size());
        ASSERT_TRUE(oracle.has_value());
        EXPECT_EQ(PixelsOf(*image), oracle->argb);
      }
    }
  }
}

// Without the graphics suites the image has the screen's depth; only a 32-bit screen holds
// the pixels.
TEST_F(PNGReaderImage, AShallowScreenRefusesTheImage) {
  const std::vector<uint8_t> file = PNGTest::Encode(PNGTest::MakePicture(8, 8, 6, 8));
  for (const int16_t depth : {1, 8, 16, 32}) {
    SCOPED_TRACE("depth " + std::to_string(depth));
    sim::WorldConfig world;
    world.screens[0].depth = depth;
    // The depth belongs to the world, so each one needs its own restart.
    Restart(world);
    host().SetGraphicsPresence(GraphicsPresence::kNone);
    Start();
    EXPECT_EQ(FailureOf(file), depth == 32 ? "" : PNGKeys::kZEKError);
  }
}

TEST_F(PNGReaderImage, ImagesThatCannotBeMadeOrLockedGiveTheKey) {
  Start();
  const std::vector<uint8_t> small = PNGTest::Encode(PNGTest::MakePicture(8, 8, 6, 8));
  // Wider than an image's rows can be.
  EXPECT_EQ(FailureOf(PNGTest::Encode(PNGTest::MakePicture(4096, 1, 2, 8))), PNGKeys::kZEKError);
  // 4095 pixels take 16380 bytes a row; 4096 would take 16384, more than a QuickDraw row can have.
  EXPECT_EQ(FailureOf(PNGTest::Encode(PNGTest::MakePicture(4095, 1, 2, 8))), "");
  sim::Fail(sim::Api::NewGWorld);
  EXPECT_EQ(FailureOf(small), PNGKeys::kZEKError);
  // This fault stays on, so it comes last in the test.
  sim::Fail(sim::Api::LockPixels).Times(sim::kAlways);
  EXPECT_EQ(FailureOf(small), PNGKeys::kZEKError);
}

// A failure after the image is made frees it (the leak check and the teardown see the rest);
// bad bytes give null, not an exception.
TEST_F(PNGReaderImage, FailuresGiveNull) {
  Start();
  const std::vector<uint8_t> file = PNGTest::Encode(PNGTest::MakePicture(12, 12, 6, 8));
  // 60 bytes are 8 of signature, 25 of IHDR, 8 of the IDAT's length and type and 19 of its stream,
  // so the bytes run out in the middle of the data.
  const std::vector<uint8_t> cut(file.begin(), file.begin() + 60);
  EXPECT_EQ(FailureOf(cut), PNGKeys::kReadPastEnd);
  EXPECT_EQ(DecodePNG(cut.data(), cut.size()), nullptr);
  EXPECT_EQ(DecodePNG(nullptr, 10), nullptr);
  EXPECT_EQ(DecodePNG(file.data(), 0), nullptr);
  // A well-formed file of a layout the reader refuses gets the same null as damaged bytes.
  std::vector<uint8_t> grey = PNGTest::Encode(PNGTest::MakePicture(4, 4, 0, 8));
  EXPECT_EQ(DecodePNG(grey.data(), grey.size()), nullptr);
}

}  // namespace
