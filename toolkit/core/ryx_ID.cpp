#include "toolkit/core/ryx_ID.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace RYX {

struct InternedText {
  const char* text;  // zero-terminated, in the set's storage
  uint64_t serial;   // the order of first interning
};

namespace {

// Every text ever interned, each once. Texts and records never move, so identifiers and the
// map's keys point straight at them.
class InterningSet {
 public:
  const InternedText* Intern(std::string_view text) {
    if (auto found = index_.find(text); found != index_.end()) return found->second;
    const char* stored = Store(text);
    InternedText& record = records_.emplace_back(InternedText{stored, records_.size()});
    try {
      index_.emplace(std::string_view(stored, text.size()), &record);
    } catch (...) {
      records_.pop_back();
      throw;
    }
    return &record;
  }

 private:
  static constexpr std::size_t kBlockSize = 16 * 1024;

  // A copy of text and its terminator; large texts get a block of their own.
  const char* Store(std::string_view text) {
    const std::size_t size = text.size() + 1;
    if (size > left_) {
      const std::size_t blockSize = std::max(size, kBlockSize);
      blocks_.push_back(std::make_unique<char[]>(blockSize));
      next_ = blocks_.back().get();
      left_ = blockSize;
    }
    char* stored = next_;
    std::memcpy(stored, text.data(), text.size());
    stored[text.size()] = '\0';
    next_ += size;
    left_ -= size;
    return stored;
  }

  std::unordered_map<std::string_view, const InternedText*> index_;
  std::deque<InternedText> records_;
  std::vector<std::unique_ptr<char[]>> blocks_;
  char* next_ = nullptr;
  std::size_t left_ = 0;
};

// Made on first use, so keys defined by other static initialisers find it.
InterningSet& Interned() {
  static InterningSet set;
  return set;
}

}  // namespace

ID::ID(const char* text) {
  if (text == nullptr) throw std::invalid_argument("ID from a null text");
  text_ = Interned().Intern(text);
}

const char* ID::GetText() const noexcept {
  return text_->text;
}

bool operator<(ID a, ID b) noexcept {
  return a.text_->serial < b.text_->serial;
}

}  // namespace RYX
