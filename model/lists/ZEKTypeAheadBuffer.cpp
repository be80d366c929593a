// The type-ahead buffer and the comparisons the flat and the tree searches share.
#include "model/lists/ZEKTypeAheadBuffer.h"

#include <algorithm>
#include <cstring>

#include "frame/ScriptUtilities.h"
#include "model/dialogs/TimerTable.h"
#include "model/dialogs/ZEKItem.h"

ZEKTypeAheadBuffer::~ZEKTypeAheadBuffer() {
  if (timer_ != 0) TimerTable::RemoveTimer(timer_);
}

// Drops the pending timer, then starts a new one. With kNoReset or without an owner none is
// started, so no timer clears the text.
void ZEKTypeAheadBuffer::RestartTimer(ZEKItem* owner, int32_t delayMs, ZEKTimerProc proc) {
  if (timer_ != 0) {
    const uint32_t pending = timer_;
    timer_ = 0;
    if (owner != nullptr) {
      owner->AbortTimer(pending);
    } else {
      TimerTable::RemoveTimer(pending);
    }
  }
  if (delayMs != kNoReset && owner != nullptr) {
    timer_ = owner->CreateTimer(static_cast<uint32_t>(delayMs), 0, proc, nullptr);
  }
}

void ZEKTypeAheadBuffer::ResetOnTimer(uint32_t id) {
  // A timer that RestartTimer replaced has an old id and must not clear newer text. An id of 0 is
  // refused because timer_ is 0 when none is pending, and the two would match.
  if (id == 0 || id != timer_) return;
  timer_ = 0;
  length_ = 0;
  text_[0] = '\0';
}

// Callers check for room first: the terminator goes after the new byte, so text_ needs kCapacity +
// 1 places.
void ZEKTypeAheadBuffer::Append(uint8_t byte) {
  const char c = static_cast<char>(byte);
  text_[static_cast<std::size_t>(length_++)] =
      ZEKTypeAhead::KeepsCase(GetKeyboardScript()) ? c : ZEKTypeAhead::FoldByte(c);
  text_[static_cast<std::size_t>(length_)] = '\0';
}

void ZEKTypeAheadBuffer::AddCharacter(uint16_t character) {
  if (character > 0xFF) {
    // A two-byte character goes in whole or not at all, high byte first: 0x8140 adds 0x81, then
    // 0x40.
    if (length_ <= kCapacity - 2) {
      Append(static_cast<uint8_t>(character >> 8));
      Append(static_cast<uint8_t>(character & 0xFF));
    }
  } else if (character != 0 && length_ < kCapacity) {
    Append(static_cast<uint8_t>(character));
  }
}

void ZEKTypeAheadBuffer::Assign(const char* text, int32_t length) {
  // A negative length counts as 0 and a long one is cut to kCapacity, which keeps the Append calls
  // below within the buffer.
  const int32_t wanted = std::clamp(length, 0, kCapacity);
  // Never past the text's end, whatever length says.
  const auto n =
      text != nullptr ? static_cast<int32_t>(strnlen(text, static_cast<std::size_t>(wanted))) : 0;
  length_ = 0;
  text_[0] = '\0';
  for (int32_t i = 0; i < n; ++i)
    Append(static_cast<uint8_t>(text[i]));
}

// The timer id is not copied: with two buffers holding the same id, each would remove the other's
// timer.
void ZEKTypeAheadBuffer::CopyTextFrom(const ZEKTypeAheadBuffer& other) {
  text_ = other.text_;
  length_ = other.length_;
}

namespace ZEKTypeAhead {

bool KeepsCase(int16_t script) {
  return script == 1 || script == 2 || script == 3 || script == 25;
}

std::span<const bool> SearchPasses() {
  // Static because the returned span only points at the array. The exact pass comes first, so a
  // match in the typed case beats a folded one.
  static constexpr bool kExactThenFolded[] = {false, true};
  static constexpr bool kFolded[] = {true};
  if (KeepsCase(GetKeyboardScript())) return kExactThenFolded;
  return kFolded;
}

char FoldByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  // Only ASCII capitals change, 'Q' (0x51) to 'q' (0x71); bytes above 0x7F stay as they are.
  return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte + ('a' - 'A')) : c;
}

std::string Folded(std::string_view text) {
  std::string folded(text);
  std::transform(folded.begin(), folded.end(), folded.begin(), FoldByte);
  return folded;
}

// Compares backwards from both ends: "report.png" and "icon.png" share ".png", so the answer is 4.
// An empty text gives 0.
std::size_t CommonSuffixLength(std::string_view a, std::string_view b) {
  std::size_t n = 0;
  while (n < a.size() && n < b.size() && a[a.size() - 1 - n] == b[b.size() - 1 - n])
    ++n;
  return n;
}

std::string_view SearchText(const ZEKString& text, bool fold) {
  return fold ? text.MemoFoldedCString() : text.MemoCString();
}

}  // namespace ZEKTypeAhead
