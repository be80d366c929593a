/*
 * Converts UTF-8 and UTF-16 bytes to and from UTF-16 text, with no state between calls. UTF-8
 * decoding picks a rule by lead byte, checks each following byte against it and appends the
 * finished code point; encoding joins surrogate pairs before writing bytes. The UTF-16 functions
 * copy memory without checking surrogates.
 */
#include "encodings/UnicodeCodecs.h"

#include <cstring>

#include "encodings/ByteCodec.h"
#include "encodings/Surrogates.h"

namespace encodings::detail {

namespace {

// One row per range of lead bytes that share a length and the same limits on the second byte;
// later bytes need only be continuations.
struct SequenceRule {
  uint8_t firstLead, lastLead;
  int length;
  // Bounds of the byte after the lead, which rule out overlong forms, surrogates and values
  // above U+10FFFF.
  uint8_t secondMin, secondMax;
};

constexpr SequenceRule kSequences[] = {
    {0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF}, {0xE1, 0xEC, 3, 0x80, 0xBF},
    {0xED, 0xED, 3, 0x80, 0x9F}, {0xEE, 0xEF, 3, 0x80, 0xBF}, {0xF0, 0xF0, 4, 0x90, 0xBF},
    {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F},
};

// Null for a stray continuation byte and for C0, C1 and F5 to FF, which begin no valid sequence.
// The decoder replaces such a byte on its own.
const SequenceRule* RuleFor(uint8_t lead) {
  for (const SequenceRule& rule : kSequences) {
    if (lead >= rule.firstLead && lead <= rule.lastLead) return &rule;
  }
  return nullptr;
}

bool IsContinuation(uint8_t byte) {
  return (byte & 0xC0) == 0x80;
}

void AppendCodePoint(char32_t point, std::u16string& out) {
  if (point < 0x10000) {
    out.push_back(static_cast<char16_t>(point));
    return;
  }
  // U+1F600 leaves 0xF600: the top ten bits, 0x3D, give D83D and the low ten, 0x200, give DE00.
  point -= 0x10000;
  out.push_back(static_cast<char16_t>(0xD800 + (point >> 10)));
  out.push_back(static_cast<char16_t>(0xDC00 + (point & 0x3FF)));
}

void AppendUTF8(char32_t point, std::string& out) {
  if (point < 0x80) {
    out.push_back(static_cast<char>(point));
    return;
  }
  const int length = point < 0x800 ? 2 : point < 0x10000 ? 3 : 4;
  constexpr uint8_t kLeadMarks[] = {0, 0, 0xC0, 0xE0, 0xF0};
  // The lead byte carries the highest bits, then each step adds six more: U+20AC has length 3 and
  // becomes E2 82 AC.
  out.push_back(static_cast<char>(kLeadMarks[length] | (point >> (6 * (length - 1)))));
  for (int shift = 6 * (length - 2); shift >= 0; shift -= 6) {
    out.push_back(static_cast<char>(0x80 | ((point >> shift) & 0x3F)));
  }
}

}  // namespace

Decoded DecodeUTF8(std::string_view bytes) {
  Decoded decoded;
  decoded.text.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<uint8_t>(bytes[i]);
    if (lead < 0x80) {
      decoded.text.push_back(lead);
      ++i;
      continue;
    }
    const SequenceRule* rule = RuleFor(lead);
    std::size_t taken = 1;
    // The shifted mask keeps the payload of the lead byte: 0x1F for length 2, 0x0F for 3 and 0x07
    // for 4.
    char32_t point = rule == nullptr ? 0 : lead & (0x7F >> rule->length);
    bool whole = rule != nullptr;
    for (int k = 1; whole && k < rule->length; ++k, ++taken) {
      const std::size_t at = i + k;
      // Past the end the byte reads as 0, which no rule accepts, so a cut-off sequence fails like
      // a bad one.
      const auto byte = at < bytes.size() ? static_cast<uint8_t>(bytes[at]) : 0;
      const bool fits =
          k == 1 ? byte >= rule->secondMin && byte <= rule->secondMax : IsContinuation(byte);
      if (!fits) whole = false;
      point = point << 6 | (byte & 0x3F);
    }
    // An ill-formed sequence gives up at the first byte that does not fit, which starts afresh.
    if (whole) {
      AppendCodePoint(point, decoded.text);
      i += taken;
    } else {
      decoded.text.push_back(kReplacement);
      ++decoded.unmappable;
      // The loop also counts the byte that failed, so it is given back here. In E2 82 41 taken
      // reaches 3, i moves by 2, and 41 is then decoded as a letter.
      i += rule == nullptr ? 1 : taken - 1;
    }
  }
  return decoded;
}

Encoded EncodeUTF8(std::u16string_view text, char lossByte) {
  Encoded encoded;
  encoded.bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      AppendUTF8(0x10000 + ((char32_t{unit} - 0xD800) << 10) + (text[i + 1] - 0xDC00),
                 encoded.bytes);
      ++i;
    } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      // Only the unpaired surrogate is replaced; the next unit is examined in its own right.
      encoded.bytes.push_back(lossByte);
      ++encoded.unmappable;
    } else {
      AppendUTF8(unit, encoded.bytes);
    }
  }
  return encoded;
}

Decoded DecodeUTF16(std::string_view bytes) {
  Decoded decoded;
  decoded.text.resize(bytes.size() / 2);
  // Skips the copy for empty text, where the source pointer may be null.
  if (!decoded.text.empty()) {
    std::memcpy(decoded.text.data(), bytes.data(), decoded.text.size() * sizeof(char16_t));
  }
  if (bytes.size() % 2 != 0) {
    decoded.text.push_back(kReplacement);
    ++decoded.unmappable;
  }
  return decoded;
}

Encoded EncodeUTF16(std::u16string_view text) {
  Encoded encoded;
  encoded.bytes.resize(text.size() * sizeof(char16_t));
  if (!text.empty()) std::memcpy(encoded.bytes.data(), text.data(), encoded.bytes.size());
  return encoded;
}

}  // namespace encodings::detail
