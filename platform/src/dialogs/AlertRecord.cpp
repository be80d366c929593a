// Making and running the standard alerts' records, which both the CFString and the classic calls
// go through, and the world's alert state.
#include "dialogs/AlertRecord.h"

#include <memory>
#include <utility>

#include "cf/CFString.h"
#include "core/Records.h"
#include "core/Verify.h"
#include "core/World.h"
#include "dialogs/AlertState.h"
#include "events/Waits.h"
#include "mac/MacErrors.h"
#include "window/WindowCreation.h"
#include "window/WindowRecord.h"

namespace dialogs {

namespace {

std::string TitleOf(const OpaqueWindowPtr* window) {
  // A title is optional at three points: the window may be gone, have no title, or have one whose
  // payload was dropped. Each gives an empty string.
  if (!window::IsLive(window) || window->title == nullptr || !window->title->payload) return {};
  return cf::UTF8Of(*window->title->payload);
}

}  // namespace

AlertState& State() {
  return core::TheWorld().alerts;
}

OpaqueDialogPtr* VerifyAlert(const void* dialog, const char* api) {
  return core::VerifyAs<OpaqueDialogPtr>(dialog, api);
}

// The default wins over none, and the text is used only when both flags are false.
sim::AlertButton ButtonOf(bool isDefault, bool isNone, std::string text) {
  if (isDefault) return {kDefaultButtonText};
  if (isNone) return {kNoButtonText};
  return {std::move(text)};
}

OSStatus MakeAlert(sim::AlertRecord log, const Rect& content, DialogRef* outAlert,
                   const char* api) {
  WindowRef window = nullptr;
  const OSStatus status = window::Create(kMovableAlertWindowClass, kWindowNoAttributes, &content,
                                         nullptr, &window, api);
  // The window is made first, so a failure here leaves no alert record behind and *outAlert
  // unwritten.
  if (status != noErr) return status;
  auto alert = std::make_unique<OpaqueDialogPtr>();
  alert->log = std::move(log);
  alert->window = window;
  *outAlert = core::AddRecord(std::move(alert));
  return noErr;
}

AlertDisposal::~AlertDisposal() {
  // The window may already be gone, since GetDialogWindow hands it out and a filter can dispose of
  // it. It goes before the record that points to it.
  if (window::IsLive(alert_.window)) DisposeWindow(alert_.window);
  core::DisposeRecord(alert_);
}

OSStatus RunAlert(OpaqueDialogPtr& alert, ModalFilterUPP filter, DialogItemIndex* outItemHit,
                  const char* api) {
  ModalFilterProcPtr proc = &StdFilterProc;
  if (filter != nullptr) {
    const FilterUpp* upp = FilterUpp::Verify(filter, api);
    if (upp == nullptr) return paramErr;
    // The routine is read out once, before the first event, so the loop below no longer needs the
    // UPP.
    proc = upp->proc();
  }
  events::ThrowIfPoisoned();
  AlertState& state = State();
  // This call must not return, because front() on an empty queue is undefined.
  if (state.answers.empty()) events::StarveForAnswer(api, "alert answer");
  // Taken off the queue before the filter runs, so an alert run from inside the filter gets the
  // next answer.
  const sim::AlertAnswer answer = std::move(state.answers.front());
  state.answers.pop_front();
  ShowWindow(alert.window);
  // Each event is a copy, so a filter's changes stay out of the script. Every event is offered
  // even after the filter has returned true, and the item it sets is dropped: the item hit comes
  // from the answer.
  for (EventRecord event : answer.events) {
    DialogItemIndex item = 0;
    alert.log.filterResults.push_back(proc(&alert, &event, &item) != 0);
  }
  alert.log.windowTitle = TitleOf(alert.window);
  alert.log.itemHit = answer.item;
  state.log.push_back(alert.log);
  *outItemHit = answer.item;
  return noErr;
}

}  // namespace dialogs
