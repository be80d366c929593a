// Window creation: kinds and procIDs become classes and attributes, and windows are made with the
// platform's standard definitions or with the palette window definition.
#include "carbon/windows/WindowLayer.h"

#include <optional>
#include <span>

#include <mac/MacErrors.h>

#include "carbon/windows/LayerSettings.h"
#include "carbon/windows/PaletteDefinitionData.h"
#include "carbon/windows/PaletteWindowClass.h"

namespace {

// Palette definition codes are 726 * 16 plus the variation.
constexpr int16_t kPaletteDefinitionResource = 726;
// This is 726 * 16 + 0, the palette definition without variation bits.
constexpr int16_t kPaletteUtilityProcID = 11616;
// The low four bits of a definition code: 11617 gives 1 and 11631 gives 15.
constexpr int16_t kVariationMask = 15;

constexpr WindowAttributes kResizableAndFullZoom =
    kWindowResizableAttribute | kWindowFullZoomAttribute;

// In the kind tables procID is a whole code; in kVariationBits it is a bit to test.
struct ProcIDAttributes {
  int16_t procID;
  WindowAttributes attributes;
};

// What a kind's procIDs add; procIDs not listed add nothing.
constexpr ProcIDAttributes kFloatingProcIDs[] = {
    {11617, kWindowSideTitlebarAttribute}, {1073, kWindowSideTitlebarAttribute},
    {11631, kWindowFullZoomAttribute},     {11630, kResizableAndFullZoom},
    {1059, kResizableAndFullZoom},
};
constexpr ProcIDAttributes kModalProcIDs[] = {{1046, kWindowResizableAttribute}};
constexpr ProcIDAttributes kDocumentProcIDs[] = {
    {0, kWindowResizableAttribute}, {-8, kResizableAndFullZoom}, {-12, kWindowFullZoomAttribute}};

// What the palette definition's variation bits add.
constexpr ProcIDAttributes kVariationBits[] = {
    {kGrowBoxVariation, kWindowResizableAttribute},
    {kSideTitleBarVariation, kWindowSideTitlebarAttribute},
    {kZoomBoxVariation, kWindowFullZoomAttribute},
};

// Compares the whole procID and stops at the first match, so one entry has to name everything its
// procID adds.
WindowAttributes AttributesOf(std::span<const ProcIDAttributes> table, int16_t procID) {
  for (const ProcIDAttributes& entry : table) {
    if (entry.procID == procID) return entry.attributes;
  }
  return kWindowNoAttributes;
}

// A utility window takes the default: its procID adds attributes only through the variation bits,
// and only when the palette definition is used.
WindowAttributes KindAttributes(int16_t kind, int16_t procID) {
  switch (kind) {
    case kFloatingWindowKind:
      return AttributesOf(kFloatingProcIDs, procID);
    case kModalWindowKind:
      return AttributesOf(kModalProcIDs, procID);
    case kDocumentWindowKind:
      return AttributesOf(kDocumentProcIDs, procID);
    default:
      return kWindowNoAttributes;
  }
}

// Several bits can be set at once, so the attributes of all matching entries are joined.
WindowAttributes VariationAttributes(int16_t variation) {
  WindowAttributes attributes = kWindowNoAttributes;
  for (const ProcIDAttributes& bit : kVariationBits) {
    if ((variation & bit.procID) != 0) attributes |= bit.attributes;
  }
  return attributes;
}

// Having no class means no window: NewPlatformWindow then answers null. A modal window gets one
// only for procIDs 5, 1046, 1 and 11616.
std::optional<WindowClass> ClassOf(int16_t kind, int16_t procID) {
  switch (kind) {
    case kDocumentWindowKind:
      return kDocumentWindowClass;
    case kFloatingWindowKind:
      return kFloatingWindowClass;
    case kModalWindowKind:
      if (procID == 5 || procID == 1046) return kMovableModalWindowClass;
      if (procID == 1 || procID == kPaletteUtilityProcID) return kModalWindowClass;
      return std::nullopt;
    case kUtilityWindowKind:
      // Before 10.0 the help class is used instead; IsFloatingWindowClass counts both as floating,
      // so layering treats them alike.
      return LayerSystemVersion() >= kSystem100 ? kUtilityWindowClass : kHelpWindowClass;
    default:
      return std::nullopt;
  }
}

bool UsesPaletteDefinition(int16_t kind, int16_t procID) {
  // The shift drops the variation: 11616 to 11631 all give 726, while 1073 gives 67. The option
  // turns this match off.
  if ((LayerOptions() & kOptionPlatformFloatingWindows) == 0 &&
      (procID >> 4) == kPaletteDefinitionResource) {
    return true;
  }
  // This case holds whatever the option says, so from 10.0 on a utility window with 11616 still
  // gets the palette definition.
  return LayerSystemVersion() >= kSystem100 && kind == kUtilityWindowKind &&
         procID == kPaletteUtilityProcID;
}

// Unlike CreateStandardWindow, this makes no root control. An unregistered class and a refused
// window both answer null.
WindowRef CreatePaletteWindow(WindowClass windowClass, WindowAttributes attributes,
                              const Rect& bounds) {
  const ToolboxObjectClassRef definition = RegisterPaletteWindowClass();
  if (definition == nullptr) return nullptr;
  const WindowDefSpec spec{kWindowDefObjectClass, definition};
  WindowRef window = nullptr;
  if (CreateCustomWindow(&spec, windowClass, attributes, &bounds, &window) != noErr) {
    return nullptr;
  }
  return window;
}

WindowRef CreateStandardWindow(WindowClass windowClass, WindowAttributes attributes,
                               const Rect& bounds) {
  WindowRef window = nullptr;
  if (CreateNewWindow(windowClass, attributes, &bounds, &window) != noErr) return nullptr;
  ControlRef root = nullptr;
  if (CreateRootControl(window, &root) != noErr) {
    // The caller gets only null and could not release the window, so it is disposed here.
    DisposeWindow(window);
    return nullptr;
  }
  return window;
}

}  // namespace

