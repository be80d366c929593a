#pragma once

#include <array>
#include <cstdint>

#include <zek/ZEKItemSuite.h>

#include "handles/ItemRefTarget.h"
#include "toolkit/backend/ToolkitAdapter.h"

namespace RYX {
class ID;
class Item;
}  // namespace RYX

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

 private:
  // The word the item keeps under key; 0 when absent.
  uintptr_t ItemProperty(const RYX::ID& key) const;
  // Removes the notify handlers registered so far.
  void RemoveNotifyHandlers(RYX::Item& item) noexcept;

  ZEKItemNotifyProc notifyProc_ = nullptr;
  ZEKItemDestroyProc destroyProc_ = nullptr;
  int32_t fontCode_ = 0;
  // Tokens of the notify handlers on the item's dispatcher; 0 for none.
  std::array<uint32_t, 2> notifyTokens_{};
};

// The id a toolkit item was given as a dialog item; 0 when it has none.
int32_t ItemIDOf(const RYX::Item& item);

// After creation or adoption: the large font, the user data, and the id unless it is 0 or -7.
void InitializeItemAdapter(RYXItemAdapter& adapter, RYX::Item& item, int32_t itemID,
                           uintptr_t userData);

}  // namespace ZEKSpace
