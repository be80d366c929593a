// The record behind a WindowRef. Geometry is kept in global coordinates; the update and visible
// regions are kept relative to the content's top-left corner, so they follow the window when it
// moves and the port when its origin changes.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/Object.h"
#include "mac/MacWindows.h"
#include "qd/PixelStore.h"
#include "qd/Port.h"
#include "qd/Region.h"

struct OpaqueWindowPtr final : core::Object {
  static constexpr sim::ObjectKind kKind = sim::ObjectKind::Window;

  OpaqueWindowPtr(WindowClass windowClass, WindowAttributes attributes, const Rect& content)
      : Object(kKind), windowClass(windowClass), attributes(attributes), content(content) {}
  void DropPayload() override;
  std::string Summary() const override;

  WindowClass windowClass;
  WindowAttributes attributes;
  SInt16 kind = 8;  // the application's
  SRefCon refCon = 0;
  CFStringRef title = nullptr;  // retained
  int titleSets = 0;
  Rect content;
  Rect structure{};  // bounds of the structure region, which the pixel store covers
  bool visible = false;
  WindowLatentVisibility latent = 0;
  bool hilited = false;
  bool active = false;

  std::unique_ptr<qd::PixelStore> store;
  OpaqueGrafPtr* contentPort = nullptr;
  OpaqueGrafPtr* structurePort = nullptr;
  MacRegion uncovered;  // the content not covered by windows in front, content-relative
  MacRegion update;     // content-relative
  std::optional<MacRegion> serving;    // what BeginUpdate serves until EndUpdate
  MacRegion invalidatedWhileUpdating;  // what stays after EndUpdate
  RGBColor background{0xFFFF, 0xFFFF, 0xFFFF};

  std::map<std::pair<PropertyCreator, PropertyTag>, std::vector<uint8_t>> properties;
  OpaqueWindowGroupRef* group = nullptr;  // retained
  OpaqueEventTargetRef* target = nullptr;
  OpaqueControlRef* rootControl = nullptr;
  // Controls of the window, cleared when they go.
  OpaqueControlRef* defaultButton = nullptr;
  OpaqueControlRef* cancelButton = nullptr;
  // The content sizes a user resize keeps to.
  HISize minimumSize{64, 64};
  HISize maximumSize{32767, 32767};
  bool automaticDragTracking = false;

  // A custom definition's class, its features and its regions (global), asked once until the
  // window is reshaped, moved or sized; nothing cached means the definition has no such region.
  OpaqueToolboxObjectClassRef* definition = nullptr;
  UInt32 features = 0;
  std::map<WindowRegionCode, std::optional<MacRegion>> regionCache;
  std::set<WindowRegionCode> regionsAsked;  // requests running, so a nested one cannot loop
  // The part of the structure a custom definition's frame was drawn in (content-relative): the
  // definition draws only where the window shows, so what a window in front uncovers is drawn.
  MacRegion framed;
};

namespace window {

// The live window behind a reference; misuse of api otherwise.
OpaqueWindowPtr* VerifyWindow(const void* window, const char* api);
// True while the window at this address is live: checked after every event a handler may answer
// by disposing the window.
bool IsLive(const OpaqueWindowPtr* window);

}  // namespace window
