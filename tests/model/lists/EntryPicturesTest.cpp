// The pictures of list and tree rows, in pixels: the normal picture, the selected and disabled
// pictures where the row is so and they exist, the text moved off the picture, and the tree's
// expand arrow on branches only.
#include <gtest/gtest.h>

#include <memory>

#include "ListFixture.h"
#include "RowTarget.h"
#include "TreeFixture.h"
#include "model/lists/ZEKIcon.h"
#include "model/lists/ZEKIconFactory.h"
#include "model/lists/ZEKImage.h"

namespace {

constexpr ZEKRect kRow{0, 0, 20, 100};
constexpr uint32_t kBluePixel = 0xFF0000FFu;
constexpr int kIconPixels = 8 * 8;

// An icon holding an 8 x 8 image of one colour; copied when drawn, so no graphics suites are
// needed.
ZEKIcon* SolidIcon(const ZEKRGBColor& color) {
  std::unique_ptr<ZEKImage> image(ZEKImage::CreateDefault(8, 8));
  ZEKDrawer* drawer = image->AcquireDrawer();
  drawer->SetRGBColor(color);
  drawer->FillRect({0, 0, 8, 8});
  image->ReleaseDrawer();
  return CreateMacIconFromImage(image.release()).release();
}

// Which pictures a row has and how it stands, and the colour its picture shows.
struct PictureCase {
  const char* name;
  bool enabled;
  bool selected;
  bool selectedPicture;
  bool disabledPicture;
  uint32_t shown;
};
constexpr PictureCase kCases[] = {
    {"normal", true, false, true, true, kRedPixel},
    {"selected", true, true, true, false, kBluePixel},
    {"selected without its picture", true, true, false, true, kRedPixel},
    {"disabled", false, false, false, true, kBluePixel},
};

template <typename Entry>
void GivePictures(Entry& entry, const PictureCase& c) {
  using Kind = typename Entry::PictureKind;
  entry.SetPictureIcon(Kind::kNormal, SolidIcon({0xFFFF, 0, 0}));
  if (c.selectedPicture) entry.SetPictureIcon(Kind::kSelected, SolidIcon({0, 0, 0xFFFF}));
  if (c.disabledPicture) entry.SetPictureIcon(Kind::kDisabled, SolidIcon({0, 0, 0xFFFF}));
  entry.Enable(c.enabled);
  entry.Select(c.selected);
}

using FlatEntryPictures = ListFixture;

TEST_F(FlatEntryPictures, TheRowShowsThePictureOfItsStateAndTheTextMovesOffIt) {
  for (const PictureCase& c : kCases) {
    SCOPED_TRACE(c.name);
    ZEKEntry& entry = Add("Row");
    GivePictures(entry, c);
    list().SetEntryTextRect(kRow);
    const RowTarget target;
    DrawRowInto(target, entry, kRow);
    // Centred in the square {1, 3, 20, 22} of the 21 rows the undivided row fills.
    EXPECT_EQ(target.Count({6, 8, 14, 16}, c.shown), kIconPixels);
    EXPECT_EQ(list().GetEntryTextRect().left, 24);
    list().RemoveAllEntries();
  }
}

TEST_F(FlatEntryPictures, ARowWithoutPicturesKeepsItsTextRectangle) {
  ZEKEntry& entry = Add("Row");
  list().SetEntryTextRect(kRow);
  const RowTarget target;
  DrawRowInto(target, entry, kRow);
  EXPECT_EQ(list().GetEntryTextRect().left, 0);
  EXPECT_EQ(target.Count({6, 8, 14, 16}, kRedPixel), 0);
}

using TreeEntryPictures = TreeFixture;

TEST_F(TreeEntryPictures, TheRowShowsThePictureOfItsState) {
  for (const PictureCase& c : kCases) {
    SCOPED_TRACE(c.name);
    Build("Leaf");
    ZEKListEntry& entry = E("Leaf");
    GivePictures(entry, c);
    tree().SetEntryTextRect(kRow);
    const RowTarget target;
    DrawRowInto(target, entry, kRow);
    EXPECT_EQ(target.Count(kRow, c.shown), kIconPixels);
    tree().RemoveAllEntries();
  }
}

TEST_F(TreeEntryPictures, OnlyBranchesDrawTheExpandArrow) {
  Build("Branch(Child) Leaf");
  tree().SetEntryTextRect(kRow);
  const auto arrowInk = [&](ZEKListEntry& entry) {
    const RowTarget target;
    DrawRowInto(target, entry, kRow);
    const Rect32 arrow = entry.GetExpandArrowRect();
    return target.Ink(ZEKGeometry::ClampRect(arrow));
  };
  EXPECT_GT(arrowInk(E("Branch")), 0);
  EXPECT_EQ(arrowInk(E("Leaf")), 0);
}

}  // namespace
