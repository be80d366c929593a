// Decoding and encoding, dispatched by encoding number.
#include "encodings/Encodings.h"

#include "encodings/ByteCodec.h"
#include "encodings/MacRomanTable.h"
#include "encodings/UnicodeCodecs.h"

namespace encodings {
namespace detail {

namespace {

constexpr char16_t kFirstHalfWidthKatakana = 0xFF61;

// Bytes from 0x80 up stay without a character until a caller fills them in.
std::array<char16_t, 256> AsciiSingles() {
  std::array<char16_t, 256> singles;
  singles.fill(kNoCharacter);
  for (char16_t byte = 0; byte < 0x80; ++byte)
    singles[byte] = byte;
  return singles;
}

std::array<char16_t, 256> MacRomanSingles() {
  std::array<char16_t, 256> singles = AsciiSingles();
  for (std::size_t i = 0; i < kMacRomanHighHalf.size(); ++i)
    singles[0x80 + i] = kMacRomanHighHalf[i];
  return singles;
}

// For Japanese, 0xA1 becomes U+FF61 and 0xDF becomes U+FF9F. These bytes lie between the two lead
// ranges, so the codec's constructor doesn't clear them.
std::array<char16_t, 256> ScriptSingles(int32_t script) {
  std::array<char16_t, 256> singles = AsciiSingles();
  if (script == kJapanese) {
    for (int byte = 0xA1; byte <= 0xDF; ++byte) {
      singles[byte] = static_cast<char16_t>(kFirstHalfWidthKatakana + (byte - 0xA1));
    }
  }
  return singles;
}

// The script number picks the singles, the pair ranges and the overrides alike, so all three have
// to agree on it.
ByteCodec ScriptCodec(int32_t script) {
  return ByteCodec(ScriptSingles(script), FindScriptBytes(script), FullWidthOverrides(script));
}

}  // namespace

// The first call builds all six codecs, whichever encoding is asked for; later calls only pick
// one. They are static, so the returned pointers stay valid and callers don't free them.
const ByteCodec* FindByteCodec(int32_t encoding) {
  static const ByteCodec kMacRomanCodec(MacRomanSingles(), nullptr, {});
  static const ByteCodec kASCIICodec(AsciiSingles(), nullptr, {});
  static const ByteCodec kJapaneseCodec = ScriptCodec(kJapanese);
  static const ByteCodec kTradChineseCodec = ScriptCodec(kTradChinese);
  static const ByteCodec kKoreanCodec = ScriptCodec(kKorean);
  static const ByteCodec kSimpChineseCodec = ScriptCodec(kSimpChinese);
  switch (encoding) {
    case kMacRoman:
      return &kMacRomanCodec;
    case kASCII:
      return &kASCIICodec;
    case kJapanese:
      return &kJapaneseCodec;
    case kTradChinese:
      return &kTradChineseCodec;
    case kKorean:
      return &kKoreanCodec;
    case kSimpChinese:
      return &kSimpChineseCodec;
    default:
      return nullptr;
  }
}

}  // namespace detail

bool IsKnownEncoding(int32_t encoding) {
  return encoding == kUnicode || encoding == kUTF8 || detail::FindByteCodec(encoding) != nullptr;
}

// With an unknown encoding every byte turns into U+FFFD and counts as unmappable, so the text has
// as many units as there were bytes.
Decoded Decode(std::string_view bytes, int32_t encoding) {
  if (encoding == kUnicode) return detail::DecodeUTF16(bytes);
  if (encoding == kUTF8) return detail::DecodeUTF8(bytes);
  if (const detail::ByteCodec* codec = detail::FindByteCodec(encoding)) return codec->Decode(bytes);
  return {std::u16string(bytes.size(), detail::kReplacement), bytes.size()};
}

Encoded Encode(std::u16string_view text, int32_t encoding, char lossByte) {
  // No loss byte is passed, since UTF-16 output keeps each unit, even an unpaired surrogate.
  if (encoding == kUnicode) return detail::EncodeUTF16(text);
  if (encoding == kUTF8) return detail::EncodeUTF8(text, lossByte);
  if (const detail::ByteCodec* codec = detail::FindByteCodec(encoding)) {
    return codec->Encode(text, lossByte);
  }
  return {std::string(text.size(), lossByte), text.size()};
}

// Does a full encoding and discards the bytes, so it costs as much as Encode. Empty text passes
// even for an unknown encoding.
bool CanEncode(std::u16string_view text, int32_t encoding) {
  return Encode(text, encoding).unmappable == 0;
}

std::size_t MaxBytesPerUnit(int32_t encoding) {
  if (encoding == kUnicode) return 2;
  // Three is enough: a four-byte sequence comes from two units, and a single unit needs at most
  // three bytes.
  if (encoding == kUTF8) return 3;
  const detail::ByteCodec* codec = detail::FindByteCodec(encoding);
  // An unknown encoding gives one loss byte per unit.
  return codec != nullptr ? codec->MaxBytesPerUnit() : 1;
}

}  // namespace encodings
