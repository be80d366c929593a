#include "frame/ScriptUtilities.h"

#include <algorithm>

#include <mac/Script.h>

#include "frame/ZEKContext.h"

namespace {

constexpr short kSystemFontNumber = 0;

// Context options that force Roman text input.
constexpr uint32_t kOptionRomanInput = 0x800;
constexpr uint32_t kOptionRomanInputKorean = 0x10;
constexpr uint32_t kOptionRomanInputChinese = 0x20;

ScriptCode ResolveScript(int16_t script) {
  return script == kSystemFontScript ? FontToScript(kSystemFontNumber) : script;
}

// Walks a zero-terminated string one character at a time: visit (index, pair) for each single
// byte and each double-byte character; a lead byte just before the terminator counts as a pair of
// one byte. Stops when visit answers false.
template <typename Visit>
void WalkCString(const char* text, const LeadByteTable& table, Visit visit) {
  std::size_t i = 0;
  while (text[i] != '\0') {
    const bool pair = table.IsLead(static_cast<uint8_t>(text[i]));
    if (!visit(i, pair)) return;
    i += pair && text[i + 1] != '\0' ? 2 : 1;
  }
}

char ToLowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

int16_t NormalizeScript(int32_t script) {
  switch (script) {
    case smJapanese:
    case smTradChinese:
    case smKorean:
    case smSimpChinese:
      return static_cast<int16_t>(script);
    default:
      return smRoman;
  }
}

int16_t GetSystemScript() {
  const long system = GetScriptManagerVariable(smSysScript);
  return NormalizeScript(system != 0 ? system : FontToScript(kSystemFontNumber));
}

int16_t GetKeyboardScript() {
  return NormalizeScript(static_cast<int32_t>(GetScriptManagerVariable(smKeyScript)));
}

int16_t GetScriptFontSizeClass() {
  const ZEKContext* context = ZEKContext::Get();
  const bool romanForced = context != nullptr && context->IsRomanInputForcedForScript();
  return !romanForced && GetSystemScript() == smJapanese ? 2 : 1;
}

bool IsRomanInputForced(uint32_t options, int16_t systemScript) {
  if ((options & kOptionRomanInput) != 0) return true;
  switch (systemScript) {
    case smKorean:
      return (options & kOptionRomanInputKorean) != 0;
    case smTradChinese:
    case smSimpChinese:
      return (options & kOptionRomanInputChinese) != 0;
    default:
      return false;
  }
}

// The platform's byte-type call takes a 16-bit offset; the walker over its parse table answers
// the same for texts of any length.
int16_t GetCharByteKind(const char* text, int32_t offset, int16_t script) {
  if (text == nullptr || offset < 0) return kSingleByte;
  return LeadByteTable(script).KindAt(text, static_cast<std::size_t>(offset));
}

void LowercaseCStringDBCS(char* text) {
  if (text == nullptr) return;
  WalkCString(text, LeadByteTable(kSystemFontScript), [text](std::size_t i, bool pair) {
    if (!pair) text[i] = ToLowerAscii(text[i]);
    return true;
  });
}

const char* FindCharDBCS(const char* text, char c, int16_t script) {
  if (text == nullptr) return nullptr;
  const char* found = nullptr;
  WalkCString(text, LeadByteTable(script), [&](std::size_t i, bool pair) {
    if (!pair && text[i] == c) found = text + i;
    return found == nullptr;
  });
  return found;
}

int16_t TrimTrailingLeadByte(char* text, int16_t script) {
  if (text == nullptr) return kSingleByte;
  std::size_t last = 0;
  bool any = false;
  bool lastIsPair = false;
  WalkCString(text, LeadByteTable(script), [&](std::size_t i, bool pair) {
    last = i;
    any = true;
    lastIsPair = pair;
    return true;
  });
  if (!any || !lastIsPair) return kSingleByte;
  if (text[last + 1] != '\0') return kLastByte;
  text[last] = '\0';
  return kFirstByte;
}

LeadByteTable::LeadByteTable(int16_t script) {
  CharByteTable table{};
  // A script without a parse table has no double-byte characters: leads_ stays all false.
  if (!FillParseTable(table, ResolveScript(script))) return;
  for (std::size_t byte = 0; byte < leads_.size(); ++byte)
    leads_[byte] = table[byte] != 0;
}

bool LeadByteTable::ContainsFirstByte(std::string_view text) const {
  // Every byte before the first lead byte is a single byte, so that lead byte starts a pair.
  return std::any_of(text.begin(), text.end(),
                     [this](char byte) { return IsLead(static_cast<uint8_t>(byte)); });
}

bool LeadByteTable::EndsInFirstByte(std::string_view text) const {
  return !text.empty() && KindAt(text.data(), text.size() - 1) == kFirstByte;
}

int16_t LeadByteTable::KindAt(const char* text, std::size_t offset) const {
  std::size_t i = 0;
  while (i < offset)
    i += IsLead(static_cast<uint8_t>(text[i])) ? 2 : 1;
  // The walk stepped over the offset: it is the last byte of the pair that began just before.
  if (i > offset) return kLastByte;
  return IsLead(static_cast<uint8_t>(text[offset])) ? kFirstByte : kSingleByte;
}
