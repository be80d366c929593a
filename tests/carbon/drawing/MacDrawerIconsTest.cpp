// Icons drawn by kind: where each lands at a point or centred in a rectangle, the disabled state,
// and icons that draw nothing.
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <mac/Icons.h>
#include <mac/MacErrors.h>
#include <mac/MacMemory.h>
#include <sim/Resources.h>

#include "DrawingFixture.h"
#include "carbon/drawing/MacDrawer.h"
#include "frame/KXErrException.h"
#include "model/lists/ZEKIcon.h"
#include "model/lists/ZEKIconFactory.h"
#include "model/lists/ZEKImage.h"

namespace {

// Draws icons of several kinds through a MacDrawer onto the white world, then reads pixels just
// inside and just outside the expected edges, so a shift by one pixel shows. The icons are made
// from an icon suite, a picture handle, a colour icon or an image, and HandleOf supplies raw bytes
// as a handle for the suite. Points and rectangles put the vertical value first, while IsWhite,
// IsBlack and IsColor take h first.
Handle HandleOf(const std::vector<uint8_t>& bytes) {
  Handle handle = NewHandle(static_cast<Size>(bytes.size()));
  std::copy(bytes.begin(), bytes.end(), reinterpret_cast<uint8_t*>(*handle));
  return handle;
}

class DrawerIconsTest : public DrawingFixture {
 protected:
  // The drawer works on the fixture's world, so it has to be gone before TearDown; tests keep it
  // in a local or use it as a temporary.
  std::unique_ptr<MacDrawer> Drawer() {
    return std::make_unique<MacDrawer>(world(), kBounds, 0, false, DrawerPort::kMakeCurrent,
                                       DrawerClip::kAnywhere);
  }
  // A 16 x 16 family whose every pixel is black.
  static std::unique_ptr<ZEKIcon> BlackFamily() {
    IconSuiteRef suite = nullptr;
    EXPECT_EQ(NewIconSuite(&suite), noErr);
    // A 16 x 16 one-bit icon takes 32 bytes for the image and 32 for its mask, so 64 bytes of 0xFF
    // make each pixel black and opaque.
    EXPECT_EQ(AddIconToSuite(HandleOf(std::vector<uint8_t>(64, 0xFF)), suite, kSmall1BitMask),
              noErr);
    return CreateMacIconFromData(ZEKIcon::kIconFamily, 16, 16, suite);
  }
  bool IsWhite(short h, short v) const { return IsColor(h, v, kWhiteRGB); }
  bool IsBlack(short h, short v) const { return IsColor(h, v, kBlackRGB); }
};

TEST_F(DrawerIconsTest, AFamilyLandsAtThePointOrCentredInTheRectangle) {
  const auto icon = BlackFamily();
  auto drawer = Drawer();
  // The point is v 7, h 5, so 16 pixels cover h 5 to 20 and v 7 to 22. The checks take two
  // opposite corners and one pixel beyond each of the four edges.
  drawer->DrawIcon(icon.get(), {7, 5}, 0);
  EXPECT_TRUE(IsBlack(5, 7) && IsBlack(20, 22));
  EXPECT_TRUE(IsWhite(4, 7) && IsWhite(5, 6) && IsWhite(21, 22) && IsWhite(20, 23));

  Paint({0, 0, 40, 60}, kWhiteRGB);
  // 40 x 60 bounds: h = 30 - 8, v = 20 - 8.
  drawer->DrawIconCentered(icon.get(), {0, 0, 40, 60}, 0);
  // From 22 and 12, 16 pixels reach h 37 and v 27.
  EXPECT_TRUE(IsBlack(22, 12) && IsBlack(37, 27));
  EXPECT_TRUE(IsWhite(21, 12) && IsWhite(38, 27));
}

TEST_F(DrawerIconsTest, TheDisabledStateBlendsAndLeavesTheDisabledColour) {
  const auto icon = BlackFamily();
  auto drawer = Drawer();
  drawer->DrawIcon(icon.get(), {0, 0}, 3);
  // Neither black nor white means the icon was mixed with its background. The colour check after
  // it shows that DrawIcon does not put the drawer's earlier colour back in this state.
  EXPECT_FALSE(IsBlack(0, 0));
  EXPECT_FALSE(IsWhite(0, 0));
  EXPECT_EQ(drawer->GetColor(), ZEKColors::kDisabled);
}

TEST_F(DrawerIconsTest, APictureIsCentredByItsFrame) {
  // The size is given as 0 x 0, so centring has to use the picture's own 20 x 10 frame; with the
  // zeros the corner would land at h 30, v 20.
  const std::unique_ptr<ZEKIcon> picture = CreateMacIconFromData(
      ZEKIcon::kPicture, 0, 0, HandleOf(sim::PictureResource({0, 0, 10, 20})));
  auto drawer = Drawer();
  // h = 30 - 10, v = 20 - 5.
  drawer->DrawIconCentered(picture.get(), {0, 0, 40, 60}, 0);
  EXPECT_FALSE(IsWhite(20, 15));
  EXPECT_TRUE(IsWhite(19, 15) && IsWhite(20, 14));
}

TEST_F(DrawerIconsTest, AColourIconIsPlottedInItsSize) {
  sim::AddResourceFile("Colour icons")
      .Add(kx::FourCC("cicn"), 130, sim::ColorIconResource({0, 0, 8, 8}));
  CIconHandle colour = GetCIcon(130);
  ASSERT_NE(colour, nullptr);
  {
    // The block ends the icon's life before its colour icon is disposed of below.
    const std::unique_ptr<ZEKIcon> icon = CreateMacIconFromData(ZEKIcon::kColorIcon, 8, 8, colour);
    Drawer()->DrawIcon(icon.get(), {3, 4}, 0);
  }
  // Starting at v 3, h 4, the 8 pixels run from h 4 to 11 and v 3 to 10.
  EXPECT_FALSE(IsWhite(4, 3));
  EXPECT_FALSE(IsWhite(11, 10));
  EXPECT_TRUE(IsWhite(12, 10) && IsWhite(3, 3));
  // The colour icon stays its maker's.
  DisposeCIcon(colour);
}

TEST_F(DrawerIconsTest, AnImageIconDrawsItsPixels) {
  constexpr RGBColor kRed{0xFFFF, 0, 0};
  ZEKImage* image = ZEKImage::CreateDefault(4, 3);
  for (int16_t v = 0; v < 3; ++v)
    for (int16_t h = 0; h < 4; ++h)
      ASSERT_EQ(image->SetPixel({v, h}, {0xFFFF, 0, 0}), 0);
  const std::unique_ptr<ZEKIcon> icon = CreateMacIconFromImage(image);
  EXPECT_EQ(icon->GetWidth(), 4);
  EXPECT_EQ(icon->GetHeight(), 3);
  auto drawer = Drawer();
  // The image is 4 wide and 3 high, so it covers h 5 to 8 and v 7 to 9.
  drawer->DrawIcon(icon.get(), {7, 5}, 0);
  EXPECT_TRUE(IsColor(5, 7, kRed) && IsColor(8, 9, kRed));
  EXPECT_TRUE(IsWhite(9, 7) && IsWhite(5, 10) && IsWhite(4, 7));
  // No other icon may take an image an icon holds.
  EXPECT_THROW(CreateMacIconFromImage(image), Tessel::KXErrException);
  EXPECT_THROW(CreateMacIconFromData(ZEKIcon::kImage, 4, 3, image), Tessel::KXErrException);
  // The data parameter accepts a drawer as readily as an image, so the wrong kind of object has to
  // be caught at run time.
  EXPECT_THROW(CreateMacIconFromData(ZEKIcon::kImage, 4, 3, drawer.get()), Tessel::KXErrException);
}

TEST_F(DrawerIconsTest, IconsWithoutDataDrawNothingAndKeepTheColour) {
  auto drawer = Drawer();
  const std::unique_ptr<ZEKIcon> empty =
      CreateMacIconFromData(ZEKIcon::kIconFamily, 16, 16, nullptr);
  const std::unique_ptr<ZEKIcon> unknown =
      CreateMacIconFromData(ZEKIcon::kNone, 16, 16, drawer.get());
  for (ZEKIcon* icon : {static_cast<ZEKIcon*>(nullptr), empty.get(), unknown.get()}) {
    // State 3 leaves kDisabled as the colour once an icon is drawn, so the last check shows that
    // these calls stopped before touching the colour.
    drawer->DrawIcon(icon, {0, 0}, 3);
    drawer->DrawIconCentered(icon, {0, 0, 40, 60}, 3);
  }
  for (const RGBColor& drawn : {kBlackRGB, RGBColor{0x7FFF, 0x7FFF, 0x7FFF}})
    EXPECT_EQ(LinesWith(drawn), 0);
  EXPECT_NE(drawer->GetColor(), ZEKColors::kDisabled);
}

}  // namespace
