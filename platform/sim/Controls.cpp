/*
 * Looks into the world's control registry for tests: it copies a control's state, finds controls
 * by title, counts them and aims clicks at them. Lookups by reference go through Find, so a
 * disposed or unknown control gives an empty answer rather than a misuse report. The searches over
 * all live controls pass over the root controls.
 */
#include "sim/Controls.h"

#include "controls/ControlRecord.h"
#include "controls/ControlText.h"
#include "controls/ControlTracking.h"
#include "controls/RootControl.h"
#include "core/World.h"
#include "sim/Events.h"
#include "window/WindowCoordinates.h"

namespace sim {

namespace {

// Live controls only, found without a misuse report.
const OpaqueControlRef* Find(ControlRef control) {
  const auto* found = core::TheWorld().Objects(OpaqueControlRef::kKind).Find(control);
  if (found == nullptr || found->header.state != core::State::kLive) return nullptr;
  return static_cast<const OpaqueControlRef*>(found);
}

}  // namespace

std::optional<ControlInfo> Control(ControlRef control) {
  const OpaqueControlRef* c = Find(control);
  if (c == nullptr) return std::nullopt;
  // The initialiser is positional, so its order must follow ControlInfo's fields. The empty braces
  // are dataTags, filled by the loop below.
  ControlInfo info{c->kind,      c->window,
                   c->super,     c->children.size(),
                   c->bounds,    controls::UTF8Of(c->title),
                   c->value,     c->minimum,
                   c->maximum,   c->viewSize,
                   c->visible,   c->active,
                   c->hilite,    c->reference,
                   c->action,    {},
                   c->font,      c->features,
                   c->commandID, c->drawCount,
                   c->idleCount, c->popupMenu};
  for (const auto& entry : c->data)
    info.dataTags.push_back(entry.first);
  return info;
}

bool HasDataTag(ControlRef control, ResType tag) {
  const OpaqueControlRef* c = Find(control);
  if (c == nullptr) return false;
  for (const auto& entry : c->data) {
    // The data is keyed by a pair whose second half is the tag; the first half is ignored, so a
    // tag stored under any part counts.
    if (entry.first.second == tag) return true;
  }
  return false;
}

// The title must match exactly in UTF-8. When several controls share it, the first in registry
// order is returned, and null when there is none.
ControlRef FindControlTitled(WindowRef window, std::string_view title) {
  for (const core::Object* object :
       core::TheWorld().Objects(OpaqueControlRef::kKind).LiveAfter(0)) {
    // The registry lists const objects, while callers need an ordinary ControlRef to pass to the
    // platform calls.
    auto* c = const_cast<OpaqueControlRef*>(static_cast<const OpaqueControlRef*>(object));
    if (c->window == window && !controls::IsRoot(*c) && controls::UTF8Of(c->title) == title) {
      return c;
    }
  }
  return nullptr;
}

std::size_t LiveControls() {
  std::size_t count = 0;
  for (const core::Object* object :
       core::TheWorld().Objects(OpaqueControlRef::kKind).LiveAfter(0)) {
    if (!controls::IsRoot(*static_cast<const OpaqueControlRef*>(object))) ++count;
  }
  return count;
}

// Gives the centre in global coordinates, of the whole control for kControlNoPart. The answer is
// (0, 0) when the control is not live, has no window or lacks the part.
Point CenterOf(ControlRef control, ControlPartCode part) {
  const OpaqueControlRef* c = Find(control);
  if (c == nullptr || c->window == nullptr) return {0, 0};
  const std::optional<Rect> area =
      part == kControlNoPart ? std::optional<Rect>(c->bounds) : controls::PartRect(*c, part);
  if (!area) return {0, 0};
  const Point origin = window::LocalOrigin(*c->window);
  // Subtracting the window's local origin and adding the content's global corner turns local into
  // global. A control from 10 to 30 with origin 0 and content top 100 has its centre at 20 - 0 +
  // 100 = 120.
  const int v = (area->top + area->bottom) / 2 - origin.v + c->window->content.top;
  const int h = (area->left + area->right) / 2 - origin.h + c->window->content.left;
  return {qd::Saturate16(v), qd::Saturate16(h)};
}

// The centre is computed now, when the click is queued, so a control moved before the step plays
// is not followed.
void Click(ControlRef control, ControlPartCode part, UInt32 modifiers) {
  Input().Click(CenterOf(control, part), modifiers);
}

}  // namespace sim
