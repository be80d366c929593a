/*
 * Turns an about box's raw body into display text, a line count, a justification and a script. One
 * pass decides at each backslash whether an escape starts there; the count later gives the text
 * item its height.
 */
#include "model/dialogs/AboutBodyText.h"

#include <array>

#include "frame/ScriptUtilities.h"

namespace {

constexpr char kLineBreak = '\r';

// The justification an escape letter sets, -1 for letters that are no justification.
int32_t JustificationOf(char letter) {
  switch (letter) {
    case 'l':
      return 0;
    case 'c':
      return 1;
    case 'i':
      return 2;
    default:
      return -1;
  }
}

}  // namespace

AboutBodyText ScanAboutBody(const ZEKString& body) {
  std::array<char, AboutBodyText::kMaxLength + 1> bytes{};
  body.GetCString(bytes.data(), static_cast<int32_t>(bytes.size()));
  const std::string raw(bytes.data());
  AboutBodyText scanned;
  // A second byte of a double-byte character may be a backslash.
  scanned.script =
      body.IsNarrow() ? body.GetScript() : ZEKString::GetBestScript(body.UnicodeData());
  bool lineOpen = false;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    // A backslash in last place sees '\0' here, which is no escape, so it stays in the text.
    const char next = i + 1 < raw.size() ? raw[i + 1] : '\0';
    const bool escape =
        raw[i] == '\\' && (next == 'n' || JustificationOf(next) >= 0) &&
        GetCharByteKind(raw.c_str(), static_cast<int32_t>(i), scanned.script) == kSingleByte;
    if (!escape) {
      scanned.text += raw[i];
      lineOpen = true;
      continue;
    }
    ++i;
    if (next != 'n') {
      scanned.justification = JustificationOf(next);
      continue;
    }
    scanned.text += kLineBreak;
    ++scanned.lines;
    lineOpen = false;
  }
  // Counts a last line without a break: "\cHi\nYou" gives "Hi", a carriage return, "You" and 2
  // lines, while "Hi\n" gives 1.
  if (lineOpen) ++scanned.lines;
  return scanned;
}
