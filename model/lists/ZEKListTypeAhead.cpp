// Type-ahead: the buffer of typed characters, its reset timer and the search of the entries.
#include <string>
#include <string_view>

#include "handles/Verify.h"
#include "model/dialogs/ZEKItem.h"
#include "model/lists/ZEKList.h"
#include "model/lists/ZEKTypeAheadBuffer.h"

using ZEKTypeAhead::SearchText;

// Each key restarts the reset delay before it is added, so the timer clears the buffer only after
// a pause in typing. The search then uses the whole text so far: "n", then "ne".
ZEKEntry* ZEKList::TypeAheadKey(uint16_t character, const char* hint) {
  typeAhead_.RestartTimer(GetOwnerItem(), typeAheadDelay_, &TypeAheadTimerProc);
  typeAhead_.AddCharacter(character);
  return MatchTypeAhead(hint);
}

unsigned char ZEKList::TypeAheadTimerProc(void* owner, uint32_t id) {
  try {
    // The owner is an item reference, verified here because the item may have gone while the timer
    // was pending. The id lets the buffer ignore a timer it has since replaced.
    ZEKItem* item = ZEKSpace::VerifyItemRef(static_cast<ZEKItemRef>(owner))->GetModelItem();
    if (ZEKList* list = item != nullptr ? item->GetList() : nullptr)
      list->typeAhead_.ResetOnTimer(id);
  } catch (...) {
    // The item is gone: nothing to reset.
  }
  return false;
}

// Replaces the typed text, so keys that follow extend this prefix; a pending reset timer is left
// running.
ZEKEntry* ZEKList::FindEntryByPrefix(const char* text, int32_t length) {
  typeAhead_.Assign(text, length);
  return MatchTypeAhead(nullptr);
}

ZEKEntry* ZEKList::MatchTypeAhead(const char* hintText) {
  const std::string_view buffer = typeAhead_.Text();
  const std::string_view hint = hintText != nullptr ? hintText : "";

  // Entries that start with the buffer.
  ZEKTypeAhead::HintedCandidate<ZEKEntry> candidate;
  for (const bool fold : ZEKTypeAhead::SearchPasses()) {
    const std::string pattern = fold ? ZEKTypeAhead::Folded(buffer) : std::string(buffer);
    const std::string ending = fold ? ZEKTypeAhead::Folded(hint) : std::string(hint);
    for (int32_t i = 0; i < Count(); ++i) {
      ZEKEntry* entry = GetEntryAtIndex(i);
      const std::string_view text = SearchText(entry->Text(), fold);
      // substr stops at the text's end, so the text "ne" stays "ne" and fails against the pattern
      // "new". An empty buffer matches every entry.
      if (text.substr(0, pattern.size()) != pattern) continue;
      if (hint.empty()) return entry;
      candidate.Offer(entry, text, ending);
    }
  }
  // With a hint the choice waits until the last pass has offered its entries, and the looser
  // searches below are not reached.
  if (!hint.empty()) return candidate.Get();

  // Entries that contain the buffer.
  for (const bool fold : ZEKTypeAhead::SearchPasses()) {
    for (int32_t i = 0; i < Count(); ++i) {
      ZEKEntry* entry = GetEntryAtIndex(i);
      if (SearchText(entry->Text(), fold).find(buffer) != std::string_view::npos) return entry;
    }
  }

  ZEKTypeAhead::NearestText<ZEKEntry> nearest(buffer);
  for (int32_t i = 0; i < Count(); ++i) {
    ZEKEntry* entry = GetEntryAtIndex(i);
    nearest.Offer(entry, SearchText(entry->Text(), true));
  }
  return nearest.Get();
}
