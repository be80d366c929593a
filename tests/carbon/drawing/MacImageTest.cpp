// Offscreen images on the platform: creation limits and options, pixels, nested locks, the lent
// drawer, drawing by copy or through the host's graphics manager, and failed worlds and locks.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>

#include <mac/MacErrors.h>
#include <sim/Faults.h>
#include <sim/QuickDraw.h>

#include <BlittingGraphicsManager.h>

#include "DrawingFixture.h"
#include "carbon/drawing/MacDrawer.h"
#include "carbon/drawing/MacImage.h"
#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"
#include "frame/ZEKHostSuites.h"

namespace {

constexpr ZEKRGBColor kRed{0xFFFF, 0, 0};
constexpr ZEKRGBColor kBlue{0, 0, 0xFFFF};
constexpr uint32_t kRedPixel = 0xFFFF0000u;
constexpr uint32_t kWhitePixel = 0xFFFFFFFFu;

class MacImageTest : public DrawingFixture {
 protected:
  // The suite pointer is global and a test may aim it at a local of its own, so it is cleared even
  // when an assertion ended that test early.
  void TearDown() override {
    ZEKHostSuites::graphicsDraw = nullptr;
    DrawingFixture::TearDown();
  }

  // The factory hands over a raw pointer which the caller owns. The cast gives access to GetWorld,
  // which the tests need for comparing worlds.
  static std::unique_ptr<MacImage> Deep(int32_t width, int32_t height, uint32_t flags = 0) {
    return std::unique_ptr<MacImage>(static_cast<MacImage*>(
        ZEKImage::Create(width, height, ZEKImage::kDefaultOptions, ZEKImage::kDeep, flags)));
  }

  static CGrafPtr CurrentWorld() {
    CGrafPtr port = nullptr;
    GDHandle device = nullptr;
    GetGWorld(&port, &device);
    return port;
  }
};

TEST_F(MacImageTest, SizesOutsideTheRowLimitsAreRefusedWithParamErr) {
  struct Case {
    int32_t width, height;
    int32_t kind;
  };
  // Deep rows take 4 bytes a pixel: 4096 pixels make 16384, which is 0x4000 and reaches the flag
  // bits of the row bytes, while 4095 make 16380. The 32768 cases exceed a 16-bit coordinate.
  const Case refused[] = {{0, 5, ZEKImage::kDeep},     {5, 0, ZEKImage::kDeep},
                          {-1, 5, ZEKImage::kDeep},    {5, -1, ZEKImage::kAlternate},
                          {32768, 1, ZEKImage::kDeep}, {1, 32768, ZEKImage::kScreenCompatible},
                          {4096, 1, ZEKImage::kDeep},  {4096, 1, ZEKImage::kScreenCompatible}};
  for (const Case& c : refused) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " kind " << c.kind);
    try {
      // The delete matters only if a refused size is created after all.
      delete ZEKImage::Create(c.width, c.height, ZEKImage::kDefaultOptions, c.kind, 0);
      ADD_FAILURE() << "created";
    } catch (const Tessel::KXErrException& e) {
      EXPECT_EQ(e.Code(), paramErr);
    }
  }
  // The widest deep row that stays below the flag bits.
  const auto widest = Deep(4095, 1);
  EXPECT_EQ(widest->GetRowBytes(), 4095 * 4);
}

TEST_F(MacImageTest, OptionsKindsAndRowBytesAreReported) {
  // Flag 1 shows up as 16 on top of the 1 that a deep image reports without flags.
  EXPECT_EQ(Deep(10, 20, 1)->GetOptions(), 17u);
  const auto deep = Deep(10, 20);
  EXPECT_EQ(deep->GetOptions(), 1u);
  EXPECT_EQ(deep->GetDepth(), 32);
  // The platform's flag bit never shows.
  EXPECT_EQ(deep->GetRowBytes(), 40);
  EXPECT_FALSE(deep->IsBitmap());
  const std::unique_ptr<ZEKImage> screen(ZEKImage::CreateDefault(10, 20));
  EXPECT_TRUE(screen->IsBitmap());
  EXPECT_EQ(screen->GetDepth(), GetPixDepth((*GetMainDevice())->gdPMap));
  // Options of 0 outweigh the kind: though kDeep is asked for, the image is one bit deep.
  const std::unique_ptr<ZEKImage> bits(ZEKImage::Create(10, 20, 0, ZEKImage::kDeep, 0));
  EXPECT_EQ(bits->GetDepth(), 1);
  const std::unique_ptr<ZEKImage> deepDefault(ZEKImage::CreateDeepDefault(3, 4));
  EXPECT_FALSE(deepDefault->IsBitmap());
  EXPECT_EQ(deepDefault->GetDepth(), 32);
}

