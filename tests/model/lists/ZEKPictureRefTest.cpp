// Picture references: loading on first use, the cache and its ownership, the shared name buffer;
// and the context's theme pictures, which load from our own resources.
#include <cstdint>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "IconFixture.h"
#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"
#include "model/lists/ZEKPictureRef.h"
#include "model/lists/ZEKThemePictures.h"

namespace {

using PictureRefTest = IconFixture;

TEST_F(PictureRefTest, LoadsOnFirstUseAndKeepsTheIconUntilRenamed) {
  AddClientResource("ICN#", 40, IconBytes(256));
  AddClientResource("PICT", 41, PictureBytes(3, 4));
  ZEKPictureRef empty;
  // A reference without an ID or name gives no icon at all; one whose resource is missing gives an
  // icon without data, as below.
  EXPECT_EQ(empty.GetIcon(client()), nullptr);

  ZEKPictureRef picture(40, nullptr);
  ZEKIcon* first = picture.GetIcon(client());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetKind(), ZEKIcon::kIconFamily);
  EXPECT_EQ(picture.GetIcon(client()), first);

  picture.SetIDAndName(41, nullptr);
  // Renaming only empties the cache; the new picture is loaded by the next GetIcon. The old
  // pointer is not used again after this.
  EXPECT_EQ(picture.GetCachedIcon(), nullptr);
  EXPECT_EQ(picture.GetIcon(client())->GetKind(), ZEKIcon::kPicture);

  // A missing picture is cached without data all the same.
  picture.SetIDAndName(42, "Missing");
  ZEKIcon* missing = picture.GetIcon(client());
  ASSERT_NE(missing, nullptr);
  EXPECT_FALSE(missing->HasIcon());
  EXPECT_EQ(picture.GetIcon(client()), missing);
}

TEST_F(PictureRefTest, NamesAreHandedOutCutInOneSharedBuffer) {
  const std::string longName(300, 'a');
  ZEKPictureRef first(7, longName.c_str());
  ZEKPictureRef second(8, "Second");
  int32_t id = 0;
  const char* name = nullptr;
  EXPECT_EQ(first.GetIDAndName(&id, &name), 7);
  EXPECT_EQ(id, 7);
  // The 300 characters are cut to 255.
  EXPECT_EQ(std::strlen(name), 255u);
  const char* again = nullptr;
  second.GetIDAndName(nullptr, &again);
  // Both references hand out the same address, so the second call has overwritten the first name.
  // Whoever needs a name for longer has to copy it before the next call.
  EXPECT_EQ(again, name);
  EXPECT_STREQ(again, "Second");
}

TEST_F(PictureRefTest, GivenIconsAreOwnedByOneReference) {
  ZEKPictureRef holder(5, "Name");
  // release() gives a bare pointer, because SetIcon takes over the ownership; nothing here deletes
  // the icon.
  ZEKIcon* icon = CreateMacIconFromData(ZEKIcon::kColorIcon, 1, 1, this).release();
  holder.SetIcon(icon);
  int32_t id = -1;
  const char* name = nullptr;
  holder.GetIDAndName(&id, &name);
  // A given icon replaces the ID and name, so 5 and "Name" are gone. The -1 set before shows that
  // the 0 was really written.
  EXPECT_EQ(id, 0);
  EXPECT_STREQ(name, "");
  EXPECT_EQ(holder.GetIcon(client()), icon);

  // Giving it again keeps it; another reference may not take it.
  holder.SetIcon(icon);
  EXPECT_EQ(holder.GetCachedIcon(), icon);
  ZEKPictureRef other;
  // An icon has one owner, so the second reference is refused with an exception, and both
  // references keep the state they had.
  EXPECT_THROW(other.SetIcon(icon), Tessel::KXErrException);
  EXPECT_EQ(other.GetCachedIcon(), nullptr);
  EXPECT_EQ(holder.GetCachedIcon(), icon);
}

TEST_F(PictureRefTest, ThemePicturesComeFromOurOwnResources) {
  struct Case {
    int32_t index;
    uint8_t kind;
    int32_t width, height;
  };
  const Case cases[] = {
      {ZEKThemePicture::kDialFace, ZEKIcon::kImage, 32, 32},
      {ZEKThemePicture::kSliderThumb, ZEKIcon::kImage, 11, 12},
      {ZEKThemePicture::kGrowBox, ZEKIcon::kIconFamily, 16, 16},
      {ZEKThemePicture::kExpandedArrow, ZEKIcon::kIconFamily, 16, 16},
      {ZEKThemePicture::kCollapsedArrow, ZEKIcon::kIconFamily, 16, 16},
  };
  for (const Case& c : cases) {
    ZEKIcon* icon = GetThemePicture(*context_, c.index);
    ASSERT_NE(icon, nullptr) << c.index;
    EXPECT_TRUE(icon->HasIcon()) << c.index;
    EXPECT_EQ(icon->GetKind(), c.kind) << c.index;
    EXPECT_EQ(icon->GetWidth(), c.width) << c.index;
    EXPECT_EQ(icon->GetHeight(), c.height) << c.index;
    // A second request returns the same object, so the picture is loaded once and kept.
    EXPECT_EQ(GetThemePicture(*context_, c.index), icon) << c.index;
  }
  // An index outside the pictures gives nullptr, not an exception or an icon without data.
  EXPECT_EQ(GetThemePicture(*context_, -1), nullptr);
  EXPECT_EQ(GetThemePicture(*context_, 43), nullptr);
}

}  // namespace
