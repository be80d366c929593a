/*
 * Pins down the ownership rules of simulated icon references and the way bad arguments are
 * reported. Each test registers an icon through sim::RegisterIcon, which already gives it one
 * owner, then drives the Icon Services calls and compares their error codes. Deliberate mistakes
 * are made inside a sim::ExpectMisuse scope, so a wrong call is checked twice: by its return value
 * and by the report it raises. Plots are checked through the operation log, which stays off until
 * a test turns it on.
 */
#include <mac/Icons.h>
#include <mac/MacErrors.h>
#include <mac/MacMemory.h>
#include <mac/MacWindows.h>
#include <sim/sim.h>
#include <sim_gtest.h>

#include <string>
#include <vector>

namespace {

class IconRefTest : public sim::SimTest {
 protected:
  static UInt16 Owners(IconRef icon) {
    // Starts at 0, a count no live icon has in these tests, so a failed call also fails the
    // caller's comparison.
    UInt16 owners = 0;
    EXPECT_EQ(GetIconRefOwners(icon, &owners), noErr);
    return owners;
  }

  const OSType kCreator = FourCC("ZEKt");
  const OSType kFolder = FourCC("fold");
};

// The world's registration is the first owner; acquiring and releasing count around it, and the
// icon is gone once the last owner lets go.
TEST_F(IconRefTest, OwnersCountAcquiresAndReleases) {
  IconRef icon = sim::RegisterIcon(kCreator, kFolder);
  EXPECT_TRUE(IsValidIconRef(icon));
  EXPECT_EQ(Owners(icon), 1);
  EXPECT_EQ(AcquireIconRef(icon), noErr);
  EXPECT_EQ(AcquireIconRef(icon), noErr);
  EXPECT_EQ(Owners(icon), 3);
  EXPECT_EQ(ReleaseIconRef(icon), noErr);
  EXPECT_EQ(ReleaseIconRef(icon), noErr);
  EXPECT_EQ(Owners(icon), 1);
  // Counts objects, not owners: three owners a moment ago were still a single live icon.
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::IconRef), 1u);
  EXPECT_EQ(ReleaseIconRef(icon), noErr);
  EXPECT_FALSE(IsValidIconRef(icon));
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::IconRef), 0u);
}

TEST_F(IconRefTest, ReleasingBelowZeroIsMisuse) {
  IconRef icon = sim::RegisterIcon(kCreator, kFolder);
  ASSERT_EQ(ReleaseIconRef(icon), noErr);
  // Opened only after the first release, which is legal because it gives back the registration's
  // own owner.
  sim::ExpectMisuse below("ReleaseIconRef", "over-release");
  EXPECT_EQ(ReleaseIconRef(icon), invalidIconRefErr);
}

TEST_F(IconRefTest, BadReferencesAreMisuseAndLeaveOutputsAlone) {
  IconRef released = sim::RegisterIcon(kCreator, kFolder);
  ASSERT_EQ(ReleaseIconRef(released), noErr);
  int foreign = 0;
  // Three ways to be wrong: null, an icon whose last owner has gone, and the address of something
  // that never was an icon.
  const IconRef references[] = {nullptr, released, reinterpret_cast<IconRef>(&foreign)};
  const Rect rect{0, 0, 32, 32};
  for (IconRef reference : references) {
    sim::ExpectMisuse misuse;
    // An arbitrary non-zero marker, set again for each reference; finding it unchanged proves the
    // failed call wrote nothing.
    UInt16 owners = 77;
    EXPECT_EQ(AcquireIconRef(reference), invalidIconRefErr);
    EXPECT_EQ(GetIconRefOwners(reference, &owners), invalidIconRefErr);
    EXPECT_EQ(owners, 77);
    EXPECT_EQ(PlotIconRef(&rect, kAlignAbsoluteCenter, kTransformNone, kIconServicesNormalUsageFlag,
                          reference),
              invalidIconRefErr);
    // One report per refused call: acquire, owner count and plot.
    EXPECT_EQ(misuse.Caught().size(), 3u);
  }
}