TEST_F(MacImageTest, ScaleRecordFollowsTheGraphicsSuitesOfConstruction) {
  const KGMSuite2000 manager{};
  KGMDrawSuite1001 draw{};
  struct Case {
    const KGMSuite2000* manager;
    const KGMDrawSuite1001* draw;
    uint32_t first;
  };
  for (const Case& c : {Case{&manager, &draw, 0x3F800000u}, Case{nullptr, &draw, 65536u},
                        Case{nullptr, nullptr, 0u}}) {
    // The suites have to be in place before Create, since the record reflects what was there at
    // construction.
    ZEKHostSuites::graphicsManager = c.manager;
    ZEKHostSuites::graphicsDraw = c.draw;
    const std::unique_ptr<ZEKImage> image(ZEKImage::Create(4, 4, 0, ZEKImage::kDeep, 0));
    const auto* words = static_cast<const uint32_t*>(image->GetScaleRecord());
    // The record exists even with neither suite; its first word is then 0.
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words[0], c.first);
    EXPECT_EQ(words[1], 0u);
    // An image with the default options has no record, whichever suites are present.
    EXPECT_EQ(Deep(4, 4)->GetScaleRecord(), nullptr);
  }
  // The manager is a local of this test, and TearDown clears only the draw suite.
  ZEKHostSuites::graphicsManager = nullptr;
}

TEST_F(MacImageTest, PixelsOutsideAnswerPARMAndKeepTheColour) {
  const auto image = Deep(10, 20);
  ASSERT_EQ(image->SetPixel({19, 9}, kRed), kErrNone);
  ZEKRGBColor color = kBlue;
  // Height 20 and width 10 make {19, 9} the last pixel, v first. The points leave by both axes, by
  // the corner above, by the right edge alone and by the bottom edge alone.
  for (const ZEKPoint outside :
       {ZEKPoint{20, 10}, ZEKPoint{-1, -1}, ZEKPoint{0, 10}, ZEKPoint{20, 0}}) {
    EXPECT_EQ(image->GetPixel(outside, color), kErrToolkitParameter);
    EXPECT_EQ(image->SetPixel(outside, kRed), kErrToolkitParameter);
    EXPECT_EQ(color.blue, kBlue.blue);
  }
  EXPECT_EQ(image->GetPixel({19, 9}, color), kErrNone);
  EXPECT_EQ(color.red, 0xFFFF);
  EXPECT_EQ(color.blue, 0);
  EXPECT_EQ(image->GetPixel({0, 0}, color), kErrNone);
  // Reading and writing a pixel lock the image for themselves, and must give back both the lock
  // and the current world.
  EXPECT_EQ(image->GetLockCount(), 0);
  EXPECT_EQ(CurrentWorld(), world());
}

TEST_F(MacImageTest, APixelMapOfTenByTwentyLocksOnce) {
  const auto image = Deep(10, 20);
  ZEKPixelMap pixels{};
  image->LockPixelMap(pixels);
  EXPECT_EQ(pixels.top, 0);
  EXPECT_EQ(pixels.left, 0);
  EXPECT_EQ(pixels.width, 10);
  EXPECT_EQ(pixels.height, 20);
  EXPECT_EQ(pixels.rowBytes, 40);
  EXPECT_EQ(pixels.options, 1);
  EXPECT_EQ(pixels.depth, 32);
  EXPECT_EQ(pixels.scaleRecord, nullptr);
  EXPECT_EQ(pixels.reserved[0], 0u);
  EXPECT_EQ(pixels.reserved[1], 0u);
  // The base is compared while the lock is held, because unlocked pixel memory may move.
  EXPECT_EQ(pixels.base, GetPixBaseAddr(GetPortPixMap(image->GetWorld())));
  EXPECT_EQ(image->GetLockCount(), 1);
  image->UnlockPixelMap();
  EXPECT_EQ(image->GetLockCount(), 0);
}

