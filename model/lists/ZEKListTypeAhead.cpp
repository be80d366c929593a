// Type-ahead: the buffer of typed characters, its reset timer and the search of the entries.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>

#include "frame/ScriptUtilities.h"
#include "handles/Verify.h"
#include "model/dialogs/ZEKItem.h"
#include "model/lists/ZEKList.h"

namespace {

// Scripts whose typed case is kept: their texts are searched exactly first.
bool KeepsCase(int16_t script) {
  return script == 1 || script == 2 || script == 3 || script == 25;
}

char FoldByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte + ('a' - 'A')) : c;
}

std::string Folded(std::string_view text) {
  std::string folded(text);
  std::transform(folded.begin(), folded.end(), folded.begin(), FoldByte);
  return folded;
}

// Equal characters counted backwards from both ends.
std::size_t CommonSuffixLength(std::string_view a, std::string_view b) {
  std::size_t n = 0;
  while (n < a.size() && n < b.size() && a[a.size() - 1 - n] == b[b.size() - 1 - n])
    ++n;
  return n;
}

std::string_view TextOf(const ZEKEntry& entry, bool fold) {
  return fold ? entry.Text().MemoFoldedCString() : entry.Text().MemoCString();
}

}  // namespace

void ZEKList::AppendTypeAhead(uint8_t byte) {
  const bool keep = KeepsCase(GetKeyboardScript());
  typeAheadText_[typeAheadLength_++] =
      keep ? static_cast<char>(byte) : FoldByte(static_cast<char>(byte));
  typeAheadText_[typeAheadLength_] = '\0';
}

ZEKEntry* ZEKList::TypeAheadKey(uint16_t character, const char* hint) {
  ZEKItem* owner = GetOwnerItem();
  if (typeAheadTimer_ != 0) {
    const uint32_t pending = typeAheadTimer_;
    typeAheadTimer_ = 0;
    if (owner != nullptr) owner->AbortTimer(pending);
  }
  // Without an owner item there is nobody to own a reset timer.
  if (typeAheadDelay_ != kNoTypeAheadReset && owner != nullptr) {
    typeAheadTimer_ =
        owner->CreateTimer(static_cast<uint32_t>(typeAheadDelay_), 0, &TypeAheadTimerProc, nullptr);
  }
  if (character > 0xFF) {
    if (typeAheadLength_ <= kTypeAheadCapacity - 2) {
      AppendTypeAhead(static_cast<uint8_t>(character >> 8));
      AppendTypeAhead(static_cast<uint8_t>(character & 0xFF));
    }
  } else if (character != 0 && typeAheadLength_ < kTypeAheadCapacity) {
    AppendTypeAhead(static_cast<uint8_t>(character));
  }
  return MatchTypeAhead(hint);
}

unsigned char ZEKList::TypeAheadTimerProc(void* owner, uint32_t id) {
  try {
    ZEKItem* item = ZEKSpace::VerifyItemRef(static_cast<ZEKItemRef>(owner))->GetModelItem();
    ZEKList* list = item != nullptr ? item->GetList() : nullptr;
    if (list != nullptr && list->typeAheadTimer_ == id) {
      list->typeAheadTimer_ = 0;
      list->typeAheadLength_ = 0;
      list->typeAheadText_[0] = '\0';
    }
  } catch (...) {
    // The item is gone: nothing to reset.
  }
  return false;
}

ZEKEntry* ZEKList::FindEntryByPrefix(const char* text, int32_t length) {
  const int32_t wanted = std::clamp(length, 0, kTypeAheadCapacity);
  // Never past the text's end, whatever length says.
  const auto n =
      text != nullptr ? static_cast<int32_t>(strnlen(text, static_cast<size_t>(wanted))) : 0;
  typeAheadLength_ = 0;
  for (int32_t i = 0; i < n; ++i)
    AppendTypeAhead(static_cast<uint8_t>(text[i]));
  typeAheadText_[typeAheadLength_] = '\0';
  return MatchTypeAhead(nullptr);
}

ZEKEntry* ZEKList::MatchTypeAhead(const char* hintText) {
  const std::string_view buffer(typeAheadText_.data(), static_cast<size_t>(typeAheadLength_));
  const std::string_view hint = hintText != nullptr ? hintText : "";
  const bool keepCase = KeepsCase(GetKeyboardScript());
  const std::array<bool, 2> passes{!keepCase, true};
  const std::size_t firstPass = keepCase ? 0 : 1;

  // Entries that start with the buffer.
  ZEKEntry* candidate = nullptr;
  std::size_t candidateLength = 0;
  for (std::size_t p = firstPass; p < passes.size(); ++p) {
    const bool fold = passes[p];
    const std::string pattern = fold ? Folded(buffer) : std::string(buffer);
    const std::string ending = fold ? Folded(hint) : std::string(hint);
    for (int32_t i = 0; i < Count(); ++i) {
      ZEKEntry* entry = GetEntryAtIndex(i);
      const std::string_view text = TextOf(*entry, fold);
      if (text.substr(0, pattern.size()) != pattern) continue;
      if (hint.empty()) return entry;
      if (candidate == nullptr) {
        candidate = entry;
        candidateLength = text.size();
      } else if (CommonSuffixLength(text, ending) == ending.size() &&
                 text.size() < candidateLength) {
        candidate = entry;
        candidateLength = text.size();
      }
    }
  }
  if (!hint.empty()) return candidate;

  // Entries that contain the buffer.
  for (std::size_t p = firstPass; p < passes.size(); ++p) {
    for (int32_t i = 0; i < Count(); ++i) {
      ZEKEntry* entry = GetEntryAtIndex(i);
      if (TextOf(*entry, passes[p]).find(buffer) != std::string_view::npos) return entry;
    }
  }

  // The nearest entry after the buffer in folded order, else the last in that order.
  ZEKEntry* after = nullptr;
  std::string_view afterText;
  ZEKEntry* greatest = nullptr;
  std::string_view greatestText;
  for (int32_t i = 0; i < Count(); ++i) {
    ZEKEntry* entry = GetEntryAtIndex(i);
    const std::string_view text = TextOf(*entry, true);
    if (greatest == nullptr || text > greatestText) {
      greatest = entry;
      greatestText = text;
    }
    if (text.substr(0, buffer.size()) > buffer && (after == nullptr || text < afterText)) {
      after = entry;
      afterText = text;
    }
  }
  return after != nullptr ? after : greatest;
}
