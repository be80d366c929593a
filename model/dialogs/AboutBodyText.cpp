#include "model/dialogs/AboutBodyText.h"

#include <array>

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
  bool lineOpen = false;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    const char next = i + 1 < raw.size() ? raw[i + 1] : '\0';
    if (raw[i] == '\\' && next == 'n') {
      scanned.text += kLineBreak;
      ++scanned.lines;
      lineOpen = false;
      ++i;
      continue;
    }
    if (const int32_t justification = JustificationOf(next); raw[i] == '\\' && justification >= 0) {
      scanned.justification = justification;
      ++i;
      continue;
    }
    scanned.text += raw[i];
    lineOpen = true;
  }
  if (lineOpen) ++scanned.lines;
  return scanned;
}
