// The unit-name table from string list -4300, the default units and increments, and the frame rate.
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/frame/ZEKContextFixture.h"

namespace {

using Entries = std::vector<std::pair<std::string, int32_t>>;

class ZEKContextUnitsTest : public ZEKContextFixture {
 protected:
  void SetUnitLines(const std::vector<std::string>& lines) {
    host().Strings().RemoveList(-4300);
    for (size_t i = 0; i < lines.size(); ++i)
      host().Strings().Set(-4300, static_cast<int32_t>(i + 1), std::string_view(lines[i]));
  }

  // The table's entries up to its end entry, whose three fields must all be 0.
  static Entries Read(const ZEKUnitName* table) {
    Entries entries;
    if (table == nullptr) return entries;
    for (; table->name != nullptr; ++table) {
      EXPECT_EQ(table->length, std::string(table->name).size());
      entries.emplace_back(table->name, table->unit);
    }
    EXPECT_EQ(table->length, 0u);
    EXPECT_EQ(table->unit, 0);
    return entries;
  }
};

// The host's normal list: the longer of two names that begin alike comes first, and the degree
// name of units 7 (byte 0xA1) sorts above every ASCII name.
TEST_F(ZEKContextUnitsTest, NamesSortInDescendingByteOrder) {
  const Entries expected = {
      {"\xA1", 7},    {"q", 8},           {"px", 10},    {"pt", 1},          {"points", 1},
      {"point", 1},   {"pixels", 10},     {"picas", 5},  {"pica", 5},        {"percent", 6},
      {"mm", 3},      {"millimeters", 3}, {"inches", 2}, {"inch", 2},        {"in", 2},
      {"frames", 11}, {"degrees", 7},     {"cm", 4},     {"centimeters", 4},
  };
  ZEKContext& context = Start();
  const ZEKUnitName* table = context.GetUnitNameTable();
  EXPECT_EQ(Read(table), expected);
  EXPECT_EQ(context.GetUnitNameTable(), table) << "built once";
}

TEST_F(ZEKContextUnitsTest, MalformedListsStopOrSkipTheirLines) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    Entries expected;
  };
  const Case cases[] = {
      {"-1 stops", {"1 pt", "2 in", "-1 end", "2 inch"}, {{"\xA1", 7}, {"pt", 1}, {"in", 2}}},
      {"no units index stops", {"1 pt", "inch", "2 in"}, {{"\xA1", 7}, {"pt", 1}}},
      {"no name stops", {"1 pt", "2", "3 mm"}, {{"\xA1", 7}, {"pt", 1}}},
      {"an index outside 0..11 is skipped",
       {"12 dozen", "1 pt", "-2 minus", "0 none"},
       {{"\xA1", 7}, {"pt", 1}, {"none", 0}}},
      {"a number past 32 bits stops",
       {"3 mm", "99999999999 huge", "4 cm"},
       {{"\xA1", 7}, {"mm", 3}}},
      {"an empty string stops", {"3 mm", "", "4 cm"}, {{"\xA1", 7}, {"mm", 3}}},
      {"names are lower-cased and cut at white space",
       {"  +4\tCM extra", "3MM"},
       {{"\xA1", 7}, {"mm", 3}, {"cm", 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    SetUnitLines(c.lines);
    EXPECT_EQ(Read(Start().GetUnitNameTable()), c.expected);
  }
}

// A line is read as 255 bytes at most, and its name keeps what is left of them.
TEST_F(ZEKContextUnitsTest, ALongLineIsCutAt255Bytes) {
  SetUnitLines({"1 " + std::string(300, 'a')});
  const Entries entries = Read(Start().GetUnitNameTable());
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[1].first, std::string(253, 'a'));
}

// On a Japanese system the units-7 name is string 2 and both bytes of a double-byte character
// stay as they are, even a second byte that reads as a capital letter.
TEST_F(ZEKContextUnitsTest, DoubleByteCharactersKeepBothBytes) {
  sim::WorldConfig japanese;
  japanese.systemScript = 1;
  Restart(japanese);
  OfferOnlyHostInit(2);
  SetUnitLines({"3 \x82\x41MM"});
  EXPECT_EQ(Read(Start().GetUnitNameTable()), (Entries{{"\x82\x41mm", 3}, {"\x81\x8B", 7}}));
}

// Every host allocation of the build refused in turn: no table, nothing left allocated, and the
// next call builds it.
TEST_F(ZEKContextUnitsTest, ARefusedAllocationGivesNoTableAndLeavesTheAllocatorBalanced) {
  for (const kxhost::HostCall call :
       {kxhost::HostCall::kAllocateBlock, kxhost::HostCall::kReallocateBlock}) {
    SCOPED_TRACE(kxhost::ToString(call));
    Restart();
    ZEKContext& context = Start();
    const size_t blocks = host().Allocations().size();
    host().Inject({call, kxhost::Trigger::Nth(1)});
    EXPECT_EQ(context.GetUnitNameTable(), nullptr);
    EXPECT_EQ(host().Allocations().size(), blocks);
    host().ClearInjections();
    EXPECT_NE(context.GetUnitNameTable(), nullptr);
    EXPECT_EQ(host().Allocations().size(), blocks + 1);
  }
}

TEST_F(ZEKContextUnitsTest, FrameRatesKeep2997AndCutTheRestToWholeNumbers) {
  struct Case {
    double rate;
    float stored;
  };
  const Case cases[] = {
      {29.97f, 29.97f}, {29.97, 29.97f}, {29.5, 29.0f}, {25.9, 25.0f}, {-12.7, -12.0f}, {24, 24.0f},
  };
  ZEKContext& context = Start();
  for (const Case& c : cases) {
    context.SetFrameRate(c.rate);
    EXPECT_EQ(context.GetFrameRate(), c.stored) << c.rate;
  }
  for (const double ignored : {std::nan(""), std::numeric_limits<double>::infinity(), 3e9, -3e9}) {
    context.SetFrameRate(ignored);
    EXPECT_EQ(context.GetFrameRate(), 24.0f) << ignored;
  }
}

TEST_F(ZEKContextUnitsTest, KindsAndIndexesOutsideTheirRangesReadZeroAndSetNothing) {
  ZEKContext& context = Start();
  context.SetDefaultUnits(101, 3);
  context.SetDefaultUnits(110, 11);
  EXPECT_EQ(context.GetDefaultUnitsOfKind(101), 3);
  EXPECT_EQ(context.GetDefaultUnitsOfKind(110), 11);
  for (const int32_t kind : {100, 111, -101, std::numeric_limits<int32_t>::min()}) {
    context.SetDefaultUnits(kind, 5);
    EXPECT_EQ(context.GetDefaultUnitsOfKind(kind), 0) << kind;
  }
  struct Increments {
    int32_t index;
    float small, large;
  };
  const Increments defaults[] = {
      {0, 1, 10}, {1, 1, 6},  {2, 9, 72}, {3, 2.8346457f, 28.346457f}, {8, 0.70866144f, 2.8346457f},
      {9, 1, 10}, {11, 1, 10}};
  for (const Increments& d : defaults) {
    EXPECT_EQ(context.GetDefaultSmallIncrement(d.index), d.small) << d.index;
    EXPECT_EQ(context.GetDefaultLargeIncrement(d.index), d.large) << d.index;
  }
  context.SetDefaultIncrements(11, 0.5f, 5);
  EXPECT_EQ(context.GetDefaultSmallIncrement(11), 0.5f);
  EXPECT_EQ(context.GetDefaultLargeIncrement(11), 5.0f);
  for (const int32_t index : {-1, 12}) {
    context.SetDefaultIncrements(index, 7, 70);
    EXPECT_EQ(context.GetDefaultSmallIncrement(index), 0.0f);
    EXPECT_EQ(context.GetDefaultLargeIncrement(index), 0.0f);
  }
}

}  // namespace
