#pragma once

#include <memory>

#include <zek/ZEKItemSuite.h>

#include "toolkit/core/ryx_EventDispatcher.h"

namespace RYX {
class Item;
}

namespace ZEKSpace {

class RYXItemAdapter;

// Hands the events an item's dispatcher sees, its own and its descendants', to the plug-in's
// notify procedure with the raising item's handle. A hit on a descendant without a procedure of
// its own passes on to the ancestors and the window; anything the procedure got stops here.
class ItemNotifyCallbackEventHandler final : public RYX::EventHandler {
 public:
  explicit ItemNotifyCallbackEventHandler(ZEKItemNotifyProc proc) noexcept : proc_(proc) {}
  std::unique_ptr<RYX::EventHandler> Clone() const override;
  void Execute(RYX::Event& event) override;

 private:
  ZEKItemNotifyProc proc_;
};

// Calls the item's destroy procedure, drops the item from the pending tab order and retires its
// handle: for the item's own kind-40 event only, and only while the registry maps the item to
// the adapter it was made for. Every destroy event passes on.
class ItemAdapterDestroyHandler final : public RYX::EventHandler {
 public:
  ItemAdapterDestroyHandler(RYX::Item* item, RYXItemAdapter* adapter) noexcept
      : item_(item), adapter_(adapter) {}
  std::unique_ptr<RYX::EventHandler> Clone() const override;
  void Execute(RYX::Event& event) override;

 private:
  RYX::Item* item_;
  RYXItemAdapter* adapter_;
};

}  // namespace ZEKSpace
