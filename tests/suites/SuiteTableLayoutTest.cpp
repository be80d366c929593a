// The table types of the basic and window suites, made from their master lists, against the
// golden slot layouts: every slot's name and offset, every table's size, every entry used.
#include <zek/ZEKBasicSuite.h>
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

struct GeneratedSlot {
  std::string name;
  std::size_t offset;
};

struct GeneratedTable {
  std::vector<GeneratedSlot> slots;
  std::size_t size;
  std::size_t count;
};

using GeneratedLayout = std::map<int32_t, GeneratedTable>;

#define ZEK_TEST_SLOT(Name, Result, Params, neutral) GeneratedSlot{#Name, offsetof(Table, Name)},
#define ZEK_TEST_TABLE(NAME, LIST, version, count)                                    \
  {version, [] {                                                                      \
     using Table = ZEK##NAME##Suite##version;                                         \
     return GeneratedTable{{LIST##_V##version(ZEK_TEST_SLOT)}, sizeof(Table), count}; \
   }()},
#define ZEK_TEST_BASIC(version, count) ZEK_TEST_TABLE(Basic, ZEK_BASIC, version, count)
#define ZEK_TEST_WINDOW(version, count) ZEK_TEST_TABLE(Window, ZEK_WINDOW, version, count)
const GeneratedLayout kBasicTables = {ZEK_BASIC_VERSIONS(ZEK_TEST_BASIC)};
const GeneratedLayout kWindowTables = {ZEK_WINDOW_VERSIONS(ZEK_TEST_WINDOW)};
#undef ZEK_TEST_WINDOW
#undef ZEK_TEST_BASIC
#undef ZEK_TEST_TABLE
#undef ZEK_TEST_SLOT

#define ZEK_TEST_NAME(Name, Result, Params, neutral) #Name,
const std::vector<std::string> kBasicEntries = {ZEK_BASIC_ALL_ENTRIES(ZEK_TEST_NAME)};
const std::vector<std::string> kWindowEntries = {ZEK_WINDOW_ALL_ENTRIES(ZEK_TEST_NAME)};
#undef ZEK_TEST_NAME

struct SuiteCase {
  const char* goldenFile;
  const GeneratedLayout* tables;
  const std::vector<std::string>* entries;
  friend void PrintTo(const SuiteCase& suite, std::ostream* out) { *out << suite.goldenFile; }
};

class SuiteTableLayoutTest : public testing::TestWithParam<SuiteCase> {};

TEST_P(SuiteTableLayoutTest, EveryVersionMatchesTheGoldenLayoutSlotBySlot) {
  const SuiteCase& suite = GetParam();
  const auto golden = ReadSuiteLayout(suite.goldenFile);
  ASSERT_EQ(golden.size(), suite.tables->size());
  std::set<std::string> used;
  for (const auto& [version, table] : *suite.tables) {
    SCOPED_TRACE(version);
    ASSERT_TRUE(golden.contains(version));
    const std::vector<std::string>& names = golden.at(version);
    ASSERT_EQ(table.slots.size(), names.size());
    EXPECT_EQ(table.count, names.size());
    EXPECT_EQ(table.size, names.size() * sizeof(KXProc));
    for (std::size_t i = 0; i < names.size(); ++i) {
      EXPECT_EQ(table.slots[i].name, names[i]) << "slot " << i;
      EXPECT_EQ(table.slots[i].offset, i * sizeof(KXProc)) << names[i];
      used.insert(table.slots[i].name);
    }
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
  }
  // An entry of the master list that no version places would be a procedure nobody can call.
  EXPECT_EQ(used, std::set<std::string>(suite.entries->begin(), suite.entries->end()));
  EXPECT_EQ(used.size(), suite.entries->size());
}

INSTANTIATE_TEST_SUITE_P(
    UnpublishedSuites, SuiteTableLayoutTest,
    testing::Values(SuiteCase{"basic_suite_layout.txt", &kBasicTables, &kBasicEntries},
                    SuiteCase{"window_suite_layout.txt", &kWindowTables, &kWindowEntries}),
    [](const auto& info) {
      const std::string file = info.param.goldenFile;
      return file.substr(0, file.find('_'));
    });

// The slots old clients are known to call, where versions move or replace an entry.
TEST(BasicSuiteTableTest, KnownSlotsOfTheOldTables) {
  struct KnownSlot {
    int32_t version;
    std::size_t index;
    const char* name;
  };
  const KnownSlot known[] = {
      {2, 10, "GetFileDialogOld"},     {3, 10, "GetFileDialog"},  {4, 12, "PutFileDialogOld"},
      {5, 12, "PutFileDialog"},        {4, 35, "YesNoAlert"},     {6, 38, "ErrorAlert"},
      {8, 54, "TranslateGlosaString"}, {7, 45, "CreateMenuList"}, {7, 46, "PopupMenuList"},
      {7, 47, "DestroyMenuList"},      {8, 45, "CreateMenuList"}, {4, 30, "CreateMenuList"}};
  const auto golden = ReadSuiteLayout("basic_suite_layout.txt");
  for (const KnownSlot& slot : known) {
    SCOPED_TRACE(testing::Message() << "v" << slot.version << "[" << slot.index << "]");
    const GeneratedTable& table = kBasicTables.at(slot.version);
    ASSERT_LT(slot.index, table.slots.size());
    EXPECT_EQ(table.slots[slot.index].name, slot.name);
    EXPECT_EQ(golden.at(slot.version).at(slot.index), slot.name);
  }
}

// Records whose layout plug-ins build by hand.
TEST(BasicSuiteTableTest, RecordLayouts) {
  EXPECT_EQ(offsetof(ZEKFileFilter, types), 0u);
  EXPECT_EQ(offsetof(ZEKFileFilter, count), 8u);
  EXPECT_EQ(offsetof(ZEKFileFilter, extensions), 10u);
  EXPECT_EQ(sizeof(ZEKFileFilterOld), 16u);
  EXPECT_EQ(sizeof(ZEKFileSpec), 70u);
  EXPECT_EQ(sizeof(ZEKRGBColor), 6u);
  EXPECT_EQ(sizeof(ZEKPoint), 4u);
}

}  // namespace
