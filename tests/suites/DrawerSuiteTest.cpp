// "ZEK Drawer Suite" as a client plug-in sees it: every published table slot by slot against the
// layout written out in data/, bad drawers in every slot of every version, drawers the plug-in
// makes on a port of its own, and a user item's draw procedure drawing into its dialog.
#include <zek/ZEKDrawerSuite.h>

#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include <mac/MacErrors.h>
#include <mac/QDOffscreen.h>
#include <sim/QuickDraw.h>
#include <sim/Windows.h>

#include "OffscreenWorld.h"
#include "ScenarioFixture.h"
#include "SuiteLayout.h"
#include "handles/Verify.h"
#include "model/drawing/ZEKDrawer.h"
#include "suites/DrawerSuite.h"

namespace {

constexpr int32_t kUserItem = 20;
// The same red in two layouts. GetColor returns it with red in the lowest byte, while pixels read
// from a port or snapshot are ARGB with red in bits 16 to 23. The two constants cannot be swapped.
constexpr uint32_t kRedPacked = 0xFF0000FF;
constexpr uint32_t kRedPixel = 0xFFFF0000;
constexpr uint32_t kBlackPixel = 0xFF000000;
constexpr uint32_t kBlackCode = 14;
constexpr ZEKRGBColor kRed{0xFFFF, 0, 0};

// Arguments for a sweep: the handle under test, and real records behind every pointer so that
// only the handle can make an entry fail. The records must come out as they went in.
struct SweepArgs {
  // Must stay the first member: SweepAll builds the struct as SweepArgs args{handle}, which fills
  // the members in order.
  ZEKDrawerRef drawer = nullptr;
  ZEKRect rect{1, 2, 3, 4};
  ZEKPoint point{5, 6};
  ZEKRGBColor color{7, 8, 9};
  ZEKFontMetrics metrics{1, 2, 3, 4, 5};
  ZEKPixelMap pixels{};
  KGMFixedMatrix matrix{65536, 0, 0, 65536, 0, 0};

  // Returns the argument for one parameter type. Pointer and const are stripped first, so const
  // ZEKRect* and ZEKRect* both get the same record.
  template <typename T>
  T Get() {
    using Pointee = std::remove_cv_t<std::remove_pointer_t<T>>;
    if constexpr (std::is_same_v<T, ZEKDrawerRef>) {
      return drawer;
    } else if constexpr (std::is_same_v<Pointee, char>) {
      return "abc";
    } else if constexpr (std::is_same_v<Pointee, char16_t>) {
      return u"abc";
    } else if constexpr (std::is_same_v<Pointee, ZEKRect>) {
      return &rect;
    } else if constexpr (std::is_same_v<Pointee, ZEKPoint>) {
      return &point;
    } else if constexpr (std::is_same_v<Pointee, ZEKRGBColor>) {
      return &color;
    } else if constexpr (std::is_same_v<Pointee, ZEKFontMetrics>) {
      return &metrics;
    } else if constexpr (std::is_same_v<Pointee, ZEKPixelMap>) {
      return &pixels;
    } else if constexpr (std::is_same_v<Pointee, KGMFixedMatrix>) {
      return &matrix;
    } else {
      // Numbers become 0 and other handles or pointers become null. An entry that takes a new kind
      // of record needs a branch above; otherwise a null pointer, not the drawer, could be the
      // reason it does nothing.
      return T{};
    }
  }
  // Compares with the initial values given above, so a changed initializer needs the same change
  // here. The initial height and widest add up to 6.
  void ExpectUntouched() const {
    EXPECT_EQ(std::make_tuple(rect.top, rect.left, rect.bottom, rect.right),
              std::make_tuple(1, 2, 3, 4));
    EXPECT_EQ(std::make_tuple(point.v, point.h), std::make_tuple(5, 6));
    EXPECT_EQ(std::make_tuple(color.red, color.green, color.blue), std::make_tuple(7, 8, 9));
    EXPECT_EQ(metrics.height + metrics.widest, 6);
  }
};

// Entries that take a drawer first get the handle under test; the creators and the port entries
// take no drawer and are checked on their own.
template <typename R, typename... P>
void SweepSlot(R (*entry)(P...), SweepArgs& args, const char* name) {
  using First = std::tuple_element_t<0, std::tuple<P...>>;
  // The decision is made at compile time from the first parameter, so every entry is expected to
  // have at least one.
  if constexpr (std::is_same_v<First, ZEKDrawerRef>) {
    if constexpr (std::is_void_v<R>) {
      entry(args.Get<P>()...);
    } else {
      // Every entry that returns a value must return its zero value for a bad drawer. The neutral
      // column of the slot list is therefore not used in this sweep.
      EXPECT_EQ(entry(args.Get<P>()...), R{}) << name;
    }
  }
}

#define ZEK_SWEEP_SLOT(Name, Result, Params, neutral) SweepSlot(suite->Name, args, #Name);
// Generates one SweepVersion overload for each suite struct. The slot list is expanded inside it,
// so a slot added to a version's list is swept without any change here. The count is not needed.
#define ZEK_SWEEP_VERSION(version, count)                                    \
  void SweepVersion(const ZEKDrawerSuite##version* suite, SweepArgs& args) { \
    ZEK_DRAWER_V##version(ZEK_SWEEP_SLOT)                                    \
  }
ZEK_DRAWER_VERSIONS(ZEK_SWEEP_VERSION)
#undef ZEK_SWEEP_VERSION
#undef ZEK_SWEEP_SLOT

}  // namespace

