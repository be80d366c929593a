// "ZEK Icon Suite" as a client plug-in sees it: icons wrapping images and made from data, who owns
// what, icons on items and drawn through the drawer suite, and bad handles and data answered
// with neutral results.
#include <cstdint>
#include <functional>
#include <limits>
#include <tuple>
#include <vector>

#include <BlittingGraphicsManager.h>
#include <PNGTestEncoder.h>
#include <gtest/gtest.h>

#include "PictureSuiteFixture.h"

namespace {

constexpr ZEKRGBColor kGreen{0, 0xFFFF, 0};
constexpr int32_t kPictureItemID = 50;
constexpr const char* kUserType = "ZEK User Type";

}  // namespace

class IconSuiteTest : public PictureSuiteFixture {
 protected:
  ZEKIconRef WrappedIcon(int32_t width, int32_t height) {
    ZEKIconRef icon = icons->WrapImage(FilledImage(width, height, kGreen));
    EXPECT_NE(icon, nullptr);
    return icon;
  }
};

// A wrapped image makes an icon of kind 5 sized by it that owns it: the image's Destroy leaves it,
// the icon's takes it along.
TEST_F(IconSuiteTest, AWrappedImageBelongsToItsIcon) {
  ZEKImageRef image = FilledImage(6, 4, kGreen);
  ZEKIconRef icon = icons->WrapImage(image);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icons->GetKind(icon), kZEKIconImage);
  EXPECT_EQ(icons->GetWidth(icon), 6);
  EXPECT_EQ(icons->GetHeight(icon), 4);
  EXPECT_EQ(icons->GetData(icon), image);
  EXPECT_FALSE(icons->IsResourceIcon(icon));

  images->Destroy(image);
  EXPECT_EQ(images->GetWidth(image), 6);
  // Owned already: neither a second wrap nor kind-5 data takes it.
  EXPECT_EQ(icons->WrapImage(image), nullptr);
  EXPECT_EQ(icons->CreateFromData(kZEKIconImage, 6, 4, image), nullptr);
  icons->Destroy(icon);
  EXPECT_EQ(images->GetWidth(image), 0);
  EXPECT_EQ(icons->GetKind(icon), 0);
}

// Kind-5 data must be a live image no icon owns; the kind is the low byte; null data makes
// nothing.
TEST_F(IconSuiteTest, DataIconsTakeOnlyLiveUnownedImagesAsKindFive) {
  ZEKImageRef image = FilledImage(3, 2, kGreen);
  ZEKIconRef icon = icons->CreateFromData(0x100 | kZEKIconImage, 30, 20, image);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icons->GetKind(icon), kZEKIconImage);
  EXPECT_EQ(icons->GetWidth(icon), 30);
  EXPECT_EQ(icons->GetHeight(icon), 20);
  EXPECT_EQ(icons->GetData(icon), image);
  icons->Destroy(icon);
  EXPECT_EQ(images->GetWidth(image), 0);

  int local = 0;
  ZEKImageRef stale = images->Create(2, 2, 0);
  images->Destroy(stale);
  for (void* data :
       {static_cast<void*>(stale), static_cast<void*>(&local), static_cast<void*>(drawer)}) {
    EXPECT_EQ(icons->CreateFromData(kZEKIconImage, 2, 2, data), nullptr);
  }
  for (int32_t kind = 0; kind < 256; ++kind) {
    EXPECT_EQ(icons->CreateFromData(kind, 2, 2, nullptr), nullptr) << kind;
  }
  EXPECT_EQ(icons->WrapImage(stale), nullptr);
  EXPECT_EQ(icons->WrapImage(nullptr), nullptr);
}

// An icon an item's picture holds stays with the item: Destroy leaves it, a second item cannot
// take it, and setting it again changes nothing.
TEST_F(IconSuiteTest, AnIconOnAnItemStaysWithIt) {
  const ZEKDialogRef dialog =
      dialogs->Create(client_, "Pictures", 0, kDocumentStyle, &BuildPrefs, 0, 0);
  ASSERT_NE(dialog, nullptr);
  const ZEKRect bounds{100, 10, 140, 50};
  const ZEKItemRef first = items->Create(dialog, kPictureItemID, kUserType, &bounds, nullptr, 0, 0);
  const ZEKItemRef second =
      items->Create(dialog, kPictureItemID + 1, kUserType, &bounds, nullptr, 0, 0);
  ASSERT_TRUE(first != nullptr && second != nullptr);
  ZEKIconRef icon = WrappedIcon(5, 5);
  items->SetPicture(first, icon);
  EXPECT_EQ(items->GetPicture(first), icon);
  items->SetPicture(first, icon);
  EXPECT_EQ(items->GetPicture(first), icon);
  icons->Destroy(icon);
  EXPECT_EQ(icons->GetWidth(icon), 5);

  items->SetPicture(second, icon);
  EXPECT_EQ(items->GetPicture(second), nullptr);
  EXPECT_EQ(items->GetPicture(first), icon);

  items->SetSelectedPicture(first, icon);
  EXPECT_EQ(items->GetSelectedPicture(first), nullptr);
  items->SetPicture(first, nullptr);
  EXPECT_EQ(items->GetPicture(first), nullptr);
  EXPECT_EQ(icons->GetWidth(icon), 0);
  dialogs->Destroy(dialog);
}

