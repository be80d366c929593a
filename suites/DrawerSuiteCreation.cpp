// The drawer suite's creators and its port entries. Only drawers made here may be destroyed
// through the suite: the drawers handed to draw procedures belong to the drawing code, often on
// its stack.
#include <unordered_set>

#include "frame/Initializer.h"
#include "frame/Lasting.h"
#include "model/drawing/ZEKDrawerMaker.h"
#include "suites/DrawerSuite.h"
#include "suites/DrawerSuiteEntry.h"

using namespace ZEKSpace;

namespace {

std::unordered_set<const ZEKDrawer*>& CreatedDrawers() {
  static Tessel::Lasting<std::unordered_set<const ZEKDrawer*>> drawers(
      Tessel::TeardownRank::Tables);
  return *drawers;
}

// Drawers the plug-ins made and never destroyed go at shutdown, before the dialogs whose windows
// they may draw in.
class CreatedDrawersInitializer : public Tessel::Initializer {
 public:
  static constexpr int16_t kPriority = -101;
  CreatedDrawersInitializer() : Initializer(kPriority) {}

  void Startup() override {}
  void Shutdown() override {
    auto& created = CreatedDrawers();
    for (const ZEKDrawer* drawer : created)
      delete drawer;
    created.clear();
  }
};

CreatedDrawersInitializer gCreatedDrawers;

ZEKDrawerRef CreateOn(OpaqueGrafPtr* port, const ZEKRect* rect, int32_t font, bool forceRoman,
                      ZEKDrawerRef neutral) noexcept {
  return EntryResult(neutral, [&] {
    const ZEKRect& bounds = *RequirePointer(rect);
    if (!ZEKDrawerMaker::Get().IsValidPort(RequirePointer(port))) {
      throw Tessel::KXErrException(kErrParameter);
    }
    auto& created = CreatedDrawers();
    created.reserve(created.size() + 1);  // so the insert below cannot throw with a drawer made
    ZEKDrawer* drawer = ZEKDrawerMaker::Get().Create(port, bounds, font, forceRoman);
    created.insert(drawer);
    return drawer->GetRef();
  });
}

}  // namespace

extern "C" {

ZEKDrawerRef ZEKDrawerSuite_CreateDefault(OpaqueGrafPtr* port, const ZEKRect* rect, int32_t font) {
  return CreateOn(port, rect, font, false, DrawerNeutral::CreateDefault);
}

ZEKDrawerRef ZEKDrawerSuite_Create(OpaqueGrafPtr* port, const ZEKRect* rect, int32_t font,
                                   uint32_t options) {
  return CreateOn(port, rect, font, options != 0, DrawerNeutral::Create);
}

void ZEKDrawerSuite_Destroy(ZEKDrawerRef drawer) {
  OnDrawer(drawer, [](ZEKDrawer& d) {
    if (CreatedDrawers().erase(&d) == 0) throw Tessel::KXErrException(kErrParameter);
    delete &d;
  });
}

OpaqueGrafPtr* ZEKDrawerSuite_GetPortOfWindow(OpaqueWindowPtr* window) {
  return EntryResult(DrawerNeutral::GetPortOfWindow, [&]() -> OpaqueGrafPtr* {
    ZEKDrawerMaker& maker = ZEKDrawerMaker::Get();
    if (!maker.IsValidWindow(RequirePointer(window))) return nullptr;
    return maker.GetWindowPort(window);
  });
}

void* ZEKDrawerSuite_PassThroughHandle(void* first, void* second) {
  return first != nullptr && second != nullptr ? first : DrawerNeutral::PassThroughHandle;
}

void ZEKDrawerSuite_NotImplemented(void*, void*) {}

}  // extern "C"
