// "ZEK Image Suite" as a client plug-in sees it: images of each creation entry, their pixels,
// locks and lent drawer, drawing them through the drawer suite, and bad handles, points and
// pointers answered with neutral results and untouched outputs.
#include <cstdint>
#include <tuple>

#include <BlittingGraphicsManager.h>
#include <gtest/gtest.h>

#include "PictureSuiteFixture.h"

namespace {

constexpr ZEKRGBColor kRed{0xFFFF, 0, 0};
constexpr ZEKRGBColor kMarker{1, 2, 3};
constexpr uint32_t kRedPixel = 0xFFFF0000;

}  // namespace

class ImageSuiteTest : public PictureSuiteFixture {
 protected:
  uint16_t OptionsOf(ZEKImageRef image) {
    ZEKPixelMap map{};
    images->LockPixelMap(image, &map);
    images->UnlockPixelMap(image);
    return map.options;
  }
};

// Every creating entry of both versions: the size asked for and options 1, or 17 when flags bit 0
// is set; the deep kinds have 32 bits a pixel.
TEST_F(ImageSuiteTest, EachCreatingEntryMakesItsImage) {
  struct Case {
    const char* name;
    ZEKImageRef image;
    uint16_t options;
    bool deep;
  };
  const Case cases[] = {
      {"Create", images->Create(10, 20, 0), 1, true},
      {"Create flagged", images->Create(10, 20, 1), 17, true},
      {"Create other flags", images->Create(10, 20, 2), 1, true},
      {"CreateAlternate", images->CreateAlternate(10, 20, 1), 17, true},
      {"CreateScreenCompatible", images->CreateScreenCompatible(10, 20, 1), 17, false},
      {"CreateWithoutFlags", images1->CreateWithoutFlags(10, 20), 1, true},
      {"CreateAlternateWithoutFlags", images1->CreateAlternateWithoutFlags(10, 20), 1, true},
      {"CreateScreenCompatibleWithoutFlags", images1->CreateScreenCompatibleWithoutFlags(10, 20), 1,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.image, nullptr);
    EXPECT_EQ(images->GetWidth(c.image), 10);
    EXPECT_EQ(images->GetHeight(c.image), 20);
    EXPECT_EQ(OptionsOf(c.image), c.options);
    if (c.deep) {
      EXPECT_EQ(images->GetDepth(c.image), 32);
      EXPECT_GE(images->GetRowBytes(c.image), 40);
    }
    images->Destroy(c.image);
    EXPECT_EQ(images->GetWidth(c.image), 0);
  }
  for (const auto& [width, height] : {std::pair{0, 10}, {10, 0}, {-1, 10}, {10, -1}}) {
    EXPECT_EQ(images->Create(width, height, 0), nullptr) << width << "x" << height;
  }
}

// Pixels inside read back what was written; outside (the corner at width and height, negative
// points) they answer 'PARM' and leave the colour alone.
TEST_F(ImageSuiteTest, PixelsReadBackInsideAndAreRefusedOutside) {
  ZEKImageRef image = images->Create(10, 20, 0);
  ASSERT_NE(image, nullptr);
  const ZEKPoint corner{19, 9};
  ASSERT_EQ(images->SetPixel(image, &corner, &kRed), 0);
  ZEKRGBColor read = kMarker;
  ASSERT_EQ(images->GetPixel(image, &corner, &read), 0);
  EXPECT_EQ(std::make_tuple(read.red, read.green, read.blue), std::make_tuple(0xFFFF, 0, 0));

  for (const ZEKPoint outside : {ZEKPoint{20, 10}, ZEKPoint{-1, -1}, ZEKPoint{0, 10}}) {
    ZEKRGBColor kept = kMarker;
    EXPECT_EQ(images->GetPixel(image, &outside, &kept), ZEK_IMAGE_ERR_OUTSIDE);
    EXPECT_EQ(images->SetPixel(image, &outside, &kRed), ZEK_IMAGE_ERR_OUTSIDE);
    EXPECT_EQ(std::make_tuple(kept.red, kept.green, kept.blue), std::make_tuple(1, 2, 3));
  }
  images->Destroy(image);
}

