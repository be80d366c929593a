#include "carbon/dialogs/LanguageCodeText.h"

#include <algorithm>
#include <cstring>

#include "frame/ScriptUtilities.h"

std::optional<std::string_view> FindLanguageCode(const char* text, int16_t script) {
  const char* open = FindCharDBCS(text, '(', script);
  if (open == nullptr) return std::nullopt;
  // The byte after a single-byte "(" starts a character, so the search goes on from there.
  const char* close = FindCharDBCS(open + 1, ')', script);
  if (close == nullptr) return std::nullopt;
  return std::string_view(open + 1, static_cast<std::size_t>(close - open - 1));
}

void CopyLanguageCode(std::string_view code, LanguageCodeBuffer& buffer) {
  const std::size_t length = std::min(code.size(), kLanguageCodeLength);
  std::memcpy(buffer, code.data(), length);
  buffer[length] = '\0';
}
