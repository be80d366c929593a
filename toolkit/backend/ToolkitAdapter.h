#pragma once

#include "handles/ModelAdapter.h"
#include "toolkit/backend/AdapterTimerTable.h"

namespace ZEKSpace {

// Base of the toolkit back end's handles over one toolkit object. Retiring or deleting the handle
// also drops the timers it owns in the back end's own timer table, without abort calls, so no
// toolkit timer fires for a handle that is gone.
template <typename Interface, typename Wrapped>
class ToolkitAdapter : public ModelAdapter<Interface, Wrapped> {
 public:
  using ModelAdapter<Interface, Wrapped>::ModelAdapter;
  ~ToolkitAdapter() override { AdapterTimerTable::AbortTimersOfOwner(this); }

  void Retire() noexcept override {
    AdapterTimerTable::AbortTimersOfOwner(this);
    ModelAdapter<Interface, Wrapped>::Retire();
  }
};

}  // namespace ZEKSpace
