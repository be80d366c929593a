// Creating and disposing windows. A new window is invisible at the front of its rank, with its
// ports, its target (standard handler with attribute 0x2000000) inside the application's, and, for
// a custom definition, the class handler, asked for its init (1004) and its regions.
#include <algorithm>
#include <memory>

#include "cf/CFString.h"
#include "controls/RootControl.h"
#include "core/Arguments.h"
#include "core/FaultList.h"
#include "core/Records.h"
#include "events/CarbonEvent.h"
#include "events/ToolboxClasses.h"
#include "mac/MacErrors.h"
#include "window/CustomDefinitions.h"
#include "window/StandardWindowHandler.h"
#include "window/WindowBounds.h"
#include "window/WindowCoordinates.h"
#include "window/WindowCreation.h"
#include "window/WindowGeometry.h"
#include "window/WindowGroup.h"
#include "window/WindowOrder.h"
#include "window/WindowPorts.h"
#include "window/WindowState.h"

namespace window {

namespace {

// An inverted rectangle has no size.
Rect Normalized(const Rect& r) {
  // The top-left corner is kept and the far edges are pulled up to it: top 100 with bottom 40
  // becomes 100 to 100, a height of 0.
  return {r.top, r.left, std::max(r.top, r.bottom), std::max(r.left, r.right)};
}

// Needs window.definition to be set already, since the target takes its class handler from it. The
// standard handler is named for all windows; the attribute only decides whether it counts as
// installed.
OpaqueEventTargetRef* MakeTarget(OpaqueWindowPtr& window) {
  OpaqueEventTargetRef* target = core::AddRecord(std::make_unique<OpaqueEventTargetRef>());
  target->container = GetApplicationEventTarget();
  target->toolboxClass = window.definition;
  target->standardInstalled = (window.attributes & kWindowStandardHandlerAttribute) != 0;
  target->standard = StandardWindowBehaviour;
  target->owner = &window;
  return target;
}

// Everything but the custom definition's dispose request.
void Destroy(OpaqueWindowPtr& window) {
  // Takes the window apart from the outside in: first what other windows can reach (order, active
  // window, group), then what it owns. The caller must know that the window is live, and must not
  // use it afterwards.
  WindowState& state = State();
  RemoveFromOrder(window);
  // Cleared so that the shared state keeps no pointer to a disposed window.
  if (state.activeWindow == &window) state.activeWindow = nullptr;
  if (window.group != nullptr) ReleaseGroup(*window.group);
  if (window.rootControl != nullptr) core::DisposeRecord(*window.rootControl);
  DisposePorts(window);
  // The handlers go before the target, whose list is the way to reach them.
  for (OpaqueEventHandlerRef* handler : window.target->handlers)
    core::DisposeRecord(*handler);
  core::DisposeRecord(*window.target);
  if (window.title != nullptr) CFRelease(window.title);
  // Last, because the steps above read their pointers from this record.
  core::DisposeRecord(window);
}

}  // namespace

OSStatus Create(WindowClass windowClass, WindowAttributes attributes, const Rect* contentBounds,
                OpaqueToolboxObjectClassRef* definition, WindowRef* outWindow, const char* api) {
  // All arguments are checked before the first record is made, so these returns have nothing to
  // undo.
  if (!core::Given(contentBounds, api) || !core::Given(outWindow, api)) return paramErr;
  if (!IsKnownClass(windowClass)) return paramErr;
  OpaqueWindowPtr* window = core::AddRecord(
      std::make_unique<OpaqueWindowPtr>(windowClass, attributes, Normalized(*contentBounds)));
  window->definition = definition;
  window->target = MakeTarget(*window);
  // The definition cannot be asked yet, so a custom window starts with its content as a
  // provisional structure. The Reshape at the end replaces it.
  window->structure = definition != nullptr
                          ? window->content
                          : StandardStructure(windowClass, attributes, window->content);
  // Ports and order come before the definition's init, whose code may already use the window.
  MakePorts(*window);
  MoveToFrontOfRank(*window);
  if (definition != nullptr) {
    const OSStatus status = InitDefinition(*window);
    // The init may have disposed the window itself. This is checked before the status, because
    // Destroy on a dead window would take it apart twice.
    if (!IsLive(window)) return errInvalidWindowRef;
    if (status != noErr) {
      // Destroy, not DisposeWindow: a definition whose init failed is not sent a dispose request.
      // outWindow is written only on success.
      Destroy(*window);
      return status;
    }
    if (!Reshape(*window)) return errInvalidWindowRef;
  }
  *outWindow = window;
  return noErr;
}

}  // namespace window

OSStatus CreateNewWindow(WindowClass windowClass, WindowAttributes attributes,
                         const Rect* contentBounds, WindowRef* outWindow) {
  // The injected failure sits here and not in Create, so it does not reach custom windows or
  // direct callers of Create.
  if (const auto failure = core::InjectedFailure(sim::Api::CreateNewWindow, memFullErr)) {
    return *failure;
  }
  return window::Create(windowClass, attributes, contentBounds, nullptr, outWindow,
                        "CreateNewWindow");
}

// A definition names a registered toolbox class; any other kind of definition gives paramErr.
OSStatus CreateCustomWindow(const WindowDefSpec* def, WindowClass windowClass,
                            WindowAttributes attributes, const Rect* contentBounds,
                            WindowRef* outWindow) {
  constexpr const char* kApi = "CreateCustomWindow";
  if (!core::Given(def, kApi)) return paramErr;
  // The type is checked before classRef is read, because only this type of definition is handled
  // here.
  if (def->defType != kWindowDefObjectClass) return paramErr;
  if (def->classRef == nullptr) return errUnrecognizedWindowClass;
  auto* definition = core::VerifyAs<OpaqueToolboxObjectClassRef>(def->classRef, kApi);
  if (definition == nullptr) return errUnrecognizedWindowClass;
  return window::Create(windowClass, attributes, contentBounds, definition, outWindow, kApi);
}

Boolean IsValidWindowPtr(WindowRef possibleWindow) {
  return window::IsLive(possibleWindow);
}

// What the window covered is exposed in the windows behind, and the new front window activates.
void DisposeWindow(WindowRef inWindow) {
  const sim::ObjectKind kinds[] = {OpaqueWindowPtr::kKind};
  auto* window = static_cast<OpaqueWindowPtr*>(
      core::Verify(inWindow, kinds, "DisposeWindow", core::kDoubleDispose));
  if (window == nullptr) return;
  if (window->definition != nullptr) {
    // The definition is told while the window is still whole. Its code may dispose the window in
    // turn, and then the nested call has done the work and this one stops.
    window::DisposeDefinition(*window);
    if (!window::IsLive(window)) return;
  }
  window::Destroy(*window);
  // Runs after the window has left the order, so the new stacking is worked out without it.
  window::Restack();
}
