// The toolkit suites as the host holds them: each published block is its static table, slot by
// slot the golden layout, withdrawn at unload and shutdown and restored at reload.
#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ToolkitSuiteFixture.h"
#include "tests/frame/PublishedSuites.h"
#include "tests/suites/SuiteLayout.h"
#include "toolkit/suites/kxryx_CheckBoxSuite.h"
#include "toolkit/suites/kxryx_EnvironSuite.h"
#include "toolkit/suites/kxryx_IDSuite.h"
#include "toolkit/suites/kxryx_ImageSuite.h"
#include "toolkit/suites/kxryx_ItemSuite.h"
#include "toolkit/suites/kxryx_PaneSuite.h"
#include "toolkit/suites/kxryx_PushButtonSuite.h"
#include "toolkit/suites/kxryx_VersionSuite.h"
#include "toolkit/suites/kxryx_VisualObjectSuite.h"
#include "toolkit/suites/kxryx_WindowSuite.h"

namespace {

// Holds the blocks published in the host against the static tables they are filled from, and
// against golden files that name the entry of every slot. Each row ties a suite name and version
// to its table, size, slot names and layout file, and the tests walk these rows. Blocks are looked
// up again for each check because their contents follow the plug-in's state: the table's entries
// while it is loaded, the host's undefined procedure after unloading. The version comparisons use
// the tables the fixture holds, and the last test asks for the toolkit suites that are listed but
// not served.
struct Row {
  const char* name;
  int32_t version;
  const char* layout;
  std::span<const ZEKSpace::SuiteSlot> slots;
  const void* table;
  std::size_t bytes;
};

// Address and size both come from the one Table argument: RYXItemSuite2 gives &kRYXItemSuite2 and
// sizeof(RYXItemSuite2), so a row cannot pair the table of one version with the size of another.
#define RYX_ROW(Table, name, version, layout, slots)       \
  Row {                                                    \
    name, version, layout, slots, &k##Table, sizeof(Table) \
  }

// In publication order.
const std::vector<Row> kRows = {
    RYX_ROW(RYXCheckBoxSuite2, RYX_CHECK_BOX_SUITE, 2, "ryx_checkbox_suite_layout.txt",
            KXRYX::kCheckBoxSuiteSlots),
    RYX_ROW(RYXCheckBoxSuite3, RYX_CHECK_BOX_SUITE, 3, "ryx_checkbox_suite_layout.txt",
            KXRYX::kCheckBoxSuiteSlots),
    RYX_ROW(RYXEnvironSuite1, RYX_ENVIRON_SUITE, 1, "ryx_environ_suite_layout.txt",
            KXRYX::kEnvironSuiteSlots),
    RYX_ROW(RYXIDSuite1, RYX_ID_SUITE, 1, "ryx_id_suite_layout.txt", KXRYX::kIDSuiteSlots),
    RYX_ROW(RYXImageSuite2, RYX_IMAGE_SUITE, 2, "ryx_image_suite_layout.txt",
            KXRYX::kImageSuiteSlots),
    RYX_ROW(RYXItemSuite2, RYX_ITEM_SUITE, 2, "ryx_item_suite_layout.txt", KXRYX::kItemSuiteSlots),
    RYX_ROW(RYXItemSuite3, RYX_ITEM_SUITE, 3, "ryx_item_suite_layout.txt", KXRYX::kItemSuiteSlots),
    RYX_ROW(RYXPaneSuite2, RYX_PANE_SUITE, 2, "ryx_pane_suite_layout.txt", KXRYX::kPaneSuiteSlots),
    RYX_ROW(RYXPushButtonSuite2, RYX_PUSH_BUTTON_SUITE, 2, "ryx_pushbutton_suite_layout.txt",
            KXRYX::kPushButtonSuiteSlots),
    RYX_ROW(RYXVersionSuite2, RYX_VERSION_SUITE, 2, "ryx_version_suite_layout.txt",
            KXRYX::kVersionSuiteSlots),
    RYX_ROW(RYXVisualObjectSuite1, RYX_VISUAL_OBJECT_SUITE, 1, "ryx_visualobject_suite_layout.txt",
            KXRYX::kVisualObjectSuiteSlots),
    RYX_ROW(RYXWindowSuite3, RYX_WINDOW_SUITE, 3, "ryx_window_suite_layout.txt",
            KXRYX::kWindowSuiteSlots),
    RYX_ROW(RYXWindowSuite2, RYX_WINDOW_SUITE, 2, "ryx_window_suite_layout.txt",
            KXRYX::kWindowSuiteSlots),
};
#undef RYX_ROW

class PublicationTest : public ToolkitSuiteFixture {
 protected:
  // With true, every slot must hold the undefined procedure of this plug-in; with false, the
  // table's own entry at the same index.
  void ExpectWithdrawn(bool withdrawn) {
    for (const Row& row : kRows) {
      const auto slots = host().PublishedSlots(row.name, row.version);
      // Fatal because the loop below indexes the table by the block's length, and a longer block
      // would read past the table's end.
      ASSERT_EQ(slots.size_bytes(), row.bytes) << row.name << row.version;
      // A suite struct is read here as an array of procedure pointers, so this check needs suites
      // made up of nothing else.
      const auto* table = static_cast<const KXProc*>(row.table);
      for (std::size_t i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(slots[i], withdrawn ? host().Undefined(plugin()) : table[i])
            << row.name << row.version << "[" << i << "]";
      }
    }
  }
};

TEST_F(PublicationTest, EveryBlockIsItsTableAndMatchesTheGoldenLayout) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(std::string(row.name) + " " + std::to_string(row.version));
    const auto slots = host().PublishedSlots(row.name, row.version);
    // One file can describe several versions, as for check box suites 2 and 3, so the row's
    // version picks the list.
    const std::vector<std::string> golden = ReadSuiteLayout(row.layout).at(row.version);
    ASSERT_EQ(slots.size(), golden.size());
    EXPECT_EQ(slots.size_bytes(), row.bytes);
    // This shows that the block equals the table, but two entries swapped in the table itself
    // would still pass. The names compared below catch that.
    EXPECT_EQ(std::memcmp(slots.data(), row.table, row.bytes), 0);
    for (std::size_t i = 0; i < slots.size(); ++i)
      EXPECT_EQ(EntryNameOf(row.slots, slots[i]), golden[i]) << "slot " << i;
    // The publication table agrees on the count.
    const auto found = std::find_if(kPublishedSuites.begin(), kPublishedSuites.end(), [&](auto& r) {
      return std::string(r.name) == row.name && r.version == row.version;
    });
    // Fatal because the iterator is dereferenced next, and the end iterator must not be.
    ASSERT_NE(found, kPublishedSuites.end());
    EXPECT_EQ(static_cast<std::size_t>(found->functions), slots.size());
  }
}

