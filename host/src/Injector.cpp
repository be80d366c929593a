/*
 * Counts host calls and decides whether an armed injection makes one fail. Check is run for each
 * call and answers 0 to let it go ahead; Calls reads the totals, and ToString names a call.
 */
#include "Injector.h"

#include <iterator>

namespace kxhost {

KXErr Injector::Check(const CallInfo& info) {
  auto index = static_cast<std::size_t>(info.call);
  // A value outside the table is neither counted nor matched against the injections.
  if (index >= calls_.size()) return 0;
  ++calls_[index];
  KXErr answer = 0;
  // Every matching injection sees the call, so each keeps its own count.
  for (Armed& armed : armed_) {
    if (armed.injection.call != info.call) continue;
    ++armed.seen;
    const Trigger& trigger = armed.injection.trigger;
    bool fires = false;
    switch (trigger.kind) {
      case Trigger::Kind::kNth:
        // With n = 2, kNth fires on the second matching call alone, while kFrom fires on the
        // second and all later ones.
        fires = armed.seen == trigger.n;
        break;
      case Trigger::Kind::kFrom:
        fires = armed.seen >= trigger.n;
        break;
      case Trigger::Kind::kWhen:
        // An empty predicate never fires. A set one runs on every matching call, even when an
        // earlier injection has already supplied the answer.
        fires = trigger.predicate && trigger.predicate(info);
        break;
    }
    // The first firing injection with a nonzero code wins, in the order of armed_.
    if (fires && answer == 0) answer = armed.injection.code;
  }
  return answer;
}

uint64_t Injector::Calls(HostCall call) const {
  auto index = static_cast<std::size_t>(call);
  return index < calls_.size() ? calls_[index] : 0;
}

namespace {

// Indexed by HostCall.
constexpr const char* kCallNames[] = {
    "AcquireSuite",
    "ReleaseSuite",
    "AllocateBlock",
    "FreeBlock",
    "ReallocateBlock",
    "AddSuite",
    "FindSuite",
    "GetSuiteProcs",
    "InternString",
    "ToUnicode",
    "FromUnicode",
    "BestScript",
    "AdjustFont",
    "GetHostPortProcs",
    "GetHostString",
    "GetHostRecord",
    "GetOptions",
    "GetScreenRectProc",
    "GetWindowLayerProc",
    "GetHostEventProc",
    "GetIndexString",
    "GetIndexStringUnicode",
    "MakeToken",
    "ReleaseToken",
    "ResourceFile",
    "Enter",
    "Leave",
    "ScreenRect",
    "WindowLayer",
    "HostEvent",
    "AcquireAccess",
    "ReleaseAccess",
    "GetAccess",
    "GetAccessInfo",
    "SendMessage",
    "PrepareMessage",
    "FinishMessage",
    "SaveChain",
    "SetChain",
    "GetPluginAdapter",
    "GetAdapterName",
    "GraphicsManager",
    "GraphicsPort",
    "GraphicsDraw",
    "CreateHostWindow",
    "GetPluginFileSpec",
    "GetPluginName",
    "NewFileList",
    "NextFile",
    "DisposeFileList",
    "GetFileSpec",
    "GetChangeCount",
    "Attach",
    "Close",
    "Read",
    "Seek",
    "Tell",
    "OpenFile",
    "OpenMemory",
    "OpenResource",
    "GiveDictionary",
    "MakeString",
    "Resolve",
    "ReleaseString",
    "Length16",
    "Text16",
    "Length8",
    "Text8",
    "GetDictionaryOwner",
};
// Catches a name missing or left over, but not two in the wrong order, so a new HostCall needs its
// name at the same position.
static_assert(std::size(kCallNames) == static_cast<std::size_t>(HostCall::kCount));

}  // namespace

const char* ToString(HostCall call) {
  auto index = static_cast<std::size_t>(call);
  return index < std::size(kCallNames) ? kCallNames[index] : "?";
}

}  // namespace kxhost
