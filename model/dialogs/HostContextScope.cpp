#include "model/dialogs/HostContextScope.h"

#include "frame/ZEKContext.h"

HostContextScope::HostContextScope(KXPluginRef plugin) noexcept
    : entered_(Enter(plugin)), level_(++depth_) {}

HostContextScope::~HostContextScope() {
  if (held_.open && held_.depth >= level_) LeaveHeld();
  Leave(entered_);
  --depth_;
  if (held_.open && held_.releasePending && depth_ == held_.depth) LeaveHeld();
}

void HostContextScope::HoldForTracking(KXPluginRef plugin) noexcept {
  if (held_.open) return;
  Entered entered = Enter(plugin);
  if (!entered.open) return;
  held_.Entered::operator=(entered);
  held_.depth = depth_;
  held_.releasePending = false;
}

void HostContextScope::ReleaseTracking() noexcept {
  if (!held_.open) return;
  if (depth_ == held_.depth) {
    LeaveHeld();
  } else {
    held_.releasePending = true;
  }
}

HostContextScope::Entered HostContextScope::Enter(KXPluginRef plugin) noexcept {
  const ZEKContext* context = ZEKContext::Get();
  if (context == nullptr) return {};
  // A copy: the enter callback may replace the record, and the leave must be the one that pairs
  // with the enter called.
  const ZEKHostRecord record = context->GetHostRecord();
  // A context that could not be left again is not entered at all.
  if (record.enter == nullptr || record.leave == nullptr) return {};
  Entered entered{};
  if (record.enter(plugin, &entered.saved) != 0) return {};
  entered.open = true;
  entered.leave = record.leave;
  return entered;
}

void HostContextScope::Leave(Entered& entered) noexcept {
  if (!entered.open) return;
  entered.open = false;
  entered.leave(entered.saved);
}

void HostContextScope::LeaveHeld() noexcept {
  held_.releasePending = false;
  Leave(held_);
}
