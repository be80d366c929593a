// Tree levels loaded through the hierarchy list suite: a client's "ZEK List Resource" fills the
// level through the suites, and where it has no such resource the level falls back to the
// client's 'MENU' of that id.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <ListResourceOwner.h>
#include <mac/Resources.h>

#include "TreeSuiteFixture.h"

#include "tests/carbon/items/MenuRows.h"

namespace {

constexpr int32_t kStored = 2000;
constexpr int32_t kMenuOnly = 1128;
constexpr int32_t kMalformed = 1129;

class TreeSuiteLoadingTest : public TreeSuiteFixture {
 protected:
  void AddClients(std::vector<KXPluginRef>& clients) override {
    TreeSuiteFixture::AddClients(clients);
    owner_.emplace(
        host(), [this](ZEKHierarchyListRef level, const std::vector<ListResourceEntry>& entries) {
          for (const ListResourceEntry& row : entries) {
            const ZEKListEntryRef entry = tree_->InsertEntry(level, -1);
            entry_->SetID(entry, row.id);
            entry_->SetText(entry, row.text.c_str());
          }
          return KXErr{0};
        });
    owner_->Store(kStored, {{5, "Alpha"}, {6, "Beta"}});
    owner_->StoreBytes(kMalformed, "no id\n");
    clients.push_back(owner_->Plugin());
  }
  struct Row {
    int32_t id;
    std::string text;
    bool operator==(const Row&) const = default;
  };
  std::vector<Row> RowsOf(ZEKHierarchyListRef level) {
    std::vector<Row> rows;
    for (int32_t i = 0; i < tree_->CountEntries(level); ++i) {
      const ZEKListEntryRef entry = tree_->GetEntryAtIndex(level, i);
      char text[64] = {};
      entry_->GetText(entry, text, sizeof text);
      rows.push_back({entry_->GetID(entry), text});
    }
    return rows;
  }

  std::optional<ListResourceOwner> owner_;
};

TEST_F(TreeSuiteLoadingTest, TheClientsListResourceFillsTheLevelThroughTheSuites) {
  const ThreeLevels tree = NewThreeLevels();
  tree_->LoadFromResource(tree.middle, owner_->Plugin(), kStored, nullptr);
  EXPECT_EQ(RowsOf(tree.middle), (std::vector<Row>{{5, "Alpha"}, {6, "Beta"}}));
  EXPECT_EQ(tree_->GetResourceID(tree.middle), kStored);
  ASSERT_FALSE(owner_->Messages().empty());
  EXPECT_EQ(owner_->Messages().back().level, tree.middle) << "the target is the level's handle";
  EXPECT_EQ(tree_->CountEntries(tree.root), 3) << "the other levels keep their entries";
}

// Without a list resource of the id, or with one its owner cannot read, the plug-in's menu of
// that id fills the level.
TEST_F(TreeSuiteLoadingTest, WithoutAReadableListResourceTheMenuFills) {
  const struct {
    KXPluginRef plugin;
    int32_t id;
    bool ownerAsked;
  } cases[] = {{client_, kMenuOnly, false}, {owner_->Plugin(), kMalformed, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    host().ResourceFile(c.plugin).Add(
        kx::FourCC("MENU"), static_cast<int16_t>(c.id),
        MenuBytes(static_cast<int16_t>(c.id), {{"Apple"}, {"-"}, {"Cherry"}}));
    const ZEKHierarchyListRef level = NewTree();
    Fill(level, 1);
    const std::size_t asked = owner_->Messages().size();
    const SInt16 current = CurResFile();
    tree_->LoadFromResource(level, c.plugin, c.id, nullptr);
    EXPECT_EQ(owner_->Messages().size(), asked + (c.ownerAsked ? 1 : 0));
    EXPECT_EQ(RowsOf(level), (std::vector<Row>{{1, "Apple"}, {0, ""}, {3, "Cherry"}}));
    EXPECT_EQ(entry_->IsSeparator(tree_->GetEntryAtIndex(level, 1)), 1);
    EXPECT_EQ(CurResFile(), current);
  }
  // Version 1 loads by id alone; a missing menu leaves the level as it was.
  const ZEKHierarchyListRef level = NewTree();
  Fill(level, 2);
  Suite<ZEKHierarchyListSuite1>(1)->LoadFromResourceID(level, kMenuOnly + 100);
  EXPECT_EQ(tree_->CountEntries(level), 2);
}

}  // namespace