// Each icon entry of the drawer suite puts the icon where it is told; stale icons draw nothing.
TEST_F(IconSuiteTest, TheDrawerEntriesDrawTheIconWhereTheyAreTold) {
  const BlittingGraphicsManager host;
  ZEKIconRef icon = WrappedIcon(4, 2);
  const ZEKPoint at{3, 5};
  const ZEKRect box{10, 10, 20, 30};
  const ZEKRect atPoint{3, 5, 5, 9};
  const ZEKRect centred{14, 18, 16, 22};
  const std::tuple<const char*, std::function<void()>, ZEKRect> rows[] = {
      {"DrawIcon", [&] { drawers->DrawIcon(drawer, icon, &at); }, atPoint},
      {"DrawIconWithState", [&] { drawers->DrawIconWithState(drawer, icon, &at, 0); }, atPoint},
      {"DrawIconCentered", [&] { drawers->DrawIconCentered(drawer, icon, &box); }, centred},
      {"DrawIconCenteredWithState",
       [&] { drawers->DrawIconCenteredWithState(drawer, icon, &box, 0); }, centred},
  };
  for (const auto& [name, draw, expected] : rows) {
    SCOPED_TRACE(name);
    ClearPort();
    draw();
    const std::vector<ZEKPoint> painted = Painted();
    ASSERT_FALSE(painted.empty());
    for (const ZEKPoint p : painted) {
      EXPECT_TRUE(p.v >= expected.top && p.v < expected.bottom && p.h >= expected.left &&
                  p.h < expected.right)
          << p.v << "," << p.h;
    }
  }
  icons->Destroy(icon);
  ClearPort();
  drawers->DrawIcon(drawer, icon, &at);
  drawers->DrawIconCentered(drawer, icon, &box);
  EXPECT_TRUE(Painted().empty());
}

// Version 1 loads id plus index; version 2 also by name. Ids whose sum overflows load nothing
// but still give an icon, without data.
TEST_F(IconSuiteTest, ResourceIconsLoadIdPlusIndex) {
  const std::vector<uint8_t> picture = {0, 12, 0, 0, 0, 0, 0, 12, 0, 16, 0x00, 0xFF};
  host().ResourceFile(client_).Add(kx::FourCC("PICT"), 102, picture, "Arrow");
  for (ZEKIconRef icon : {icons1->LoadFromResourceById(client_, 100, 2),
                          icons->LoadFromResource(client_, nullptr, 101, 1),
                          icons->LoadFromResource(client_, "Arrow", 102, 0)}) {
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icons->GetKind(icon), kZEKIconPicture);
    EXPECT_NE(icons->GetData(icon), nullptr);
    icons->Destroy(icon);
  }
  ZEKIconRef overflow =
      icons1->LoadFromResourceById(client_, std::numeric_limits<int32_t>::max(), 1);
  ASSERT_NE(overflow, nullptr);
  EXPECT_EQ(icons->GetData(overflow), nullptr);
  icons->Destroy(overflow);
}

// Bad icon handles: neutral answers; ports and windows the platform does not know give null.
TEST_F(IconSuiteTest, BadIconsPortsAndWindowsAreRefused) {
  int local = 0;
  ZEKIconRef stale = WrappedIcon(2, 2);
  icons->Destroy(stale);
  for (ZEKIconRef icon : {ZEKIconRef{}, stale, reinterpret_cast<ZEKIconRef>(&local),
                          reinterpret_cast<ZEKIconRef>(drawer)}) {
    EXPECT_EQ(icons->GetKind(icon), 0);
    EXPECT_EQ(icons->GetWidth(icon), 0);
    EXPECT_EQ(icons->GetHeight(icon), 0);
    EXPECT_EQ(icons->GetData(icon), nullptr);
    EXPECT_EQ(icons->IsResourceIcon(icon), 0);
    icons->Destroy(icon);
  }
  const ZEKRect bounds{0, 0, 10, 10};
  EXPECT_EQ(drawers->Create(reinterpret_cast<OpaqueGrafPtr*>(&local), &bounds, 0, 0), nullptr);
  EXPECT_EQ(drawers->GetPortOfWindow(reinterpret_cast<OpaqueWindowPtr*>(&local)), nullptr);
}

// Each resource-icon entry of the drawer suite draws the client's black 'ICN#' or 'PNGI' where it
// lands.
TEST_F(IconSuiteTest, TheResourceIconEntriesDrawTheClientsIcon) {
  PNGTest::Picture black{8, 8, 6, 8, {}};
  for (int i = 0; i < 64; ++i)
    black.rows.insert(black.rows.end(), {0, 0, 0, 0xFF});
  host().ResourceFile(client_).Add(kx::FourCC("ICN#"), 7, std::vector<uint8_t>(256, 0xFF));
  host().ResourceFile(client_).Add(kx::FourCC("PNGI"), 8, PNGTest::Encode(black));
  const ZEKPoint at{2, 3};
  const ZEKRect box{0, 0, 40, 40};
  for (const int32_t version : {0x1010, 0x1030}) {
    for (const int32_t id : {7, 8}) {
      sim::SetSystemVersion(version);
      const std::tuple<const char*, std::function<void()>> rows[] = {
          {"DrawResourceIcon", [&] { drawers->DrawResourceIcon(drawer, client_, id, &at); }},
          {"DrawResourceIconWithState",
           [&] { drawers->DrawResourceIconWithState(drawer, client_, id, &at, 0); }},
          {"DrawResourceIconCentered",
           [&] { drawers->DrawResourceIconCentered(drawer, client_, id, &box); }},
          {"DrawResourceIconCenteredWithState",
           [&] { drawers->DrawResourceIconCenteredWithState(drawer, client_, id, &box, 0); }},
      };
      for (const auto& [name, draw] : rows) {
        SCOPED_TRACE(testing::Message() << name << " " << id << " " << version);
        ClearPort();
        draw();
        EXPECT_FALSE(Painted().empty());
      }
    }
  }
}
