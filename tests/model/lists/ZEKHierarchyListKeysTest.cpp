// Keys in a tree: type-ahead on the virtual clock and its edge cases, Return in modal and
// modeless dialogs, Command keys, first and last row, and the arrows through branches, hidden
// rows and columns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TreeFixture.h"
#include "model/dialogs/TimerTable.h"
#include "model/dialogs/TrackerActions.h"
#include "model/dialogs/ZEKNotifier.h"

namespace {

// The tracker's virtual keys by their names.
using namespace TrackerKey;

class ZEKHierarchyListKeysTest : public TreeFixture {
 protected:
  // Types the characters at the time given, serving the timers first as the event loop does.
  std::string Type(const std::string& keys, uint32_t now) {
    TimerTable::RunTimers(&tracker(), false, now);
    const ZEKListEntry* found = nullptr;
    for (const char key : keys)
      found = tree().TypeAheadKey(static_cast<uint8_t>(key), nullptr);
    return NameOf(found);
  }
  std::string Typed() { return tree().GetTypeAheadText(); }

  // A key on an entry selected alone, and the selection after it.
  struct Move {
    const char* from;
    uint16_t key;
    bool handled;
    const char* to;
  };
  void CheckMoves(const std::vector<Move>& moves) {
    for (const Move& move : moves) {
      SCOPED_TRACE(std::string(move.from) + " key " + std::to_string(move.key));
      tree().DeselectAllAndClearActive();
      E(move.from).Select(true);
      Notified().clear();
      EXPECT_EQ(Key(E(move.from), move.key), move.handled);
      EXPECT_EQ(Selected(), move.to);
      if (move.handled && tree().GetNotifyProc()) {
        EXPECT_EQ(Notified(), (std::vector<std::string>{std::string(move.to) +
                                                        " ZEK Intermediate Changed Notifier"}));
      }
    }
  }
};

TEST_F(ZEKHierarchyListKeysTest, TypedTextGrowsWithinTheDelayAndStartsAgainAfterIt) {
  Build("x(ab b)");
  const uint32_t start = Advance(0);
  EXPECT_EQ(Type("a", start), "ab");
  EXPECT_EQ(Type("b", Advance(499)), "ab");
  EXPECT_EQ(Typed(), "ab");
  EXPECT_EQ(Type("b", Advance(501)), "b");
  EXPECT_EQ(Typed(), "b");

  struct Row {
    int32_t delay;
    uint32_t wait;
    std::string typed;
  };
  // -1 never resets; 0 resets at the next turn of the timers.
  const std::vector<Row> rows = {{-1, 100000, "ab"}, {0, 0, "b"}, {500, 499, "ab"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.delay);
    tree().SetTypeAheadDelay(row.delay);
    tree().FindEntryByPrefix("", 0);
    Type("a", Advance(0));
    Type("b", Advance(row.wait));
    EXPECT_EQ(Typed(), row.typed);
    if (row.delay == -1) {
      EXPECT_EQ(TimerTable::Count(), 0u);
    }
  }
}

TEST_F(ZEKHierarchyListKeysTest, SearchesGoFromPrefixToSubstringToTheNearestRootText) {
  struct Row {
    const char* outline;
    const char* keys;
    const char* found;
  };
  const std::vector<Row> rows = {
      {"Alpha Beta Delta", "c", "Delta"},
      {"Alpha Beta", "c", "Beta"},
      {"Alpha Beta", "ET", "Beta"},
      // Open branches are searched after their entry, closed ones are not.
      {"Top(Alpha(Gamma) Beta)", "g", "Gamma"},
      {"Top(Alpha(Gamma) Beta) Zed", "zz", "Zed"},
      // A hidden row is not compared, its children are.
      {"Hid(Alpha) Omega", "hi", "Omega"},
  };
  tree().SetTypeAheadDelay(-1);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.outline + std::string(" / ") + row.keys);
    tree().RemoveAllEntries();
    Build(row.outline);
    if (std::string(row.outline).rfind("Hid", 0) == 0) E("Hid").SetRowHidden(true);
    tree().FindEntryByPrefix("", 0);
    EXPECT_EQ(Type(row.keys, Advance(0)), row.found);
  }
  tree().RemoveAllEntries();
  Build("Top(Alpha(Gamma) Beta)");
  E("Alpha").Expand(false);
  tree().FindEntryByPrefix("", 0);
  EXPECT_EQ(Type("gam", Advance(0)), "Top") << "nothing matched: the nearest root text";
}

