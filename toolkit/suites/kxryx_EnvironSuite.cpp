/*
 * Hands out the toolkit's version as a handle, refusing a null output pointer before it asks for
 * the version.
 */
#include "toolkit/suites/kxryx_EnvironSuite.h"

#include "toolkit/suites/kxryx_SuiteEntry.h"
#include "toolkit/suites/kxryx_ValueHandles.h"

using namespace KXRYX;

extern "C" {

KXErr RYXEnvironSuite_GetVersion(RYXVersionRef* version) {
  return Entry([&] {
    RYXVersionRef& out = Require(version);
    out = VersionRefOf(RYX::VersionInfo::GetToolkitVersion());
  });
}

}  // extern "C"
