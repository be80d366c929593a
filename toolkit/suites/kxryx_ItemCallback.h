#pragma once

#include <cstdint>
#include <memory>

#include <ryx/ryx_types.h>

#include "toolkit/core/ryx_EventDispatcher.h"

namespace KXRYX {

// The event handler through which every toolkit suite calls a plug-in's event procedure with its
// refcon. A plain value: the dispatcher keeps its own clone.
class ItemCallback : public RYX::EventHandler {
 public:
  ItemCallback(RYXEventProc proc, uintptr_t refcon) noexcept : proc_(proc), refcon_(refcon) {}

  std::unique_ptr<RYX::EventHandler> Clone() const override;
  // Calls the procedure with the event (a handle only during the call) and the refcon; whatever
  // the procedure raises leaves as std::runtime_error. Touches nothing of the callback after the
  // call, which may remove it.
  void Execute(RYX::Event& event) override;

 private:
  RYXEventProc proc_;
  uintptr_t refcon_;
};

}  // namespace KXRYX
