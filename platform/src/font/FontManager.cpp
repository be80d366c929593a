// The Font Manager over the font model: family numbers and names, default fonts and the
// low-memory font globals.
#include <algorithm>
#include <string_view>

#include "core/Arguments.h"
#include "core/World.h"
#include "font/FontModel.h"
#include "font/FontState.h"
#include "mac/Fonts.h"

namespace font {

// A reference into the current world, so what the LMSet calls store is what the LMGet calls read
// back.
FontState& State() {
  return core::TheWorld().fonts;
}

}  // namespace font

namespace {

// No limit is needed, as a length byte cannot exceed the 255 characters a Str255 holds.
std::string_view NameOf(ConstStr255Param name) {
  return {reinterpret_cast<const char*>(name + 1), name[0]};
}

}  // namespace

// The 0 is stored before the name is looked at, so a null or unknown name leaves 0, which is also
// the system family's number.
void GetFNum(ConstStr255Param name, short* familyID) {
  if (!core::Given(familyID, "GetFNum")) return;
  *familyID = 0;
  if (!core::Given(name, "GetFNum")) return;
  if (const font::Family* family = font::FindFamily(NameOf(name))) *familyID = family->number;
}

void GetFontName(short familyID, Str255 name) {
  if (!core::Given(name, "GetFontName")) return;
  const font::Family* family = font::FindFamily(familyID);
  // An unknown family gives an empty view, so the caller gets a string of length 0 rather than an
  // untouched buffer.
  const std::string_view text = family == nullptr ? std::string_view() : family->name;
  name[0] = static_cast<unsigned char>(text.size());
  std::copy(text.begin(), text.end(), name + 1);
}

// Unlike GetFNum, an unknown name gives kFMInvalidFontFamilyErr, which cannot be mistaken for the
// system family.
FMFontFamily FMGetFontFamilyFromName(ConstStr255Param iName) {
  if (!core::Given(iName, "FMGetFontFamilyFromName")) return kFMInvalidFontFamilyErr;
  const font::Family* family = font::FindFamily(NameOf(iName));
  return family == nullptr ? static_cast<FMFontFamily>(kFMInvalidFontFamilyErr) : family->number;
}

short GetAppFont() {
  return applFont;
}

short GetSysFont() {
  return systemFont;
}

// A constant, the same 12 the model measures in for sizes below 1; LMSetSysFontSize does not
// change it.
short GetDefFontSize() {
  return 12;
}

short LMGetSysFontFam() {
  return font::State().sysFontFamily;
}

void LMSetSysFontFam(short value) {
  font::State().sysFontFamily = value;
}

short LMGetSysFontSize() {
  return font::State().sysFontSize;
}

void LMSetSysFontSize(short value) {
  font::State().sysFontSize = value;
}

short LMGetApFontID() {
  return font::State().appFontID;
}

void LMSetApFontID(short value) {
  font::State().appFontID = value;
}

Fixed LMGetLastSPExtra() {
  return font::State().lastSpaceExtra;
}

void LMSetLastSPExtra(Fixed value) {
  font::State().lastSpaceExtra = value;
}