TEST_F(MacImageTest, NestedLocksShareOneBaseAndTheLastUnlockRestoresTheWorld) {
  const auto image = Deep(8, 8);
  void* first = image->LockPixels();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(CurrentWorld(), image->GetWorld());
  EXPECT_EQ(image->LockPixels(), first);
  // The inner unlock only lowers the count: the image's world must stay current until the outer
  // one.
  image->UnlockPixels();
  EXPECT_EQ(CurrentWorld(), image->GetWorld());
  image->UnlockPixels();
  EXPECT_EQ(CurrentWorld(), world());
}

TEST_F(MacImageTest, TheLentDrawerIsSharedAndItsPaintReadsBack) {
  const auto image = Deep(12, 6);
  ZEKDrawer* drawer = image->AcquireDrawer();
  ASSERT_NE(drawer, nullptr);
  EXPECT_EQ(image->AcquireDrawer(), drawer);
  drawer->SetRGBColor(kBlue);
  // The rectangle is top, left, bottom, right with the last two excluded. It fills rows 1 to 2 and
  // columns 2 to 4, so {2, 4} is its last pixel and {3, 4} lies just below.
  drawer->FillRect({1, 2, 3, 5});
  image->ReleaseDrawer();
  // Two acquires need two releases; the drawer stays valid after the first and is retired by the
  // second.
  EXPECT_TRUE(Tessel::Verifiable::IsValid(drawer));
  image->ReleaseDrawer();
  EXPECT_FALSE(Tessel::Verifiable::IsValid(drawer));
  EXPECT_EQ(CurrentWorld(), world());
  ZEKRGBColor color{};
  ASSERT_EQ(image->GetPixel({2, 4}, color), kErrNone);
  EXPECT_EQ(color.blue, 0xFFFF);
  EXPECT_EQ(color.red, 0);
  ASSERT_EQ(image->GetPixel({3, 4}, color), kErrNone);
  EXPECT_NE(color.blue, 0xFFFF);
}

TEST_F(MacImageTest, ADeepImageGoesToTheGraphicsManagerTranslatedByThePoint) {
  // It is never passed to the drawer: being alive while the image is drawn is enough for the draw
  // to reach it.
  const BlittingGraphicsManager host;
  const auto image = Deep(4, 3);
  for (short v = 0; v < 3; ++v) {
    for (short h = 0; h < 4; ++h)
      ASSERT_EQ(image->SetPixel({v, h}, kRed), kErrNone);
  }
  {
    MacDrawer drawer(world(), kBounds, 0, false, DrawerPort::kMakeCurrent, DrawerClip::kAnywhere);
    // The point is v 5, h 7, so the translation is x 7, y 5. The 4 x 3 image then ends at port
    // (10, 7), and (11, 5) stays white.
    drawer.DrawImage(image.get(), ZEKPoint{5, 7});
  }
  ASSERT_EQ(host.Draws().size(), 1u);
  const BlittingGraphicsManager::Draw& draw = host.Draws()[0];
  EXPECT_FLOAT_EQ(draw.tx, 7.0f);
  EXPECT_FLOAT_EQ(draw.ty, 5.0f);
  EXPECT_EQ(draw.pixels.width, 4);
  EXPECT_EQ(draw.pixels.height, 3);
  // The first pixel in memory order: alpha, red, green, blue.
  EXPECT_EQ(draw.first, (std::array<uint8_t, 4>{0xFF, 0xFF, 0, 0}));
  EXPECT_EQ(sim::PortPixel(world(), 7, 5), kRedPixel);
  EXPECT_EQ(sim::PortPixel(world(), 10, 7), kRedPixel);
  EXPECT_EQ(sim::PortPixel(world(), 11, 5), kWhitePixel);
  EXPECT_EQ(image->GetLockCount(), 0);
}