class DrawerSuiteTest : public ScenarioFixture {
 protected:
  void SetUp() override {
    ScenarioFixture::SetUp();
    v2 = Acquire<ZEKDrawerSuite2>(ZEK_DRAWER_SUITE, 2);
    v3 = Acquire<ZEKDrawerSuite3>(ZEK_DRAWER_SUITE, 3);
    v4 = Acquire<ZEKDrawerSuite4>(ZEK_DRAWER_SUITE, 4);
    v5 = Acquire<ZEKDrawerSuite5>(ZEK_DRAWER_SUITE, 5);
    snapshot = {};
  }
  // A draw procedure receives only the item and the drawer, so the static callback finds the
  // running test this way. The cast holds only while a DrawerSuiteTest is the current fixture.
  static DrawerSuiteTest& Self() { return static_cast<DrawerSuiteTest&>(Current()); }

  // One set of records goes through all four versions and is checked once at the end, so a write
  // by any entry is still visible there.
  void SweepAll(ZEKDrawerRef handle) {
    SweepArgs args{handle};
    SweepVersion(v2, args);
    SweepVersion(v3, args);
    SweepVersion(v4, args);
    SweepVersion(v5, args);
    args.ExpectUntouched();
  }

  // The user item's draw procedure: a red bar, then black text beside it.
  static void DrawUserItem(ZEKItemRef, ZEKDrawerRef drawer) {
    // Runs while the dialog is being drawn. What the test body needs later is stored in the
    // fixture, because the drawer is not kept beyond the call.
    const ZEKDrawerSuite5& d = *Self().v5;
    ZEKRect bounds{};
    d.GetBoundsRect(drawer, &bounds);
    Self().itemBounds = bounds;
    // The drawer belongs to the drawing code: the plug-in cannot destroy it.
    d.Destroy(drawer);
    // Setting the colour and filling after the Destroy call above also proves that the drawer
    // survived it.
    d.SetRGBColor(drawer, &kRed);
    const ZEKRect bar{0, 0, bounds.bottom, 10};
    d.FillRect(drawer, &bar);
    // Read before the switch to black, so it reports the red that was used for the bar.
    Self().colorAfterFill = d.GetColor(drawer);
    d.SetColor(drawer, kBlackCode);
    ZEKFontMetrics metrics{};
    d.GetFontMetrics(drawer, &metrics);
    // Putting the baseline one ascent down keeps the text inside the item's top edge. It starts at
    // column 14, leaving a gap after the bar, which covers columns 0 to 9.
    const ZEKPoint baseline{static_cast<int16_t>(metrics.ascent), 14};
    d.DrawTextUnicode(drawer, u"WW", &baseline);
  }

  const ZEKDrawerSuite2* v2 = nullptr;
  const ZEKDrawerSuite3* v3 = nullptr;
  const ZEKDrawerSuite4* v4 = nullptr;
  const ZEKDrawerSuite5* v5 = nullptr;
  ZEKRect itemBounds{};
  uint32_t colorAfterFill = 0;
  sim::Image snapshot;
};