// The check answers for any pointer without a report and without reading what it points to.
TEST_F(IconRefTest, OnlyLiveIconsAreValid) {
  IconRef icon = sim::RegisterIcon(kCreator, kFolder);
  IconRef released = sim::RegisterIcon(kCreator, kFolder);
  ASSERT_EQ(ReleaseIconRef(released), noErr);
  const Rect content{100, 100, 200, 300};
  WindowRef window = nullptr;
  ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, 0, &content, &window), noErr);
  int foreign = 0;
  // The references are untyped so that a window and a plain int can share the table with icons.
  const struct {
    const char* name;
    void* reference;
    bool valid;
  } cases[] = {
      {"icon", icon, true},     {"released icon", released, false}, {"window", window, false},
      {"null", nullptr, false}, {"foreign", &foreign, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsValidIconRef(static_cast<IconRef>(c.reference)) != 0, c.valid) << c.name;
  EXPECT_TRUE(sim::Misuses().empty());
  DisposeWindow(window);
}

TEST_F(IconRefTest, PlotsAreLoggedWithRectangleAndAlignment) {
  IconRef icon = sim::RegisterIcon(kCreator, kFolder);
  IconSuiteRef suite = nullptr;
  ASSERT_EQ(NewIconSuite(&suite), noErr);
  const Rect rect{10, 20, 42, 52};
  // Switched on after the setup, since the whole log is compared below and has to hold just the
  // two plots.
  sim::SetOpLog(true);
  EXPECT_EQ(
      PlotIconRef(&rect, kAlignAbsoluteCenter, kTransformNone, kIconServicesNormalUsageFlag, icon),
      noErr);
  // The suite is empty, yet plotting it succeeds and is logged, with "family none" in place of an
  // icon type.
  EXPECT_EQ(PlotIconSuite(&rect, kAlignAbsoluteCenter, kTransformNone, suite), noErr);
  EXPECT_EQ(
      sim::OpLog(),
      (std::vector<std::string>{
          "PlotIconRef WindowPort 1 (10, 20, 42, 52) alignment 5 transform 0 usage 0 icon 1",
          "PlotIconSuite WindowPort 1 (10, 20, 42, 52) alignment 5 transform 0 suite 1 family "
          "none"}));
  EXPECT_EQ(DisposeIconSuite(suite, true), noErr);
}

TEST_F(IconRefTest, BadPlotArgumentsAreMisuseAndPlotNothing) {
  IconRef icon = sim::RegisterIcon(kCreator, kFolder);
  IconSuiteRef disposed = nullptr;
  ASSERT_EQ(NewIconSuite(&disposed), noErr);
  ASSERT_EQ(DisposeIconSuite(disposed, false), noErr);
  const Rect rect{0, 0, 16, 16};
  sim::SetOpLog(true);
  {
    sim::ExpectMisuse noRect("", "bad argument");
    EXPECT_EQ(PlotIconRef(nullptr, kAlignAbsoluteCenter, kTransformNone,
                          kIconServicesNormalUsageFlag, icon),
              paramErr);
    // The suite is already disposed, but the report expected here is the bad argument, so the
    // missing rectangle has to be noticed before the suite is examined.
    EXPECT_EQ(PlotIconSuite(nullptr, kAlignAbsoluteCenter, kTransformNone, disposed), paramErr);
    EXPECT_EQ(GetIconRefOwners(icon, nullptr), paramErr);
  }
  // Kept outside both scopes: a null suite gives the error code without being announced as misuse.
  EXPECT_EQ(PlotIconSuite(&rect, kAlignAbsoluteCenter, kTransformNone, nullptr), paramErr);
  {
    sim::ExpectMisuse stale("PlotIconSuite", "use after dispose");
    EXPECT_EQ(PlotIconSuite(&rect, kAlignAbsoluteCenter, kTransformNone, disposed), paramErr);
  }
  EXPECT_TRUE(sim::OpLog().empty());
}

// An owner beyond the world's registration that nobody gave back is a leak.
TEST_F(IconRefTest, AnOwnerLeftIsALeak) {
  IconRef icon = sim::RegisterIcon(kCreator, kFolder);
  ASSERT_EQ(AcquireIconRef(icon), noErr);
  {
    // The check is run by hand inside this scope, so the leak is caught here and its text can be
    // examined. The owners add up to 2: one from the registration, one from the acquire above.
    sim::ExpectMisuse leak("CheckClean", "leak");
    sim::CheckClean();
    ASSERT_EQ(leak.Caught().size(), 1u);
    EXPECT_EQ(leak.Caught()[0].kind, "IconRef");
    EXPECT_EQ(leak.Caught()[0].detail, "'ZEKt' 'fold', 2 owners");
  }
  // Drops the extra owner again, leaving just the registration, which does not count as a leak.
  EXPECT_EQ(ReleaseIconRef(icon), noErr);
}

}  // namespace
