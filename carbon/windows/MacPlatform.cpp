// The platform's start-up and shutdown around the global context.
#include "carbon/windows/MacPlatform.h"

#include <array>

#include "carbon/dialogs/DialogFocusCycle.h"
#include "carbon/dialogs/HostPaletteWalks.h"
#include "carbon/dialogs/MacDialog.h"
#include "carbon/dialogs/PaletteDock.h"
#include "carbon/items/MacTextEdit.h"
#include "carbon/items/TextItemProcessState.h"
#include "carbon/windows/IdleTimer.h"
#include "carbon/windows/KeyboardLayout.h"
#include "carbon/windows/MacPlatformState.h"
#include "carbon/windows/MacThemeVariant.h"
#include "carbon/windows/PalettePlatformCallbacks.h"
#include "carbon/windows/PaletteWindowClass.h"
#include "carbon/windows/PaletteWindowData.h"
#include "carbon/windows/RegionHolder.h"
#include "carbon/windows/ShortcutKeys.h"
#include "frame/ErrorCodes.h"
#include "frame/GestaltValue.h"
#include "frame/PluginResourceScope.h"
#include "frame/ZEKContext.h"
#include "frame/ZEKContextListener.h"
#include "frame/ZEKHostInitEntry.h"

namespace {

constexpr uint32_t kSystem10 = 0x1000;
constexpr uint32_t kSystem101 = 0x1010;
constexpr uint32_t kOptionAppearance = 0x8;
constexpr int32_t kAppearancePresent = 0x1;
constexpr short kDialogPatternID = 128;

constexpr AEEventClass kAppearanceClass = kx::FourCC("appr");
constexpr AEEventID kThemeChanged = kx::FourCC("thme");
constexpr AEEventID kSystemFontChanged = kx::FourCC("sysf");
constexpr EventTypeSpec kMouseMoved = {kx::FourCC("mous"), 5};

// Kept for the process: made at start-up, disposed at shutdown.
EventHandlerUPP gMouseMovedProc = nullptr;
EventHandlerRef gMouseMovedHandler = nullptr;

// Returns the UPP because removal must name the same pointer and the caller has to dispose of it
// afterwards.
AEEventHandlerUPP InstallAppearanceHandler(AEEventID id, AEEventHandlerProcPtr handler) {
  AEEventHandlerUPP proc = NewAEEventHandlerUPP(handler);
  AEInstallEventHandler(kAppearanceClass, id, proc, 0, false);
  return proc;
}

// Clears the caller's pointer, so a second call does nothing, nor does one for a handler that was
// not installed, such as the theme handler before 10.0. The handler is removed before its UPP is
// disposed, because the Apple Event Manager calls through that UPP while the handler is installed.
void RemoveAppearanceHandler(AEEventID id, AEEventHandlerUPP& proc) {
  if (proc == nullptr) return;
  AERemoveEventHandler(kAppearanceClass, id, proc, false);
  DisposeAEEventHandlerUPP(proc);
  proc = nullptr;
}

// The two entries are looked up independently: when the host lacks one, the context keeps what it
// had for that procedure and the other is still read.
void ReadHostWindowProcs(ZEKContext& context) {
  if (auto entry = HostInitEntry(&ZEKHostInitSuite::GetWindowLayerProc)) {
    context.SetWindowLayerProc(entry());
  }
  if (auto entry = HostInitEntry(&ZEKHostInitSuite::GetHostEventProc)) {
    // Starts as null, so an entry that writes nothing stores no procedure, and CallHostEventProc
    // then answers its parameter error.
    ZEKHostEventProc proc = nullptr;
    entry(&proc);
    context.SetHostEventProc(proc);
  }
}

// The layout is held just for this loop. Without one, CharacterOf answers 0 for each key and the
// table is all zeros.
std::array<uint32_t, 128> ReadKeyTranslationTable() {
  std::array<uint32_t, 128> table{};
  const KeyboardLayout layout;
  for (uint16_t key = 0; key < table.size(); ++key)
    table[key] = layout.CharacterOf(key);
  return table;
}

// The platform's part of the context's lifecycle: its start-up and shutdown, and the idle timer
// stopped at "ZEK Ending".
class MacPlatformListener final : public ZEKContextListener {
 public:
  MacPlatformListener() : ZEKContextListener(Rank::Platform) {}

  KXErr OnContextStart(ZEKContext& context) override {
    // Handlers and patterns of an earlier context must already be released by
    // TerminateMacPlatform, because this assignment drops the old pointers without disposing of
    // them.
    MacPlatformState::Current() = MacPlatformState{};
    return InitializeMacPlatform(context);
  }
  void OnPalettesStarted(ZEKContext& context) override {
    SetPaletteStarted(true);
    if (context.ArePalettesShown()) ArrangePaletteDocks();
  }
  // Tab rows are not redrawn from now on.
  void OnPalettesEnding(ZEKContext&) override { SetPaletteEnding(true); }
  void OnHostEnding(ZEKContext&) override { StopIdleTimer(); }
  void OnContextTerminate(ZEKContext&) override { TerminateMacPlatform(); }
};

MacPlatformListener gMacPlatformListener;

}  // namespace