// The pixel map describes the image with width first and locks once; nested locks share one
// base.
TEST_F(ImageSuiteTest, LocksNestAndThePixelMapDescribesTheImage) {
  ZEKImageRef image = images->Create(10, 20, 0);
  ASSERT_NE(image, nullptr);
  ZEKPixelMap map{};
  images->LockPixelMap(image, &map);
  EXPECT_EQ(std::make_tuple(map.top, map.left, map.width, map.height),
            std::make_tuple(0, 0, 10, 20));
  EXPECT_EQ(map.rowBytes, images->GetRowBytes(image));
  EXPECT_EQ(map.depth, 32);
  void* base = images->LockPixels(image);
  EXPECT_NE(base, nullptr);
  EXPECT_EQ(base, map.base);
  EXPECT_EQ(images->LockPixels(image), base);
  images->UnlockPixels(image);
  images->UnlockPixels(image);
  images->UnlockPixelMap(image);
  images->Destroy(image);
}

// What the lent drawer paints is in the image's pixels; drawn at a point, the image lands there.
TEST_F(ImageSuiteTest, TheLentDrawerPaintsTheImageAndTheImageDrawsWhereItIsPut) {
  const BlittingGraphicsManager host;
  ZEKImageRef image = FilledImage(4, 3, ZEKRGBColor{0, 0, 0xFFFF});
  ZEKDrawerRef lent = images->AcquireDrawer(image);
  ASSERT_NE(lent, nullptr);
  drawers->SetRGBColor(lent, &kRed);
  const ZEKRect all{0, 0, 3, 4};
  drawers->FillRect(lent, &all);
  images->ReleaseDrawer(image);
  ZEKRGBColor read{};
  const ZEKPoint origin{0, 0};
  ASSERT_EQ(images->GetPixel(image, &origin, &read), 0);
  EXPECT_EQ(std::make_tuple(read.red, read.green, read.blue), std::make_tuple(0xFFFF, 0, 0));

  const ZEKPoint at{5, 7};
  drawers->DrawImage(drawer, image, &at);
  const std::vector<ZEKPoint> painted = Painted();
  ASSERT_FALSE(painted.empty());
  EXPECT_EQ(sim::PortPixel(world->port, 7, 5), kRedPixel);
  for (const ZEKPoint p : painted) {
    EXPECT_TRUE(p.v >= 5 && p.v < 8 && p.h >= 7 && p.h < 11) << p.v << "," << p.h;
  }
  images->Destroy(image);
}

// Null, stale, foreign and wrong-kind images, and null pointers: neutral answers, outputs
// untouched, nothing drawn.
TEST_F(ImageSuiteTest, BadImagesAndPointersAreRefused) {
  ZEKImageRef stale = images->Create(2, 2, 0);
  images->Destroy(stale);
  int local = 0;
  ZEKImageRef live = images->Create(2, 2, 0);
  const ZEKImageRef bad[] = {nullptr, stale, reinterpret_cast<ZEKImageRef>(&local),
                             reinterpret_cast<ZEKImageRef>(drawer)};
  const ZEKPoint origin{0, 0};
  const ZEKRect rect{0, 0, 10, 10};
  for (ZEKImageRef image : bad) {
    EXPECT_EQ(images->GetWidth(image), 0);
    EXPECT_EQ(images->GetHeight(image), 0);
    EXPECT_EQ(images->GetRowBytes(image), 0);
    EXPECT_EQ(images->GetDepth(image), 0);
    EXPECT_EQ(images->LockPixels(image), nullptr);
    EXPECT_EQ(images->AcquireDrawer(image), nullptr);
    images->UnlockPixels(image);
    images->ReleaseDrawer(image);
    images->UnlockPixelMap(image);
    images->Destroy(image);
    ZEKPixelMap map{};
    map.rowBytes = 77;
    images->LockPixelMap(image, &map);
    EXPECT_EQ(map.rowBytes, 77);
    ZEKRGBColor kept = kMarker;
    EXPECT_EQ(images->GetPixel(image, &origin, &kept), ZEK_IMAGE_ERR_PARM);
    EXPECT_EQ(images->SetPixel(image, &origin, &kRed), ZEK_IMAGE_ERR_PARM);
    EXPECT_EQ(kept.red, 1);
    drawers->DrawImage(drawer, image, &origin);
    drawers->DrawImageCentered(drawer, image, &rect);
  }
  ZEKRGBColor color{};
  EXPECT_EQ(images->GetPixel(live, nullptr, &color), ZEK_IMAGE_ERR_PARM);
  EXPECT_EQ(images->GetPixel(live, &origin, nullptr), ZEK_IMAGE_ERR_PARM);
  EXPECT_EQ(images->SetPixel(live, &origin, nullptr), ZEK_IMAGE_ERR_PARM);
  images->LockPixelMap(live, nullptr);
  drawers->DrawImage(drawer, live, nullptr);
  EXPECT_TRUE(Painted().empty());
  EXPECT_EQ(images->GetWidth(live), 2);
  images->Destroy(live);
}
