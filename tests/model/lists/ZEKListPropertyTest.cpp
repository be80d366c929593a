// Random operation sequences against a plain model of the list: the entries in a vector, every
// answer found by walking it, type-ahead by its passes over freshly converted texts. Positions,
// selection, finding and type-ahead must agree after every step, and the list's own counters show
// that the ends cost nothing, the middle only its shorter side, and type-ahead repeats no
// conversion once the texts have been seen.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "ListFixture.h"
#include "mac/Script.h"

namespace {

constexpr int kSteps = 3000;
constexpr std::size_t kMostEntries = 120;
constexpr std::size_t kTextBytes = 256;

char Fold(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : c;
}

std::string Folded(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), Fold);
  return text;
}

// The entry's text as the literal search reads it: converted into 256 bytes on every look.
std::string Converted(const ZEKEntry& entry) {
  std::array<char, kTextBytes> buffer{};
  entry.Text().GetCString(buffer.data(), static_cast<int32_t>(buffer.size()));
  return buffer.data();
}

bool KeepsCase(int16_t script) {
  return script == 1 || script == 2 || script == 3 || script == 25;
}

// The literal type-ahead search over the entries in order, each pass converting every text.
const ZEKEntry* LiteralMatch(const std::vector<ZEKEntry*>& entries, const std::string& buffer,
                             const std::string& hint, int16_t script) {
  std::vector<bool> passes;
  if (KeepsCase(script)) passes.push_back(false);
  passes.push_back(true);
  const ZEKEntry* candidate = nullptr;
  std::size_t candidateLength = 0;
  for (const bool fold : passes) {
    const std::string pattern = fold ? Folded(buffer) : buffer;
    const std::string ending = fold ? Folded(hint) : hint;
    for (const ZEKEntry* entry : entries) {
      const std::string text = fold ? Folded(Converted(*entry)) : Converted(*entry);
      if (text.compare(0, pattern.size(), pattern) != 0) continue;
      if (hint.empty()) return entry;
      const bool endsWithHint =
          text.size() >= ending.size() &&
          text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
      if (candidate == nullptr || (endsWithHint && text.size() < candidateLength)) {
        candidate = entry;
        candidateLength = text.size();
      }
    }
  }
  if (!hint.empty()) return candidate;
  for (const bool fold : passes) {
    for (const ZEKEntry* entry : entries) {
      const std::string text = fold ? Folded(Converted(*entry)) : Converted(*entry);
      if (text.find(buffer) != std::string::npos) return entry;
    }
  }
  const ZEKEntry* after = nullptr;
  const ZEKEntry* greatest = nullptr;
  std::string afterText;
  std::string greatestText;
  for (const ZEKEntry* entry : entries) {
    const std::string text = Folded(Converted(*entry));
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

// The walk from index id - 1 in the direction the entry there points, wrapping round.
const ZEKEntry* LiteralFindByID(const std::vector<ZEKEntry*>& entries, int32_t id) {
  const auto n = static_cast<int64_t>(entries.size());
  if (n == 0) return nullptr;
  const int64_t start = std::clamp<int64_t>(int64_t{id} - 1, 0, n - 1);
  const int64_t step = entries[static_cast<std::size_t>(start)]->GetID() < id ? 1 : n - 1;
  for (int64_t k = 0, i = start; k < n; ++k, i = (i + step) % n) {
    if (entries[static_cast<std::size_t>(i)]->GetID() == id) {
      return entries[static_cast<std::size_t>(i)];
    }
  }
  return nullptr;
}

const ZEKEntry* LiteralFindByText(const std::vector<ZEKEntry*>& entries, const ZEKString& text) {
  for (const ZEKEntry* entry : entries) {
    if (ZEKString::Equals(entry->Text(), text, false)) return entry;
  }
  return nullptr;
}

std::vector<const ZEKEntry*> SelectedByWalking(const std::vector<ZEKEntry*>& entries) {
  std::vector<const ZEKEntry*> selected;
  for (const ZEKEntry* entry : entries) {
    if (entry->IsSelected()) selected.push_back(entry);
  }
  return selected;
}

struct Case {
  uint32_t seed;
  int16_t script;
  bool multiSelect;
};

class ZEKListPropertyTest : public ListFixture, public testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    ListFixture::SetUp();
    random_.seed(GetParam().seed);
    KeyScript(GetParam().script);
    list().SetTypeAheadDelay(ZEKList::kNoTypeAheadReset);
    list().SetMultiSelect(GetParam().multiSelect);
  }
  void TearDown() override {
    KeyScript(0);
    ListFixture::TearDown();
  }

  int32_t Uniform(int32_t low, int32_t high) {
    return std::uniform_int_distribution<int32_t>(low, high)(random_);
  }
  // Short texts over a few letters of both cases, so prefixes, substrings and ties abound.
  std::string RandomText() {
    static constexpr char kLetters[] = {'a', 'b', 'A', 'B', 'c', ' ', '\xE9'};
    std::string text(static_cast<std::size_t>(Uniform(0, 4)), 'a');
    for (char& c : text)
      c = kLetters[Uniform(0, sizeof kLetters - 1)];
    return text;
  }
  // Every fourth text is UTF-16, so its conversion goes through the host.
  ZEKString RandomString() {
    const std::string text = RandomText();
    if (Uniform(0, 3) != 0 || text.find('\xE9') != std::string::npos)
      return ZEKString(text.c_str());
    const std::u16string wide(text.begin(), text.end());
    return ZEKString(wide.c_str());
  }
  ZEKEntry* RandomEntry() {
    return entries_.empty() ? nullptr
                            : entries_[static_cast<std::size_t>(
                                  Uniform(0, static_cast<int32_t>(entries_.size()) - 1))];
  }
  int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
  // Front, end, just inside either end, anywhere, or outside the list.
  int32_t RandomIndex() {
    switch (Uniform(0, 5)) {
      case 0:
        return 0;
      case 1:
        return Count() - 1;
      case 2:
        return std::min(1, Count());
      case 3:
        return Uniform(-1, Count());
      case 4:
        return Uniform(0, 1) != 0 ? INT32_MAX : INT32_MIN;
      default:
        return Uniform(0, std::max(0, Count() - 1));
    }
  }
  // What a change at index may renumber: nothing at the ends, the shorter side elsewhere.
  static uint64_t Allowed(int32_t index, int32_t count) {
    if (index <= 0 || index >= count) return 0;
    return static_cast<uint64_t>(std::min(index, count - index) + 1);
  }

  void Insert() {
    const int32_t index = RandomIndex();
    const int32_t at = index >= 0 && index < Count() ? index : Count();
    const uint64_t before = ZEKList::Counters().renumbered;
    ZEKEntry* entry = list().InsertEntry(index);
    ASSERT_NE(entry, nullptr);
    EXPECT_LE(ZEKList::Counters().renumbered - before, Allowed(at, Count()));
    entry->SetText(RandomString());
    entry->SetID(Uniform(-2, 40));
    entries_.insert(entries_.begin() + at, entry);
    textsChanged_ = true;
  }
  void Remove() {
    const int32_t index = RandomIndex();
    const uint64_t before = ZEKList::Counters().renumbered;
    list().RemoveEntry(index);
    if (index < 0 || index >= Count()) return;
    EXPECT_LE(ZEKList::Counters().renumbered - before, Allowed(index, Count() - 1));
    entries_.erase(entries_.begin() + index);
  }
  // An entry going away on its own unlinks itself: the model finds it by searching.
  void Delete() {
    ZEKEntry* entry = RandomEntry();
    if (entry == nullptr) return;
    const auto place = std::find(entries_.begin(), entries_.end(), entry);
    const auto index = static_cast<int32_t>(place - entries_.begin());
    const uint64_t before = ZEKList::Counters().renumbered;
    delete entry;
    EXPECT_LE(ZEKList::Counters().renumbered - before, Allowed(index, Count() - 1));
    entries_.erase(place);
  }
  void DeselectAll() {
    const ZEKEntry* except = Uniform(0, 1) != 0 ? RandomEntry() : nullptr;
    const bool keeps = except != nullptr && except->IsSelected();
    // The literal loop needs to go no further than the last other selected row.
    int32_t last = -1;
    for (int32_t i = 0; i < Count(); ++i) {
      if (entries_[static_cast<std::size_t>(i)] != except &&
          entries_[static_cast<std::size_t>(i)]->IsSelected()) {
        last = i;
      }
    }
    const uint64_t before = ZEKList::Counters().deselectSteps;
    list().DeselectAllExcept(except);
    EXPECT_LE(ZEKList::Counters().deselectSteps - before, static_cast<uint64_t>(last + 1));
    EXPECT_EQ(SelectedByWalking(entries_),
              keeps ? std::vector<const ZEKEntry*>{except} : std::vector<const ZEKEntry*>{});
  }
  void SelectByText() {
    const std::string text = RandomText();
    std::string buffer = text.substr(0, ZEKList::kTypeAheadCapacity);
    if (!KeepsCase(GetParam().script)) buffer = Folded(buffer);
    const ZEKEntry* match = LiteralMatch(entries_, buffer, "", GetParam().script);
    list().SelectByText(text.c_str());
    EXPECT_EQ(SelectedByWalking(entries_), match != nullptr ? std::vector<const ZEKEntry*>{match}
                                                            : std::vector<const ZEKEntry*>{});
    buffer_ = buffer;
  }
  // A key or a whole prefix; with a hint now and then. Once every text has been searched, no
  // conversion is made again and the host is not asked.
  void TypeAhead() {
    std::string hint;
    const bool byKey = Uniform(0, 2) != 0;
    uint16_t key = 0;
    std::string prefix;
    int32_t length = 0;
    if (byKey) {
      key = Uniform(0, 9) == 0 ? uint16_t{0x8140}
                               : static_cast<unsigned char>(RandomText().append("a")[0]);
      if (Uniform(0, 3) == 0) hint = RandomText();
      if (Uniform(0, 7) == 0) {
        buffer_.clear();
        list().FindEntryByPrefix("", 0);
      }
      const auto typed = static_cast<char>(key);
      const char stored = KeepsCase(GetParam().script) ? typed : Fold(typed);
      if (key > 0xFF) {
        if (buffer_.size() + 2 <= ZEKList::kTypeAheadCapacity) {
          buffer_ += static_cast<char>(key >> 8);
          buffer_ += static_cast<char>(key & 0xFF);
        }
      } else if (buffer_.size() < ZEKList::kTypeAheadCapacity) {
        buffer_ += stored;
      }
    } else {
      prefix = RandomText();
      length = Uniform(-1, 6);
      buffer_ = prefix.substr(0, static_cast<std::size_t>(std::max(0, length)));
      if (!KeepsCase(GetParam().script)) buffer_ = Folded(buffer_);
    }
    if (textsChanged_) WarmUp();
    const uint64_t builds = ZEKString::MemoBuilds();
    host().Unicode().ResetCounts();
    const ZEKEntry* found = byKey ? list().TypeAheadKey(key, hint.empty() ? nullptr : hint.c_str())
                                  : list().FindEntryByPrefix(prefix.c_str(), length);
    EXPECT_EQ(ZEKString::MemoBuilds(), builds);
    EXPECT_EQ(host().Unicode().Counts().fromUnicodeFilling, 0);
    EXPECT_EQ(host().Unicode().Counts().fromUnicodeSizing, 0);
    EXPECT_EQ(std::string(list().GetTypeAheadText()), buffer_);
    EXPECT_EQ(found, LiteralMatch(entries_, buffer_, hint, GetParam().script));
  }
  // Every text's conversions made, as a search that reaches the last stage makes them.
  void WarmUp() {
    for (const ZEKEntry* entry : entries_)
      entry->Text().MemoFoldedCString();
    textsChanged_ = false;
  }
  void Find() {
    const int32_t id =
        Uniform(0, 3) == 0 ? (Uniform(0, 1) != 0 ? INT32_MIN : INT32_MAX) : Uniform(-3, 42);
    EXPECT_EQ(list().FindEntryByID(id), LiteralFindByID(entries_, id));
    const ZEKString text = RandomString();
    EXPECT_EQ(list().FindEntryByText(text), LiteralFindByText(entries_, text));
  }
  // The selected entries asked for in order cost one walk of the list together (each answer
  // steps on from the row of the one before).
  void SweepSelected() {
    const std::vector<const ZEKEntry*> selected = SelectedByWalking(entries_);
    const uint64_t before = ZEKList::Counters().selectedSteps;
    for (std::size_t n = 0; n < selected.size(); ++n)
      ASSERT_EQ(list().GetSelectedEntryAtIndex(static_cast<int32_t>(n)), selected[n]);
    EXPECT_LE(ZEKList::Counters().selectedSteps - before, entries_.size() + selected.size());
    const int32_t n = Uniform(-1, static_cast<int32_t>(selected.size()));
    EXPECT_EQ(list().GetSelectedEntryAtIndex(n), n >= 0 && n < static_cast<int32_t>(selected.size())
                                                     ? selected[static_cast<std::size_t>(n)]
                                                     : nullptr);
  }

  void ExpectAgreement() {
    ASSERT_EQ(list().CountEntries(), Count());
    for (int32_t i = 0; i < Count(); ++i) {
      ASSERT_EQ(list().GetEntryAtIndex(i), entries_[static_cast<std::size_t>(i)]);
      ASSERT_EQ(entries_[static_cast<std::size_t>(i)]->GetIndex(), i);
    }
    EXPECT_EQ(list().CountSelectedEntries(),
              static_cast<int32_t>(SelectedByWalking(entries_).size()));
  }

  void Step() {
    const int choice = Uniform(0, 99);
    const bool full = entries_.size() >= kMostEntries;
    if (choice < 30 && !full) {
      Insert();
    } else if (choice < 42 || (choice < 30 && full)) {
      Remove();
    } else if (choice < 47) {
      Delete();
    } else if (choice < 62) {
      if (ZEKEntry* entry = RandomEntry()) entry->Select(Uniform(0, 2) != 0);
    } else if (choice < 66) {
      DeselectAll();
    } else if (choice < 70) {
      if (ZEKEntry* entry = RandomEntry()) {
        entry->SetText(RandomString());
        textsChanged_ = true;
      }
    } else if (choice < 73) {
      SelectByText();
    } else if (choice < 88) {
      TypeAhead();
    } else if (choice < 95) {
      Find();
    } else {
      SweepSelected();
    }
  }

  std::mt19937 random_;
  std::vector<ZEKEntry*> entries_;
  std::string buffer_;
  bool textsChanged_ = true;
};

TEST_P(ZEKListPropertyTest, TheListAgreesWithTheLiteralModelThroughRandomChanges) {
  for (int step = 0; step < kSteps && !HasFatalFailure(); ++step) {
    SCOPED_TRACE(step);
    Step();
    ExpectAgreement();
    if (HasFailure()) break;
  }
  // Emptying takes every entry from the front: nothing is renumbered.
  const uint64_t before = ZEKList::Counters().renumbered;
  list().RemoveAllEntries();
  EXPECT_EQ(ZEKList::Counters().renumbered, before);
  entries_.clear();
  ExpectAgreement();
}

INSTANTIATE_TEST_SUITE_P(Seeds, ZEKListPropertyTest,
                         testing::Values(Case{1, 0, false}, Case{2, 0, true}, Case{3, 1, true},
                                         Case{4, 1, false}));

}  // namespace
