/*
 * Answers two questions about the system and the host, each put to the platform on first use and
 * then held in an optional. ToolkitCache::DropAll empties both through ForgetPlatformTests, after
 * which the next call asks afresh.
 */
#include "toolkit/core/ryx_PlatformTests.h"

#include <optional>

#include <mac/CoreFoundation.h>
#include <mac/Gestalt.h>
#include <mac/MacErrors.h>

#include "toolkit/core/ryx_ToolkitCache.h"

namespace RYX {
namespace {

std::optional<bool> gOlderThan10;
std::optional<bool> gHostIsBrowser;

const ToolkitCache gPlatformTestsCache(&ForgetPlatformTests);

bool AskSystemOlderThan10() {
  SInt32 version = 0;
  if (Gestalt(FourCC("sysv"), &version) != noErr) return false;
  // The version is binary-coded decimal: 9.2.2 reads 0x0922, which is below 0x1000.
  return version < 0x1000;
}

bool AskHostIsBrowser() {
  const CFDictionaryRef info = CFBundleGetInfoDictionary(CFBundleGetMainBundle());
  if (info == nullptr) return false;
  const CFTypeRef identifier = CFDictionaryGetValue(info, kCFBundleIdentifierKey);
  // Dictionary values are untyped, so this check must come before the cast to a string.
  if (identifier == nullptr || CFGetTypeID(identifier) != CFStringGetTypeID()) return false;
  const CFStringRef browser = CFStringMakeConstantString(kStandInBrowserBundleIdentifier);
  return CFStringCompare(static_cast<CFStringRef>(identifier), browser,
                         kCFCompareCaseInsensitive) == kCFCompareEqualTo;
}

}  // namespace

bool IsSystemOlderThan10() {
  // Tests whether an answer is held, so a remembered false is not asked again.
  if (!gOlderThan10) gOlderThan10 = AskSystemOlderThan10();
  return *gOlderThan10;
}

bool IsHostTheBrowser() {
  if (!gHostIsBrowser) gHostIsBrowser = AskHostIsBrowser();
  return *gHostIsBrowser;
}

void ForgetPlatformTests() noexcept {
  gOlderThan10.reset();
  gHostIsBrowser.reset();
}

}  // namespace RYX