TEST_F(DrawerSuiteTest, PublishedBlocksMatchTheGoldenLayout) {
  const auto layout = ReadSuiteLayout("drawer_suite_layout.txt");
  // Pairs the pointer the client acquired with the suite's own table. The first must be the
  // published block itself, the second must match it byte for byte.
  const std::map<int32_t, std::pair<const void*, const void*>> tables = {
      {2, {v2, &kZEKDrawerSuite2}},
      {3, {v3, &kZEKDrawerSuite3}},
      {4, {v4, &kZEKDrawerSuite4}},
      {5, {v5, &kZEKDrawerSuite5}}};
  ASSERT_EQ(layout.size(), tables.size());
  const std::map<int32_t, std::size_t> sizes = {{2, sizeof(ZEKDrawerSuite2)},
                                                {3, sizeof(ZEKDrawerSuite3)},
                                                {4, sizeof(ZEKDrawerSuite4)},
                                                {5, sizeof(ZEKDrawerSuite5)}};
  for (const auto& [version, table] : tables) {
    SCOPED_TRACE(version);
    const auto& names = layout.at(version);
    const auto slots = host().PublishedSlots(ZEK_DRAWER_SUITE, version);
    ASSERT_EQ(slots.size(), names.size());
    ASSERT_EQ(slots.size_bytes(), sizes.at(version));
    EXPECT_EQ(table.first, static_cast<const void*>(slots.data()));
    EXPECT_EQ(std::memcmp(slots.data(), table.second, slots.size_bytes()), 0);
    // Gathers the entry addresses, so that one function placed in two slots would make the set
    // smaller than the table.
    std::set<KXProc> distinct;
    for (std::size_t i = 0; i < slots.size(); ++i) {
      EXPECT_NE(slots[i], host().Undefined(plugin())) << i;
      EXPECT_EQ(EntryNameOf(ZEKSpace::kDrawerSuiteSlots, slots[i]), names[i]) << "slot " << i;
      distinct.insert(slots[i]);
    }
    EXPECT_EQ(distinct.size(), slots.size());
  }
  // Versions 1 and 6 are the neighbours of the published range 2 to 5, and both must be refused.
  const void* missing = nullptr;
  EXPECT_NE(host().Basic(client_)->AcquireSuite(ZEK_DRAWER_SUITE, 1, &missing), 0);
  EXPECT_NE(host().Basic(client_)->AcquireSuite(ZEK_DRAWER_SUITE, 6, &missing), 0);
}

TEST_F(DrawerSuiteTest, TheTextWidthsMoveWithTheUnicodeEntries) {
  const auto slotOf = [](const void* table, std::size_t index) {
    // Treats a suite table as a plain array of function pointers, so an index here is a slot
    // position.
    return static_cast<const KXProc*>(table)[index];
  };
  // Version 4 has the Unicode width in slot 45, where version 3 has GetFontMetrics. A caller that
  // used one version's layout with the other's table would reach the wrong entry.
  EXPECT_EQ(EntryNameOf(ZEKSpace::kDrawerSuiteSlots, slotOf(v3, 44)), "GetTextWidth");
  EXPECT_EQ(EntryNameOf(ZEKSpace::kDrawerSuiteSlots, slotOf(v3, 45)), "GetFontMetrics");
  EXPECT_EQ(EntryNameOf(ZEKSpace::kDrawerSuiteSlots, slotOf(v4, 45)), "GetTextWidthUnicode");
  const KXProc unicode = reinterpret_cast<KXProc>(&ZEKDrawerSuite_GetTextWidthUnicode);
  // The counts are the numbers of slots in versions 2 and 3. They must follow the tables, since a
  // larger number would read past the end.
  for (const auto& [table, count] : {std::pair<const void*, std::size_t>{v2, 58}, {v3, 63}}) {
    for (std::size_t i = 0; i < count; ++i)
      EXPECT_NE(slotOf(table, i), unicode) << i;
  }
  // World takes width before height, while ZEKRect runs top, left, bottom, right, so a 40 by 20
  // world has the bounds 0, 0, 20, 40.
  const World world(40, 20);
  const ZEKRect bounds{0, 0, 20, 40};
  const ZEKDrawerRef drawer = v3->CreateDefault(world.port, &bounds, 0);
  ASSERT_NE(drawer, nullptr);
  const int32_t width = v3->GetTextWidth(drawer, "WW");
  EXPECT_GT(width, 0);
  // The drawer was made through version 3 and is measured through version 4, so handles work
  // across tables. Both forms of the same text must give the same width.
  EXPECT_EQ(v4->GetTextWidthUnicode(drawer, u"WW"), width);
  v3->Destroy(drawer);
}

