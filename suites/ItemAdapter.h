#pragma once

#include "handles/ItemRefTarget.h"
#include "suites/ObjectModelAdapter.h"

class ZEKItem;

namespace ZEKSpace {

// The item handle of the object-model back end, over one ZEKItem: every item operation goes to
// the item or to the object-model helpers around it; what the timer table asks a timer's owner
// goes to the item. Once retired, every operation throws 'Parm'.
class ItemAdapter final : public ObjectModelAdapter<ItemRefTarget, ZEKItem> {
 public:
  using ObjectModelAdapter::ObjectModelAdapter;
  ~ItemAdapter() override;

  // The wrapped item; 'Parm' once retired.
  ZEKItem* GetItem() const { return &Object(); }

  ZEK_ITEM_TARGET_SLOTS(ZEK_TARGET_OVERRIDE)

 private:
  // The object the colour operations go to.
  ZEKBase& ColourObject();
};

}  // namespace ZEKSpace
