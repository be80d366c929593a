/*
 * Converts between bytes and UTF-16 units through tables built once in the constructor and only
 * read afterwards. Decoding looks at the lead table first, then treats a byte as single or as half
 * of a pair; encoding tries single bytes, then overrides, then the computed ideograph range. Both
 * directions share the same numbering of lead and trail bytes, which is what makes computed pairs
 * reversible. Units or bytes without a mapping are replaced and counted, so conversion doesn't
 * stop early.
 */
#include "encodings/ByteCodec.h"

#include "encodings/Surrogates.h"

namespace encodings::detail {

namespace {

constexpr char16_t kFirstIdeograph = 0x4E00;

// Numbers the bytes of two ranges in order; -1 for bytes outside them.
std::array<int, 256> IndexBytes(const std::array<ByteRange, 2>& ranges,
                                std::vector<uint8_t>& order) {
  std::array<int, 256> index;
  index.fill(-1);
  for (int byte = 0; byte < 256; ++byte) {
    if (!InRanges(ranges, static_cast<uint8_t>(byte))) continue;
    index[byte] = static_cast<int>(order.size());
    order.push_back(static_cast<uint8_t>(byte));
  }
  return index;
}

}  // namespace

ByteCodec::ByteCodec(const std::array<char16_t, 256>& singles, const ScriptBytes* pairs,
                     const std::vector<Override>& overrides)
    : singles_(singles) {
  leadIndex_.fill(-1);
  trailIndex_.fill(-1);
  if (pairs != nullptr) {
    leadIndex_ = IndexBytes(pairs->leads, leads_);
    trailIndex_ = IndexBytes(pairs->trails, trails_);
  }
  // A lead byte loses its single character before the reverse map is filled, so encoding can't
  // emit a lone lead byte. Where two bytes share a character, emplace keeps the lower byte.
  for (int byte = 0; byte < 256; ++byte) {
    if (leadIndex_[byte] >= 0) singles_[byte] = kNoCharacter;
    if (singles_[byte] != kNoCharacter)
      byteOfUnit_.emplace(singles_[byte], static_cast<uint8_t>(byte));
  }
  for (const Override& entry : overrides) {
    overrideCodeOfUnit_.emplace(entry.unit, entry.code);
    overrideUnitOfCode_.emplace(entry.code, entry.unit);
  }
}

// The lead must be a real lead byte, as Decode checks; its index of -1 would otherwise spoil the
// sum. With 94 trails from 0xA1, as in Korean, the pair B0 A3 has indexes 15 and 2, so 15 * 94 + 2
// = 1412 gives U+5384 unless an override claims the code.
char16_t ByteCodec::DecodePair(uint8_t lead, uint8_t trail) const {
  if (trailIndex_[trail] < 0) return kNoCharacter;
  const auto found = overrideUnitOfCode_.find(static_cast<uint16_t>(lead << 8 | trail));
  if (found != overrideUnitOfCode_.end()) return found->second;
  const std::size_t index = static_cast<std::size_t>(leadIndex_[lead]) * trails_.size() +
                            static_cast<std::size_t>(trailIndex_[trail]);
  return static_cast<char16_t>(kFirstIdeograph + index);
}

Decoded ByteCodec::Decode(std::string_view bytes) const {
  Decoded decoded;
  decoded.text.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto byte = static_cast<uint8_t>(bytes[i]);
    char16_t unit = singles_[byte];
    if (leadIndex_[byte] >= 0) {
      // A lead byte takes the next byte as its pair's last byte; a lone final one has no pair.
      unit = i + 1 < bytes.size() ? DecodePair(byte, static_cast<uint8_t>(bytes[i + 1]))
                                  : kNoCharacter;
      // The second byte is used up even when the pair is invalid, so both cost one replacement.
      // After a lone final lead byte, i ends one past the size, which the loop test tolerates.
      ++i;
    }
    ++i;
    if (unit == kNoCharacter) {
      unit = kReplacement;
      ++decoded.unmappable;
    }
    decoded.text.push_back(unit);
  }
  return decoded;
}

bool ByteCodec::EncodeUnit(char16_t unit, std::string& out) const {
  const auto single = byteOfUnit_.find(unit);
  if (single != byteOfUnit_.end()) {
    out.push_back(static_cast<char>(single->second));
    return true;
  }
  uint16_t code = 0;
  const auto found = overrideCodeOfUnit_.find(unit);
  if (found != overrideCodeOfUnit_.end()) {
    code = found->second;
  } else {
    const std::size_t pairCount = leads_.size() * trails_.size();
    // Without pairs the count is 0, so every unit returns here before the division by the number
    // of trails. Nothing has been appended yet, which lets Encode add its loss byte instead.
    if (unit < kFirstIdeograph || unit >= kFirstIdeograph + pairCount) return false;
    const std::size_t index = unit - kFirstIdeograph;
    // Reverses DecodePair: U+5384 in Korean is index 1412, and 1412 / 94 = 15 remainder 2 gives B0
    // A3.
    code = static_cast<uint16_t>(leads_[index / trails_.size()] << 8 |
                                 trails_[index % trails_.size()]);
    // That pair stands for its override character, not for this ideograph.
    if (overrideUnitOfCode_.contains(code)) return false;
  }
  out.push_back(static_cast<char>(code >> 8));
  out.push_back(static_cast<char>(code & 0xFF));
  return true;
}

Encoded ByteCodec::Encode(std::u16string_view text, char lossByte) const {
  Encoded encoded;
  encoded.bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (EncodeUnit(text[i], encoded.bytes)) continue;
    // A surrogate pair is one character, so it costs one loss byte.
    if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) ++i;
    encoded.bytes.push_back(lossByte);
    ++encoded.unmappable;
  }
  return encoded;
}

}  // namespace encodings::detail
