// The first initializer to start and the last to shut down: the global context.
#include "frame/Initializer.h"
#include "frame/ZEKContext.h"

namespace {

class CreateZEKInitializer : public Tessel::Initializer {
 public:
  static constexpr int16_t kPriority = 100;
  CreateZEKInitializer() : Initializer(kPriority) {}

  void Startup() override { ZEKContext::Create(true); }
  void Shutdown() override { ZEKContext::Destroy(); }
};

CreateZEKInitializer gCreateZEK;

}  // namespace
