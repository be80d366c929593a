// The platform icon factory: the loaders' order, sizes by family, our own resources for negative
// ids, hostile ids and names, and PNG icons from every place a plug-in keeps them.
#include <climits>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <mac/QDOffscreen.h>
#include <sim/QuickDraw.h>

#include "IconFixture.h"
#include "PNGTestEncoder.h"
#include "carbon/drawing/MacDrawer.h"
#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"
#include "frame/ZEKResourceStore.h"
#include "model/lists/ZEKImage.h"

namespace {

using IconLoadTest = IconFixture;

// Plants icon data where the loaders look, then loads by id or name and checks the kind, size and
// presence of data that come back. Resource families, foreign ids and bad names come first. The
// PNG tests encode a picture, keep the pixels it must decode to, and compare the two through
// ExpectPixels. The last fixture reports a newer system before start-up, and the same PNG bytes
// must then become Core Graphics images, which are checked by drawing them.
TEST_F(IconLoadTest, LoadersRunInOrderAndFamiliesGiveTheirSize) {
  // Id 10 has both a picture and an icon family, and the picture must win. PictureBytes takes the
  // height first, so this one is 30 wide and 20 high.
  AddClientResource("PICT", 10, PictureBytes(20, 30));
  AddClientResource("ICN#", 10, IconBytes(256));
  AddClientResource("ICN#", 11, IconBytes(256));
  AddClientResource("ics8", 12, IconBytes(256));
  // A 16 x 12 one-bit icon takes 24 bytes and its mask 24 more, which makes 48.
  AddClientResource("icm#", 13, IconBytes(48));
  // A size word and a frame take 10 bytes, so with 9 the picture loader must give up and let the
  // 'ics#' of the same id answer.
  AddClientResource("PICT", 14, {0, 9, 0, 0, 0, 0, 0, 0, 0});  // too short for a frame
  AddClientResource("ics#", 14, IconBytes(64));
  // The case that asks for this one uses id 99, which no resource has, so only the name can find
  // it.
  AddClientResource("PICT", 16, PictureBytes(7, 9), "Named");
  struct Case {
    int64_t id;
    const char* name;
    uint8_t kind;
    int32_t width, height;
  };
  const Case cases[] = {
      {10, "", ZEKIcon::kPicture, 30, 20},    {11, "", ZEKIcon::kIconFamily, 32, 32},
      {12, "", ZEKIcon::kIconFamily, 16, 16}, {13, "", ZEKIcon::kIconFamily, 16, 12},
      {14, "", ZEKIcon::kIconFamily, 16, 16}, {99, "Named", ZEKIcon::kPicture, 9, 7},
  };
  for (const Case& c : cases) {
    const auto icon = Load(c.id, c.name);
    EXPECT_EQ(icon->GetKind(), c.kind) << c.id;
    EXPECT_EQ(icon->GetWidth(), c.width) << c.id;
    EXPECT_EQ(icon->GetHeight(), c.height) << c.id;
    EXPECT_TRUE(icon->HasIcon() && icon->IsOwned() && icon->IsFromResource()) << c.id;
  }
}

TEST_F(IconLoadTest, NegativeIdsNameOurOwnResources) {
  AddOwnResource("ICN#", 5, IconBytes(256));
  AddClientResource("PICT", 5, PictureBytes(4, 4));
  // If the sign were dropped and the plug-in's file searched, the picture with id 5 would answer
  // and the kind would differ.
  const auto own = Load(-5);
  EXPECT_EQ(own->GetKind(), ZEKIcon::kIconFamily);
  EXPECT_TRUE(own->HasIcon());
  EXPECT_EQ(Load(5)->GetKind(), ZEKIcon::kPicture);
}

TEST_F(IconLoadTest, HostileIdsAndNamesFindNothing) {
  // The resources here are decoys for ids cut to 16 bits: 32768 would wrap to -32768, and both
  // INT32_MAX + 2 and -65535 would wrap to 1.
  AddClientResource("ICN#", -32768, IconBytes(256));
  AddClientResource("ICN#", 1, IconBytes(256));
  host().Files().Add("", "x.png", PNGTest::Encode(PNGTest::MakePicture(2, 2, 6, 8)));
  const std::string longName(300, 'n');
  // A 300-character name cut to the 255 that a Pascal string holds would match this one.
  AddClientResource("ICN#", 2, IconBytes(256), std::string(255, 'n'));
  struct Case {
    int64_t id;
    const char* name;
  };
  const Case cases[] = {
      {INT32_MIN, ""}, {int64_t{INT32_MAX} + 2, ""}, {32768, ""},     {-int64_t{65535}, ""},
      {0, nullptr},    {0, longName.c_str()},        {0, "../x.png"}, {0, "../x"},
  };
  for (const Case& c : cases) {
    const auto icon = Load(c.id, c.name);
    // A load that finds nothing still returns an icon object, just one without data.
    ASSERT_NE(icon, nullptr) << c.id;
    EXPECT_FALSE(icon->HasIcon()) << c.id << " " << (c.name != nullptr ? c.name : "null");
  }
}

// PNG bytes the reader decodes exactly, with what the decoded pixels must be.
struct PNGFixture {
  std::vector<uint8_t> bytes;
  // Four bytes a pixel, alpha first, rows from the top without padding.
  std::vector<uint8_t> argb;
};

// The expected pixels come from the source picture, not from decoding the bytes, so an error in
// the decoder can't hide itself.
PNGFixture MakeFixture(uint32_t width, uint32_t height, uint8_t type, bool adam7) {
  const PNGTest::Picture picture = PNGTest::MakePicture(width, height, type, 8);
  PNGTest::Options options;
  options.adam7 = adam7;
  options.filter = PNGTest::Filter::Adaptive;
  return {PNGTest::Encode(picture, options), PNGTest::ExpectedARGB(picture)};
}

// The kind is asserted before the data is cast, because only a kImage icon holds a ZEKImage. A
// failed ASSERT here leaves this helper, not the test that called it.
void ExpectPixels(const ZEKIcon& icon, const PNGFixture& fixture, uint32_t width, uint32_t height) {
  ASSERT_EQ(icon.GetKind(), ZEKIcon::kImage);
  ASSERT_TRUE(icon.HasIcon());
  EXPECT_EQ(icon.GetWidth(), static_cast<int32_t>(width));
  EXPECT_EQ(icon.GetHeight(), static_cast<int32_t>(height));
  auto* image = static_cast<ZEKImage*>(icon.GetData());
  for (uint32_t y = 0; y < height; ++y) {
    for (uint32_t x = 0; x < width; ++x) {
      ZEKRGBColor color{};
      // Points take the vertical coordinate first.
      ASSERT_EQ(image->GetPixel({static_cast<int16_t>(y), static_cast<int16_t>(x)}, color), 0);
      // In a picture 5 wide, pixel x 2, y 1 starts at byte (1 * 5 + 2) * 4 = 28.
      const std::size_t at = (std::size_t{y} * width + x) * 4;
      EXPECT_EQ(color.red >> 8, fixture.argb[at + 1]) << x << "," << y;
      EXPECT_EQ(color.green >> 8, fixture.argb[at + 2]) << x << "," << y;
      EXPECT_EQ(color.blue >> 8, fixture.argb[at + 3]) << x << "," << y;
    }
  }
}

TEST_F(IconLoadTest, PNGIconsDecodeFromTheStoreTheForkAndFiles) {
  // The three pictures differ in size, so an icon taken from the wrong place fails at once.
  const PNGFixture stored = MakeFixture(5, 4, 6, false);
  const PNGFixture inFork = MakeFixture(7, 3, 2, true);
  const PNGFixture inFile = MakeFixture(3, 6, 6, true);
  // The store keys an entry by its owner as well as its id; the owner is the plug-in's reference
  // as an integer.
  const auto owner = reinterpret_cast<uintptr_t>(client());
  ASSERT_TRUE(context_->GetResourceStore().Insert({"ZEK PNG Icons", 1, owner, 300},
                                                  stored.bytes.data(), stored.bytes.size()));
  AddClientResource("PNGI", 301, inFork.bytes);
  // The plug-in's file name has a dot of its own: no suffix is added.
  host().Files().Add("", std::string(kClientFile) + "302", inFile.bytes);

  ExpectPixels(*Load(300), stored, 5, 4);
  ExpectPixels(*Load(301), inFork, 7, 3);
  ExpectPixels(*Load(302), inFile, 3, 6);
  // The index is added to the id before the lookup.
  ExpectPixels(*Load(int64_t{300} + 2), inFile, 3, 6);
  // Without a name, an unnamed resource of another id is no match.
  EXPECT_FALSE(Load(303)->HasIcon());
}

TEST_F(IconLoadTest, ABrokenPNGKeepsTheHandlersKindWithoutData) {
  // Half of the eight-byte PNG signature: decoding fails without a throw, so callers have to ask
  // HasIcon and not rely on the kind.
  AddClientResource("PNGI", 310, {0x89, 'P', 'N', 'G'});
  const auto icon = Load(310);
  EXPECT_EQ(icon->GetKind(), ZEKIcon::kImage);
  EXPECT_FALSE(icon->HasIcon());
}

TEST_F(IconLoadTest, AnEmptyPNGResourceThrowsAndLeavesNothing) {
  // Unlike broken bytes, a resource of length zero is reported by an exception.
  AddClientResource("PNGI", 311, {});
  try {
    Load(311);
    ADD_FAILURE() << "no throw";
  } catch (const Tessel::KXErrException& e) {
    EXPECT_EQ(e.Code(), kErrParameter);
  }
}

class IconLoadFrom10_2Test : public IconFixture {
 protected:
  sim::WorldConfig InitialWorld() const override {
    sim::WorldConfig world;
    // The system version is binary-coded decimal: 0x1020 reads as 10.2.0.
    world.gestalt[kx::FourCC("sysv")] = 0x1020;
    return world;
  }
};

TEST_F(IconLoadFrom10_2Test, PNGIconsBecomeCoreGraphicsImages) {
  const PNGFixture fixture = MakeFixture(6, 5, 6, false);
  AddClientResource("PNGI", 320, fixture.bytes);
  host().Files().Add("", std::string(kClientFile) + "321", fixture.bytes);
  for (int64_t id : {320, 321}) {
    const auto icon = Load(id);
    EXPECT_EQ(icon->GetKind(), ZEKIcon::kCGImage) << id;
    EXPECT_TRUE(icon->HasIcon()) << id;
    EXPECT_EQ(icon->GetWidth(), 6) << id;
    EXPECT_EQ(icon->GetHeight(), 5) << id;
  }
  AddClientResource("PNGI", 322, {1, 2, 3});
  const auto broken = Load(322);
  EXPECT_EQ(broken->GetKind(), ZEKIcon::kCGImage);
  EXPECT_FALSE(broken->HasIcon());
}

TEST_F(IconLoadFrom10_2Test, ACoreGraphicsIconDrawsUprightWhereItLands) {
  const PNGFixture fixture = MakeFixture(6, 5, 2, false);
  AddClientResource("PNGI", 330, fixture.bytes);
  const auto icon = Load(330);
  ASSERT_EQ(icon->GetKind(), ZEKIcon::kCGImage);
  const Rect bounds{0, 0, 20, 20};
  GWorldPtr world = nullptr;
  ASSERT_EQ(NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0), 0);
  {
    // The block ends the drawer before the pixels are read and before the world it draws into is
    // disposed of.
    MacDrawer drawer(world, {0, 0, 20, 20}, 0, false, DrawerPort::kMakeCurrent,
                     DrawerClip::kAnywhere);
    // The point is v 2, h 3, so image pixel (5, 4) lands at port (8, 6).
    drawer.DrawIcon(icon.get(), {2, 3}, 0);
  }
  // The four corners are enough to show a flip: upside down, rows 0 and 4 would change places.
  for (const auto& [x, y] : {std::pair{0, 0}, {5, 0}, {0, 4}, {5, 4}}) {
    const std::size_t at = (static_cast<std::size_t>(y) * 6 + x) * 4;
    const uint32_t expected = 0xFF000000u | uint32_t{fixture.argb[at + 1]} << 16 |
                              uint32_t{fixture.argb[at + 2]} << 8 | fixture.argb[at + 3];
    EXPECT_EQ(sim::PortPixel(world, static_cast<short>(3 + x), static_cast<short>(2 + y)), expected)
        << x << "," << y;
  }
  DisposeGWorld(world);
}

}  // namespace
