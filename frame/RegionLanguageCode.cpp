/*
 * Turns the system's region code into a language code: a table maps the region to a string index,
 * and the context reads that string from the plug-in's list. One entry point fills a caller's
 * buffer, the other sets the code in a context.
 */
#include "frame/RegionLanguageCode.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include <mac/Script.h>

#include "frame/CStrings.h"
#include "frame/ZEKContext.h"
#include "frame/ZEKString.h"

namespace {

constexpr int32_t kLanguageCodeList = -4500;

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

// The search is linear, so the rows need no order, though the first of two rows for one region
// would win. Region 2 gives string 17; region 15 has no row and gives string 1.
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

void GetLanguageCodeForRegion(KXPluginRef plugin, char (&code)[kLanguageCodeSize]) {
  // Without a context the caller still gets a terminated, empty string.
  code[0] = '\0';
  if (ZEKContext* context = ZEKContext::Get()) LanguageCodeOf(*context, plugin, code);
}

// Works on the context it is given and does not ask ZEKContext::Get for one. The code passes
// through the same 34-byte buffer size as above.
void InitLanguageCodeFromRegion(ZEKContext& context) {
  char code[kLanguageCodeSize] = {};
  LanguageCodeOf(context, context.GetPluginRef(), code);
  context.SetLanguageCode(ZEKString(code));
}
