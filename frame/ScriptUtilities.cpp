#include "frame/ScriptUtilities.h"

#include <algorithm>

#include <mac/Script.h>

namespace {

constexpr short kSystemScriptSelector = 18;  // smSysScript
constexpr short kSystemFontNumber = 0;

ScriptCode ResolveScript(int16_t script) {
  return script == kSystemFontScript ? FontToScript(kSystemFontNumber) : script;
}

}  // namespace

int16_t NormalizeScript(int32_t script) {
  switch (script) {
    case 1:
    case 2:
    case 3:
    case 25:
      return static_cast<int16_t>(script);
    default:
      return 0;
  }
}

int16_t GetSystemScript() {
  const long system = GetScriptManagerVariable(kSystemScriptSelector);
  return NormalizeScript(system != 0 ? system : FontToScript(kSystemFontNumber));
}

int16_t GetCharByteKind(const char* text, int16_t offset, int16_t script) {
  if (text == nullptr) return kSingleByte;
  // The platform takes a mutable pointer but only reads the text.
  switch (CharacterByteType(const_cast<char*>(text), offset, ResolveScript(script))) {
    case -1:
      return kFirstByte;
    case 1:
      return kLastByte;
    default:
      return kSingleByte;
  }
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
  std::size_t i = 0;
  while (i < text.size()) {
    if (!IsLead(static_cast<uint8_t>(text[i]))) {
      ++i;
    } else if (i + 1 == text.size()) {
      return true;
    } else {
      i += 2;
    }
  }
  return false;
}