TEST_F(DrawerSuiteTest, EverySlotDoesNothingForBadDrawers) {
  SweepAll(nullptr);
  int local = 0;
  SweepAll(reinterpret_cast<ZEKDrawerRef>(&local));
  // Handles of other kinds.
  RunPrefs([&](Prefs& p) {
    // Sweeps a dialog and an item while both are alive. They are real handles, so they have to be
    // refused for their kind and not for being stale.
    SweepAll(reinterpret_cast<ZEKDrawerRef>(p.dialog));
    SweepAll(reinterpret_cast<ZEKDrawerRef>(p.ok));
    EndAfterInput(p, kCancel);
  });

  const World world(10, 10);
  const ZEKRect bounds{0, 0, 10, 10};
  const ZEKDrawerRef stale = v5->Create(world.port, &bounds, 0, 0);
  ASSERT_NE(stale, nullptr);
  v5->Destroy(stale);
  // Made and destroyed through version 5, then tried in every version's table.
  SweepAll(stale);
}

TEST_F(DrawerSuiteTest, ArgumentsTheEntriesRefuse) {
  const World world(30, 20);
  const ZEKRect bounds{0, 0, 20, 30};
  EXPECT_EQ(v5->Create(nullptr, &bounds, 0, 0), nullptr);
  EXPECT_EQ(v5->Create(world.port, nullptr, 0, 0), nullptr);
  const ZEKDrawerRef drawer = v5->Create(world.port, &bounds, 0, 0);
  ASSERT_NE(drawer, nullptr);

  // Filled with nines so that the second call visibly writes the bounds; the first call, with a
  // null record, must simply return.
  ZEKRect rect{9, 9, 9, 9};
  v5->GetBoundsRect(drawer, nullptr);
  v5->GetBoundsRect(drawer, &rect);
  EXPECT_EQ(std::make_tuple(rect.top, rect.left, rect.bottom, rect.right),
            std::make_tuple(0, 0, 20, 30));
  // Nothing is drawn for missing texts, rectangles or icons.
  v5->DrawText(drawer, nullptr, nullptr);
  v5->DrawTextLeft(drawer, "x", nullptr);
  v5->FillRect(drawer, nullptr);
  v5->DrawIcon(drawer, nullptr, nullptr);
  int local = 0;
  const ZEKPoint at{1, 1};
  v5->DrawIcon(drawer, reinterpret_cast<ZEKIconRef>(&local), &at);
  v5->DrawImage(drawer, reinterpret_cast<ZEKImageRef>(&local), &at);
  EXPECT_EQ(v5->GetTextWidth(drawer, nullptr), 0);
  EXPECT_EQ(v5->GetWrappedTextHeight(drawer, 100, nullptr), 0);
  EXPECT_EQ(v5->GetWrappedTextHeight(drawer, 100, ""), 0);
  // All 600 pixels are still white, which covers every refused drawing call above at once.
  EXPECT_EQ(sim::SnapshotPort(world.port).argb, std::vector<uint32_t>(30 * 20, 0xFFFFFFFF));

  // Returns its first argument, but only when both arguments are non-null.
  EXPECT_EQ(v5->PassThroughHandle(&local, nullptr), nullptr);
  EXPECT_EQ(v5->PassThroughHandle(nullptr, &local), nullptr);
  EXPECT_EQ(v5->PassThroughHandle(&local, &rect), &local);
  v5->NotImplemented(nullptr, nullptr);
  EXPECT_EQ(v5->GetPortOfWindow(nullptr), nullptr);
  v5->Destroy(drawer);
}

TEST_F(DrawerSuiteTest, TheOptionFlagOfCreateForcesTheRomanScript) {
  const World world(10, 10);
  const ZEKRect bounds{0, 0, 10, 10};
  const auto romanForced = [](ZEKDrawerRef drawer) {
    // Reads the setting from the drawer object behind the handle.
    return ZEKSpace::VerifyDrawerRef<ZEKDrawer>(drawer)->IsRomanForced();
  };
  // The last argument is what differs: 2 forces the Roman script and 0 does not. CreateDefault
  // takes no such argument, and its drawers are not forced.
  const ZEKDrawerRef forced = v5->Create(world.port, &bounds, 0, 2);
  const ZEKDrawerRef plain = v5->Create(world.port, &bounds, 0, 0);
  const ZEKDrawerRef old = v4->CreateDefault(world.port, &bounds, 0);
  // Checked before the lambda is used, because it dereferences the drawer without a test of its
  // own.
  ASSERT_TRUE(forced != nullptr && plain != nullptr && old != nullptr);
  EXPECT_TRUE(romanForced(forced));
  EXPECT_FALSE(romanForced(plain));
  EXPECT_FALSE(romanForced(old));
  for (ZEKDrawerRef drawer : {old, plain, forced})
    v5->Destroy(drawer);
}

