#pragma once

#include "toolkit/backend/RYXTypedItemAdapter.h"
#include "toolkit/controls/ryx_PushButton.h"

namespace ZEKSpace {

// "ZEK Text Push Button Type".
class TextPushButtonAdapter final : public RYXTypedItemAdapter<RYX::PushButton> {
 public:
  using RYXTypedItemAdapter::RYXTypedItemAdapter;
};

}  // namespace ZEKSpace
