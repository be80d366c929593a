// Published after the Mac host suite, whose providers are linked before these.
#include "carbon/windows/WindowSuite.h"
#include "frame/SuiteProviderCore.h"

namespace {
Tessel::SuiteProvider<ZEKWindowSuite1> gWindowSuite1Provider("ZEK Window Suite", 1,
                                                             &kZEKWindowSuite1);
}  // namespace