TEST_F(DrawerSuiteTest, ADrawerOnThePluginsOwnPortDrawsUntilDestroyed) {
  const World world(40, 20);
  const ZEKRect bounds{0, 0, 20, 40};
  const ZEKDrawerRef drawer = v5->Create(world.port, &bounds, 0, 0);
  ASSERT_NE(drawer, nullptr);
  EXPECT_EQ(v5->GetPort(drawer), world.port);
  v5->SetRGBColor(drawer, &kRed);
  EXPECT_EQ(v5->GetColor(drawer), kRedPacked);
  // Covers rows 5 to 14 and columns 10 to 29, as the bottom and right edges are exclusive. The
  // pixels tested below are two opposite corners inside it and one step beyond its left, right and
  // bottom edges.
  const ZEKRect bar{5, 10, 15, 30};
  v5->FillRect(drawer, &bar);
  // Destroyed before the pixels are read: what was drawn stays on the plug-in's port, while the
  // handle itself answers 0 from then on.
  v5->Destroy(drawer);
  EXPECT_EQ(v5->GetColor(drawer), 0u);

  EXPECT_EQ(sim::PortPixel(world.port, 10, 5), kRedPixel);
  EXPECT_EQ(sim::PortPixel(world.port, 29, 14), kRedPixel);
  EXPECT_EQ(sim::PortPixel(world.port, 9, 5), 0xFFFFFFFFu);
  EXPECT_EQ(sim::PortPixel(world.port, 30, 14), 0xFFFFFFFFu);
  EXPECT_EQ(sim::PortPixel(world.port, 10, 15), 0xFFFFFFFFu);
}

TEST_F(DrawerSuiteTest, AUserItemDrawsThroughTheSuiteIntoItsDialog) {
  WindowRef window = nullptr;
  sim::WindowInfo frame{};
  // Ten rows high and fifty columns wide. The drawer reports the bounds 0, 0, 10, 50 because its
  // coordinates start at the item's own corner.
  const ZEKRect item{52, 150, 62, 200};
  RunPrefs([&](Prefs& p) {
    const ZEKItemRef user =
        dialogs->CreateItem(p.dialog, kUserItem, "ZEK User Type", &item, nullptr, 0, 0);
    // Must be in place before the window's first update, since that update is the only time the
    // item gets drawn.
    items->SetDrawProc(user, &DrawUserItem);
    window = dialogs->GetWindowRef(p.dialog);
    // The window's first update draws the item; nothing asks for a redraw.
    sim::Input().After(kUserPause).Call([&] {
      // Taken while the dialog is still open. The window's frame is looked up at the same moment,
      // because the coordinates below depend on both.
      snapshot = sim::SnapshotWindow(window);
      for (const sim::WindowInfo& info : sim::Windows()) {
        if (info.ref == window) frame = info;
      }
    });
    EndAfterInput(p, kCancel);
  });
  EXPECT_EQ(std::make_tuple(itemBounds.top, itemBounds.left, itemBounds.bottom, itemBounds.right),
            std::make_tuple(0, 0, 10, 50));
  EXPECT_EQ(colorAfterFill, kRedPacked);
  // Stops here if the scheduled snapshot never ran, since the pixel checks would mean nothing
  // without an image.
  ASSERT_GT(snapshot.width, 0);

  // Snapshots hold the whole frame; the dialog's local coordinates start at its content.
  const int left = frame.content.left - frame.structure.left + item.left;
  const int top = frame.content.top - frame.structure.top + item.top;
  // Takes item-local coordinates, so the loops can use the same numbers as the draw procedure.
  const auto at = [&](int h, int v) { return snapshot.At(left + h, top + v); };
  // The bar must fill rows 0 to 9 and columns 0 to 9 completely and end before column 10.
  for (int v = 0; v < 10; ++v) {
    for (int h = 0; h < 10; ++h)
      EXPECT_EQ(at(h, v), kRedPixel) << h << "," << v;
    EXPECT_NE(at(10, v), kRedPixel) << v;
  }
  // Text pixels are counted and not compared one by one, because glyph shapes depend on the font.
  // More than ten pure black pixels to the right of the bar are taken as proof that the text was
  // drawn.
  int black = 0;
  for (int v = 0; v < 10; ++v) {
    for (int h = 12; h < 50; ++h)
      black += at(h, v) == kBlackPixel ? 1 : 0;
  }
  EXPECT_GT(black, 10);
  // The column just left of the item is not red, so the bar did not spill out on that side.
  EXPECT_NE(at(-1, 0), kRedPixel);
}
