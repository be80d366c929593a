#pragma once

#include <cstdint>

#include <zek/ZEKItemSuite.h>

#include "handles/ItemRefTarget.h"
#include "toolkit/backend/ToolkitAdapter.h"

namespace RYX {
class Item;
}

namespace ZEKSpace {

// The item handle of the toolkit back end, over one toolkit item: the operations every toolkit
// item serves, the others answered neutrally. The typed adapters of the item factory derive from
// it and serve what their control adds. Id, user data and notifier data live on the toolkit item.
class RYXItemAdapter : public ToolkitAdapter<ItemRefTarget, RYX::Item> {
 public:
  // Registers the destroy handler on the item.
  explicit RYXItemAdapter(RYX::Item* item);
  ~RYXItemAdapter() override;

  // Gives the item the large font; the font code stays 0.
  virtual void ApplyDefaultFont(RYX::Item& item);

  uintptr_t GetCallbackUserData() const override;
  KXPluginRef GetCallbackPluginRef() const override;
  uint32_t CreateCallbackTimer(uint32_t delayMs, uint32_t abortMask, ZEKTimerProc proc,
                               ZEKTimerAbortProc abortProc) override;

  ZEK_ITEM_TARGET_SLOTS(ZEK_TARGET_OVERRIDE)

 protected:
  // The wrapped item; 'Parm' once retired.
  RYX::Item& Item() const { return Object(); }
};

// After creation or adoption: the large font, the user data, and the id unless it is 0 or -7.
void InitializeItemAdapter(RYXItemAdapter& adapter, RYX::Item& item, int32_t itemID,
                           uintptr_t userData);

}  // namespace ZEKSpace
