#include <mac/Icons.h>
#include <mac/MacMemory.h>
#include <sim/sim.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ToolkitTest.h"
#include "tests/toolkit/core/ToolkitDoubles.h"
#include "toolkit/core/ryx_Image.h"

namespace {

using RYX::Image;

class ImageTest : public ToolkitTest {
 protected:
  static UInt16 Owners(IconRef icon) {
    UInt16 owners = 0;
    EXPECT_EQ(GetIconRefOwners(icon, &owners), noErr);
    return owners;
  }

  static uintptr_t Datum(IconRef icon) { return reinterpret_cast<uintptr_t>(icon); }

  // A newly registered icon has one owner, the test itself, so a list that holds it brings the
  // count to 2.
  static IconRef Register() { return sim::RegisterIcon(FourCC("ZEKt"), FourCC("fold")); }

  static const Rect kRect;
};

// A Rect is given as top, left, bottom, right, so this one is 32 by 32.
const Rect ImageTest::kRect{10, 20, 42, 52};

TEST_F(ImageTest, UnsupportedFormatsAreRefused) {
  for (const int32_t format : {0, 4, -1, INT32_MIN, INT32_MAX}) {
    try {
      Image image(format, 16, 16, 0);
      ADD_FAILURE() << "format " << format << " was accepted";
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), "Attempt to create Image object of unsupported Image format");
    }
  }
}

// The constructor checks the format alone. Zero and the largest values of the other arguments come
// back unchanged.
TEST_F(ImageTest, KeepsFormatSizesAndExtraAsGiven) {
  const struct {
    int32_t format;
    uint32_t width, height, extra;
  } cases[] = {
      {Image::kHandlerDrawn, 0, 0, 0},
      {Image::kIconRef, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF},
      {Image::kIconSuite, 32, 16, 7},
  };
  for (const auto& c : cases) {
    const Image image(c.format, c.width, c.height, c.extra);
    EXPECT_EQ(image.GetFormat(), c.format);
    EXPECT_EQ(image.GetWidth(), c.width);
    EXPECT_EQ(image.GetHeight(), c.height);
    EXPECT_EQ(image.GetExtra(), c.extra);
    EXPECT_EQ(image.GetNextDispatcher(), nullptr);
  }
}

TEST_F(ImageTest, StoresReplacesAndRemovesByID) {
  Image image(Image::kHandlerDrawn, 16, 16, 0);
  // The sum is computed in 32 bits, so for id 0xFFFFFFFF the datum wraps to 99. The check further
  // down repeats the expression and wraps the same way.
  for (const uint32_t id : {0u, 0xFFFFFFFFu, 7u})
    image.AddImage(id, 100 + id);
  image.AddImage(7, UINTPTR_MAX);
  uintptr_t datum = 1;
  image.GetImageData(7, datum);
  EXPECT_EQ(datum, UINTPTR_MAX);
  image.GetImageData(0xFFFFFFFF, datum);
  EXPECT_EQ(datum, 100u + 0xFFFFFFFFu);
  image.RemoveImage(8);  // unknown: nothing changes
  image.RemoveImage(0);
  EXPECT_FALSE(image.HasImage(0));
  // Set to a known value first, because a lookup of an unknown id leaves its output untouched.
  datum = 1;
  image.GetImageData(0, datum);
  EXPECT_EQ(datum, 1u);
  EXPECT_TRUE(image.HasImage(7));
  EXPECT_TRUE(image.HasImage(0xFFFFFFFF));
  EXPECT_FALSE(image.HasImage(1));
}

