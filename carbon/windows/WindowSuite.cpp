// Plain platform windows for plug-ins, made in the window layer and handled through their
// WindowRefs. A null window, or one the platform does not know, is left alone; so is the window
// of a dialog, which would dangle if it went.
#include "carbon/windows/WindowSuite.h"

#include <cstdint>
#include <optional>

#include <mac/CoreFoundation.h>
#include <mac/Events.h>
#include <mac/MacWindows.h>
#include <mac/Script.h>

#include "carbon/dialogs/DialogWindowDrag.h"
#include "carbon/windows/MacRect.h"
#include "carbon/windows/WindowLayer.h"
#include "model/dialogs/ZEKDialogList.h"

using namespace ZEKSpace;

namespace {

// Selectors from here on ask for the front non-floating window.
constexpr uint32_t kNonFloatingSelector = 100;

struct LayerKind {
  ZEKWindowKind kind;
  int16_t layerKind;
  int16_t procID;
};

// The suite's kinds as the window layer's kinds and procIDs; kinds not listed make no window.
constexpr LayerKind kLayerKinds[] = {
    {2, kFloatingWindowKind, 11618}, {3, kFloatingWindowKind, 11631},
    {4, kFloatingWindowKind, 11630}, {5, kFloatingWindowKind, 11631},
    {100, kDocumentWindowKind, 0},   {104, kDocumentWindowKind, 4},
    {108, kDocumentWindowKind, 8},   {112, kDocumentWindowKind, 12},
    {300, kModalWindowKind, 11616},  {301, kFloatingWindowKind, 11616},
};

std::optional<LayerKind> LayerKindOf(ZEKWindowKind kind) {
  for (const LayerKind& entry : kLayerKinds) {
    if (entry.kind == kind) return entry;
  }
  return std::nullopt;
}

bool IsKnownWindow(WindowRef window) {
  return window != nullptr && IsValidWindowPtr(window);
}

// Runs the action on a window the platform knows.
template <typename Action>
void WithKnownWindow(WindowRef window, Action&& action) {
  EntryVoid([&] {
    if (IsKnownWindow(window)) action(window);
  });
}

WindowRef CreateWindow(ZEKWindowKind kind, const ZEKRect& bounds, const uint8_t* title,
                       bool visible, bool closeBox, uintptr_t refCon) {
  const std::optional<LayerKind> layer = LayerKindOf(kind);
  if (!layer) return nullptr;
  static constexpr uint8_t kEmptyTitle[] = {0};
  const CFStringRef text = CFStringCreateWithPascalString(
      nullptr, title != nullptr ? title : kEmptyTitle, GetApplicationTextEncoding());
  const WindowRef window = NewPlatformWindow(layer->layerKind, ToMacRect(bounds), text, visible,
                                             layer->procID, closeBox, refCon);
  if (text != nullptr) CFRelease(text);
  return window;
}

// What the drag reports, as the suite answers it: the window it ends on, null for a tab dropped
// on no palette, -1 when the window stayed put or the dragger moved it.
WindowRef DragAnswer(const DragOutcome& outcome) {
  if (const DragDroppedOn* dropped = std::get_if<DragDroppedOn>(&outcome)) return dropped->window;
  if (std::holds_alternative<DragNowhere>(outcome)) return nullptr;
  return reinterpret_cast<WindowRef>(intptr_t{-1});
}

WindowRef DragWindow(WindowRef window, ZEKPoint start, const ZEKRect& limit) {
  EventRecord event{};
  event.what = mouseDown;
  event.where = ToMacPoint(start);
  Point newTopLeft{};
  return DragAnswer(DragDialogWindow(window, event, ToMacRect(limit), newTopLeft, -1));
}

}  // namespace

extern "C" {

WindowRef ZEKWindowSuite_CreateWindow(ZEKWindowKind kind, void*, const ZEKRect* bounds,
                                      const uint8_t* title, ZEKBool visible, ZEKBool closeBox,
                                      uintptr_t refCon) {
  return EntryResult(WindowNeutral::CreateWindow, [&]() -> WindowRef {
    if (bounds == nullptr) return nullptr;
    return CreateWindow(kind, *bounds, title, visible != 0, closeBox != 0, refCon);
  });
}

WindowRef ZEKWindowSuite_CreateWindowFromResource(KXPluginRef plugin, ZEKWindowKind kind,
                                                  int16_t id, void*) {
  return EntryResult(WindowNeutral::CreateWindowFromResource, [&]() -> WindowRef {
    const std::optional<LayerKind> layer = LayerKindOf(kind);
    if (!layer) return nullptr;
    return NewPlatformWindowFromResource(plugin, layer->layerKind, id, 0);
  });
}

void ZEKWindowSuite_DisposeWindow(WindowRef window) {
  WithKnownWindow(window, [](WindowRef known) {
    if (FindDialogOfWindow(known) == nullptr) DisposePlatformWindow(known);
  });
}

void ZEKWindowSuite_HideWindow(WindowRef window) {
  WithKnownWindow(window, &HidePlatformWindow);
}

void ZEKWindowSuite_ShowHideWindow(WindowRef window) {
  WithKnownWindow(window, &ShowWindowLayered);
}

void ZEKWindowSuite_SelectWindow(WindowRef window) {
  WithKnownWindow(window, &SelectPlatformWindow);
}

void ZEKWindowSuite_ShowWindow(WindowRef window) {
  WithKnownWindow(window, &ShowPlatformWindow);
}

WindowRef ZEKWindowSuite_DragWindow(WindowRef window, ZEKPoint start, const ZEKRect* limit) {
  return EntryResult(WindowNeutral::DragWindow, [&]() -> WindowRef {
    if (!IsKnownWindow(window) || limit == nullptr) return nullptr;
    return DragWindow(window, start, *limit);
  });
}

WindowRef ZEKWindowSuite_GetFrontWindow(uint32_t selector) {
  return EntryResult(WindowNeutral::GetFrontWindow, [&] {
    return selector < kNonFloatingSelector ? GetFrontFloatingWindow() : GetFrontNonFloatingWindow();
  });
}

void ZEKWindowSuite_UnusedEntry9(WindowRef) {}

}  // extern "C"
