/*
 * Cuts text to fit a Pascal string; a half character left by the cut is trimmed before the length
 * byte is taken.
 */
#include "carbon/dialogs/PascalText.h"

#include <cstring>

#include "frame/CStrings.h"
#include "frame/ScriptUtilities.h"

void CopyWholeCharactersToPascal(const char* text, Str255 out) {
  char bounded[sizeof(Str255)] = {};
  if (text != nullptr) CopyCStringBounded(bounded, text, sizeof bounded, -1);
  TrimTrailingLeadByte(bounded, kSystemFontScript);
  const std::size_t length = std::strlen(bounded);
  out[0] = static_cast<unsigned char>(length);
  std::memcpy(out + 1, bounded, length);
}
