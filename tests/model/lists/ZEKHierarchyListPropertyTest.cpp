// Random changes to trees of four starting shapes, checked after every step against a plain
// copy of the tree that answers by walking (TreeOracle.h): positions, the pre-order walks and
// their indices, heights, nesting, finding by id and text, the rows above and below an entry,
// the rectangles in the root, hit testing and bringing an entry into view. The tree's own caches
// are also compared with its literal walks after every step.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "EntryTracker.h"
#include "ScrolledTreeFixture.h"
#include "TreeOracle.h"
#include "TreeShapes.h"
#include "model/lists/ZEKTreeSelection.h"

namespace {

using tree_oracle::Level;
using tree_oracle::Node;

// Each step is followed by a full comparison of both trees, and the loop in the test stops at the
// first failure, so this is an upper bound on the changes tried.
constexpr int kSteps = 2500;
// Once the mirror holds this many entries, Step no longer inserts: the draws 0 to 21 fall through
// to RemoveAt, so a full tree shrinks before it can grow again.
constexpr std::size_t kMostEntries = 160;

struct Case {
  uint32_t seed;
  int64_t shape;
};

class ZEKHierarchyListPropertyTest : public ScrolledTreeFixture,
                                     public testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    ScrolledTreeFixture::SetUp();
    // Seeded before BuildShape, because building already draws ids and texts. The checks draw
    // numbers too, so one draw more or less anywhere changes the whole sequence that a seed stands
    // for.
    random_.seed(GetParam().seed);
    // Leaves as wide as branches: the whole row width.
    tree().SetEntryWidth(0);
    // Child levels take the multiple selection from their parent level.
    tree().SetMultiSelect(true);
    BuildShape();
  }
  void TearDown() override {
    mirror_.nodes.clear();
    ScrolledTreeFixture::TearDown();
  }

  int32_t Uniform(int32_t low, int32_t high) {
    return std::uniform_int_distribution<int32_t>(low, high)(random_);
  }
  bool Chance(int32_t inEvery) { return Uniform(1, inEvery) == 1; }

  // A small tree of the shape, mirrored.
  void BuildShape() {
    // The flat root has 12 entries and the single branch 1 + 12. The wide shape has five branches
    // of 1 + 3 * 2 entries, 35 in all, and the default chain has 20 * 2 = 40. In the last two, the
    // deepest level of each chain is opened but left empty, so empty levels are covered from the
    // start.
    switch (GetParam().shape) {
      case tree_shapes::kFlatRoot:
        for (int i = 0; i < 12; ++i)
          Insert(mirror_, -1);
        break;
      case tree_shapes::kOneBranch: {
        Node& branch = Insert(mirror_, -1);
        OpenChild(branch);
        for (int i = 0; i < 12; ++i)
          Insert(*branch.child, -1);
        break;
      }
      case tree_shapes::kWideDeep:
        for (int b = 0; b < 5; ++b) {
          Node& branch = Insert(mirror_, -1);
          OpenChild(branch);
          Level* level = branch.child.get();
          for (int d = 0; d < 3; ++d) {
            Insert(*level, -1);
            Node& deeper = Insert(*level, -1);
            OpenChild(deeper);
            level = deeper.child.get();
          }
        }
        break;
      default: {
        Level* level = &mirror_;
        for (int d = 0; d < 20; ++d) {
          Insert(*level, -1);
          Node& opener = Insert(*level, -1);
          OpenChild(opener);
          level = opener.child.get();
        }
        break;
      }
    }
  }

  // The model's level behind a mirrored one.
  ZEKHierarchyList& ModelOf(const Level& level) {
    // Looked up through the parent entry at every call, so the mirror keeps no level pointer that
    // could go stale. The parent entry must have its child list in the model at that moment.
    return level.parent == nullptr ? tree() : *level.parent->entry->GetChildList();
  }

  // Breadth first: the vector grows while it is read, which is why the loop goes by index and not
  // by iterator. A parent level comes before its children, and Measure relies on that order.
  std::vector<Level*> Levels() {
    std::vector<Level*> levels{&mirror_};
    for (std::size_t i = 0; i < levels.size(); ++i) {
      for (auto& node : levels[i]->nodes) {
        if (node->child != nullptr) levels.push_back(node->child.get());
      }
    }
    return levels;
  }
  std::vector<Node*> Nodes() {
    std::vector<Node*> nodes;
    for (Level* level : Levels()) {
      for (auto& node : level->nodes)
        nodes.push_back(node.get());
    }
    return nodes;
  }
  // The root is in the list even when it has no entries, so there is a level to return in an empty
  // tree. RandomNode returns null there instead, and its callers have to check.
  Level& RandomLevel() {
    const std::vector<Level*> levels = Levels();
    return *levels[static_cast<std::size_t>(Uniform(0, static_cast<int32_t>(levels.size()) - 1))];
  }
  Node* RandomNode() {
    const std::vector<Node*> nodes = Nodes();
    if (nodes.empty()) return nullptr;
    return nodes[static_cast<std::size_t>(Uniform(0, static_cast<int32_t>(nodes.size()) - 1))];
  }
  // Front, end, just inside either end, anywhere, or outside the level.
  int32_t RandomIndex(int32_t count) {
    // With a count of 0 the second case gives -1 and the third 0, so empty levels get invalid
    // indices as well. Callers pass the index to the model first and then work out what the mirror
    // should do with it.
    switch (Uniform(0, 5)) {
      case 0:
        return 0;
      case 1:
        return count - 1;
      case 2:
        return std::min(1, count);
      case 3:
        return Uniform(-1, count + 1);
      case 4:
        return Chance(2) ? INT32_MAX : INT32_MIN;
      default:
        return Uniform(0, std::max(0, count - 1));
    }
  }
  std::string RandomText() {
    static constexpr char kLetters[] = {'a', 'b', 'A', ' ', 'c'};
    // Up to three letters from a set of five, with both cases of one letter, so empty and equal
    // texts turn up often and a text search has to choose the first of several matches.
    std::string text(static_cast<std::size_t>(Uniform(0, 3)), 'a');
    for (char& c : text)
      c = kLetters[Uniform(0, sizeof kLetters - 1)];
    return text;
  }

  // What a change at index may renumber: nothing at the ends, the shorter side elsewhere.
  static uint64_t Allowed(int32_t index, int32_t count) {
    // The count is the one before the insertion. At index 3 of 10 the shorter side has 3 entries,
    // so at most 4 may be renumbered; at index 9 it is min(9, 1) + 1 = 2. Index 0 and the append
    // position allow none.
    if (index <= 0 || index >= count) return 0;
    return static_cast<uint64_t>(std::min(index, count - index) + 1);
  }

  // A negative index or one past the end appends. The model changes first while the mirror still
  // has its old count, which the renumbering limit needs; the new node joins the mirror only at
  // the end.
  Node& Insert(Level& level, int32_t index) {
    const int32_t at = index >= 0 && index < level.Count() ? index : level.Count();
    const uint64_t before = ZEKHierarchyList::Counters().renumbered;
    ZEKListEntry* entry = ModelOf(level).InsertEntry(index);
    EXPECT_NE(entry, nullptr);
    EXPECT_LE(ZEKHierarchyList::Counters().renumbered - before, Allowed(at, level.Count()));
    auto node = std::make_unique<Node>();
    node->entry = entry;
    node->owner = &level;
    // The range is small enough for ids to repeat in a tree of many entries, so finding by id also
    // tests which of several equal ids comes first. Find draws from -3 to 62 and so asks for
    // absent ids too.
    node->id = Uniform(-2, 60);
    entry->SetID(node->id);
    entry->SetText(ZEKString(RandomText().c_str()));
    // The reference is taken before the pointer is moved into the level. It stays valid because
    // the move hands over ownership and leaves the node at its address.
    Node& made = *node;
    level.nodes.insert(level.nodes.begin() + at, std::move(node));
    byEntry_[entry] = &made;
    return made;
  }
  // Also called for a node that already has a level, where the model must return the same one and
  // the mirror stays as it is. A new level starts with the row height of the level that holds its
  // parent entry.
  void OpenChild(Node& node) {
    ZEKHierarchyList* child = node.entry->CreateChildList();
    ASSERT_NE(child, nullptr);
    if (node.child != nullptr) {
      EXPECT_EQ(child, &ModelOf(*node.child)) << "a second call makes no second level";
      return;
    }
    node.child = std::make_unique<Level>();
    node.child->parent = &node;
    node.child->rowHeight = node.owner->rowHeight;
    node.owner->RecountBranches();
  }
  // Drops the bookkeeping for the node and everything below it, but frees nothing. It has to run
  // while the mirrored nodes still exist. The model entries may be gone by then, as their pointers
  // serve only as keys here.
  void Forget(Node& node) {
    if (&node == anchor_) anchor_ = nullptr;
    if (node.child != nullptr) {
      for (auto& below : node.child->nodes)
        Forget(*below);
    }
    byEntry_.erase(node.entry);
  }
  // Takes the node out of its level; the caller keeps it or lets it go.
  std::unique_ptr<Node> TakeOut(Node& node) {
    Level& level = *node.owner;
    const auto place = level.nodes.begin() + tree_oracle::IndexOf(node);
    std::unique_ptr<Node> taken = std::move(*place);
    level.nodes.erase(place);
    // The branch state is recounted only when the node taken out had a child level. Taking a leaf
    // leaves the flag alone, so a level that still reads as one with branches keeps doing so, as
    // in ChangeBranch.
    if (taken->child != nullptr) level.RecountBranches();
    return taken;
  }

  void RemoveAt() {
    Level& level = RandomLevel();
    const int32_t index = RandomIndex(level.Count());
    ModelOf(level).RemoveEntry(index);
    // An index outside the level must leave the model unchanged. The mirror is left alone here,
    // and the comparison after the step shows whether the model did the same.
    if (index < 0 || index >= level.Count()) return;
    Forget(level.At(index));
    TakeOut(level.At(index));
  }
  // An entry deleted on its own takes itself out of its level.
  void Delete() {
    Node* node = RandomNode();
    if (node == nullptr) return;
    delete node->entry;
    // Forget comes before TakeOut, because the pointer TakeOut returns is dropped at once and
    // frees the node with all its children.
    Forget(*node);
    TakeOut(*node);
  }
  // Unlinked from one level and attached to another, maybe under itself (refused: it stays
  // detached and is destroyed).
  void MoveAcross() {
    Node* node = RandomNode();
    if (node == nullptr) return;
    Level& from = *node->owner;
    const int32_t index = tree_oracle::IndexOf(*node);
    ZEKListEntry* entry = ModelOf(from).UnlinkEntry(index);
    ASSERT_EQ(entry, node->entry);
    EXPECT_EQ(entry->GetList(), nullptr);
    EXPECT_EQ(entry->GetIndex(), -1);
    std::unique_ptr<Node> taken = TakeOut(*node);
    // Unlinking any part of the tree that holds the anchor ends it as the active entry, even if
    // that part is attached again. The entries stay in byEntry_, since they live on.
    if (anchor_ != nullptr && tree_oracle::Contains(*taken, *anchor_)) anchor_ = nullptr;
    // The node has already left the mirror, so RandomLevel cannot return a level below it. The one
    // way to a cycle is this direct choice of its own child level, made one time in four when it
    // has one.
    Level& to = taken->child != nullptr && Chance(4) ? *taken->child : RandomLevel();
    const bool cycle = [&] {
      for (const Node* up = to.parent; up != nullptr; up = up->owner->parent) {
        if (up == taken.get()) return true;
      }
      return false;
    }();
    const int32_t at = RandomIndex(to.Count() + 1);
    ZEKListEntry* attached = ModelOf(to).AttachEntry(entry, at);
    // Tried before the two outcomes part. After a successful attach the entry is refused because
    // it is in a level; in the cycle case it is refused once more for the same reason as the first
    // time.
    EXPECT_EQ(ModelOf(to).AttachEntry(entry, at), nullptr) << "an entry in a level is refused";
    if (cycle) {
      EXPECT_EQ(attached, nullptr);
      entry->Destroy();
      Forget(*taken);
      return;
    }
    ASSERT_EQ(attached, entry);
    // The same rule as for inserting: an index outside the level appends. The node is read back
    // through its place afterwards, because the owning pointer has been moved into the level.
    const int32_t place = at >= 0 && at < to.Count() ? at : to.Count();
    taken->owner = &to;
    to.nodes.insert(to.nodes.begin() + place, std::move(taken));
    if (to.At(place).child != nullptr) to.RecountBranches();
  }
  void Swap() {
    Level& level = RandomLevel();
    const int32_t from = RandomIndex(level.Count());
    const int32_t to = RandomIndex(level.Count() + 1);
    ModelOf(level).MoveEntry(from, to);
    // A target equal to the count means the last entry: with 5 entries, a move from 1 to 5
    // exchanges entries 1 and 4. Other indices outside the level change nothing, and neither do
    // equal ones.
    const int32_t target = to == level.Count() ? level.Count() - 1 : to;
    if (from == to || from < 0 || from >= level.Count() || target < 0 || target >= level.Count())
      return;
    std::swap(level.nodes[static_cast<std::size_t>(from)],
              level.nodes[static_cast<std::size_t>(target)]);
  }
  void ChangeBranch() {
    Node* node = RandomNode();
    if (node == nullptr) return;
    if (node->child == nullptr || Chance(2)) {
      OpenChild(*node);
      return;
    }
    // Only branches may have a hidden row in this test, as Flags explains, so the row is shown
    // again before the node loses its child level and becomes a leaf.
    if (node->rowHidden) {
      node->entry->SetRowHidden(false);
      node->rowHidden = false;
    }
    // The nodes below are forgotten before their entries go with the child list; otherwise
    // byEntry_ and perhaps anchor_ would point at nodes that the reset below frees.
    for (auto& below : node->child->nodes)
      Forget(*below);
    node->entry->DeleteChildList();
    EXPECT_EQ(node->entry->GetChildList(), nullptr);
    node->child.reset();
    // The level keeps reading as one with branches until its next branch change.
    node->owner->hasBranches = true;
  }
  void Flags() {
    Node* node = RandomNode();
    if (node == nullptr) return;
    const bool flag = Chance(2);
    switch (Uniform(0, 2)) {
      case 0:
        node->entry->Expand(flag);
        // A hidden row is kept expanded: collapsing it has no effect, and hiding a collapsed row
        // opens it. Showing the row again does not restore the collapsed state.
        node->expanded = flag || node->rowHidden;
        break;
      case 1:
        // Rows are hidden on branches only: a hidden leaf is a row of no height that the
        // scrolling into view does not pass.
        if (flag && node->child == nullptr) break;
        node->entry->SetRowHidden(flag);
        node->rowHidden = flag;
        node->expanded = node->expanded || flag;
        break;
      default:
        node->entry->SetDescendFlag(flag);
        node->descend = flag;
        break;
    }
  }
  void Heights() {
    Level& level = RandomLevel();
    static constexpr int32_t kHeights[] = {0, -5, 10, 20, 33};
    const int32_t height = kHeights[Uniform(0, 4)];
    ModelOf(level).SetEntryHeight(height);
    // Heights of 0 and -5 both give rows of 20. The change applies to this level only; child
    // levels that exist already keep their own height.
    level.rowHeight = height > 0 ? height : 20;
  }
  void Select() {
    Node* node = RandomNode();
    if (node == nullptr) return;
    node->selected = Chance(3) ? false : true;
    // Selecting directly leaves the anchor as it was, so the later comparison also checks that
    // this call does not move the tree's active entry.
    node->entry->Select(node->selected);
  }

  // A plain, Command or Shift click on a row, by the selection rules: a toggle, a range from the
  // anchor (over the leaves between, collapsed or not, when the root spans levels; else within
  // the anchor's level), or a new selection of the row alone.
  void ClickRow() {
    Node* node = RandomNode();
    if (node == nullptr) return;
    const int kind = Uniform(0, 2);
    EntryTracker tracker;
    tracker.On(node->entry)
        .Click(kind == 1   ? TrackerModifier::kCommand
               : kind == 2 ? TrackerModifier::kShift
                           : 0);
    ZEKTreeSelection::TrackClick(*node->entry, tracker);
    const std::vector<Node*> all = Nodes();
    const auto deselectAll = [&all] {
      for (Node* each : all)
        each->selected = false;
    };
    if (kind == 1) {
      // When the root does not span levels, a Command click first clears the selection in all
      // other levels and keeps the one in the clicked row's level.
      if (!span_) {
        for (Node* each : all)
          each->selected = each->selected && each->owner == node->owner;
      }
      node->selected = !node->selected;
      if (node->selected) {
        anchor_ = node;
      } else {
        // After a row is toggled off, the anchor survives only as the single entry still selected.
        // With none or several left there is no anchor, and the next Shift click acts like a plain
        // one.
        const auto selected =
            std::count_if(all.begin(), all.end(), [](const Node* each) { return each->selected; });
        anchor_ = selected != 1 ? nullptr
                                : *std::find_if(all.begin(), all.end(),
                                                [](const Node* each) { return each->selected; });
      }
    } else if (kind == 2 && anchor_ != nullptr && (span_ || anchor_->owner == node->owner)) {
      // A range replaces the old selection but keeps the anchor, so a second Shift click measures
      // from the same entry. Without a usable anchor the click falls through to the plain case
      // below.
      deselectAll();
      if (node == anchor_) {
        node->selected = true;
      } else if (span_) {
        const std::vector<const Node*> leaves = tree_oracle::Leaves(mirror_);
        const int32_t a = tree_oracle::LeafIndex(mirror_, *anchor_);
        const int32_t b = tree_oracle::LeafIndex(mirror_, *node);
        // The lower and upper ends are sorted, so clicking above or below the anchor gives the
        // same range: leaf places 5 and 2 select 2, 3, 4 and 5. A place past the last leaf is
        // skipped. The oracle hands out const nodes, so byEntry_ supplies the one to change.
        for (int32_t k = std::min(a, b); k <= std::max(a, b); ++k) {
          if (k < static_cast<int32_t>(leaves.size()))
            byEntry_.at(leaves[static_cast<std::size_t>(k)]->entry)->selected = true;
        }
      } else {
        const int32_t a = tree_oracle::IndexOf(*anchor_);
        const int32_t b = tree_oracle::IndexOf(*node);
        for (int32_t i = std::min(a, b); i <= std::max(a, b); ++i)
          node->owner->At(i).selected = true;
      }
    } else if (!node->selected) {
      // Reached only for a row that is not selected yet. A plain click on a selected row changes
      // neither the selection nor the anchor.
      deselectAll();
      node->selected = true;
      anchor_ = node;
    }
  }
  void ToggleSpan() {
    // The selection and the anchor are kept, so after switching off, entries of several levels can
    // still be selected until a click clears them.
    span_ = !span_;
    tree().SetFlags(span_ ? ZEKHierarchyList::kFlagSpanLevels : 0);
  }

  void Find() {
    const int32_t id = Chance(6) ? (Chance(2) ? INT32_MIN : INT32_MAX) : Uniform(-3, 62);
    const Node* found = tree_oracle::FindByID(mirror_, id);
    EXPECT_EQ(tree().FindEntryByID(id), found != nullptr ? found->entry : nullptr) << "id " << id;
    if (Node* node = RandomNode()) {
      // The first entry with the text in the walk through open branches.
      const ZEKString text = node->entry->Text();
      // The text may come from an entry inside a closed branch. The expected result is then
      // another entry with an equal text in the open part, or null.
      const Node* first = nullptr;
      for (const Node* walked : tree_oracle::ExpandedWalk(mirror_)) {
        if (ZEKString::Equals(walked->entry->Text(), text, false)) {
          first = walked;
          break;
        }
      }
      EXPECT_EQ(tree().FindEntryByText(text), first != nullptr ? first->entry : nullptr);
    }
  }
  // Each entry brought into view is then in view, and the chain of first visible rows holds.
  void ScrollIntoView() {
    Node* node = RandomNode();
    if (node == nullptr || node->rowHidden || !Shown(*node)) return;
    const int32_t index = tree_oracle::IndexOf(*node);
    ModelOf(*node->owner).ScrollEntryIntoView(index);
    const Rect32 before = node->entry->GetRectInRoot();
    // Only for the failure message: h or r for a hidden or shown row, b for a branch, c for
    // collapsed, then the height. A collapsed branch of 20 pixels reads rbc20.
    std::string rows;
    for (const auto& each : node->owner->nodes)
      rows += std::string(each->rowHidden ? "h" : "r") + (each->child ? "b" : "") +
              (each->expanded ? "" : "c") + std::to_string(Height(*each)) + " ";
    const Rect32 after = node->entry->GetRectInRoot();
    EXPECT_TRUE(ModelOf(*node->owner).IsEntryInView(index))
        << "rect " << before.top << ".." << before.bottom << " then " << after.top << ".."
        << after.bottom << ", depth " << tree_oracle::Depth(*node->owner) << ", index " << index
        << " of " << node->owner->Count() << ", row " << node->owner->rowHeight << ", descend "
        << node->descend << ", expanded " << node->expanded << ", branch "
        << (node->child != nullptr) << ", scroll " << tree().GetScrollPosition() << ", rows "
        << rows << ", first " << ModelOf(*node->owner).GetFirstVisibleRow();
    ExpectOneChain();
  }
  // Every ancestor expanded: the row is in the walk the scroll bar covers.
  static bool Shown(const Node& node) {
    // The walk starts at the parent entry, so the node's own expanded flag does not matter: a
    // collapsed branch still shows its row.
    for (const Node* up = node.owner->parent; up != nullptr; up = up->owner->parent) {
      if (!up->expanded) return false;
    }
    return true;
  }

  // One chain of levels from the root carries first visible rows that are not negative.
  void ExpectOneChain() {
    std::vector<const Level*> chain;
    for (const Level* at = &mirror_; at != nullptr;) {
      chain.push_back(at);
      const int32_t first = ModelOf(*at).GetFirstVisibleRow();
      // An empty level may hold 0 as its first visible row, hence the limit of at least 1.
      EXPECT_LT(first, std::max(at->Count(), 1));
      const Level* next = first >= 0 && first < at->Count() ? at->At(first).child.get() : nullptr;
      // A child level marked kOffChain ends the chain before it. A child with another negative
      // value still joins the chain and ends it there, since no row leads further down.
      at = next != nullptr && ModelOf(*next).GetFirstVisibleRow() != ZEKHierarchyList::kOffChain
               ? next
               : nullptr;
    }
    for (Level* level : Levels()) {
      if (std::find(chain.begin(), chain.end(), level) != chain.end()) continue;
      EXPECT_LT(ModelOf(*level).GetFirstVisibleRow(), 0)
          << "a level off the chain shows a row; depth " << tree_oracle::Depth(*level)
          << ", parent at " << tree_oracle::IndexOf(*level->parent) << " of a level showing "
          << ModelOf(*level->parent->owner).GetFirstVisibleRow() << ", parent row hidden "
          << level->parent->rowHidden << " expanded " << level->parent->expanded << ", last op "
          << lastOp_;
    }
  }

  // The literal geometry, measured afresh by walking: each entry's height (its shown row and its
  // open branch), and its top in the root: a level's entries stacked from its top (the root's
  // from its first visible row, less what of that entry is scrolled away), each child level's
  // top one shown parent row below its parent entry's top.
  void Measure() {
    // Both maps are keyed by node address. They have to be emptied after a change, or a new node
    // at a freed address would get the old node's numbers.
    heights_.clear();
    tops_.clear();
    for (Level* level : Levels()) {
      const std::vector<int64_t> before = HeightsBefore(*level);
      int64_t top = 0;
      if (level->parent != nullptr) {
        // A parent at 40 with a row of 20 puts its child level at 60; with the row hidden the
        // child level starts at 40. The parent's top is known because Levels lists parents first.
        top = tops_.at(level->parent) +
              (level->parent->rowHidden ? 0 : level->parent->owner->rowHeight);
      }
      const int32_t first = std::max(ModelOf(*level).GetFirstVisibleRow(), 0);
      const bool scrolled = level->parent == nullptr;
      for (int32_t i = 0; i < level->Count(); ++i) {
        int64_t offset = 0;
        // Rows of equal height need no sums. In a root with first visible row 3 and rows of 20,
        // entry 5 lies at 40 and entry 1 at -40. Child levels are not shifted here, as their
        // parent's top already carries the scrolling.
        if (!level->hasBranches) {
          offset = int64_t{scrolled ? i - first : i} * level->rowHeight;
        } else if (!scrolled) {
          offset = before[static_cast<std::size_t>(i)];
        } else {
          // Say entry 1 is first, entry 0 is 20 high, and entry 1's open branch shows its row 2,
          // all rows being 20. HeightAboveTop gives 2 * 20 + 20 = 60, so entry 1 lies at 20 - 20 -
          // 60 = -60. Its child level then starts at -40, and row 2 of that level lands at 0.
          offset = before[static_cast<std::size_t>(i)] - before[static_cast<std::size_t>(first)] -
                   HeightAboveTop(level->At(first));
        }
        tops_[&level->At(i)] = top + offset;
      }
    }
  }
  int64_t Height(const Node& node) {
    // Each height is worked out once per measurement, so deep chains are not walked again for
    // every ancestor.
    if (const auto known = heights_.find(&node); known != heights_.end()) return known->second;
    int64_t height = node.rowHidden ? 0 : node.owner->rowHeight;
    if (node.expanded && node.child != nullptr) height += Content(*node.child);
    heights_[&node] = height;
    return height;
  }
  // Without branches every entry takes a row, hidden or not; with branches the entries' heights.
  int64_t Content(const Level& level) {
    if (!level.hasBranches) return int64_t{level.Count()} * level.rowHeight;
    return HeightsBefore(level).back();
  }
  std::vector<int64_t> HeightsBefore(const Level& level) {
    // One element more than the level has entries: heights 20, 80 and 20 give 0, 20, 100 and 120.
    // Element i is the top of entry i, and the last is the height of the whole level.
    std::vector<int64_t> before{0};
    for (const auto& node : level.nodes)
      before.push_back(before.back() + Height(*node));
    return before;
  }
  int64_t HeightAboveTop(const Node& node) {
    if (node.child == nullptr || !node.expanded) return 0;
    const Level& child = *node.child;
    const int32_t first = ModelOf(child).GetFirstVisibleRow();
    // A negative first row means the branch's own row is still at the top, so nothing is scrolled
    // away. With first row 0 the branch's row is already above the area, and the last line adds
    // its height.
    if (first < 0) return 0;
    const int64_t offset = child.hasBranches
                               ? HeightsBefore(child)[static_cast<std::size_t>(first)] +
                                     HeightAboveTop(child.At(first))
                               : int64_t{first} * child.rowHeight;
    return offset + (node.rowHidden ? 0 : node.owner->rowHeight);
  }

  // The literal hit test: from the level's first visible row, each enabled entry's rectangle in
  // the root, going into open branches that descend unless the point is on the branch's row;
  // the first row below the area ends the search.
  const Node* LiteralHit(const Level& level, Point32 point) {
    const int32_t width = kTreeBounds.right - kTreeBounds.left;
    const int32_t visible = kTreeBounds.bottom - kTreeBounds.top;
    for (int32_t i = std::max(ModelOf(level).GetFirstVisibleRow(), 0); i < level.Count(); ++i) {
      const Node& node = level.At(i);
      const int64_t top = tops_.at(&node);
      const int64_t bottom = top + Height(node);
      // Both edges count as inside, so a point on the border of two rows belongs to the upper one:
      // with rows at 0 to 20 and 20 to 40, a point at 20 finds the first.
      if (point.h + 1 >= 0 && point.h + 1 <= width && top <= point.v && point.v <= bottom) {
        if (node.child == nullptr || !node.expanded || !node.descend) return &node;
        if (!node.rowHidden && point.v <= top + level.rowHeight) return &node;
        // The answer of the child level is final, even when it is null; the later entries of this
        // level are not tried.
        return LiteralHit(*node.child, point);
      }
      if (top > visible) return nullptr;
    }
    return nullptr;
  }
  void HitTest() {
    Measure();
    // The vertical part comes first. Braces evaluate their elements from left to right, so the two
    // draws come in a fixed order and a seed gives the same points.
    const Point32 point{Uniform(0, kTreeBounds.bottom - kTreeBounds.top - 1),
                        Uniform(0, kTreeBounds.right - kTreeBounds.left - 2)};
    const Node* hit = LiteralHit(mirror_, point);
    EXPECT_EQ(tree().FindEntryAtPoint(point), hit != nullptr ? hit->entry : nullptr)
        << "point " << point.v << "," << point.h;
  }

  // The rows shown below and above each entry, as keyboard movement steps.
  void Neighbours() {
    Node* node = RandomNode();
    if (node == nullptr) return;
    // The oracle's result is used without a null check: it has to return a node for the first and
    // last rows as well. The node is drawn from the whole tree, closed branches included.
    EXPECT_EQ(ZEKHierarchyList::GetNextVisibleEntry(node->entry),
              tree_oracle::NextVisible(*node)->entry);
    EXPECT_EQ(ZEKHierarchyList::GetPreviousVisibleEntry(node->entry),
              tree_oracle::PreviousVisible(*node)->entry);
  }

  void ExpectLevel(const Level& level) {
    ZEKHierarchyList& model = ModelOf(level);
    // A failed ASSERT leaves only this method, so ExpectAgreement has to ask for fatal failures
    // after each level before it goes on.
    ASSERT_EQ(model.CountEntries(), level.Count());
    for (int32_t i = 0; i < level.Count(); ++i) {
      const Node& node = level.At(i);
      ASSERT_EQ(model.GetEntryAtIndex(i), node.entry);
      ASSERT_EQ(node.entry->GetIndex(), i);
      ASSERT_EQ(node.entry->GetList(), &model);
      EXPECT_EQ(node.entry->GetRowsHeight(), tree_oracle::RowsHeight(level, i, i));
      const Rect32 rect = node.entry->GetRectInRoot();
      // The mirror counts in 64 bits and is limited to 32 only for this comparison. The height
      // below is subtracted in 64 bits so that the difference cannot overflow.
      EXPECT_EQ(rect.top, ZEKGeometry::Saturate32(tops_.at(&node))) << "entry " << i;
      EXPECT_EQ(int64_t{rect.bottom} - rect.top, Height(node)) << "entry " << i;
    }
    EXPECT_EQ(model.HasBranches(), level.hasBranches);
    EXPECT_EQ(model.GetDepth(), tree_oracle::Depth(level));
    EXPECT_EQ(model.GetNestingLevel(), tree_oracle::NestingLevel(level));
    EXPECT_EQ(model.GetRowsHeight(0, -1), tree_oracle::RowsHeight(level, 0, -1));
    // The two ends are drawn independently from -1 to the count, so ranges that are reversed,
    // empty or outside the level are compared too.
    const int32_t first = Uniform(-1, level.Count());
    const int32_t last = Uniform(-1, level.Count());
    EXPECT_EQ(model.GetRowsHeight(first, last), tree_oracle::RowsHeight(level, first, last))
        << first << ".." << last;
    EXPECT_EQ(model.GetContentHeight(), Content(level));
    ZEKRect extent{};
    model.GetExtent(extent);
    EXPECT_EQ(extent.bottom, ZEKGeometry::ClampToShort(Content(level)));
  }
  // The walks of the root: counts, the n-th entry and each entry's place, tried at every n.
  void ExpectWalks() {
    const std::vector<const Node*> expanded = tree_oracle::ExpandedWalk(mirror_);
    const std::vector<const Node*> leaves = tree_oracle::Leaves(mirror_);
    // The counts are asserted first, so that the loops below compare the walks place by place with
    // equal lengths.
    ASSERT_EQ(tree().CountExpandedEntries(), static_cast<int32_t>(expanded.size()));
    ASSERT_EQ(tree().CountLeafEntries(), static_cast<int32_t>(leaves.size()));
    for (std::size_t n = 0; n < expanded.size(); ++n)
      ASSERT_EQ(tree().GetExpandedEntryAtIndex(static_cast<int32_t>(n)), expanded[n]->entry);
    for (std::size_t n = 0; n < leaves.size(); ++n)
      ASSERT_EQ(tree().GetLeafEntryAtIndex(static_cast<int32_t>(n)), leaves[n]->entry);
    EXPECT_EQ(tree().GetExpandedEntryAtIndex(static_cast<int32_t>(expanded.size())), nullptr);
    EXPECT_EQ(tree().GetLeafEntryAtIndex(-1), nullptr);
    int32_t selected = 0;
    for (const Node* node : Nodes()) {
      // Entries inside closed branches are asked for too, so the model and the oracle must also
      // agree on the answer for an entry that the walk does not reach.
      EXPECT_EQ(tree().GetExpandedIndex(node->entry), tree_oracle::PositionIn(expanded, *node));
      EXPECT_EQ(tree().GetLeafIndex(node->entry), tree_oracle::LeafIndex(mirror_, *node));
      EXPECT_EQ(node->entry->IsSelected(), node->selected);
      selected += node->selected ? 1 : 0;
    }
    EXPECT_EQ(tree().CountSelectedEntriesDeep(), selected);
    EXPECT_EQ(tree().GetTreeActiveEntry(), anchor_ != nullptr ? anchor_->entry : nullptr);
  }
  void ExpectAgreement() {
    // Has to come first: ExpectLevel looks up each node's top with at, which throws for a node
    // that was not measured.
    Measure();
    for (Level* level : Levels()) {
      ExpectLevel(*level);
      if (HasFatalFailure()) return;
    }
    ExpectWalks();
    ExpectOneChain();
    EXPECT_TRUE(tree().CachesHold());
  }

  void Step() {
    const int choice = Uniform(0, 99);
    // The raw draw from 0 to 99, not a number of the operation: a message with 45 means
    // ChangeBranch, which takes 44 to 51.
    lastOp_ = choice;
    const bool full = byEntry_.size() >= kMostEntries;
    if (choice < 22 && !full) {
      Level& level = RandomLevel();
      Insert(level, RandomIndex(level.Count()));
    } else if (choice < 30) {
      RemoveAt();
    } else if (choice < 34) {
      Delete();
    } else if (choice < 40) {
      MoveAcross();
    } else if (choice < 44) {
      Swap();
    } else if (choice < 52) {
      ChangeBranch();
    } else if (choice < 64) {
      Flags();
    } else if (choice < 67) {
      Heights();
    } else if (choice < 68) {
      Select();
    } else if (choice < 72) {
      ClickRow();
    } else if (choice < 73) {
      ToggleSpan();
    } else if (choice < 80) {
      Find();
    } else if (choice < 88) {
      ScrollIntoView();
    } else if (choice < 94) {
      HitTest();
    } else {
      Neighbours();
    }
  }

  std::mt19937 random_;
  Level mirror_;
  // Finds the mirrored node of a model entry, and its size is the entry count that Step limits.
  // Each entry attached to the tree must have exactly one element here.
  std::unordered_map<const ZEKListEntry*, Node*> byEntry_;
  Node* anchor_ = nullptr;
  int lastOp_ = -1;
  // Has to match the state in which the fixture hands over the tree, because nothing sets the flag
  // in the model before the first ToggleSpan.
  bool span_ = true;
  std::unordered_map<const Node*, int64_t> heights_;
  std::unordered_map<const Node*, int64_t> tops_;
};

