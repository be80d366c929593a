// The custom resource suite's versions, one row each, in publication order:
//   X(table type, suite name, version)
// This layer's objects are linked after the platform half of the host suite and before the
// toolkit's suites, which is where these rows stand in the publication order.
#include "frame/SuiteProviderCore.h"
#include "suites/resources/CustomResourceSuite.h"

#define ZEK_CUSTOM_RESOURCE_PUBLISHED(X)                   \
  X(ZEKCustomResourceSuite1, ZEK_CUSTOM_RESOURCE_SUITE, 1) \
  X(ZEKCustomResourceSuite2, ZEK_CUSTOM_RESOURCE_SUITE, 2) \
  X(ZEKCustomResourceSuite3, ZEK_CUSTOM_RESOURCE_SUITE, 3)

namespace {
ZEK_CUSTOM_RESOURCE_PUBLISHED(TESSEL_DEFINE_SUITE_PROVIDER)
}  // namespace
