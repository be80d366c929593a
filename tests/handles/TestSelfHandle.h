#pragma once

#include "handles/VerifiableHandle.h"

namespace suites_test {

// Objects that are their own handles.
template <typename Base>
class TestSelfHandle final : public Base {};

using TestTracker = TestSelfHandle<ZEKSpace::TrackerHandle>;
using TestDrawer = TestSelfHandle<ZEKSpace::DrawerHandle>;
using TestIcon = TestSelfHandle<ZEKSpace::IconHandle>;
using TestImage = TestSelfHandle<ZEKSpace::ImageHandle>;

}  // namespace suites_test