TEST_P(ZEKHierarchyListPropertyTest, TheTreeAgreesWithTheLiteralWalksThroughRandomChanges) {
  // Checks the starting shape before any change, so a fault in building it is not blamed on the
  // first step.
  ExpectAgreement();
  for (int step = 0; step < kSteps && !HasFailure(); ++step) {
    SCOPED_TRACE(step);
    Step();
    // After a fatal failure a step may have changed the model but not yet the mirror, so comparing
    // them would only add misleading failures.
    if (HasFatalFailure()) break;
    ExpectAgreement();
  }
  // Emptying takes every entry from the front: nothing is renumbered.
  const uint64_t before = ZEKHierarchyList::Counters().renumbered;
  tree().RemoveAllEntries();
  EXPECT_EQ(ZEKHierarchyList::Counters().renumbered, before);
  // The mirror is emptied by hand, because RemoveAllEntries is called on the model directly and
  // not through one of the mirrored operations.
  mirror_.nodes.clear();
  byEntry_.clear();
  EXPECT_EQ(tree().CountExpandedEntries(), 0);
  EXPECT_EQ(tree().GetFirstVisibleRow(), ZEKHierarchyList::kOffChain);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ZEKHierarchyListPropertyTest,
                         testing::Values(Case{1, tree_shapes::kFlatRoot},
                                         Case{2, tree_shapes::kOneBranch},
                                         Case{3, tree_shapes::kWideDeep},
                                         Case{4, tree_shapes::kChain}),
                         [](const testing::TestParamInfo<Case>& info) {
                           return std::string(tree_shapes::NameOf(info.param.shape));
                         });

}  // namespace
