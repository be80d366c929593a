// The table types of the basic, dialog group, window, hierarchy list, list entry, icon, image and
// radio group suites, made from their master lists, against the golden slot layouts: every slot's
// name and offset, every table's size, every entry used.
#include <zek/ZEKBasicSuite.h>
#include <zek/ZEKDialogGroupSuite.h>
#include <zek/ZEKHierarchyListSuite.h>
#include <zek/ZEKIconSuite.h>
#include <zek/ZEKImageSuite.h>
#include <zek/ZEKListEntrySuite.h>
#include <zek/ZEKRadioGroupSuite.h>
#include <zek/ZEKWindowSuite.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SuiteLayout.h"

namespace {

// One slot as the compiler laid it out: the member's name as text and its byte offset in the table
// type.
struct GeneratedSlot {
  std::string name;
  std::size_t offset;
};

// What the headers yield for one version. The count is the number stated in the versions list,
// kept apart from the number of slots so that the test can compare the two.
struct GeneratedTable {
  std::vector<GeneratedSlot> slots;
  std::size_t size;
  std::size_t count;
};

using GeneratedLayout = std::map<int32_t, GeneratedTable>;

// Expands to one element of the slots initializer, with its trailing comma. Table is the alias
// declared inside ZEK_TEST_TABLE, so this macro works only there.
#define ZEK_TEST_SLOT(Name, Result, Params, neutral) GeneratedSlot{#Name, offsetof(Table, Name)},
// Makes one {version, table} pair for the map. The lambda is called on the spot and exists to give
// each expansion its own Table alias, as offsetof needs a type name that the slot macro can share.
// For Basic and version 2, pasting yields the type ZEKBasicSuite2 and the list ZEK_BASIC_V2.
#define ZEK_TEST_TABLE(NAME, LIST, version, count)                                    \
  {version, [] {                                                                      \
     using Table = ZEK##NAME##Suite##version;                                         \
     return GeneratedTable{{LIST##_V##version(ZEK_TEST_SLOT)}, sizeof(Table), count}; \
   }()},
// The versions lists pass on only a version and a count, so each suite needs a wrapper that fixes
// its type name and list prefix.
#define ZEK_TEST_BASIC(version, count) ZEK_TEST_TABLE(Basic, ZEK_BASIC, version, count)
#define ZEK_TEST_DIALOG_GROUP(version, count) \
  ZEK_TEST_TABLE(DialogGroup, ZEK_DIALOG_GROUP, version, count)
#define ZEK_TEST_WINDOW(version, count) ZEK_TEST_TABLE(Window, ZEK_WINDOW, version, count)
#define ZEK_TEST_HIERARCHY(version, count) \
  ZEK_TEST_TABLE(HierarchyList, ZEK_HIERARCHY_LIST, version, count)
#define ZEK_TEST_LIST_ENTRY(version, count) \
  ZEK_TEST_TABLE(ListEntry, ZEK_LIST_ENTRY, version, count)
#define ZEK_TEST_ICON(version, count) ZEK_TEST_TABLE(Icon, ZEK_ICON, version, count)
#define ZEK_TEST_IMAGE(version, count) ZEK_TEST_TABLE(Image, ZEK_IMAGE, version, count)
#define ZEK_TEST_RADIO_GROUP(version, count) \
  ZEK_TEST_TABLE(RadioGroup, ZEK_RADIO_GROUP, version, count)
const GeneratedLayout kBasicTables = {ZEK_BASIC_VERSIONS(ZEK_TEST_BASIC)};
const GeneratedLayout kDialogGroupTables = {ZEK_DIALOG_GROUP_VERSIONS(ZEK_TEST_DIALOG_GROUP)};
const GeneratedLayout kWindowTables = {ZEK_WINDOW_VERSIONS(ZEK_TEST_WINDOW)};
const GeneratedLayout kHierarchyTables = {ZEK_HIERARCHY_LIST_VERSIONS(ZEK_TEST_HIERARCHY)};
const GeneratedLayout kListEntryTables = {ZEK_LIST_ENTRY_VERSIONS(ZEK_TEST_LIST_ENTRY)};
const GeneratedLayout kIconTables = {ZEK_ICON_VERSIONS(ZEK_TEST_ICON)};
const GeneratedLayout kImageTables = {ZEK_IMAGE_VERSIONS(ZEK_TEST_IMAGE)};
const GeneratedLayout kRadioGroupTables = {ZEK_RADIO_GROUP_VERSIONS(ZEK_TEST_RADIO_GROUP)};
#undef ZEK_TEST_RADIO_GROUP
#undef ZEK_TEST_IMAGE
#undef ZEK_TEST_ICON
#undef ZEK_TEST_LIST_ENTRY
#undef ZEK_TEST_HIERARCHY
#undef ZEK_TEST_WINDOW
#undef ZEK_TEST_DIALOG_GROUP
#undef ZEK_TEST_BASIC
#undef ZEK_TEST_TABLE
#undef ZEK_TEST_SLOT

// Keeps the name alone. The lists below are vectors, not sets, so that a name entered twice is
// still there to be found by the size check at the end of the test.
#define ZEK_TEST_NAME(Name, Result, Params, neutral) #Name,
const std::vector<std::string> kBasicEntries = {ZEK_BASIC_ALL_ENTRIES(ZEK_TEST_NAME)};
const std::vector<std::string> kDialogGroupEntries = {ZEK_DIALOG_GROUP_ALL_ENTRIES(ZEK_TEST_NAME)};
const std::vector<std::string> kWindowEntries = {ZEK_WINDOW_ALL_ENTRIES(ZEK_TEST_NAME)};
const std::vector<std::string> kHierarchyEntries = {ZEK_HIERARCHY_LIST_ALL_ENTRIES(ZEK_TEST_NAME)};
const std::vector<std::string> kListEntryEntries = {ZEK_LIST_ENTRY_ALL_ENTRIES(ZEK_TEST_NAME)};
const std::vector<std::string> kIconEntries = {ZEK_ICON_ALL_ENTRIES(ZEK_TEST_NAME)};
const std::vector<std::string> kImageEntries = {ZEK_IMAGE_ALL_ENTRIES(ZEK_TEST_NAME)};
const std::vector<std::string> kRadioGroupEntries = {ZEK_RADIO_GROUP_ALL_ENTRIES(ZEK_TEST_NAME)};
#undef ZEK_TEST_NAME

// One suite's golden file with what its headers generated. The pointers refer to the constants
// above, which live as long as the program, so copying a case copies no tables.
struct SuiteCase {
  const char* goldenFile;
  const GeneratedLayout* tables;
  const std::vector<std::string>* entries;
  // GoogleTest finds this by argument lookup and shows the file name for a failing case instead of
  // its raw bytes.
  friend void PrintTo(const SuiteCase& suite, std::ostream* out) { *out << suite.goldenFile; }
};

class SuiteTableLayoutTest : public testing::TestWithParam<SuiteCase> {};

TEST_P(SuiteTableLayoutTest, EveryVersionMatchesTheGoldenLayoutSlotBySlot) {
  const SuiteCase& suite = GetParam();
  const auto golden = ReadSuiteLayout(suite.goldenFile);
  // Equal numbers of versions, with the lookup of each generated version below, prove that both
  // sides have the same versions; neither check does so alone.
  ASSERT_EQ(golden.size(), suite.tables->size());
  std::set<std::string> used;
  for (const auto& [version, table] : *suite.tables) {
    SCOPED_TRACE(version);
    ASSERT_TRUE(golden.contains(version));
    const std::vector<std::string>& names = golden.at(version);
    // Has to stop the test on a mismatch, since the loop below indexes both vectors with the same
    // i.
    ASSERT_EQ(table.slots.size(), names.size());
    EXPECT_EQ(table.count, names.size());
    // With the offsets checked below, this leaves no room for padding or an unlisted member. Three
    // slots of 8-byte pointers must give 24 bytes, with offsets 0, 8 and 16.
    EXPECT_EQ(table.size, names.size() * sizeof(KXProc));
    for (std::size_t i = 0; i < names.size(); ++i) {
      EXPECT_EQ(table.slots[i].name, names[i]) << "slot " << i;
      EXPECT_EQ(table.slots[i].offset, i * sizeof(KXProc)) << names[i];
      // Gathers names over all versions, so an entry dropped from later tables still counts as
      // used.
      used.insert(table.slots[i].name);
    }
    // A set drops repeats, so equal sizes mean that no name fills two slots of this version.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
  }
  // An entry of the master list that no version places would be a procedure nobody can call.
  EXPECT_EQ(used, std::set<std::string>(suite.entries->begin(), suite.entries->end()));
  // Comparing sets hides a repeat in the master list: A, B, B equals the used set {A, B}, but 2 is
  // not 3.
  EXPECT_EQ(used.size(), suite.entries->size());
}

INSTANTIATE_TEST_SUITE_P(
    MasterLists, SuiteTableLayoutTest,
    testing::Values(
        SuiteCase{"basic_suite_layout.txt", &kBasicTables, &kBasicEntries},
        SuiteCase{"dialog_group_suite_layout.txt", &kDialogGroupTables, &kDialogGroupEntries},
        SuiteCase{"window_suite_layout.txt", &kWindowTables, &kWindowEntries},
        SuiteCase{"hierarchy_list_suite_layout.txt", &kHierarchyTables, &kHierarchyEntries},
        SuiteCase{"list_entry_suite_layout.txt", &kListEntryTables, &kListEntryEntries},
        SuiteCase{"icon_suite_layout.txt", &kIconTables, &kIconEntries},
        SuiteCase{"image_suite_layout.txt", &kImageTables, &kImageEntries},
        SuiteCase{"radio_group_suite_layout.txt", &kRadioGroupTables, &kRadioGroupEntries}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, and must differ within the
      // suite. "dialog_group_suite_layout.txt" is cut at "_suite" to "dialog_group" and becomes
      // "dialoggroup".
      std::string file = info.param.goldenFile;
      file = file.substr(0, file.find("_suite"));
      std::erase(file, '_');
      return file;
    });

// The slots old clients are known to call, where versions move or replace an entry.
TEST(SuiteTableKnownSlotsTest, KnownSlotsOfTheOldTables) {
  // Index counts slots from zero, as in the golden files.
  struct KnownSlot {
    const char* goldenFile;
    const GeneratedLayout* tables;
    int32_t version;
    std::size_t index;
    const char* name;
  };
  const char* basic = "basic_suite_layout.txt";
  const char* tree = "hierarchy_list_suite_layout.txt";
  const char* entry = "list_entry_suite_layout.txt";
  // The rows pin both kinds of change. Slot 10 of the basic table is GetFileDialogOld in version 2
  // and GetFileDialog in version 3, while CreateTimer moves from slot 53 to 56 in version 4 of the
  // list entry table, where GetTextUnicode takes 53.
  const KnownSlot known[] = {{basic, &kBasicTables, 2, 10, "GetFileDialogOld"},
                             {basic, &kBasicTables, 3, 10, "GetFileDialog"},
                             {basic, &kBasicTables, 4, 12, "PutFileDialogOld"},
                             {basic, &kBasicTables, 5, 12, "PutFileDialog"},
                             {basic, &kBasicTables, 4, 35, "YesNoAlert"},
                             {basic, &kBasicTables, 6, 38, "ErrorAlert"},
                             {basic, &kBasicTables, 8, 54, "TranslateGlosaString"},
                             {basic, &kBasicTables, 7, 45, "CreateMenuList"},
                             {basic, &kBasicTables, 7, 46, "PopupMenuList"},
                             {basic, &kBasicTables, 7, 47, "DestroyMenuList"},
                             {basic, &kBasicTables, 8, 45, "CreateMenuList"},
                             {basic, &kBasicTables, 4, 30, "CreateMenuList"},
                             {tree, &kHierarchyTables, 1, 0, "LoadFromResourceID"},
                             {tree, &kHierarchyTables, 2, 0, "LoadFromResource"},
                             {tree, &kHierarchyTables, 1, 79, "AttachEntry"},
                             {tree, &kHierarchyTables, 5, 88, "FindEntryByTextUnicode"},
                             {entry, &kListEntryTables, 1, 44, "SetPictureIDOnly"},
                             {entry, &kListEntryTables, 2, 44, "SetPictureID"},
                             {entry, &kListEntryTables, 3, 52, "GetTextLength"},
                             {entry, &kListEntryTables, 3, 53, "CreateTimer"},
                             {entry, &kListEntryTables, 4, 53, "GetTextUnicode"},
                             {entry, &kListEntryTables, 4, 56, "CreateTimer"},
                             {entry, &kListEntryTables, 4, 75, "SetFrameColor"}};
  for (const KnownSlot& slot : known) {
    SCOPED_TRACE(testing::Message()
                 << slot.goldenFile << " v" << slot.version << "[" << slot.index << "]");
    const GeneratedTable& table = slot.tables->at(slot.version);
    // Indexing a vector is unchecked, so a table that is too short has to end the test here.
    ASSERT_LT(slot.index, table.slots.size());
    EXPECT_EQ(table.slots[slot.index].name, slot.name);
    // The golden file is held to the same row, so an error made alike in the headers and the
    // golden file, which the layout test would pass, still fails for these slots.
    EXPECT_EQ(ReadSuiteLayout(slot.goldenFile).at(slot.version).at(slot.index), slot.name);
  }
}

// Records whose layout plug-ins build by hand.
TEST(BasicSuiteTableTest, RecordLayouts) {
  // Offsets 0, 8 and 10 leave types at most eight bytes and count at most two, with no gap
  // possible before extensions beyond that.
  EXPECT_EQ(offsetof(ZEKFileFilter, types), 0u);
  EXPECT_EQ(offsetof(ZEKFileFilter, count), 8u);
  EXPECT_EQ(offsetof(ZEKFileFilter, extensions), 10u);
  EXPECT_EQ(sizeof(ZEKFileFilterOld), 16u);
  // A size is a multiple of the type's alignment, so 70 rules out an alignment of four or more; a
  // member that raised it would pad the record and fail here.
  EXPECT_EQ(sizeof(ZEKFileSpec), 70u);
  EXPECT_EQ(sizeof(ZEKRGBColor), 6u);
  EXPECT_EQ(sizeof(ZEKPoint), 4u);
}

}  // namespace
