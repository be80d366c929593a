// The record behind a ControlRef, and what every Control Manager call shares: verification, the
// control's event target and the events it sends.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "controls/ControlChildren.h"
#include "core/Object.h"
#include "core/Upp.h"
#include "events/CarbonEvent.h"
#include "events/EventRecords.h"
#include "mac/Controls.h"
#include "window/WindowRecord.h"

namespace controls {

using ActionUpp = core::Upp<sim::ObjectKind::ControlActionUPP, ControlActionProcPtr>;

}  // namespace controls

struct OpaqueControlRef final : core::Object {
  static constexpr sim::ObjectKind kKind = sim::ObjectKind::Control;
  OpaqueControlRef(OpaqueWindowPtr& window, OSType kind, const Rect& bounds)
      : Object(kKind), window(&window), kind(kind), bounds(bounds) {}
  // Controls belong to their window and are reported with it.
  bool CountsAsLeak() const override { return false; }
  // Disposes what the control embeds and its event target too; its window no longer names it as
  // focus, default or cancel button.
  void DropPayload() override;

  OpaqueWindowPtr* window;
  OSType kind;
  Rect bounds;
  OpaqueControlRef* super = nullptr;
  controls::ControlChildren children;
  // Where the embedder's list holds this control.
  std::size_t slotInSuper = 0;
  OpaqueEventTargetRef* target = nullptr;
  std::vector<UniChar> title;
  SInt32 value = 0;
  SInt32 minimum = 0;
  SInt32 maximum = 0;
  SInt32 viewSize = 0;
  bool visible = true;
  bool active = true;
  ControlPartCode hilite = kControlNoPart;
  SRefCon reference = nullptr;
  ControlActionUPP action = nullptr;
  std::map<std::pair<ControlPartCode, ResType>, std::vector<uint8_t>> data;
  std::map<std::pair<OSType, OSType>, std::vector<uint8_t>> properties;
  ControlFontStyleRec font{};
  UInt32 features = 0;
  UInt32 commandID = 0;
  // Check boxes and radio buttons made to toggle when clicked.
  bool autoToggle = false;
  int drawCount = 0;
  int idleCount = 0;
  // A popup button's menu, and whether the control read it itself (and so disposes it).
  OpaqueMenuRef* popupMenu = nullptr;
  bool ownsPopupMenu = false;
  // The root's own: the window's keyboard focus.
  OpaqueControlRef* focus = nullptr;
  ControlFocusPart focusPart = kControlFocusNoPart;
};

namespace controls {

// The live control behind a reference; misuse of api otherwise.
OpaqueControlRef* VerifyControl(const void* control, const char* api);
bool IsLive(const OpaqueControlRef* control);

// Its own flag and every embedder's.
bool IsShown(const OpaqueControlRef& control);
bool IsEnabled(const OpaqueControlRef& control);

// What a getter answers: read of the live control, or neutral (with a misuse report).
template <class R, class Read>
R ReadControl(ControlRef reference, const char* api, R neutral, Read&& read) {
  OpaqueControlRef* control = VerifyControl(reference, api);
  return control == nullptr ? neutral : read(*control);
}

// Keeps a value as the bytes of a part-0 data tag.
template <class T>
void PutData(OpaqueControlRef& control, ResType tag, const T& value) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(&value);
  control.data[{kControlNoPart, tag}].assign(bytes, bytes + sizeof value);
}

// Whether the control carries the tag with a non-zero first byte (a Boolean tag set true).
bool HasFlag(const OpaqueControlRef& control, ResType tag);

// A 'cntl' event with the control as direct object, sent along the control's chain: its
// handlers, its kind's default, its embedders, the window and the application. A control
// disposed before it goes out gets nothing.
class ControlEvent : public events::ScopedEvent {
 public:
  ControlEvent(OpaqueControlRef& control, UInt32 kind);
  OSStatus Send();

 private:
  OpaqueControlRef* control_;
};

OSStatus SendControlEvent(OpaqueControlRef& control, UInt32 kind);

// The default of a control target: what each kind does with draw, track, click and focus events
// and with accessibility requests.
OSStatus StandardControlBehaviour(void* control, EventHandlerCallRef call, EventRef event);

}  // namespace controls
