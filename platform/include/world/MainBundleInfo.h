// What the main bundle's info dictionary holds: shared by the stand-in, which builds the
// dictionary from it, and the world's configuration and test controls, which choose it.
#pragma once

#include <string>

namespace sim {

struct MainBundleInfo {
  enum class Kind {
    kNoDictionary,         // CFBundleGetInfoDictionary answers null
    kNoIdentifier,         // a dictionary without "CFBundleIdentifier"
    kNonStringIdentifier,  // the identifier is a CFBoolean
    kIdentifier,           // the identifier is the text (UTF-8)
  };
  Kind kind = Kind::kIdentifier;
  std::string identifier = "org.standin.host";
};

}  // namespace sim