TEST_F(ZEKHierarchyListKeysTest, TheTypedTextHoldsAtMost62Characters) {
  Build("b");
  tree().SetTypeAheadDelay(-1);
  Type(std::string(63, 'a'), 0);
  EXPECT_EQ(tree().GetTypeAheadLength(), 62);
  EXPECT_EQ(Typed(), std::string(62, 'a'));
  // A two-byte character takes two places, only when both are free.
  tree().FindEntryByPrefix(std::string(61, 'a').c_str(), 61);
  tree().TypeAheadKey(0x8140, nullptr);
  EXPECT_EQ(tree().GetTypeAheadLength(), 61);
  EXPECT_EQ(tree().FindEntryByPrefix("abc", 1000)->GetID(), 1);
  EXPECT_EQ(tree().GetTypeAheadLength(), 3);
}

TEST_F(ZEKHierarchyListKeysTest, TheResetTimerWorksAcrossTheClockWrapAndDiesWithItsOwner) {
  Build("ab b");
  // Just before the millisecond clock wraps.
  const uint32_t now = GetTickMilliseconds();
  Advance(UINT32_MAX - now - 100);
  Type("a", GetTickMilliseconds());
  Type("b", Advance(400));
  EXPECT_EQ(Typed(), "ab");
  Type("b", Advance(600));
  EXPECT_EQ(Typed(), "b");

  Type("a", Advance(10));
  ASSERT_EQ(TimerTable::Count(), 1u);
  DestroyTreeItem();
  EXPECT_EQ(TimerTable::Count(), 0u);
  TimerTable::RunTimers(&tracker(), false, Advance(1000));
}

TEST_F(ZEKHierarchyListKeysTest, ReturnDeactivatesInAModelessDialogAndPassesInAModalOne) {
  for (const int32_t style : {kPaletteStyle, kModalStyle}) {
    SCOPED_TRACE(style);
    MakeDialog(style);
    Build("A B");
    tree().SetNotifyProcRecursive(&RecordNotify);
    for (const uint16_t key : {kReturn, kEnter, kEscape}) {
      Notified().clear();
      treeItem().Activate(true);
      const bool modal = style == kModalStyle;
      EXPECT_EQ(Key(E("B"), key), !modal);
      EXPECT_EQ(Notified(), (std::vector<std::string>{"B ZEK User Changed Notifier"}));
    }
  }
}

TEST_F(ZEKHierarchyListKeysTest, KeysMoveThroughShownRows) {
  Build("A(A1 A2(A2a) A3) Hid(H1 H2) B(B1) C");
  E("A2").Expand(false);
  E("B").Expand(false);
  E("Hid").SetRowHidden(true);
  tree().SetNotifyProcRecursive(&RecordNotify);
  const std::vector<Move> rows = {
      {"A", kDown, true, "A1"},   {"A1", kDown, true, "A2"},   {"A2", kDown, true, "A3"},
      {"A3", kDown, true, "H1"},  {"H2", kDown, true, "B"},    {"B", kDown, true, "C"},
      {"C", kDown, true, "C"},    {"C", kUp, true, "B"},       {"B", kUp, true, "H2"},
      {"H1", kUp, true, "A3"},    {"A3", kUp, true, "A2"},     {"A1", kUp, true, "A"},
      {"A", kUp, true, "A"},      {"B", kHome, true, "A"},     {"A1", kEnd, true, "C"},
      {"A1", kLeft, false, "A1"}, {"A1", kRight, false, "A1"}, {"A1", 6, false, "A1"},
  };
  CheckMoves(rows);
  // Without exactly one selected entry, Down goes to the level's first entry.
  tree().DeselectAllAndClearActive();
  EXPECT_TRUE(Key(E("C"), kDown));
  EXPECT_EQ(Selected(), "A");
}

TEST_F(ZEKHierarchyListKeysTest, ArrowsMoveByRowLinesInColumns) {
  Build("a b c d e");
  tree().SetMultiColumn(true);
  tree().SetEntryWidth(50);
  ASSERT_EQ(tree().GetColumns(), 2);
  const std::vector<Move> rows = {
      {"a", kDown, true, "c"},  {"d", kDown, true, "e"},  {"e", kDown, true, "e"},
      {"e", kUp, true, "c"},    {"b", kUp, true, "a"},    {"b", kLeft, true, "a"},
      {"a", kLeft, false, "a"}, {"d", kRight, true, "e"}, {"e", kRight, false, "e"},
  };
  CheckMoves(rows);
}

TEST_F(ZEKHierarchyListKeysTest, CommandKeysAndEmptyTreesAreNotTheTreesKeys) {
  Build("A B");
  E("A").Select(true);
  for (const uint16_t key : {kDown, kUp, kHome, kEnd, kReturn, uint16_t{0}}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(Key(E("A"), key, 'b', TrackerModifier::kCommand));
    EXPECT_EQ(Selected(), "A");
  }
  // A typed character is the tree's key, found or not.
  EXPECT_TRUE(Key(E("A"), 0, 'b'));
  EXPECT_EQ(Selected(), "B");
  EXPECT_TRUE(Key(E("A"), 0, '#'));
}

}  // namespace
