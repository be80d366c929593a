// The toolkit back end's part of the context's termination: once dispatch is off for good, the
// toolkit dialogs still open go, so none of their handlers outlives the module.
#include "frame/ZEKContextListener.h"
#include "toolkit/backend/RYXOpenDialogs.h"

namespace ZEKSpace {
namespace {

class DialogShutdownListener final : public ZEKContextListener {
 public:
  DialogShutdownListener() : ZEKContextListener(Rank::ToolkitDialogs) {}

  void OnContextTerminate(ZEKContext&) override { RYXOpenDialogs::Instance().CloseAll(); }
};

DialogShutdownListener gDialogShutdownListener;

}  // namespace
}  // namespace ZEKSpace
