/*
 * Implements the procs that the host init tables hand out, together with the functions that pick
 * them. Each proc runs its body through CheckedEntry, so a call is counted, and an injected
 * failure answered, before the body looks at its arguments. With no current host, or when the body
 * throws, the answer is kErrPlugin. The token procs work on core.tokens and the scope procs on
 * core.chains, while scopes, rectangles and events are also noted in core.callbackLog. Configured
 * answers come from core.hostInit at the time of the call.
 */
#include "HostCallbacks.h"

#include <mac/Events.h>

#include "HostCore.h"

namespace kxhost {

namespace {

// Both checks come before NextSequence, so a refused call uses up no sequence number and leaves
// *token as it was.
KXErr MakeToken(KXPluginRef plugin, KXHostToken* token) {
  return CheckedEntry(HostCall::kMakeToken, plugin, kErrPlugin, [&](HostCore& core) {
    if (!token) return kErrArgument;
    if (!core.plugins.Find(plugin)) return kErrPlugin;
    *token = core.tokens.Make(plugin, core.NextSequence());
    return KXErr{0};
  });
}

KXErr ReleaseToken(KXHostToken token) {
  return CheckedEntry(HostCall::kReleaseToken, nullptr, kErrPlugin, [&](HostCore& core) {
    // The system releases token 0 when making one was withheld or refused.
    if (!token) return kErrArgument;
    if (core.tokens.Release(token)) return KXErr{0};
    // The call names no plug-in, so the violation is charged to the receiver of the running
    // message, which is null when no message is being delivered.
    core.Violate(ViolationKind::kTokenMisuse, core.Receiver(),
                 "released a port token that is not live");
    return kErrArgument;
  });
}

KXErr ResourceFile(KXPluginRef plugin, KXAccessInfo* info) {
  return CheckedEntry(HostCall::kResourceFile, plugin, kErrPlugin, [&](HostCore& core) {
    if (!info) return kErrArgument;
    KXPlugin* owner = core.plugins.Find(plugin);
    if (!owner) return kErrPlugin;
    *info = core.chains.InfoOf(*owner);
    return KXErr{0};
  });
}

KXErr Enter(KXPluginRef plugin, KXHostToken* saved) {
  return CheckedEntry(HostCall::kEnter, plugin, kErrPlugin, [&](HostCore& core) {
    if (!saved) return kErrArgument;
    KXPlugin* owner = core.plugins.Find(plugin);
    if (!owner) return kErrPlugin;
    *saved = core.chains.Enter(*owner, core.NextSequence());
    core.callbackLog.scopes.push_back({owner, true});
    return KXErr{0};
  });
}

KXErr Leave(KXHostToken saved) {
  return CheckedEntry(HostCall::kLeave, nullptr, kErrPlugin, [&](HostCore& core) {
    // Read before LeaveScope, because closing the scope changes which one is innermost and the log
    // entry must name the plug-in whose scope was closed.
    KXPluginRef innermost = core.chains.Innermost();
    switch (core.chains.LeaveScope(saved)) {
      case ResourceChains::Leave::kRestored:
        core.callbackLog.scopes.push_back({innermost, false});
        return KXErr{0};
      case ResourceChains::Leave::kNotInnermost:
        core.Violate(ViolationKind::kLeaveOutOfOrder, core.Receiver(),
                     "left a scope that is not the innermost");
        break;
      case ResourceChains::Leave::kUnknown:
        core.Violate(ViolationKind::kLeaveOutOfOrder, core.Receiver(),
                     "left with a token that is no open scope");
        break;
    }
    return kErrArgument;
  });
}

int32_t ScreenRectRecorder(ZEKRect* rect, int32_t /*reserved*/) {
  return CheckedEntry(HostCall::kScreenRect, nullptr, kErrPlugin, [&](HostCore& core) {
    if (!rect) return kErrArgument;
    // The copy is logged before the rule runs, so the log keeps the rectangle as the caller passed
    // it.
    core.callbackLog.screenRects.push_back(*rect);
    if (core.hostInit.screenRectRule) core.hostInit.screenRectRule(*rect);
    return core.hostInit.screenRectAnswer;
  });
}

EventSeen Seen(const EventRecord& event) {
  return {event.what, event.message, event.modifiers};
}

// An error and a configured answer come back through the same int32_t, so an injected code reaches
// the caller as if it were the window layer answer.
int32_t WindowLayerRecorder(const EventRecord* event, int32_t /*reserved*/) {
  return CheckedEntry(HostCall::kWindowLayer, nullptr, kErrPlugin, [&](HostCore& core) {
    if (!event) return kErrArgument;
    core.callbackLog.windowLayerEvents.push_back(Seen(*event));
    return core.hostInit.windowLayerAnswer;
  });
}

int32_t HostEventRecorder(const EventRecord* event) {
  return CheckedEntry(HostCall::kHostEvent, nullptr, kErrPlugin, [&](HostCore& core) {
    if (!event) return kErrArgument;
    core.callbackLog.hostEvents.push_back(Seen(*event));
    // Answers are used up one per call: with 7 and 3 queued, three calls answer 7, 3 and then 0. A
    // null event or an injected failure returns earlier and leaves the queue alone.
    std::deque<int32_t>& answers = core.hostInit.hostEventAnswers;
    if (answers.empty()) return int32_t{0};
    int32_t answer = answers.front();
    answers.pop_front();
    return answer;
  });
}

// The recorder, or null when the test withholds the callback.
template <typename Proc>
Proc Offered(const HostInitConfig& config, HostCallback callback, Proc recorder) {
  // Decided when the pointer is handed out. Changing nullCallbacks later does not take back a proc
  // the caller already holds.
  return config.nullCallbacks.count(callback) ? nullptr : recorder;
}

}  // namespace

ZEKHostPortProcs HostCallbacks::PortProcs(const HostInitConfig& config) {
  return {Offered(config, HostCallback::kMakeToken, &MakeToken),
          Offered(config, HostCallback::kReleaseToken, &ReleaseToken)};
}

ZEKHostRecord HostCallbacks::HostRecord(const HostInitConfig& config) {
  return {Offered(config, HostCallback::kResourceFile, &ResourceFile),
          Offered(config, HostCallback::kEnter, &Enter),
          Offered(config, HostCallback::kLeave, &Leave)};
}

ZEKScreenRectProc HostCallbacks::ScreenRect(const HostInitConfig& config) {
  return Offered(config, HostCallback::kScreenRect, &ScreenRectRecorder);
}

ZEKWindowLayerProc HostCallbacks::WindowLayer(const HostInitConfig& config) {
  return Offered(config, HostCallback::kWindowLayer, &WindowLayerRecorder);
}

ZEKHostEventProc HostCallbacks::HostEvent(const HostInitConfig& config) {
  return Offered(config, HostCallback::kHostEvent, &HostEventRecorder);
}

}  // namespace kxhost
