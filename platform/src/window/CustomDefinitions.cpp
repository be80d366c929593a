/*
 * Puts questions about a window's frame to its custom definition as window events and turns the
 * answers into regions, part codes and drawing. CustomRegion keeps each answer in the window's
 * regionCache, while the drawing functions narrow the structure port's visible region for as long
 * as the definition draws. Handlers run inside every send and may dispose the window, so it is
 * checked with IsLive before it is written to afterwards.
 */
#include "window/CustomDefinitions.h"

#include <memory>

#include "core/Records.h"
#include "mac/MacErrors.h"
#include "window/PortScope.h"
#include "window/WindowCoordinates.h"
#include "window/WindowEvents.h"
#include "window/WindowPorts.h"

namespace window {

namespace {

// The region record handed to a definition; removed afterwards unless the handler disposed it.
class ScopedRegion {
 public:
  ScopedRegion() : record_(core::AddRecord(std::make_unique<qd::RegionRecord>())) {}
  ~ScopedRegion() {
    // Looked up by handle, not through record_, because a handler may already have disposed the
    // region and it must not be disposed twice.
    const core::Object* found = core::TheWorld().Objects(qd::RegionRecord::kKind).Find(handle_);
    if (found != nullptr && found->header.state == core::State::kLive) {
      core::DisposeRecord(*record_);
    }
  }
  ScopedRegion(const ScopedRegion&) = delete;
  ScopedRegion& operator=(const ScopedRegion&) = delete;

  RgnHandle handle() const { return handle_; }
  // The shape, when the record is still live.
  std::optional<MacRegion> Shape() const {
    const core::Object* found = core::TheWorld().Objects(qd::RegionRecord::kKind).Find(handle_);
    if (found == nullptr || found->header.state != core::State::kLive) return std::nullopt;
    return record_->shape;
  }

 private:
  qd::RegionRecord* record_;
  // Initialised from record_, so it must stay declared after it.
  RgnHandle handle_ = record_->AsHandle();
};

std::optional<MacRegion> Fallback(const OpaqueWindowPtr& window, WindowRegionCode code) {
  if (code == kWindowStructureRgn) return qd::RegionOfRect(window.content);
  return std::nullopt;
}

std::optional<MacRegion> AskRegion(OpaqueWindowPtr& window, WindowRegionCode code) {
  // Declared before the event so that the region outlives the event carrying its handle.
  ScopedRegion region;
  WindowEvent event(window, kEventWindowGetRegion);
  event.Set(kEventParamWindowRegionCode, typeWindowRegionCode, code);
  event.Set(kEventParamRgnHandle, typeQDRgnHandle, region.handle());
  if (event.Send() != noErr) return std::nullopt;
  return region.Shape();
}

}  // namespace

OSStatus InitDefinition(OpaqueWindowPtr& window) {
  WindowEvent event(window, kEventWindowInit);
  const OSStatus status = event.Send();
  // A definition that leaves the event unhandled still counts as initialised; its features are 0
  // unless the parameter was set.
  if (status != noErr && status != eventNotHandledErr) return status;
  if (IsLive(&window)) {
    window.features = event.Get<UInt32>(kEventParamWindowFeatures, typeUInt32, 0);
  }
  return noErr;
}

void DisposeDefinition(OpaqueWindowPtr& window) {
  SendWindowEvent(window, kEventWindowDispose);
}

std::optional<MacRegion> CustomRegion(OpaqueWindowPtr& window, WindowRegionCode code) {
  // A missing answer is cached too, so the definition is not asked again, but the fallback is
  // worked out afresh and follows the current content rectangle.
  if (const auto cached = window.regionCache.find(code); cached != window.regionCache.end()) {
    return cached->second ? cached->second : Fallback(window, code);
  }
  // A definition that asks for the region it is computing gets the fallback.
  if (!window.regionsAsked.insert(code).second) return Fallback(window, code);
  const std::optional<MacRegion> answer = AskRegion(window, code);
  // The cache and the set of pending codes belong to the window, so neither may be touched once it
  // is gone.
  if (!IsLive(&window)) return std::nullopt;
  window.regionsAsked.erase(code);
  window.regionCache[code] = answer;
  return answer ? answer : Fallback(window, code);
}

std::optional<SInt16> CustomHitTest(OpaqueWindowPtr& window, Point global) {
  WindowEvent event(window, kEventWindowHitTest);
  event.Set(kEventParamMouseLocation, typeQDPoint, global);
  if (event.Send() != noErr) return std::nullopt;
  // Tells a handler that returned noErr without setting a part from one that answered 0, which
  // FindWindow takes as a miss.
  constexpr SInt16 kUnanswered = -1;
  const SInt16 part =
      event.Get<SInt16>(kEventParamWindowDefPart, typeWindowDefPartCode, kUnanswered);
  if (part == kUnanswered) return std::nullopt;
  return part;
}

namespace {

// The structure port current, seeing only the part of the structure that shows, within a limit.
class DefinitionDrawing {
 public:
  DefinitionDrawing(OpaqueWindowPtr& window, const MacRegion* limit)
      : window_(window),
        port_(*window.structurePort),
        scope_(port_),
        saved_(port_.state->visible),
        shown_(ShownStructure(window)) {
    if (limit != nullptr) shown_ = qd::Intersect(shown_, *limit);
    const Rect& bounds = port_.state->bounds;
    // Moves the global shape into the port's coordinates: with structure.left 100 and bounds.left
    // 0, global 130 becomes 30.
    port_.state->visible =
        Offset(shown_, bounds.left - window.structure.left, bounds.top - window.structure.top);
  }
  ~DefinitionDrawing() {
    // The port is reached through the window, so it is restored only while the window lives;
    // scope_ puts the previous port back after this.
    if (IsLive(&window_)) port_.state->visible = saved_;
  }
  DefinitionDrawing(const DefinitionDrawing&) = delete;
  DefinitionDrawing& operator=(const DefinitionDrawing&) = delete;

  const MacRegion& Shown() const { return shown_; }

 private:
  OpaqueWindowPtr& window_;
  OpaqueGrafPtr& port_;
  PortScope scope_;
  MacRegion saved_;
  MacRegion shown_;  // global
};

}  // namespace

void DrawCustomFrame(OpaqueWindowPtr& window, const MacRegion* limit) {
  DefinitionDrawing drawing(window, limit);
  const MacRegion drawn = FromGlobal(window, drawing.Shown());
  SendWindowEvent(window, kEventWindowDrawFrame);
  if (IsLive(&window)) {
    // An unlimited draw covers all that shows and replaces the record; a limited one adds to it.
    window.framed = limit == nullptr ? drawn : qd::Union(window.framed, drawn);
  }
}

void DrawCustomPart(OpaqueWindowPtr& window, SInt16 part) {
  DefinitionDrawing drawing(window, nullptr);
  WindowEvent event(window, kEventWindowDrawPart);
  event.Set(kEventParamWindowDefPart, typeWindowDefPartCode, part);
  event.Send();
}

}  // namespace window
