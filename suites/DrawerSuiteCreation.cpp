// The drawer suite's creators and its port entries. Only drawers made here may be destroyed
// through the suite: the drawers handed to draw procedures belong to the drawing code, often on
// its stack.
#include <memory>

#include "model/drawing/ZEKDrawerMaker.h"
#include "suites/DrawerSuite.h"
#include "suites/DrawerSuiteEntry.h"
#include "suites/PluginMadeObjects.h"

using namespace ZEKSpace;

namespace {

using PluginDrawers = PluginMadeObjects<ZEKDrawer>;
PluginDrawers gPluginDrawers;

// Both creators end here. A null port or rect, a port the maker rejects, or a throw from the maker
// gives the neutral result, which is passed in because each entry has its own.
ZEKDrawerRef CreateOn(OpaqueGrafPtr* port, const ZEKRect* rect, int32_t font, bool forceRoman,
                      ZEKDrawerRef neutral) noexcept {
  return EntryResult(neutral, [&] {
    const ZEKRect& bounds = *RequirePointer(rect);
    if (!ZEKDrawerMaker::Get().IsValidPort(RequirePointer(port))) {
      throw Tessel::KXErrException(kErrParameter);
    }
    // The unique_ptr owns the drawer from the moment it is made, and HandOver takes it by move, so
    // no raw pointer has to be cleaned up if a step throws.
    std::unique_ptr<ZEKDrawer> drawer(ZEKDrawerMaker::Get().Create(port, bounds, font, forceRoman));
    return PluginDrawers::HandOver(std::move(drawer))->GetRef();
  });
}

}  // namespace

extern "C" {

ZEKDrawerRef ZEKDrawerSuite_CreateDefault(OpaqueGrafPtr* port, const ZEKRect* rect, int32_t font) {
  return CreateOn(port, rect, font, false, DrawerNeutral::CreateDefault);
}

ZEKDrawerRef ZEKDrawerSuite_Create(OpaqueGrafPtr* port, const ZEKRect* rect, int32_t font,
                                   uint32_t options) {
  // Any bit counts: options of 0 gives forceRoman false, while 1 and 2 both give true.
  return CreateOn(port, rect, font, options != 0, DrawerNeutral::Create);
}

void ZEKDrawerSuite_Destroy(ZEKDrawerRef drawer) {
  OnDrawer(drawer, [](ZEKDrawer& d) {
    // Forget must succeed before the delete. For a drawer that was never handed over it fails, and
    // the throw skips the delete and ends in OnDrawer.
    if (!PluginDrawers::Forget(&d)) throw Tessel::KXErrException(kErrParameter);
    delete &d;
  });
}

OpaqueGrafPtr* ZEKDrawerSuite_GetPortOfWindow(OpaqueWindowPtr* window) {
  return EntryResult(DrawerNeutral::GetPortOfWindow, [&]() -> OpaqueGrafPtr* {
    ZEKDrawerMaker& maker = ZEKDrawerMaker::Get();
    // A null window throws and gives the entry's neutral result, but a window the maker rejects
    // gives a plain null.
    if (!maker.IsValidWindow(RequirePointer(window))) return nullptr;
    return maker.GetWindowPort(window);
  });
}

void* ZEKDrawerSuite_PassThroughHandle(void* first, void* second) {
  return first != nullptr && second != nullptr ? first : DrawerNeutral::PassThroughHandle;
}

void ZEKDrawerSuite_NotImplemented(void*, void*) {}

}  // extern "C"
