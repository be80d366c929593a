// The toolkit dialog handle: creation, the modal run and destruction.
#include "toolkit/backend/RYXWindowAdapter.h"

#include "handles/RefTargets.h"
#include "toolkit/backend/AdapterTimerTable.h"
#include "toolkit/backend/RYXAdapterRegistries.h"
#include "toolkit/backend/RYXDialogCreation.h"
#include "toolkit/backend/RYXOpenDialogs.h"
#include "toolkit/backend/RYXWindowHandlers.h"
#include "toolkit/core/ryx_EventKind.h"
#include "toolkit/core/ryx_Keys.h"
#include "toolkit/core/ryx_LifeGuard.h"
#include "toolkit/core/ryx_Window.h"

namespace ZEKSpace {
namespace {

// The window a dialog style asks for.
struct WindowKind {
  const RYX::ID& style;
  bool resizable;
  bool closeBox;
};

// Besides the window style, the result says whether the window can be resized and whether it has a
// close box. Style 4, for example, is floating with both and style 7 is floating with neither. An
// unlisted style gets a document window of fixed size with a close box.
WindowKind WindowKindOf(int32_t style) {
  switch (style) {
    case 0:
      return {RYX::Keys::StyleModalWindow(), false, true};
    case 10:
      return {RYX::Keys::StyleModalWindow(), true, true};
    case 2:
      return {RYX::Keys::StyleFloatingWindow(), false, true};
    case 4:
      return {RYX::Keys::StyleFloatingWindow(), true, true};
    case 7:
      return {RYX::Keys::StyleFloatingWindow(), false, false};
    default:
      return {RYX::Keys::StyleDocumentWindow(), false, true};
  }
}

// Each of these kinds has a type name in RYXNotifierAdapter::NotifierTypeOf. Kinds that are named
// there but absent here, such as ValueTracking and RowActivated, do not get the window's notify
// handler from the constructor.
constexpr RYX::EventKind kNotifiedKinds[] = {RYX::Kind::WindowClose,      RYX::Kind::Action,
                                             RYX::Kind::SelectionChanged, RYX::Kind::UserChanged,
                                             RYX::Kind::TextChanged,      RYX::Kind::WindowResized,
                                             RYX::Kind::PicturePressed,   RYX::Kind::WindowMoved};

}  // namespace

RYXWindowAdapter::RYXWindowAdapter(RYX::Window* window) : ToolkitAdapter(window) {
  const WindowNotifyCallbackEventHandler notify;
  for (const RYX::EventKind kind : kNotifiedKinds)
    window->AddHandler(kind, notify);
  window->AddHandler(RYX::Kind::Destroy, WindowAdapterDestroyHandler(window, this));
}

RYXWindowAdapter::~RYXWindowAdapter() = default;

// Opens the window, registers its adapter, loads the dialog resource and runs the init procedure,
// in that order. The result is null when the dialog was destroyed along the way; a failure cleans
// up and is thrown on.
RYXWindowAdapter* RYXWindowAdapter::NewDialog(KXPluginRef plugin, const char* name,
                                              int32_t resourceID, int32_t style,
                                              ZEKDialogInitProc init, uintptr_t userData, uint32_t,
                                              uint32_t reserved) {
  const WindowKind kind = WindowKindOf(style);
  RYXOpenDialogs& dialogs = RYXOpenDialogs::Instance();
  RYX::Window& window = dialogs.Open(kind.style, kind.resizable, kind.closeBox, reserved);
  // The guard tells whether the window still exists. Loading and init can end the dialog, and
  // after that neither the window nor the adapter may be touched.
  const RYX::LifeGuard alive(window.GetLifetime());
  try {
    RYXWindowAdapter* adapter = RYXWindowAdapterRegistry::Instance().Add(&window);
    const RYX::FocusChain::ChangeGuard bracket(&window);
    // The plug-in, the user data and the style are set before loading and init, so that the init
    // procedure already finds them.
    window.SetProperty(RYX::Keys::DialogPluginRef(), reinterpret_cast<uintptr_t>(plugin));
    adapter->SetUserData(userData);
    adapter->SetDialogStyle(style);
    adapter->LoadDialogResource(plugin, resourceID, name, false);
    if (!alive.IsAlive()) return nullptr;
    if (init != nullptr) init(HandleOf(adapter));
    if (!alive.IsAlive()) return nullptr;
    // Both setters run again with the ids as they now stand, after the resource and the init
    // procedure have had their chance to create items or change the ids.
    adapter->SetDefaultItemID(adapter->GetDefaultItemID());
    adapter->SetCancelItemID(adapter->GetCancelItemID());
    return adapter;
  } catch (...) {
    if (alive.IsAlive()) {
      // With an adapter registered, Destroy takes down the dialog as a whole. If registering was
      // what failed, there is only a window, and it is closed directly.
      if (RYXWindowAdapter* made = FindWindowAdapter(&window)) {
        made->Destroy();
      } else {
        dialogs.Close(&window);
      }
    }
    throw;
  }
}

int32_t RYXWindowAdapter::Modal(KXPluginRef plugin, const char* name, int32_t resourceID,
                                int32_t style, ZEKDialogInitProc init, uintptr_t userData,
                                uint32_t options, uint32_t reserved) {
  RYXWindowAdapter* adapter =
      NewDialog(plugin, name, resourceID, style, init, userData, options, reserved);
  if (adapter == nullptr) return 0;
  // The guard watches the window, because the adapter may be deleted during the run and could not
  // be asked. A dialog that destroyed itself gives 0 and must not be destroyed again.
  const RYX::LifeGuard alive(adapter->GetRYXWindow()->GetLifetime());
  const int32_t result = adapter->RunModal();
  if (!alive.IsAlive()) return 0;
  adapter->Destroy();
  return result;
}

// A dialog destroyed during its run takes its handle with it: nothing of it is touched after.
int32_t RYXWindowAdapter::RunModal() {
  RYX::Window& window = Object();
  // A nested call returns before EndOfRun exists, so it cannot clear the flag of the run in
  // progress.
  if (running_) return 0;
  InstallCloseHandler();
  const RYX::LifeGuard alive(window.GetLifetime());
  // Also when the run ends in an exception, so the dialog can run again.
  struct EndOfRun {
    bool& running;
    // The flag is a member of the adapter, which goes when the window does, so it is written only
    // while the window lives. The guard is declared before endOfRun and is therefore still there
    // when the destructor reads it.
    const RYX::LifeGuard& alive;
    ~EndOfRun() {
      if (alive.IsAlive()) running = false;
    }
  } endOfRun{running_, alive};
  running_ = true;
  Show(true);
  // From here on the members may be gone, so the local guard is asked before the window is hidden
  // and modalResult_ is read.
  if (!alive.IsAlive()) return 0;
  Show(false);
  return modalResult_;
}

void RYXWindowAdapter::InstallCloseHandler() {
  // A dialog can be run more than once; without this test each run would add another close
  // handler.
  if (closeHandlerInstalled_) return;
  Object().AddHandler(RYX::Kind::WindowClose, WindowAdapterCloseEventHandler());
  closeHandlerInstalled_ = true;
}

// The window's destruction retires this handle; the adapters retired so far go unless a call is
// in, this one with them, so nothing of it is touched once the window is deleted.
void RYXWindowAdapter::Destroy() {
  RYX::Window* window = GetRYXWindow();
  // Destruction can call plug-in code that asks for Destroy again; the flag, set before anything
  // is taken down, makes that second call return at once.
  if (destroyed_) return;
  destroyed_ = true;
  // The chain is emptied while its items still exist.
  window->GetFocusChain(false).Clear();
  // The local pointer is used because this call may retire the adapter, and DeleteRetired below
  // may then delete it.
  RYXOpenDialogs::Instance().Close(window);
  FlushDeferredAdapterDeletions();
  RYXWindowAdapterRegistry::Instance().DeleteRetired();
}

uintptr_t RYXWindowAdapter::GetCallbackUserData() const {
  return WindowProperty(RYX::Keys::DialogUserData());
}

KXPluginRef RYXWindowAdapter::GetCallbackPluginRef() const {
  // Reverses the cast made in NewDialog, where the plug-in reference was stored as an integer
  // property of the window.
  return reinterpret_cast<KXPluginRef>(WindowProperty(RYX::Keys::DialogPluginRef()));
}

uint32_t RYXWindowAdapter::CreateCallbackTimer(uint32_t delayMs, uint32_t abortMask,
                                               ZEKTimerProc proc, ZEKTimerAbortProc abortProc) {
  return CreateTimer(delayMs, abortMask, proc, abortProc);
}

ZEKDialogRef CreateToolkitDialog(KXPluginRef plugin, const char* name, int32_t resourceID,
                                 int32_t style, ZEKDialogInitProc init, uintptr_t userData,
                                 uint32_t options) {
  RYXWindowAdapter* adapter =
      RYXWindowAdapter::NewDialog(plugin, name, resourceID, style, init, userData, options, 0);
  // Null means that the dialog was destroyed while it was being created; other failures arrive as
  // exceptions from NewDialog.
  return adapter != nullptr ? HandleOf(adapter) : nullptr;
}

}  // namespace ZEKSpace
