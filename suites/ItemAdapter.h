#pragma once

#include "suites/ObjectModelAdapter.h"
#include "suites/RefTargets.h"

class ZEKItem;

namespace ZEKSpace {

// The item handle of the object-model back end, over one ZEKItem: what the timer table asks a
// timer's owner goes to the item. The item suite's operations join it with the suite.
class ItemAdapter final : public ObjectModelAdapter<ItemRefTarget, ZEKItem> {
 public:
  using ObjectModelAdapter::ObjectModelAdapter;
  ~ItemAdapter() override;

  // The wrapped item; 'Parm' once retired.
  ZEKItem* GetItem() const { return &Object(); }
};

}  // namespace ZEKSpace
