#pragma once

#include "toolkit/backend/RYXItemAdapter.h"

namespace ZEKSpace {

// A typed item adapter over its control, answering the type name it was created under.
template <typename Control>
class RYXTypedItemAdapter : public RYXItemAdapter {
 public:
  RYXTypedItemAdapter(Control* control, const char* type) : RYXItemAdapter(control), type_(type) {}

  const char* GetItemType() override { return type_; }

  // The control; 'Parm' once retired.
  Control& GetControl() const { return static_cast<Control&>(Item()); }

 private:
  const char* type_;
};

}  // namespace ZEKSpace