// The list holds one owner of every valid icon it stores, whatever was stored before under the
// id, and gives back exactly those.
TEST_F(ImageTest, HoldsOneOwnerOfEveryStoredIcon) {
  IconRef a = Register();
  IconRef b = Register();
  auto image = std::make_unique<Image>(Image::kIconRef, 32, 32, 0);
  // Each step adds icon A or B under an id, or removes an id (no icon).
  const struct {
    char icon;
    uint32_t id;
    UInt16 ownersOfA, ownersOfB;
  } steps[] = {
      {'A', 1, 2, 1},  // A under 1
      {'A', 1, 2, 1},  // A again under 1: still one owner
      {'B', 1, 1, 2},  // B replaces A: A released
      {'A', 2, 2, 2},  // A under another id
      {'A', 3, 3, 2},  // and a third
      {'-', 4, 3, 2},  // an unknown id: nothing changes
      {'-', 2, 2, 2},  // A released once
      {'-', 2, 2, 2},  // removed already: nothing changes
  };
  for (const auto& s : steps) {
    if (s.icon == '-') {
      image->RemoveImage(s.id);
    } else {
      image->AddImage(s.id, Datum(s.icon == 'A' ? a : b));
    }
    EXPECT_EQ(Owners(a), s.ownersOfA) << s.icon << " " << s.id;
    EXPECT_EQ(Owners(b), s.ownersOfB) << s.icon << " " << s.id;
  }
  // At this point B is stored under 1 and A under 3, each with two owners. Destroying the list
  // gives back one of each, which leaves the test's own.
  image.reset();
  EXPECT_EQ(Owners(a), 1);
  EXPECT_EQ(Owners(b), 1);
}

// A datum that is no valid icon is stored but never acquired, released or plotted; the stand-in
// would report any of those as misuse.
TEST_F(ImageTest, InvalidIconsAreNeverAcquiredNorReleased) {
  IconRef icon = Register();
  IconRef released = Register();
  ASSERT_EQ(ReleaseIconRef(released), noErr);
  int foreign = 0;
  // The data cover zero, an icon that has lost its last owner, the address of something that is no
  // icon, and the two ends of the number range.
  const uintptr_t invalid[] = {0, Datum(released), reinterpret_cast<uintptr_t>(&foreign), 1,
                               UINTPTR_MAX};
  sim::SetOpLog(true);
  {
    Image image(Image::kIconRef, 32, 32, 0);
    for (const uintptr_t datum : invalid) {
      image.AddImage(1, datum);
      image.DrawImage(1, 0, kRect);
      // The count goes to 2 here, back to 1 when the invalid datum replaces the icon, to 2 when
      // the icon replaces the invalid datum under id 1, and to 1 after the removals.
      image.AddImage(2, Datum(icon));
      image.AddImage(2, datum);  // replaces a held icon: that one is released
      EXPECT_EQ(Owners(icon), 1);
      image.AddImage(1, Datum(icon));  // replaces an invalid datum: nothing released
      EXPECT_EQ(Owners(icon), 2);
      image.RemoveImage(1);
      image.RemoveImage(2);
      EXPECT_EQ(Owners(icon), 1);
    }
    // Leaves an invalid datum in the list, so that the destructor meets one as well.
    image.AddImage(3, UINTPTR_MAX);
  }
  EXPECT_TRUE(sim::OpLog().empty());
  EXPECT_EQ(Owners(icon), 1);
}

// Only icon reference lists own their data.
TEST_F(ImageTest, OtherFormatsLeaveIconsAlone) {
  IconRef icon = Register();
  for (const int32_t format : {Image::kHandlerDrawn, Image::kIconSuite}) {
    Image image(format, 32, 32, 0);
    image.AddImage(1, Datum(icon));
    // With an icon reference list the count would be 2 here; these formats store the number
    // without taking an owner.
    image.AddImage(1, Datum(icon));
    EXPECT_EQ(Owners(icon), 1) << format;
    image.RemoveImage(1);
    EXPECT_EQ(Owners(icon), 1) << format;
  }
}

