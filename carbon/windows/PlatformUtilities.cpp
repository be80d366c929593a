/*
 * Small helpers over the Toolbox for sounds, resource strings, scripts, bounded copies, Gestalt
 * and key polling. The language code takes the longest path: the Script Manager's region code
 * picks a string number from a table, the context reads that string, and GetCStringOrEmpty writes
 * it into the caller's fixed buffer. Failures mostly show as neutral results, such as an empty
 * string or 0, rather than as errors.
 */
#include "carbon/windows/PlatformUtilities.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>

#include <mac/Events.h>
#include <mac/Gestalt.h>
#include <mac/MacErrors.h>
#include <mac/Resources.h>
#include <mac/Script.h>
#include <mac/Sound.h>

#include "carbon/windows/PluginResourceScope.h"
#include "frame/ScriptUtilities.h"
#include "frame/ZEKContext.h"
#include "frame/ZEKString.h"

namespace {

constexpr int16_t kJapaneseScript = 1;
constexpr int32_t kLanguageCodeList = -4500;
constexpr int32_t kMaxResourceID = std::numeric_limits<int16_t>::max();

// String of list -4500 for each region code that has its own; every other region reads string 1.
struct RegionString {
  int16_t region;
  int16_t string;
};

constexpr RegionString kRegionStrings[] = {
    {0, 1},   {1, 2},   {2, 17},  {3, 3},   {4, 29},  {5, 15},  {6, 21},  {7, 40},  {8, 4},
    {9, 14},  {10, 36}, {11, 22}, {12, 33}, {13, 26}, {14, 5},  {16, 8},  {17, 20}, {18, 23},
    {19, 24}, {20, 25}, {21, 28}, {24, 42}, {25, 12}, {28, 18}, {39, 37}, {41, 32}, {42, 34},
    {43, 27}, {44, 19}, {45, 31}, {49, 38}, {50, 16}, {51, 30}, {52, 6},  {53, 7},  {54, 41},
    {56, 13}, {57, 39}, {61, 9},  {62, 43}, {71, 35}, {72, 10}, {73, 11},
};
constexpr int16_t kDefaultRegionString = 1;

// Region 4 reads string 29; region 15 has no row and reads string 1.
int32_t RegionStringIndex(long region) {
  const auto* row = std::find_if(std::begin(kRegionStrings), std::end(kRegionStrings),
                                 [region](const RegionString& r) { return r.region == region; });
  return row != std::end(kRegionStrings) ? row->string : kDefaultRegionString;
}

void LanguageCodeOf(ZEKContext& context, KXPluginRef plugin, char (&code)[kLanguageCodeSize]) {
  ZEKString text;
  context.GetIndexString(plugin, kLanguageCodeList,
                         RegionStringIndex(GetScriptManagerVariable(smRegionCode)), text);
  GetCStringOrEmpty(text, code, kLanguageCodeSize);
}

}  // namespace

void Beep() {
  SysBeep(1);
}

void GetIndexedCString(KXPluginRef plugin, int32_t listID, int32_t index, ZEKString& out) {
  out.Clear();
  // -32768 is refused as well, because its positive number 32768 would not fit the short that
  // GetIndString takes.
  if (listID <= -kMaxResourceID - 1 || listID > kMaxResourceID || index <= 0 ||
      index > kMaxResourceID) {
    return;
  }
  // Reference 0 and negative lists name the dialog manager's own strings.
  if (listID < 0 || plugin == nullptr) plugin = OwnPluginRef();
  // The sign may go only after it has chosen the plug-in above: list -200 becomes list 200 of the
  // dialog manager.
  listID = std::abs(listID);
  Str255 text{};
  {
    PluginResourceScope scope(plugin);
    GetIndString(text, static_cast<short>(listID), static_cast<short>(index));
  }
  // The Pascal string holds its length in byte 0, at most 255. The copy has 256 zeroed bytes, so a
  // terminator always follows the text.
  char copy[sizeof text] = {};
  std::memcpy(copy, text + 1, text[0]);
  out = copy;
}

void GetCStringOrEmpty(const ZEKString& text, char* buffer, int32_t size) {
  if (buffer == nullptr || size <= 0) return;
  if (text.IsNarrow() || ZEKString::HasUnicodeSuite()) {
    text.GetCString(buffer, size);
  } else {
    buffer[0] = '\0';
  }
}

int16_t GetKeyboardScript() {
  return NormalizeScript(static_cast<int32_t>(GetScriptManagerVariable(smKeyScript)));
}

// Without a context, Roman input counts as not forced, so the system script alone decides.
int16_t GetScriptFontSizeClass() {
  const ZEKContext* context = ZEKContext::Get();
  const bool romanForced = context != nullptr && context->IsRomanInputForcedForScript();
  return !romanForced && GetSystemScript() == kJapaneseScript ? 2 : 1;
}

// Terminated before the context is looked up, so without a context the code is an empty string.
void GetLanguageCodeForRegion(KXPluginRef plugin, char (&code)[kLanguageCodeSize]) {
  code[0] = '\0';
  if (ZEKContext* context = ZEKContext::Get()) LanguageCodeOf(*context, plugin, code);
}

void InitLanguageCodeFromRegion(ZEKContext& context) {
  char code[kLanguageCodeSize] = {};
  LanguageCodeOf(context, context.GetPluginRef(), code);
  context.SetLanguageCode(ZEKString(code));
}

// With size 8 and count -1, an eight-letter source has room for 7 letters and the terminator.
// strnlen stops at the limit, so a source with count given needs no terminator within those bytes,
// and memmove allows the two buffers to overlap.
char* CopyCStringBounded(char* dest, const char* src, int32_t size, int32_t count) {
  if (dest == nullptr || src == nullptr || size <= 0) return dest;
  const auto room = static_cast<std::size_t>(size - 1);
  const std::size_t limit = count < 0 ? room : std::min(room, static_cast<std::size_t>(count));
  const std::size_t length = strnlen(src, limit);
  std::memmove(dest, src, length);
  dest[length] = '\0';
  return dest;
}

// A selector whose true answer is 0 looks the same as a failure.
int32_t GetGestaltValue(OSType selector) {
  SInt32 response = 0;
  return Gestalt(selector, &response) == noErr ? response : 0;
}

bool IsKeyDown(uint16_t virtualKey) {
  if (virtualKey >= 128) return false;
  KeyMap keys{};
  GetKeys(keys);
  const auto* bytes = reinterpret_cast<const uint8_t*>(keys);
  // The key map is 128 bits, read as bytes: key 55 is bit 7 of byte 6.
  return (bytes[virtualKey >> 3] >> (virtualKey & 7) & 1) != 0;
}

bool WaitForKeyUp(uint16_t virtualKey) {
  constexpr EventMask kPolledEvents = 7;
  if (!IsKeyDown(virtualKey)) return false;
  EventRecord event{};
  // The key map is read afresh on each pass, so letting go of the key ends the wait even if no
  // event arrives.
  while (IsKeyDown(virtualKey)) {
    if (GetNextEvent(kPolledEvents, &event) && event.what == keyUp) break;
  }
  return true;
}