TEST_F(MacImageTest, AScreenCompatibleImageIsCopiedWithoutGraphicsSuites) {
  const std::unique_ptr<ZEKImage> image(ZEKImage::CreateDefault(4, 3));
  ZEKDrawer* painter = image->AcquireDrawer();
  painter->SetRGBColor(kRed);
  painter->FillRect({0, 0, 3, 4});
  image->ReleaseDrawer();
  MacDrawer drawer(world(), {10, 20, 40, 60}, 0, false, DrawerPort::kMakeCurrent,
                   DrawerClip::kAnywhere);
  // A colour unlike the image's, so that the check of the foreground at the end can tell whether
  // it was restored.
  drawer.SetRGBColor(kBlue);
  drawer.DrawImage(image.get(), ZEKPoint{5, 7});
  // Drawer-local (7, 5) is port (27, 15); the copy spans 4 x 3 from there.
  EXPECT_EQ(sim::PortPixel(world(), 27, 15), kRedPixel);
  EXPECT_EQ(sim::PortPixel(world(), 30, 17), kRedPixel);
  EXPECT_EQ(sim::PortPixel(world(), 31, 15), kWhitePixel);
  EXPECT_EQ(sim::PortPixel(world(), 27, 18), kWhitePixel);
  EXPECT_EQ(sim::PortPixel(world(), 26, 15), kWhitePixel);
  // The colours the copy needed are given back.
  RGBColor fore{};
  GetForeColor(&fore);
  EXPECT_EQ(fore.blue, 0xFFFF);
  EXPECT_EQ(CurrentWorld(), world());
}

TEST_F(MacImageTest, AFailedWorldThrowsItsCode) {
  sim::Fail(sim::Api::NewGWorld);
  try {
    delete ZEKImage::CreateDefault(4, 4);
    ADD_FAILURE() << "created";
  } catch (const Tessel::KXErrException& e) {
    // The platform's own error code has to travel in the exception unchanged.
    EXPECT_EQ(e.Code(), memFullErr);
  }
}

TEST_F(MacImageTest, AFailedFirstLockAnswersPairAndLeavesTheWorldAsItWas) {
  const BlittingGraphicsManager host;
  const auto image = Deep(4, 4);
  // One failure for each of the four attempts below: LockPixels, Lock, GetPixel and DrawImage. The
  // fifth lock, at the end, must succeed, which shows that failed attempts leave nothing owed.
  sim::Fail(sim::Api::LockPixels).Times(4);
  EXPECT_EQ(image->LockPixels(), nullptr);
  EXPECT_EQ(CurrentWorld(), world());
  EXPECT_EQ(image->Lock(), ZEKImage::kErrLockPair);
  ZEKRGBColor color = kBlue;
  EXPECT_EQ(image->GetPixel({0, 0}, color), ZEKImage::kErrLockPair);
  EXPECT_EQ(color.blue, kBlue.blue);
  {
    MacDrawer drawer(world(), kBounds, 0, false, DrawerPort::kMakeCurrent, DrawerClip::kAnywhere);
    // With no pixels to hand over, the draw is dropped silently: nothing reaches the manager and
    // nothing is thrown.
    drawer.DrawImage(image.get(), ZEKPoint{0, 0});
  }
  EXPECT_TRUE(host.Draws().empty());
  EXPECT_EQ(image->GetLockCount(), 0);
  EXPECT_EQ(CurrentWorld(), world());
  EXPECT_NE(image->LockPixels(), nullptr);
  image->UnlockPixels();
}

TEST_F(MacImageTest, AnUnlockWithoutALockLeavesTheWorldAlone) {
  const auto image = Deep(4, 4);
  // The count goes below zero here. The next lock only brings it back to zero, so it returns null
  // and switches no world; the one after that is the first real lock.
  image->UnlockPixels();
  EXPECT_EQ(CurrentWorld(), world());
  // The extra unlock is owed first.
  EXPECT_EQ(image->LockPixels(), nullptr);
  EXPECT_EQ(CurrentWorld(), world());
  EXPECT_NE(image->LockPixels(), nullptr);
  EXPECT_EQ(CurrentWorld(), image->GetWorld());
  image->UnlockPixels();
  EXPECT_EQ(CurrentWorld(), world());
}

TEST_F(MacImageTest, DestroyingAnImageWhileItsDrawerIsLentRetiresTheDrawer) {
  auto image = Deep(4, 4);
  ZEKDrawer* drawer = image->AcquireDrawer();
  // A lock is held as well as the drawer, so the destructor has both to wind up before the old
  // world is current again.
  ASSERT_NE(image->LockPixels(), nullptr);
  image.reset();
  // The pointer may only be asked for its validity now, not used.
  EXPECT_FALSE(Tessel::Verifiable::IsValid(drawer));
  EXPECT_EQ(CurrentWorld(), world());
}

}  // namespace
