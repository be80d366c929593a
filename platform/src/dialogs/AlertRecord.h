// The record behind a DialogRef: a standard alert between its creation and its run. It keeps its
// own copies of the texts, never the caller's strings, and owns its hidden window.
#pragma once

#include <string>

#include "core/Object.h"
#include "core/Upp.h"
#include "mac/Dialogs.h"
#include "world/AlertLog.h"

struct OpaqueWindowPtr;

struct OpaqueDialogPtr final : core::Object {
  static constexpr sim::ObjectKind kKind = sim::ObjectKind::Dialog;

  OpaqueDialogPtr() : Object(kKind) {}
  void DropPayload() override { log = {}; }
  std::string Summary() const override { return "alert \"" + log.message + "\""; }

  // What the log will hold; the filter results, title and item come with the run.
  sim::AlertRecord log{};
  OpaqueWindowPtr* window = nullptr;
};

namespace dialogs {

using FilterUpp = core::Upp<sim::ObjectKind::ModalFilterUPP, ModalFilterProcPtr>;

// The live alert behind a reference; misuse of api otherwise.
OpaqueDialogPtr* VerifyAlert(const void* dialog, const char* api);

inline constexpr const char* kDefaultButtonText = "DEFAULT";
inline constexpr const char* kNoButtonText = "NONE";

// The texts of a button slot as logged: the platform's default, none, or the text.
sim::AlertButton ButtonOf(bool isDefault, bool isNone, std::string text);

// Where the standard alerts open; the platform's default position is fixed in a headless world.
inline constexpr Rect kStandardAlertContent{80, 120, 210, 540};

// Makes the alert, holding what the caller logged of it, with its hidden class-2 window.
OSStatus MakeAlert(sim::AlertRecord log, const Rect& content, DialogRef* outAlert, const char* api);

// Disposes of the alert and its window however its run ends, a starved filter included.
class AlertDisposal {
 public:
  explicit AlertDisposal(OpaqueDialogPtr& alert) : alert_(alert) {}
  ~AlertDisposal();
  AlertDisposal(const AlertDisposal&) = delete;
  AlertDisposal& operator=(const AlertDisposal&) = delete;

 private:
  OpaqueDialogPtr& alert_;
};

// Shows the alert, runs the filter (the standard one when null) over the scripted events and
// answers the scripted item; starves without an answer. The caller's AlertDisposal ends it.
OSStatus RunAlert(OpaqueDialogPtr& alert, ModalFilterUPP filter, DialogItemIndex* outItemHit,
                  const char* api);

}  // namespace dialogs
