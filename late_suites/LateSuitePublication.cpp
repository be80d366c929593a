// The dialog manager's suite versions that stand after the toolkit's in the publication order,
// one row each: X(table type, suite name, version). This layer's objects are linked after every
// other layer's, so start-up publishes these last and shutdown withdraws them first.
#include "frame/SuiteProviderCore.h"
#include "suites/RadioGroupSuite.h"

#define ZEK_LATE_PUBLISHED_SUITES(X) X(ZEKRadioGroupSuite1, ZEK_RADIO_GROUP_SUITE, 1)

namespace {
ZEK_LATE_PUBLISHED_SUITES(TESSEL_DEFINE_SUITE_PROVIDER)
}  // namespace
