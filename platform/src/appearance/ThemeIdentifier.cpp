// The theme's identifier, as a new string the caller releases.
#include <memory>

#include "appearance/AppearanceState.h"
#include "cf/CFString.h"
#include "core/Arguments.h"
#include "core/Records.h"
#include "mac/Appearance.h"
#include "mac/MacErrors.h"

OSStatus CopyThemeIdentifier(CFStringRef* outIdentifier) {
  if (!core::Given(outIdentifier, "CopyThemeIdentifier")) return paramErr;
  const sim::Appearance appearance = appearance::CurrentAppearance();
  // This must come before the choice below, which takes every value other than Blue for graphite.
  if (appearance == sim::Appearance::Unavailable) return appearanceProcessNotRegisteredErr;
  // Only the constant's text goes into the new record, so the caller's release acts on the copy
  // and not on the shared constant.
  const CFStringRef constant =
      appearance == sim::Appearance::Blue ? kThemeAppearanceAquaBlue : kThemeAppearanceAquaGraphite;
  *outIdentifier = core::AddRecord(std::make_unique<OpaqueCFString>(constant->payload->text));
  return noErr;
}
