// Test observers and drivers of the Control Manager.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "mac/Controls.h"

namespace sim {

struct ControlInfo {
  OSType kind;  // 'push', 'cbox', ... ('root' for a window's root)
  WindowRef owner;
  ControlRef super;
  std::size_t children;
  Rect bounds;        // local to the window's content port
  std::string title;  // UTF-8
  SInt32 value;
  SInt32 minimum;
  SInt32 maximum;
  SInt32 viewSize;
  bool visible;  // its own flag
  bool active;   // its own flag
  ControlPartCode hilite;
  SRefCon reference;
  ControlActionUPP action;
  std::vector<std::pair<ControlPartCode, ResType>> dataTags;  // in (part, tag) order
  ControlFontStyleRec font;
  UInt32 features;
  UInt32 commandID;
  int drawCount;                // 'cntl' 4 events sent
  int idleCount;                // IdleControls calls that reached it
  MenuRef popupMenu = nullptr;  // a popup button's menu
};

// The live control's state; nothing for any other reference.
std::optional<ControlInfo> Control(ControlRef control);
// Whether the live control holds data under the tag, for any part.
bool HasDataTag(ControlRef control, ResType tag);
// The oldest live control of the window with that title (UTF-8), as a user finds a button by what
// it says; null for none.
ControlRef FindControlTitled(WindowRef window, std::string_view title);
// Live controls other than the windows' roots.
std::size_t LiveControls();
// The centre of the part (0: of the bounds) in global coordinates; (0, 0) without such a part.
Point CenterOf(ControlRef control, ControlPartCode part = kControlNoPart);
// Appends a real mouse down and, one tick later, the up at the part's centre to the input script.
void Click(ControlRef control, ControlPartCode part = kControlNoPart, UInt32 modifiers = 0);

}  // namespace sim
