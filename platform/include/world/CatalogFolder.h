// A folder of the file catalogue, as a test registers it and PBGetCatInfoSync reports it; shared
// by the stand-in and its test-driving face.
#pragma once

#include <string>

#include "mac/MacTypes.h"

namespace sim {

struct CatalogFolder {
  SInt16 volume;
  SInt32 dirID;
  SInt32 parentID;
  std::string name;  // at most 63 bytes are reported
};

}  // namespace sim
