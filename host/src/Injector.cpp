#include "Injector.h"

namespace kxhost {

KXErr Injector::Check(const CallInfo& info) {
  auto index = static_cast<std::size_t>(info.call);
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
        fires = armed.seen == trigger.n;
        break;
      case Trigger::Kind::kFrom:
        fires = armed.seen >= trigger.n;
        break;
      case Trigger::Kind::kWhen:
        fires = trigger.predicate && trigger.predicate(info);
        break;
    }
    if (fires && answer == 0) answer = armed.injection.code;
  }
  return answer;
}

uint64_t Injector::Calls(HostCall call) const {
  auto index = static_cast<std::size_t>(call);
  return index < calls_.size() ? calls_[index] : 0;
}

const char* ToString(HostCall call) {
  switch (call) {
    case HostCall::kAcquireSuite:
      return "AcquireSuite";
    case HostCall::kReleaseSuite:
      return "ReleaseSuite";
    case HostCall::kAllocateBlock:
      return "AllocateBlock";
    case HostCall::kFreeBlock:
      return "FreeBlock";
    case HostCall::kReallocateBlock:
      return "ReallocateBlock";
    case HostCall::kAddSuite:
      return "AddSuite";
    case HostCall::kFindSuite:
      return "FindSuite";
    case HostCall::kGetSuiteProcs:
      return "GetSuiteProcs";
    case HostCall::kInternString:
      return "InternString";
    case HostCall::kToUnicode:
      return "ToUnicode";
    case HostCall::kFromUnicode:
      return "FromUnicode";
    case HostCall::kBestScript:
      return "BestScript";
    case HostCall::kAdjustFont:
      return "AdjustFont";
    case HostCall::kCount:
      break;
  }
  return "?";
}

}  // namespace kxhost
