// "RYX Image Suite": image lists of the three formats, their sizes and ids, the icon references
// they hold, and how they draw.
#include <cstdint>
#include <string>
#include <vector>

#include <mac/Icons.h>
#include <mac/MacErrors.h>
#include <mac/MacMemory.h>
#include <mac/QDOffscreen.h>
#include <sim/Icons.h>
#include <sim/Snapshot.h>

#include "ToolkitSuiteFixture.h"
#include "frame/ErrorCodes.h"
#include "toolkit/core/ryx_Event.h"
#include "toolkit/core/ryx_Image.h"
#include "toolkit/suites/kxryx_ItemCallback.h"

namespace {

// Exercises image lists through the suite's C entries and checks each result from two sides: by
// asking the suite again, and by looking at the toolkit object behind the handle. The ownership
// tests compare an icon's owner count before and after each step, so a missed or doubled release
// shows as a wrong number. The drawing tests build on the same class, add an offscreen world and
// an operation log, and read back either the logged plots or what a C procedure was handed.
// Outputs start from a sentinel where a test must tell an untouched variable from a written one.
constexpr uint32_t kSentinel = 0xA5A5A5A5;

class ImageSuiteTest : public ToolkitSuiteFixture {
 protected:
  // The check does not stop the test, so a failed Create comes back as null. The caller destroys
  // the list or leaves it to the plug-in's termination.
  RYXImageRef Make(int32_t format, uint32_t width = 32, uint32_t height = 32) {
    RYXImageRef image = nullptr;
    EXPECT_EQ(images_->Create(&image, format, width, height, 0), 0) << format;
    return image;
  }
  // The handle is the address of the RYX::Image itself, so the cast is enough. The reference ends
  // with the list: use it before Destroy, not after.
  static RYX::Image& ListOf(RYXImageRef image) { return *reinterpret_cast<RYX::Image*>(image); }
  bool Has(RYXImageRef image, uint32_t id) {
    // The start value is neither 0 nor 1, so an entry that answered success without writing would
    // fail the range check instead of passing for false.
    RYXBool has = 0xA5;
    EXPECT_EQ(images_->HasImage(image, id, &has), 0);
    EXPECT_LE(has, 1);
    return has == 1;
  }
  // Tests take this count as a base and check differences, because the icon may have owners that
  // have nothing to do with the list.
  static UInt16 Owners(IconRef icon) {
    UInt16 owners = 0;
    EXPECT_EQ(GetIconRefOwners(icon, &owners), noErr);
    return owners;
  }
  static uintptr_t Datum(IconRef icon) { return reinterpret_cast<uintptr_t>(icon); }
};

TEST_F(ImageSuiteTest, RefusesFormatsItCannotDraw) {
  for (const int32_t format : {0, 4, -1, INT32_MAX}) {
    // A start value other than null proves that a refused Create leaves the caller's variable
    // alone; from null, a cleared variable would look the same.
    const auto sentinel = reinterpret_cast<RYXImageRef>(uintptr_t{kSentinel});
    RYXImageRef image = sentinel;
    EXPECT_EQ(images_->Create(&image, format, 32, 32, 0), kErrToolkitException) << format;
    EXPECT_EQ(image, sentinel) << format;
  }
}

// Sizes are kept as given, the extreme ones too; the list reports them back.
TEST_F(ImageSuiteTest, KeepsItsFormatAndSize) {
  struct Case {
    int32_t format;
    uint32_t width, height, extra;
  };
  const Case cases[] = {
      {RYX_IMAGE_FORMAT_DRAWN, 16, 12, 7},
      {RYX_IMAGE_FORMAT_ICON_REF, 0, 0, 0},
      {RYX_IMAGE_FORMAT_ICON_SUITE, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF},
  };
  for (const Case& c : cases) {
    RYXImageRef image = nullptr;
    ASSERT_EQ(images_->Create(&image, c.format, c.width, c.height, c.extra), 0);
    uint32_t width = kSentinel, height = kSentinel;
    EXPECT_EQ(images_->GetWidth(image, &width), 0);
    EXPECT_EQ(images_->GetHeight(image, &height), 0);
    EXPECT_EQ(width, c.width);
    EXPECT_EQ(height, c.height);
    // Format and extra are read from the toolkit object, width and height through the suite.
    EXPECT_EQ(ListOf(image).GetFormat(), c.format);
    EXPECT_EQ(ListOf(image).GetExtra(), c.extra);
    EXPECT_EQ(images_->Destroy(image), 0);
    // Only the address is handed over here. Going through ListOf at this point would refer to a
    // deleted list.
    EXPECT_FALSE(RYX::Image::IsLive(image));
  }
}

TEST_F(ImageSuiteTest, StoresImagesUnderAnyId) {
  RYXImageRef image = Make(RYX_IMAGE_FORMAT_DRAWN);
  for (const uint32_t id : {0u, 1u, 0xFFFFFFFFu}) {
    EXPECT_FALSE(Has(image, id));
    // The datum must not be 0, which AddImage refuses. The sum is 32 bits wide and wraps for the
    // last id: 0x1000 + 0xFFFFFFFF gives 0xFFF, still a valid datum.
    EXPECT_EQ(images_->AddImage(image, id, 0x1000 + id), 0);
    EXPECT_TRUE(Has(image, id));
  }
  // The second image under an id replaces the first.
  ASSERT_EQ(images_->AddImage(image, 1, 0x2222), 0);
  // Starts at 0, a datum no list stores, so reading 0x2222 shows that the lookup found the second
  // image.
  uintptr_t datum = 0;
  ListOf(image).GetImageData(1, datum);
  EXPECT_EQ(datum, 0x2222u);
  EXPECT_EQ(images_->RemoveImage(image, 1), 0);
  EXPECT_FALSE(Has(image, 1));
  EXPECT_TRUE(Has(image, 0));
  // Removing what is not stored changes nothing.
  EXPECT_EQ(images_->RemoveImage(image, 1), 0);
  EXPECT_EQ(images_->RemoveImage(image, 77), 0);
  EXPECT_TRUE(Has(image, 0xFFFFFFFF));
  // Data 0 is no image.
  EXPECT_EQ(images_->AddImage(image, 5, 0), kErrToolkitParameter);
  EXPECT_FALSE(Has(image, 5));
  EXPECT_EQ(images_->Destroy(image), 0);
}

// The list holds one owner of each valid icon it stores, and gives it back when the icon is
// replaced, removed or the list destroyed; what is no icon is neither taken nor given back.
TEST_F(ImageSuiteTest, HoldsOneOwnerOfEachIconItStores) {
  const IconRef a = sim::RegisterIcon(kx::FourCC("RYXt"), kx::FourCC("icnA"));
  const IconRef b = sim::RegisterIcon(kx::FourCC("RYXt"), kx::FourCC("icnB"));
  // Both bases are taken before the list exists, so each later count is the base plus what the
  // list holds.
  const UInt16 baseA = Owners(a), baseB = Owners(b);
  RYXImageRef image = Make(RYX_IMAGE_FORMAT_ICON_REF);

  ASSERT_EQ(images_->AddImage(image, 1, Datum(a)), 0);
  EXPECT_EQ(Owners(a), baseA + 1);
  ASSERT_EQ(images_->AddImage(image, 1, Datum(b)), 0);
  EXPECT_EQ(Owners(a), baseA) << "A replaced by B";
  EXPECT_EQ(Owners(b), baseB + 1);
  // Storing an icon over itself takes one owner and gives one back. A list that skipped the
  // release would show baseB + 2 here.
  ASSERT_EQ(images_->AddImage(image, 1, Datum(b)), 0);
  EXPECT_EQ(Owners(b), baseB + 1) << "the same icon again";

  ASSERT_EQ(images_->AddImage(image, 2, 0xBAD0), 0) << "no icon: stored, never acquired";
  EXPECT_TRUE(Has(image, 2));
  // Replacing the value that is no icon releases nothing, while A gains its one owner as in an
  // empty place.
  ASSERT_EQ(images_->AddImage(image, 2, Datum(a)), 0);
  EXPECT_EQ(Owners(a), baseA + 1);
  ASSERT_EQ(images_->AddImage(image, 3, 0xBAD0), 0);
  EXPECT_EQ(images_->RemoveImage(image, 3), 0) << "no icon: never released";

  // The list now holds B under id 1 and A under id 2, so destroying it has two owners to give
  // back, one of each icon.
  EXPECT_EQ(images_->Destroy(image), 0);
  EXPECT_EQ(Owners(a), baseA);
  EXPECT_EQ(Owners(b), baseB);
}

// Live handles of other kinds are no image lists.
TEST_F(ImageSuiteTest, RefusesHandlesOfOtherKinds) {
  RYXVersionRef version = nullptr;
  ASSERT_EQ(versions_->Create(&version), 0);
  // A version, a window and a key of the toolkit: three live objects, so the refusal has to come
  // from their kind and not from a dead address.
  const void* const others[] = {version, NewWindow(), Title()};
  for (const void* other : others) {
    const auto handle = static_cast<RYXImageRef>(const_cast<void*>(other));
    uint32_t width = kSentinel;
    EXPECT_EQ(images_->GetWidth(handle, &width), kErrToolkitParameter);
    EXPECT_EQ(width, kSentinel);
    // The datum is 1 because 0 would be refused for its own sake and hide whether the handle was
    // checked.
    EXPECT_EQ(images_->AddImage(handle, 1, 1), kErrToolkitParameter);
    EXPECT_EQ(images_->Destroy(handle), kErrToolkitParameter);
  }
}

// Only the lists the suite made are the plug-in's to destroy; what it leaves is deleted, giving
// its icons back, when the context terminates.
TEST_F(ImageSuiteTest, DestroysOnlyWhatItMadeAndWhatIsLeftAtTermination) {
  // The toolkit object is live but was built without the suite. It sits on the stack, so an entry
  // that deleted it would corrupt the test.
  RYX::Image own(RYX::Image::kIconRef, 16, 16, 0);
  EXPECT_EQ(images_->Destroy(reinterpret_cast<RYXImageRef>(&own)), kErrToolkitParameter);
  EXPECT_TRUE(RYX::Image::IsLive(&own));

  const IconRef icon = sim::RegisterIcon(kx::FourCC("RYXt"), kx::FourCC("icnL"));
  const UInt16 base = Owners(icon);
  RYXImageRef left = Make(RYX_IMAGE_FORMAT_ICON_REF);
  ASSERT_EQ(images_->AddImage(left, 1, Datum(icon)), 0);
  // The list is still alive and holds one owner of the icon. The count falling back to the base
  // shows that termination ran the list's own clean-up and did not merely forget the handle.
  ASSERT_EQ(host().Shutdown(plugin()), 0);
  EXPECT_FALSE(RYX::Image::IsLive(left));
  EXPECT_EQ(Owners(icon), base);
}

// Makes a 64 by 64 offscreen world the current one for each test, so that drawing has somewhere to
// go, and keeps the operation log on only while the test runs.
class ImageDrawingTest : public ImageSuiteTest {
 protected:
  void SetUp() override {
    ImageSuiteTest::SetUp();
    ASSERT_EQ(NewGWorld(&world_, 32, &kBounds, nullptr, nullptr, 0), noErr);
    SetGWorld(world_, nullptr);
    sim::SetOpLog(true);
  }
  void TearDown() override {
    sim::SetOpLog(false);
    DisposeGWorld(world_);
    ImageSuiteTest::TearDown();
  }
  // The search text is part of both PlotIconRef and PlotIconSuite, so a plot of the wrong kind is
  // returned too and fails the caller's checks.
  static std::vector<std::string> Plots() {
    std::vector<std::string> plots;
    for (const std::string& op : sim::OpLog()) {
      if (op.find("PlotIcon") != std::string::npos) plots.push_back(op);
    }
    return plots;
  }

