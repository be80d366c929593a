/*
 * Moves text between platform strings and ZEKString. Assign stores UTF-16 when the host's Unicode
 * suite is present and otherwise 8-bit text in the system encoding; Create picks the form from
 * whether the 8-bit text is empty.
 */
#include "frame/ZEKStringCF.h"

#include <algorithm>
#include <string>
#include <vector>

ZEKString& ZEKStringCF::Assign(ZEKString& target, CFStringRef text) {
  if (text == nullptr) {
    target.Clear();
    return target;
  }
  const CFIndex length = std::max<CFIndex>(CFStringGetLength(text), 0);
  if (ZEKString::HasUnicodeSuite()) {
    std::vector<UniChar> copy;
    // The platform may return null here when it has no direct UTF-16 storage to show; the units
    // are then copied out.
    const UniChar* units = CFStringGetCharactersPtr(text);
    if (units == nullptr) {
      copy.assign(static_cast<std::size_t>(length) + 1, 0);
      CFStringGetCharacters(text, CFRangeMake(0, length), copy.data());
      units = copy.data();
    }
    // The text ends at its first zero unit, as a zero-terminated string would.
    const UniChar* end = std::find(units, units + length, UniChar{0});
    return target.AdoptUnicode(std::u16string(units, end));
  }
  const CFStringEncoding encoding = CFStringGetSystemEncoding();
  const auto script = static_cast<int16_t>(encoding);
  if (const char* direct = CFStringGetCStringPtr(text, encoding))
    return target.SetText(direct, script);
  // The platform's maximum leaves out the ending zero, hence the extra byte. A negative failure
  // result is raised to 0, leaving a one-byte buffer.
  const CFIndex size =
      std::max<CFIndex>(CFStringGetMaximumSizeForEncoding(length, encoding), 0) + 1;
  std::vector<char> copy(static_cast<std::size_t>(size), '\0');
  // Text that the system encoding cannot hold becomes the empty string.
  if (!CFStringGetCString(text, copy.data(), size, encoding)) copy[0] = '\0';
  return target.SetText(copy.data(), script);
}

CFStringRef ZEKStringCF::Create(const ZEKString& source) {
  // An empty 8-bit text means wide or empty; an empty value gives a platform string of length 0,
  // not null.
  if (source.text8_.empty()) {
    const std::vector<UniChar> units(source.text16_.begin(), source.text16_.end());
    return CFStringCreateWithCharacters(kCFAllocatorDefault, units.data(),
                                        static_cast<CFIndex>(units.size()));
  }
  // The script number serves directly as the encoding, mirroring Assign. The platform returns null
  // if the bytes are not valid in it.
  return CFStringCreateWithCString(kCFAllocatorDefault, source.text8_.c_str(),
                                   static_cast<CFStringEncoding>(source.script_));
}
