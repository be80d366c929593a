#pragma once

#include <ryx/ryx_types.h>

#include "toolkit/core/ryx_Image.h"
#include "toolkit/core/ryx_VersionInfo.h"
#include "toolkit/suites/kxryx_SuiteEntry.h"

namespace KXRYX {

// The image list at a handle's address: 'PARM' unless one lives there, found without reading the
// address.
inline RYX::Image& RequireImage(RYXImageRef image) {
  if (!RYX::Image::IsLive(image)) Refuse(kErrToolkitParameter);
  return *reinterpret_cast<RYX::Image*>(image);
}

inline RYXImageRef ImageRefOf(RYX::Image& image) noexcept {
  return reinterpret_cast<RYXImageRef>(&image);
}

// The version record at a handle's address: 'PARM' unless one lives there.
inline RYX::VersionInfo& RequireVersion(RYXVersionRef version) {
  if (!RYX::VersionInfo::IsLive(version)) Refuse(kErrToolkitParameter);
  return *reinterpret_cast<RYX::VersionInfo*>(version);
}

inline RYXVersionRef VersionRefOf(RYX::VersionInfo& version) noexcept {
  return reinterpret_cast<RYXVersionRef>(&version);
}

}  // namespace KXRYX