TEST_F(PublicationTest, ReplacedAndInsertedEntriesSitWhereEachVersionHasThem) {
  EXPECT_EQ(reinterpret_cast<const void*>(box2_->SetValue),
            reinterpret_cast<const void*>(box_->SetValue));
  // The same entry sits at index 4 in version 2 and at 5 in version 3: version 3 has one more
  // entry ahead of it, and clients of version 2 keep their old offsets.
  EXPECT_EQ(reinterpret_cast<const void* const*>(box2_)[4],
            reinterpret_cast<const void* const*>(box_)[5]);
  // Here the index stays and the entry differs: the two window suite versions have different
  // procedures in slot 3.
  EXPECT_NE(reinterpret_cast<const void* const*>(window2_)[3],
            reinterpret_cast<const void* const*>(window_)[3]);
  // Version 2 of the item suite is version 3 without its last three entries.
  EXPECT_EQ(std::memcmp(item2_, item_, sizeof(RYXItemSuite2)), 0);
}

TEST_F(PublicationTest, UnloadWithdrawsReloadRestoresShutdownFrees) {
  ExpectWithdrawn(false);
  // The blocks remain at the host across unloading and reloading, with unchanged sizes; only the
  // contents of their slots change.
  ASSERT_EQ(host().Unload(plugin()), 0);
  ExpectWithdrawn(true);
  ASSERT_EQ(host().Reload(plugin()), 0);
  ExpectWithdrawn(false);
  // Released here and not left to BeforeFinish, because the plug-in shuts down within the test and
  // no allocation may remain afterwards.
  held_.ReleaseAll(host(), client_);
  ASSERT_EQ(host().Shutdown(plugin()), 0);
  EXPECT_TRUE(host().Allocations().empty());
}

// The toolkit suites that come with the remaining controls, lists and texts are not found yet.
TEST_F(PublicationTest, LaterToolkitSuitesAreNotPublished) {
  // A toolkit suite that becomes available must be added here, otherwise the loop below goes on
  // expecting that it is not found.
  const std::vector<std::string> kPublishedNow = {
      RYX_CHECK_BOX_SUITE,     RYX_ENVIRON_SUITE, RYX_ID_SUITE,          RYX_IMAGE_SUITE,
      RYX_ITEM_SUITE,          RYX_PANE_SUITE,    RYX_PUSH_BUTTON_SUITE, RYX_VERSION_SUITE,
      RYX_VISUAL_OBJECT_SUITE, RYX_WINDOW_SUITE};
  for (const PublishedSuiteRow& row : kPublishedSuites) {
    const std::string name = row.name;
    // Suites without the toolkit's name prefix are passed over, as are the available ones. Only
    // the name counts, so listing a name exempts all its versions.
    if (!name.starts_with("RYX ") || std::ranges::count(kPublishedNow, name) > 0) continue;
    const void* suite = nullptr;
    EXPECT_EQ(host().Basic(client_)->AcquireSuite(row.name, row.version, &suite), kErrSuiteNotFound)
        << name << row.version;
  }
}

}  // namespace