TEST_F(ImageTest, IconsArePlottedCentredAndIDsNotStoredDrawNothing) {
  IconRef icon = Register();
  Handle suite = NewHandle(4);
  Image icons(Image::kIconRef, 32, 32, 0);
  Image suites(Image::kIconSuite, 32, 32, 0);
  icons.AddImage(0xFFFFFFFF, Datum(icon));
  suites.AddImage(0, reinterpret_cast<uintptr_t>(suite));
  int raised = 0;
  // The handlers are there to show that lists of these two formats plot by themselves and raise no
  // draw event.
  for (Image* image : {&icons, &suites})
    image->AddHandler(RYX::Kind::DrawImage, FunctionHandler([&](RYX::Event&) { ++raised; }));
  sim::SetOpLog(true);
  icons.DrawImage(0xFFFFFFFF, 0, kRect);
  suites.DrawImage(0, 0, kRect);
  icons.DrawImage(0, 0, kRect);
  suites.DrawImage(0xFFFFFFFF, 0, kRect);
  EXPECT_EQ(sim::OpLog(),
            (std::vector<std::string>{
                "PlotIconRef WindowPort 1 (10, 20, 42, 52) alignment 5 transform 0 usage 0 icon 1",
                "PlotIconSuite WindowPort 1 (10, 20, 42, 52) alignment 5 transform 0 suite 1"}));
  EXPECT_EQ(raised, 0);
  // The list does not own the suite, so the test disposes of it, after taking it out so that the
  // list is not left with a dead handle.
  suites.RemoveImage(0);
  DisposeHandle(suite);
}

TEST_F(ImageTest, HandlerDrawnImagesRaiseKind60ToTheListsOwnHandlers) {
  Image image(Image::kHandlerDrawn, 16, 16, 0);
  const uintptr_t datum = UINTPTR_MAX - 1;
  // The context needs all 64 bits, so passing it through a narrower type on its way to the handler
  // would change it.
  const uintptr_t context = 0x123456789ABCDEF0u;
  image.AddImage(0xFFFFFFFF, datum);
  sim::SetOpLog(true);
  image.DrawImage(0xFFFFFFFF, context, kRect);  // no handler: nothing happens
  std::vector<std::string> seen;
  // This handler is for another kind. The single "60" in the result shows that it was not called,
  // and that two of the three draws raised nothing.
  image.AddHandler(RYX::Kind::Action, FunctionHandler([&](RYX::Event&) { seen.push_back("5"); }));
  image.AddHandler(RYX::Kind::DrawImage, FunctionHandler([&](RYX::Event& event) {
                     EXPECT_EQ(event.GetTarget(), nullptr);
                     EXPECT_EQ(event.GetDrawContext(), context);
                     EXPECT_EQ(event.GetImageID(), 0xFFFFFFFFu);
                     const Rect rect = event.GetImageRect();
                     EXPECT_EQ(std::vector<short>({rect.top, rect.left, rect.bottom, rect.right}),
                               std::vector<short>({10, 20, 42, 52}));
                     EXPECT_EQ(event.GetImageData(), datum);
                     seen.push_back("60");
                   }));
  image.DrawImage(0xFFFFFFFF, context, kRect);
  image.DrawImage(1, context, kRect);  // not stored
  EXPECT_EQ(seen, std::vector<std::string>{"60"});
  EXPECT_TRUE(sim::OpLog().empty());
}

TEST_F(ImageTest, AHandlerMayDestroyTheListWhileItDraws) {
  auto* image = new Image(Image::kHandlerDrawn, 16, 16, 0);
  image->AddImage(1, 2);
  // DrawImage must not touch the list after its handlers return, since the list may be gone by
  // then.
  image->AddHandler(RYX::Kind::DrawImage, FunctionHandler([&](RYX::Event&) { delete image; }));
  image->DrawImage(1, 0, kRect);
  // The pointer is dangling here and serves as a bare address; IsLive() looks it up without
  // reading through it.
  EXPECT_FALSE(Image::IsLive(image));
}

TEST_F(ImageTest, ListsAreKnownByAddressWhileTheyLive) {
  const void* address = nullptr;
  {
    const Image image(Image::kIconRef, 32, 32, 0);
    address = &image;
    EXPECT_TRUE(Image::IsLive(address));
  }
  EXPECT_FALSE(Image::IsLive(address));
  EXPECT_FALSE(Image::IsLive(nullptr));
  // Lists and visual objects are registered separately, so neither kind is reported as live by the
  // other's check.
  const TestVisualObject object;
  EXPECT_FALSE(Image::IsLive(&object));
  const Image other(Image::kIconSuite, 32, 32, 0);
  EXPECT_FALSE(RYX::VisualObject::IsLive(&other));
}

}  // namespace
