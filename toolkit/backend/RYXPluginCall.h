#pragma once

#include <stdexcept>

#include "handles/RefTargets.h"
#include "toolkit/core/ryx_Event.h"

namespace ZEKSpace {

// Runs a plug-in procedure from a toolkit event handler: whatever leaves it becomes one
// std::runtime_error with the given text.
template <typename Call>
void CallPluginProcedure(const char* failure, Call call) {
  try {
    call();
  } catch (...) {
    throw std::runtime_error(failure);
  }
}

// The same, with after run however the procedure ended, before its failure is reported.
template <typename Call, typename After>
void CallPluginProcedureThen(const char* failure, Call call, After after) {
  bool failed = false;
  try {
    call();
  } catch (...) {
    failed = true;
  }
  after();
  if (failed) throw std::runtime_error(failure);
}

// What the destroy handlers of dialogs and items do with a kind-40 event: only for the event of
// their own object, and only while the registry still maps it to the adapter they were made for,
// the adapter's destroy procedure runs with its handle, then retire runs however it ended. The
// handler is not touched after the procedure: it may be gone. Every destroy event passes on.
template <typename Adapter, typename Retire>
void RunOwnDestroyProcedure(RYX::Event& event, const RYX::VisualObject* object, Adapter* adapter,
                            const Adapter* mapped, const char* failure, Retire retire) {
  event.SetHandled(true);
  if (event.GetTarget() != object || mapped != adapter) return;
  const auto proc = adapter->GetDestroyProc();
  const auto handle = HandleOf(adapter);
  CallPluginProcedureThen(
      failure,
      [&] {
        if (proc != nullptr) proc(handle);
      },
      retire);
}

inline constexpr const char* kCallbackThrew = "callback threw some kind of exception";

}  // namespace ZEKSpace
