// Observers of MLTE: whether the engine is started, and what a text object holds.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "mac/MacTextEditor.h"
#include "world/TextAttributeRun.h"

namespace sim {

struct TextensionInfo {
  bool initialized = false;
  std::vector<TXNMacOSPreferredFontDescription> defaultFonts;
};
TextensionInfo Textension();

struct TextObjectInfo {
  std::string utf8;
  std::u16string utf16;
  TXNOffset selStart = 0;
  TXNOffset selEnd = 0;
  TXNFrameOptions frameOptions = 0;
  std::map<TXNControlTag, TXNControlData> controls;  // every tag set, with the defaults
  std::optional<RGBColor> background;
  std::vector<TextAttributeRun> runs;  // in the order they were set
  std::vector<TXNMacOSPreferredFontDescription> fontDefaults;
  bool focused = false;
  bool active = false;
  bool takesTyping = false;  // MLTE's own handler is on the window's target
  Rect frame{};              // also the view rectangle
  SInt32 scrollV = 0;        // pixels scrolled down and right
  SInt32 scrollH = 0;
  ItemCount changeCount = 0;
  std::optional<TXNActionKey> undoKey;
  std::optional<TXNActionKey> redoKey;
  int drawCount = 0;
};
// What a live object holds; misuse and an empty record for anything else.
TextObjectInfo TextObject(TXNObject object);

}  // namespace sim
