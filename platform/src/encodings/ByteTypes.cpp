// Lead and trail bytes of the double-byte scripts, and byte types found by scanning text.
#include "encodings/Encodings.h"
#include "encodings/ScriptBytes.h"

namespace encodings {
namespace detail {

namespace {

constexpr ByteRange kNone{1, 0};

constexpr std::array<ScriptBytes, 4> kScripts{{
    {kJapanese, {{{0x81, 0x9F}, {0xE0, 0xFC}}}, {{{0x40, 0x7E}, {0x80, 0xFC}}}},
    {kTradChinese, {{{0x81, 0xFE}, kNone}}, {{{0x40, 0x7E}, {0xA1, 0xFE}}}},
    {kKorean, {{{0xA1, 0xFE}, kNone}}, {{{0xA1, 0xFE}, kNone}}},
    {kSimpChinese, {{{0xA1, 0xF7}, kNone}}, {{{0xA1, 0xFE}, kNone}}},
}};

}  // namespace

const ScriptBytes* FindScriptBytes(int32_t script) {
  for (const ScriptBytes& bytes : kScripts) {
    if (bytes.script == script) return &bytes;
  }
  return nullptr;
}

bool InRanges(const std::array<ByteRange, 2>& ranges, uint8_t byte) {
  return ranges[0].Contains(byte) || ranges[1].Contains(byte);
}

}  // namespace detail

bool IsDoubleByteScript(int32_t script) {
  return detail::FindScriptBytes(script) != nullptr;
}

bool IsLeadByte(int32_t script, uint8_t byte) {
  const detail::ScriptBytes* bytes = detail::FindScriptBytes(script);
  return bytes != nullptr && detail::InRanges(bytes->leads, byte);
}

bool IsTrailByte(int32_t script, uint8_t byte) {
  const detail::ScriptBytes* bytes = detail::FindScriptBytes(script);
  return bytes != nullptr && detail::InRanges(bytes->trails, byte);
}

int ByteTypeAt(std::string_view text, std::size_t offset, int32_t script) {
  if (offset >= text.size()) return 0;
  std::size_t i = 0;
  // A lead byte always starts a pair and takes the next byte, whatever it is, as its last byte.
  while (i < offset) {
    i += IsLeadByte(script, static_cast<uint8_t>(text[i])) ? 2 : 1;
  }
  if (i > offset) return 1;
  return IsLeadByte(script, static_cast<uint8_t>(text[offset])) ? -1 : 0;
}

}  // namespace encodings
