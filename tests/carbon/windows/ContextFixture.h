// The resource context fixture for the platform side, whose region pool goes before the host's
// teardown checks.
#pragma once

#include "ResourceContextFixture.h"
#include "carbon/windows/RegionHolder.h"

class ContextFixture : public ResourceContextFixture {
 protected:
  void BeforeFinish() override { DisposeRegionPool(); }
};
