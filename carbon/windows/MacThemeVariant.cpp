/*
 * Asks the Appearance Manager which variant is in use and hands the answer to the context. The
 * system version picks one of two queries, by name or by identifier. Each gives a plain yes or no
 * for blue and releases what it obtained before it answers.
 */
#include "carbon/windows/MacThemeVariant.h"

#include <cstring>

#include <mac/Appearance.h>
#include <mac/MacErrors.h>

#include "frame/ZEKContext.h"

namespace {

constexpr uint32_t kSystem101 = 0x1010;

// The theme collection's variant name, a length-prefixed string.
bool IsBlueVariantName() {
  Collection theme = NewCollection();
  if (theme == nullptr) return false;
  Str255 name{};
  SInt32 size = sizeof name;
  // The match needs the length byte 4 followed by the four letters, five bytes in all. A longer
  // name that starts with Blue has another length byte and does not match.
  const bool blue = GetTheme(theme) == noErr &&
                    GetTaggedCollectionItem(theme, kThemeVariantNameTag, 1, &size, name) == noErr &&
                    size >= 5 && name[0] == 4 && std::memcmp(name + 1, "Blue", 4) == 0;
  DisposeCollection(theme);
  return blue;
}

// Identifiers are short reverse-domain names.
bool SameIdentifier(CFStringRef a, CFStringRef b) {
  char textA[256], textB[256];
  // Text that does not fit in 256 bytes with its terminator fails to convert and counts as
  // different.
  return CFStringGetCString(a, textA, sizeof textA, kCFStringEncodingUTF8) &&
         CFStringGetCString(b, textB, sizeof textB, kCFStringEncodingUTF8) &&
         std::strcmp(textA, textB) == 0;
}

bool IsBlueIdentifier() {
  CFStringRef identifier = nullptr;
  if (CopyThemeIdentifier(&identifier) != noErr || identifier == nullptr) return false;
  const bool blue = SameIdentifier(identifier, kThemeAppearanceAquaBlue);
  CFRelease(identifier);
  return blue;
}

}  // namespace

ZEKThemeVariant ReadThemeVariant(uint32_t systemVersion) {
  const bool blue = systemVersion < kSystem101 ? IsBlueVariantName() : IsBlueIdentifier();
  return blue ? ZEKThemeVariant::kBlue : ZEKThemeVariant::kGraphite;
}

void UpdateThemeImageNames(ZEKContext& context) {
  context.ApplyThemeVariant(ReadThemeVariant(context.GetSystemVersion()));
}
