#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include <zek/zek_types.h>

#include "frame/NoCopy.h"
#include "frame/ZEKString.h"

class ZEKItem;

// The characters typed into a list, its reset timer and the rules the lists' searches share.
// The text holds at most 62 bytes and is folded to lower case as it is typed, unless the
// keyboard script keeps case. The timer belongs to the owner item, which may outlive the
// buffer: the buffer takes a pending one out when it dies.
class ZEKTypeAheadBuffer : public Tessel::NoCopy {
 public:
  static constexpr int32_t kCapacity = 62;
  static constexpr int32_t kNoReset = -1;

  ZEKTypeAheadBuffer() = default;
  ~ZEKTypeAheadBuffer();

  // Aborts a pending reset timer on the owner item and, unless the delay is kNoReset, makes a
  // new one. Without an owner item there is nobody to own a timer.
  void RestartTimer(ZEKItem* owner, int32_t delayMs, ZEKTimerProc proc);
  // Empties the text when the timer is this buffer's pending one.
  void ResetOnTimer(uint32_t id);
  // A character of 0 adds nothing; a two-byte character adds both bytes, only when both fit.
  void AddCharacter(uint16_t character);
  // The first length bytes of text (0..62, never past its end); null empties.
  void Assign(const char* text, int32_t length);
  // The text of another buffer; the timer stays.
  void CopyTextFrom(const ZEKTypeAheadBuffer& other);

  std::string_view Text() const { return {text_.data(), static_cast<std::size_t>(length_)}; }
  const char* Data() const { return text_.data(); }
  int32_t Length() const { return length_; }
  uint32_t GetTimer() const { return timer_; }

 private:
  void Append(uint8_t byte);

  std::array<char, kCapacity + 2> text_{};
  int32_t length_ = 0;
  uint32_t timer_ = 0;
};

// The comparisons of the type-ahead searches.
namespace ZEKTypeAhead {

// Scripts whose typed case is kept: their texts are searched exactly first.
bool KeepsCase(int16_t script);
// The passes the keyboard script asks for, each saying whether it folds: folded only, or
// exact then folded.
std::span<const bool> SearchPasses();
// ASCII letters only, byte by byte: other bytes of multi-byte texts stay as they are.
char FoldByte(char c);
std::string Folded(std::string_view text);
// Equal characters counted backwards from both ends.
std::size_t CommonSuffixLength(std::string_view a, std::string_view b);
// An entry's text as the searches see it: at most 255 bytes, folded or not.
std::string_view SearchText(const ZEKString& text, bool fold);

// The best prefix match when a hint is given: the first match, replaced by a later one that
// ends with the whole hint and is shorter.
template <typename Entry>
class HintedCandidate {
 public:
  void Offer(Entry* entry, std::string_view text, std::string_view hint) {
    if (entry == nullptr) return;
    if (best_ == nullptr ||
        (CommonSuffixLength(text, hint) == hint.size() && text.size() < bestLength_)) {
      best_ = entry;
      bestLength_ = text.size();
    }
  }
  Entry* Get() const { return best_; }

 private:
  Entry* best_ = nullptr;
  std::size_t bestLength_ = 0;
};

// The entry nearest after the typed text in folded order, else the one with the greatest text;
// the earliest among equal texts.
template <typename Entry>
class NearestText {
 public:
  explicit NearestText(std::string_view typed) : typed_(typed) {}
  void Offer(Entry* entry, std::string_view text) {
    if (greatest_ == nullptr || text > greatestText_) {
      greatest_ = entry;
      greatestText_ = text;
    }
    if (text.substr(0, typed_.size()) > typed_ && (after_ == nullptr || text < afterText_)) {
      after_ = entry;
      afterText_ = text;
    }
  }
  Entry* Get() const { return after_ != nullptr ? after_ : greatest_; }

 private:
  std::string_view typed_;
  Entry* after_ = nullptr;
  std::string_view afterText_;
  Entry* greatest_ = nullptr;
  std::string_view greatestText_;
};

}  // namespace ZEKTypeAhead
