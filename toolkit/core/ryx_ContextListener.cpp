// The toolkit's part of the context's lifecycle: at termination, after the platform's, the
// toolkit's caches of platform objects go and dispatch is disabled for good.
#include "frame/ZEKContextListener.h"
#include "toolkit/core/ryx_EventDispatcher.h"
#include "toolkit/core/ryx_ToolkitCache.h"

namespace RYX {
namespace {

class ContextListener final : public ZEKContextListener {
 public:
  ContextListener() : ZEKContextListener(Rank::Toolkit) {}

  void OnContextTerminate(ZEKContext&) override {
    ToolkitCache::DropAll();
    EventDispatcher::SetDispatchEnabled();
  }
};

ContextListener gContextListener;

}  // namespace
}  // namespace RYX
