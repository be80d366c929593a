// Adds our own resources to the plug-in's resource file at start-up, where it lacks them.
#pragma once

#include <kx/kx_abi.h>

#include "frame/PluginResourceScope.h"
#include "frame/ZEKContext.h"
#include "frame/ZEKContextListener.h"

class OwnResourcesAtStart final : public ZEKContextListener {
 public:
  // addMissing adds to the current resource file what it does not hold yet.
  explicit OwnResourcesAtStart(void (*addMissing)())
      : ZEKContextListener(Rank::Platform), addMissing_(addMissing) {}

  KXErr OnContextStart(ZEKContext& context) override {
    const PluginResourceScope ownResources(context.GetPluginRef());
    addMissing_();
    return 0;
  }

 private:
  void (*addMissing_)();
};
