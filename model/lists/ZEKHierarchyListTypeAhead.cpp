// Type-ahead in a tree: the typed text, its reset timer, and the prefix, substring and nearest
// searches through the shown rows and the open branches.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "handles/Verify.h"
#include "model/dialogs/ZEKItem.h"
#include "model/lists/ZEKHierarchyList.h"
#include "model/lists/ZEKListEntry.h"
#include "model/lists/ZEKTreeWalk.h"
#include "model/lists/ZEKTypeAheadBuffer.h"

using ZEKTypeAhead::SearchText;

namespace {

// The answers of a level's open branches, each searched once for all the passes of the level:
// a branch's answer does not depend on the pass, and searching it again per pass would double
// the work at every level of a deep tree.
class BranchAnswers {
 public:
  explicit BranchAnswers(const ZEKHierarchyList& level) : level_(level) {}

  // Null when the entry has no open branch, or nothing in it matched; search(child) searches it.
  template <typename Search>
  ZEKListEntry* Get(const ZEKListEntry& entry, Search&& search) {
    ZEKHierarchyList* child = entry.GetChildList();
    if (child == nullptr || !entry.IsExpanded()) return nullptr;
    if (answers_.empty()) answers_.resize(static_cast<std::size_t>(level_.Count()));
    const auto index = static_cast<std::size_t>(entry.GetIndex());
    if (index >= answers_.size()) return nullptr;
    if (!answers_[index].has_value()) answers_[index] = search(*child);
    return *answers_[index];
  }

 private:
  const ZEKHierarchyList& level_;
  std::vector<std::optional<ZEKListEntry*>> answers_;
};

}  // namespace

ZEKListEntry* ZEKHierarchyList::TypeAheadKey(uint16_t character, const char* hint) {
  typeAhead_.RestartTimer(GetOwnerItem(), typeAheadDelay_, &TypeAheadTimerProc);
  typeAhead_.AddCharacter(character);
  if (ZEKListEntry* found = FindTypeAheadMatch(hint, MatchMode::kPrefix)) return found;
  return FindTypeAheadMatch(hint, MatchMode::kContains);
}

unsigned char ZEKHierarchyList::TypeAheadTimerProc(void* owner, uint32_t id) {
  try {
    ZEKItem* item = ZEKSpace::VerifyItemRef(static_cast<ZEKItemRef>(owner))->GetModelItem();
    if (ZEKHierarchyList* root = item != nullptr ? item->GetHierarchyList() : nullptr) {
      root->typeAhead_.ResetOnTimer(id);
    }
  } catch (...) {
    // The item is gone: nothing to reset.
  }
  return false;
}

ZEKListEntry* ZEKHierarchyList::FindEntryByPrefix(const char* text, int32_t length) {
  typeAhead_.Assign(text, length);
  if (ZEKListEntry* found = FindTypeAheadMatch(nullptr, MatchMode::kPrefix)) return found;
  return FindTypeAheadMatch(nullptr, MatchMode::kContains);
}

ZEKListEntry* ZEKHierarchyList::FindTypeAheadMatch(const char* hintText, MatchMode mode) {
  const std::string_view typed = typeAhead_.Text();
  const std::string_view hint = hintText != nullptr ? hintText : "";
  const char* childHint = hint.empty() ? nullptr : hintText;
  BranchAnswers branches(*this);
  const auto search = [this, childHint, mode](ZEKHierarchyList& child) {
    child.typeAhead_.CopyTextFrom(typeAhead_);
    return child.FindTypeAheadMatch(childHint, mode);
  };

  if (mode == MatchMode::kPrefix) {
    ZEKTypeAhead::HintedCandidate<ZEKListEntry> candidate;
    for (const bool fold : ZEKTypeAhead::SearchPasses()) {
      const std::string pattern = fold ? ZEKTypeAhead::Folded(typed) : std::string(typed);
      const std::string ending = fold ? ZEKTypeAhead::Folded(hint) : std::string(hint);
      for (int32_t i = 0; i < Count(); ++i) {
        ZEKListEntry* entry = GetEntryAtIndex(i);
        if (!entry->IsRowHidden()) {
          ++Counters().typeAheadSteps;
          const std::string_view text = SearchText(entry->Text(), fold);
          if (text.substr(0, pattern.size()) == pattern) {
            if (hint.empty()) return entry;
            candidate.Offer(entry, text, ending);
          }
        }
        ZEKListEntry* inBranch = branches.Get(*entry, search);
        if (inBranch == nullptr) continue;
        if (hint.empty()) return inBranch;
        candidate.Offer(inBranch, SearchText(inBranch->Text(), fold), ending);
      }
    }
    return candidate.Get();
  }

  for (const bool fold : ZEKTypeAhead::SearchPasses()) {
    for (int32_t i = 0; i < Count(); ++i) {
      ZEKListEntry* entry = GetEntryAtIndex(i);
      if (!entry->IsRowHidden()) {
        ++Counters().typeAheadSteps;
        if (SearchText(entry->Text(), fold).find(typed) != std::string_view::npos) return entry;
      }
      if (ZEKListEntry* inBranch = branches.Get(*entry, search)) return inBranch;
    }
  }
  if (!IsRoot()) return nullptr;
  // Nothing contains the text: the nearest shown row of the root.
  const std::string folded = ZEKTypeAhead::Folded(typed);
  ZEKTypeAhead::NearestText<ZEKListEntry> nearest(folded);
  for (int32_t i = 0; i < Count(); ++i) {
    ZEKListEntry* entry = GetEntryAtIndex(i);
    if (!entry->IsRowHidden()) nearest.Offer(entry, SearchText(entry->Text(), true));
  }
  return nearest.Get();
}

ZEKListEntry* ZEKHierarchyList::FindEntryByText(const ZEKString& text) {
  return ZEKTreeWalk::FindEntry(
      *this, ZEKTreeWalk::Levels::kExpanded,
      [&text](const ZEKListEntry& entry) { return ZEKString::Equals(entry.Text(), text, false); });
}
