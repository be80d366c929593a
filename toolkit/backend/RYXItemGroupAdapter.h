#pragma once

#include "toolkit/backend/RYXTypedItemAdapter.h"
#include "toolkit/core/ryx_Pane.h"

namespace ZEKSpace {

// "ZEK Item Group Type": a pane that other items are created in.
class ItemGroupAdapter final : public RYXTypedItemAdapter<RYX::Pane> {
 public:
  using RYXTypedItemAdapter::RYXTypedItemAdapter;
};

}  // namespace ZEKSpace