  static constexpr Rect kBounds{0, 0, 64, 64};
  // Given as top, left, bottom, right: 36 - 4 and 40 - 8 make it 32 by 32, the default size in
  // Make. Top and left differ, so exchanged coordinates would show.
  static constexpr Rect kTarget{4, 8, 36, 40};
  GWorldPtr world_ = nullptr;
};

TEST_F(ImageDrawingTest, PlotsIconsCentredInTheRectangle) {
  struct Case {
    int32_t format;
    const char* plot;
  };
  const Case cases[] = {
      {RYX_IMAGE_FORMAT_ICON_REF, "PlotIconRef"},
      {RYX_IMAGE_FORMAT_ICON_SUITE, "PlotIconSuite"},
  };
  const IconRef icon = sim::RegisterIcon(kx::FourCC("RYXt"), kx::FourCC("icnP"));
  // A plain handle is enough as a suite, since only the logged call is examined. The test owns it
  // and disposes it after the loop, when no list refers to it.
  Handle suite = NewHandle(16);
  for (const Case& c : cases) {
    // Without this the second case would also count the plot of the first, and the size check
    // below expects exactly one.
    sim::ClearOpLog();
    RYXImageRef image = Make(c.format);
    const uintptr_t datum =
        c.format == RYX_IMAGE_FORMAT_ICON_REF ? Datum(icon) : reinterpret_cast<uintptr_t>(suite);
    ASSERT_EQ(images_->AddImage(image, 9, datum), 0);
    ListOf(image).DrawImage(9, 0, kTarget);
    ListOf(image).DrawImage(10, 0, kTarget);  // not stored: nothing
    const std::vector<std::string> plots = Plots();
    ASSERT_EQ(plots.size(), 1u) << c.plot;
    EXPECT_NE(plots[0].find(c.plot), std::string::npos) << plots[0];
    EXPECT_NE(plots[0].find("(4, 8, 36, 40) alignment 5 transform 0"), std::string::npos)
        << plots[0];
    EXPECT_EQ(images_->Destroy(image), 0);
  }
  DisposeHandle(suite);
}

// What a format-1 list's procedure is called with.
struct DrawCall {
  int calls = 0;
  RYX::EventKind kind = 0;
  uint32_t id = 0;
  Rect rect{};
  uintptr_t datum = 0;
  uintptr_t context = 0;
  uintptr_t refcon = 0;
};
// Shared by the procedure and the test, which clears it before the draws it wants counted.
DrawCall drawCall;

// Copies each field out of the event during the call, because an event handle is no longer good
// once the procedure has returned.
int32_t RecordDraw(RYXEventRef event, uintptr_t refcon) {
  const RYX::Event& seen = *reinterpret_cast<const RYX::Event*>(event);
  drawCall.calls++;
  drawCall.kind = seen.GetKind();
  drawCall.id = seen.GetImageID();
  drawCall.rect = seen.GetImageRect();
  drawCall.datum = seen.GetImageData();
  drawCall.context = seen.GetDrawContext();
  drawCall.refcon = refcon;
  return 0;
}

TEST_F(ImageDrawingTest, HandsDrawnImagesToItsProcedures) {
  RYXImageRef image = Make(RYX_IMAGE_FORMAT_DRAWN);
  ASSERT_EQ(images_->AddImage(image, 0xFFFFFFFF, 0xDA7A), 0);
  ListOf(image).DrawImage(0xFFFFFFFF, 0xC0, kTarget);  // no procedure yet: nothing drawn
  // The callback object joins the C procedure to its refcon and is added on the toolkit object
  // directly, not through an entry of the suite.
  ListOf(image).AddHandler(RYX::Kind::DrawImage, KXRYX::ItemCallback(&RecordDraw, 0xFEED));
  // Cleared after the draw without a procedure, so the count covers the next two draws: the stored
  // id makes one call, id 3 makes none.
  drawCall = {};
  ListOf(image).DrawImage(0xFFFFFFFF, 0xC0, kTarget);
  ListOf(image).DrawImage(3, 0xC0, kTarget);  // not stored: nothing
  EXPECT_EQ(drawCall.calls, 1);
  EXPECT_EQ(drawCall.kind, RYX::Kind::DrawImage);
  EXPECT_EQ(drawCall.id, 0xFFFFFFFFu);
  EXPECT_EQ(drawCall.rect.top, kTarget.top);
  EXPECT_EQ(drawCall.rect.right, kTarget.right);
  EXPECT_EQ(drawCall.datum, 0xDA7Au);
  EXPECT_EQ(drawCall.context, 0xC0u);
  EXPECT_EQ(drawCall.refcon, 0xFEEDu);
  // The log was not cleared in between, so this covers all three draws: a drawn list leaves the
  // drawing to its procedure and plots no icon itself.
  EXPECT_TRUE(Plots().empty());
  EXPECT_EQ(images_->Destroy(image), 0);
}

}  // namespace
