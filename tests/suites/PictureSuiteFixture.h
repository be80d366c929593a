// A client plug-in that holds the icon, image and drawer suites beside the dialog and item suites,
// with a white offscreen port of its own to draw on.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <sim/QuickDraw.h>
#include <zek/ZEKDrawerSuite.h>
#include <zek/ZEKIconSuite.h>
#include <zek/ZEKImageSuite.h>

#include "OffscreenWorld.h"
#include "ScenarioFixture.h"

class PictureSuiteFixture : public ScenarioFixture {
 protected:
  static constexpr short kPortWidth = 40, kPortHeight = 30;
  static constexpr uint32_t kWhite = 0xFFFFFFFF;

  void SetUp() override {
    ScenarioFixture::SetUp();
    icons1 = Acquire<ZEKIconSuite1>(ZEK_ICON_SUITE, 1);
    icons = Acquire<ZEKIconSuite2>(ZEK_ICON_SUITE, 2);
    images1 = Acquire<ZEKImageSuite1>(ZEK_IMAGE_SUITE, 1);
    images = Acquire<ZEKImageSuite2>(ZEK_IMAGE_SUITE, 2);
    drawers = Acquire<ZEKDrawerSuite5>(ZEK_DRAWER_SUITE, 5);
    world = std::make_unique<World>(kPortWidth, kPortHeight);
    const ZEKRect bounds{0, 0, kPortHeight, kPortWidth};
    drawer = drawers->Create(world->port, &bounds, 0, 0);
    ASSERT_NE(drawer, nullptr);
  }
  void BeforeFinish() override {
    drawers->Destroy(drawer);
    world.reset();
    ScenarioFixture::BeforeFinish();
  }

  // A deep image of the size, every pixel the colour.
  ZEKImageRef FilledImage(int32_t width, int32_t height, ZEKRGBColor color) {
    ZEKImageRef image = images->Create(width, height, 0);
    EXPECT_NE(image, nullptr);
    for (int16_t v = 0; v < height; ++v) {
      for (int16_t h = 0; h < width; ++h) {
        const ZEKPoint point{v, h};
        EXPECT_EQ(images->SetPixel(image, &point, &color), 0);
      }
    }
    return image;
  }
  // Paints the whole port white again.
  void ClearPort() {
    const ZEKRGBColor white{0xFFFF, 0xFFFF, 0xFFFF};
    const ZEKRect all{0, 0, kPortHeight, kPortWidth};
    drawers->SetRGBColor(drawer, &white);
    drawers->FillRect(drawer, &all);
  }
  // The port's pixels that are no longer white.
  std::vector<ZEKPoint> Painted() const {
    std::vector<ZEKPoint> painted;
    for (short v = 0; v < kPortHeight; ++v) {
      for (short h = 0; h < kPortWidth; ++h) {
        if (sim::PortPixel(world->port, h, v) != kWhite) painted.push_back({v, h});
      }
    }
    return painted;
  }

  const ZEKIconSuite1* icons1 = nullptr;
  const ZEKIconSuite2* icons = nullptr;
  const ZEKImageSuite1* images1 = nullptr;
  const ZEKImageSuite2* images = nullptr;
  const ZEKDrawerSuite5* drawers = nullptr;
  std::unique_ptr<World> world;
  ZEKDrawerRef drawer = nullptr;
};