// Null counts as not modal, which lets callers pass the result of FrontWindow or GetNextWindow
// unchecked.
bool IsModalWindowKind(WindowRef window) {
  if (window == nullptr) return false;
  const SInt16 kind = GetWindowKind(window);
  return kind == kPlatformDialogKind || kind == kModalWindowKind;
}

bool IsFloatingWindowClass(WindowRef window) {
  WindowClass windowClass = 0;
  // A window whose class cannot be read counts as not floating.
  if (window == nullptr || GetWindowClass(window, &windowClass) != noErr) return false;
  switch (windowClass) {
    case kFloatingWindowClass:
    case kUtilityWindowClass:
    case kHelpWindowClass:
    case kSheetWindowClass:
    case kToolbarWindowClass:
      return true;
    default:
      return false;
  }
}

WindowRef NewPlatformWindow(int16_t kind, const Rect& bounds, CFStringRef title, bool visible,
                            int16_t procID, bool closeBox, uintptr_t refCon) {
  // Declared outside the try block so that the handler can dispose a window that was made before
  // the exception.
  WindowRef window = nullptr;
  try {
    const std::optional<WindowClass> windowClass = ClassOf(kind, procID);
    // Settled before anything is created, so there is nothing to release.
    if (!windowClass) return nullptr;
    WindowAttributes attributes = KindAttributes(kind, procID) | kWindowStandardHandlerAttribute;
    if (closeBox) attributes |= kWindowCloseBoxAttribute;
    const int16_t variation = static_cast<int16_t>(procID & kVariationMask);
    if (UsesPaletteDefinition(kind, procID)) {
      attributes |= VariationAttributes(variation);
      window = CreatePaletteWindow(*windowClass, attributes, bounds);
      if (window == nullptr) return nullptr;
      // The definition was asked for its regions before the window had a variation.
      SetWindowVariationCode(window, static_cast<uint16_t>(variation));
      // Makes the definition work out its regions again, now with the variation set above.
      ReshapeCustomWindow(window);
    } else {
      window = CreateStandardWindow(*windowClass, attributes, bounds);
    }
    if (window == nullptr) return nullptr;
    if (*windowClass == kUtilityWindowClass) {
      // The third argument names attributes to clear, so a utility window is not hidden for
      // full-screen windows.
      ChangeWindowAttributes(window, kWindowNoAttributes, kWindowHideOnFullScreenAttribute);
    }
    if (title != nullptr) SetWindowTitleWithCFString(window, title);
    SetWRefCon(window, reinterpret_cast<SRefCon>(refCon));
    SetWindowKind(window, kind);
    // Shown last, so that whatever runs during showing and activation finds the title, refCon and
    // kind in place.
    if (visible) ShowWindowLayered(window);
    return window;
  } catch (...) {
    // The platform refused part of the window: there is none.
    if (window != nullptr) DisposeWindow(window);
    return nullptr;
  }
}
