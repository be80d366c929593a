// What the "ZEK Host Init Suite" answers and what its callbacks saw. A fresh host answers options
// 3, an empty host string and a recorder for every callback.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <kx/kx_abi.h>
#include <zek/zek_types.h>

namespace kxhost {

// The callbacks entries 0, 2, 4, 5 and 6 hand out.
enum class HostCallback : uint8_t {
  kMakeToken,     // entry 0, word 0
  kReleaseToken,  // entry 0, word 1
  kResourceFile,  // entry 2, word 0
  kEnter,         // entry 2, word 1
  kLeave,         // entry 2, word 2
  kScreenRect,    // entry 4
  kWindowLayer,   // entry 5
  kHostEvent,     // entry 6
};

struct HostInitConfig {
  uint32_t options = 3;    // entry 3
  std::string hostString;  // entry 1
  // Entry 1 then writes exactly size bytes and no terminator: the text, padded with 'x'.
  bool unterminatedHostString = false;
  // These are handed out as null.
  std::set<HostCallback> nullCallbacks;
  // The screen-rect callback may change the rectangle it gets, then answers screenRectAnswer.
  std::function<void(ZEKRect&)> screenRectRule;
  int32_t screenRectAnswer = 0;
  int32_t windowLayerAnswer = 0;
  // The host event callback answers these in order, then 0.
  std::deque<int32_t> hostEventAnswers;
};

// An event record as a callback got it.
struct EventSeen {
  uint16_t what = 0;       // 8 for activate events
  uintptr_t message = 0;   // the window of activate and update events
  uint16_t modifiers = 0;  // bit 0 set when an activate event activates
};

// A scope of the enter/leave callbacks opened or closed.
struct ScopeCall {
  KXPluginRef plugin = nullptr;  // whose file the scope made current
  bool enter = false;            // false for the leave that closed it
};

struct HostCallbackLog {
  std::vector<ScopeCall> scopes;     // wrong leaves are violations and not logged here
  std::vector<ZEKRect> screenRects;  // as passed, before any change
  std::vector<EventSeen> windowLayerEvents;
  std::vector<EventSeen> hostEvents;
};

}  // namespace kxhost
