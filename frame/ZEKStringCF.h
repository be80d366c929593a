#pragma once

#include <mac/CoreFoundation.h>

#include "frame/ZEKString.h"

// The platform's strings to and from the system's, for the platform side.
class ZEKStringCF {
 public:
  // Replaces the text with the platform string's; a null string clears it.
  static ZEKString& Assign(ZEKString& target, CFStringRef text);
  // A new platform string that the caller releases.
  static CFStringRef Create(const ZEKString& source);
};