// The local static is built at the first call, so the state can be used whatever order the
// module's global objects are constructed in.
MacPlatformState& MacPlatformState::Current() {
  static MacPlatformState state;
  return state;
}

KXErr InitializeMacPlatform(ZEKContext& context) {
  MacPlatformState& state = MacPlatformState::Current();
  ZEKDialog::SetFactory(&CreateMacDialog);
  const PluginResourceScope ownResources(context.GetPluginRef());
  const bool modern = context.GetSystemVersion() >= kSystem10;
  if (modern) {
    state.themeChangedProc = InstallAppearanceHandler(kThemeChanged, &ThemeChangedHandler);
    UpdateThemeImageNames(context);
  }
  // Both bits are needed. Options 0x9 with a Gestalt answer of 0x1 turn the flag on; options 0x1
  // leave it off whatever Gestalt says.
  context.SetAppearanceFlag((context.GetOptions() & kOptionAppearance) != 0 &&
                            (GetGestaltValue(kx::FourCC("appr")) & kAppearancePresent) != 0);
  if ((context.GetOptions() & MacTextEdit::kContextMLTEOption) != 0) MacTextEdit::InitMLTE();
  ReadHostWindowProcs(context);
  context.SetKeyTranslationTable(ReadKeyTranslationTable());
  SetPalettePlatformCallbacks(MakePaletteCallbacks());
  // The block is read back after it is set, and only a null there becomes an error. The result is
  // kept until the end so that the remaining steps still run.
  const KXErr result = GetPalettePlatformCallbacks() != nullptr ? kErrNone : kErrListOutOfMemory;
  if (modern) {
    // GetPixPat searches from the current resource file on, so the plug-in's own file has to be
    // current for ID 128 to mean its pattern.
    const PluginResourceScope patternResources(context.GetPluginRef());
    state.dialogPattern = GetPixPat(kDialogPatternID);
  }
  state.systemFontChangedProc =
      InstallAppearanceHandler(kSystemFontChanged, &SystemFontChangedHandler);
  // Versions are compared in Gestalt's packed form: 10.0.4 is 0x1004, which counts as modern above
  // but stays below 0x1010 and gets no mouse-moved handler.
  if (context.GetSystemVersion() >= kSystem101) {
    gMouseMovedProc = NewEventHandlerUPP(&MouseMovedHandler);
    InstallEventHandler(GetApplicationEventTarget(), gMouseMovedProc, 1, &kMouseMoved, nullptr,
                        &gMouseMovedHandler);
  }
  return result;
}

void TerminateMacPlatform() {
  MacPlatformState& state = MacPlatformState::Current();
  ZEKDialog::SetFactory(nullptr);
  // The class handler lives in this module, which may be unloaded next.
  UnregisterPaletteWindowClass();
  DisposeRegionPool();
  ShutdownPaletteLayer();
  ShutDownTextItems();
  ForgetShortcutKeys();
  ForgetCycledFocusItems();
  RemoveAppearanceHandler(kSystemFontChanged, state.systemFontChangedProc);
  RemoveAppearanceHandler(kThemeChanged, state.themeChangedProc);
  // The pointers from here on are tested before release and cleared after it, so a step that
  // start-up never reached is skipped and a repeated shutdown releases nothing twice.
  if (state.dialogPattern != nullptr) DisposePixPat(state.dialogPattern);
  state.dialogPattern = nullptr;
  if (state.snappingHandlerProc != nullptr) DisposeEventHandlerUPP(state.snappingHandlerProc);
  state.snappingHandlerProc = nullptr;
  // The handler goes before its UPP, since an installed handler still calls through it.
  if (gMouseMovedHandler != nullptr) RemoveEventHandler(gMouseMovedHandler);
  gMouseMovedHandler = nullptr;
  if (gMouseMovedProc != nullptr) DisposeEventHandlerUPP(gMouseMovedProc);
  gMouseMovedProc = nullptr;
  // This points into the framework's code, so it is forgotten before the bundle is released and
  // its code can be unloaded. A null makes GetWindowStructurePortCompat look it up again.
  state.structurePortProc = nullptr;
  if (state.systemFramework != nullptr) CFRelease(state.systemFramework);
  state.systemFramework = nullptr;
  // The pending window is kept outside MacPlatformState, so resetting the state at the next start
  // would not clear it.
  SetPendingReshapeWindow(nullptr);
}

void RestoreHiddenPalettes(ZEKContext& context) {
  // The level drops before it is tested: from 2 it goes to 1 and nothing is shown, from 1 it goes
  // to 0 and the palettes come back.
  context.DecreasePaletteSuspension();
  if (context.HasNoPaletteSuspension()) ShowPalettesHiddenByHost(false);
}
