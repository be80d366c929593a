// The toolkit back end's timers go at the context's termination, right after the object model's:
// nothing of the back end fires once the context is gone.
#include "frame/ZEKContextListener.h"
#include "toolkit/backend/AdapterTimerTable.h"

namespace ZEKSpace {
namespace {

class AdapterTimersListener final : public ZEKContextListener {
 public:
  AdapterTimersListener() : ZEKContextListener(Rank::ToolkitTimers) {}

  void OnContextTerminate(ZEKContext&) override { AdapterTimerTable::Clear(); }
};

AdapterTimersListener gAdapterTimersListener;

}  // namespace
}  // namespace ZEKSpace
