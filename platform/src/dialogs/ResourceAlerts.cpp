// The resource alerts: 'ALRT' and its 'DITL' through the chain, with ParamText's texts in place
// of ^0 to ^3 in the static texts, run like the standard alerts in a window of the 'ALRT' bounds.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "core/FaultList.h"
#include "dialogs/AlertRecord.h"
#include "dialogs/AlertResources.h"
#include "dialogs/AlertState.h"
#include "dialogs/SystemText.h"
#include "mac/MacErrors.h"
#include "mac/Resources.h"
#include "qd/ResourceBytes.h"
#include "resources/ResourceMap.h"

namespace {

// Returned in place of an item number when no alert ran; the reason goes to ResError.
constexpr DialogItemIndex kAlertError = -1;
constexpr std::size_t kMarkerCount = 4;
constexpr std::size_t kLoggedButtons = 3;

std::string_view CharsOf(std::span<const uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Each ^0 to ^3 becomes its text once: a replacement is never searched for markers again.
std::string Substituted(std::string_view text, const std::array<std::string, kMarkerCount>& with) {
  // With the texts "A^1" and "B" for ^0 and ^1, "^0-^1-^4" becomes "A^1-B-^4". A caret at the very
  // end, or before anything but 0 to 3, is copied as it stands.
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool marker = text[i] == '^' && i + 1 < text.size() && text[i + 1] >= '0' &&
                        text[i + 1] < static_cast<char>('0' + kMarkerCount);
    if (!marker) {
      out += text[i];
      continue;
    }
    out += with[static_cast<std::size_t>(text[i + 1] - '0')];
    // Skips the digit; the loop's own step has only the caret left to pass.
    ++i;
  }
  return out;
}

// The log of the item list: its static texts, and items 1 to 3 as the default, cancel and
// other buttons.
sim::AlertRecord LogOf(AlertType kind, SInt16 alertID, std::span<const dialogs::AlertItem> items) {
  sim::AlertRecord log{};
  log.kind = kind;
  log.resourceID = alertID;
  // These texts and the item data are both in the system encoding, so they are joined first and
  // converted to UTF-8 once, together.
  const std::array<std::string, kMarkerCount>& params = dialogs::State().paramTexts;
  for (const dialogs::AlertItem& item : items) {
    if (item.kind != dialogs::kStaticTextItem) continue;
    log.statics.push_back(dialogs::UTF8OfSystemText(Substituted(CharsOf(item.data), params)));
  }
  std::array<sim::AlertButton, kLoggedButtons> buttons;
  for (std::size_t i = 0; i < kLoggedButtons; ++i) {
    // Buttons are found by position, not by counting buttons. For a list of button "OK", static
    // text, button "Cancel", the default is "OK", the cancel slot is NONE and the other slot is
    // "Cancel". A list with fewer than three items leaves the remaining slots NONE.
    const bool isButton = i < items.size() && items[i].kind == dialogs::kButtonItem;
    buttons[i] = dialogs::ButtonOf(
        false, !isButton, isButton ? dialogs::UTF8OfSystemText(CharsOf(items[i].data)) : "");
  }
  log.defaultButton = std::move(buttons[0]);
  log.cancelButton = std::move(buttons[1]);
  log.otherButton = std::move(buttons[2]);
  return log;
}

// A missing resource answers nothing, with ResError set.
std::optional<std::span<const uint8_t>> ResourceBytes(ResType type, SInt16 id) {
  const Handle resource = GetResource(type, id);
  if (resource == nullptr) return std::nullopt;
  return qd::BytesOf(resource);
}

// A cut 'ALRT' counts as missing.
DialogItemIndex RunResourceAlert(sim::Api api, const char* name, AlertType kind, SInt16 alertID,
                                 ModalFilterUPP filter) {
  // The caller gets an item number, not a status, so every failure with a status of its own is
  // passed on through ResError.
  if (const auto failure = core::InjectedFailure(api, memFullErr)) {
    resources::SetResError(static_cast<OSErr>(*failure));
    return kAlertError;
  }
  const auto alertBytes = ResourceBytes(FourCC("ALRT"), alertID);
  if (!alertBytes) return kAlertError;
  const std::optional<dialogs::AlertTemplate> alert = dialogs::ReadAlertTemplate(*alertBytes);
  // The resource was found but is too short, so the error has to be set here.
  if (!alert) {
    resources::SetResError(resNotFound);
    return kAlertError;
  }
  const auto itemBytes = ResourceBytes(FourCC("DITL"), alert->itemListID);
  if (!itemBytes) return kAlertError;
  DialogRef made = nullptr;
  // LogOf copies the item texts into strings of its own before MakeAlert starts, so the alert does
  // not depend on the resource bytes staying in place.
  const OSStatus status = dialogs::MakeAlert(
      LogOf(kind, alertID, dialogs::ReadAlertItems(*itemBytes)), alert->bounds, &made, name);
  if (status != noErr) {
    resources::SetResError(static_cast<OSErr>(status));
    return kAlertError;
  }
  // Declared only once the alert exists. It ends the alert and its window on return and also when
  // RunAlert throws.
  const dialogs::AlertDisposal disposal(*made);
  // Keeps the error value when RunAlert refuses the filter, since it then returns before writing
  // the item.
  DialogItemIndex item = kAlertError;
  const OSStatus ran = dialogs::RunAlert(*made, filter, &item, name);
  if (ran != noErr) resources::SetResError(static_cast<OSErr>(ran));
  return item;
}

}  // namespace

// The texts live in the world's alert state, so they apply to every later resource alert until
// they are replaced or the world is reset.
void ParamText(ConstStr255Param param0, ConstStr255Param param1, ConstStr255Param param2,
               ConstStr255Param param3) {
  const std::array<ConstStr255Param, kMarkerCount> params{param0, param1, param2, param3};
  std::array<std::string, kMarkerCount>& texts = dialogs::State().paramTexts;
  for (std::size_t i = 0; i < kMarkerCount; ++i) {
    // Null leaves the earlier text in place, while a string of length 0 replaces it with nothing.
    if (params[i] == nullptr) continue;
    // The first byte is the length: 2, 'H', 'i' stores "Hi".
    texts[i].assign(reinterpret_cast<const char*>(params[i] + 1), params[i][0]);
  }
}

// The four calls share one path and differ only in the kind they log, the name they report and the
// fault that can be injected.
DialogItemIndex Alert(SInt16 alertID, ModalFilterUPP modalFilter) {
  return RunResourceAlert(sim::Api::Alert, "Alert", kAlertPlainAlert, alertID, modalFilter);
}

DialogItemIndex StopAlert(SInt16 alertID, ModalFilterUPP modalFilter) {
  return RunResourceAlert(sim::Api::StopAlert, "StopAlert", kAlertStopAlert, alertID, modalFilter);
}

DialogItemIndex NoteAlert(SInt16 alertID, ModalFilterUPP modalFilter) {
  return RunResourceAlert(sim::Api::NoteAlert, "NoteAlert", kAlertNoteAlert, alertID, modalFilter);
}

DialogItemIndex CautionAlert(SInt16 alertID, ModalFilterUPP modalFilter) {
  return RunResourceAlert(sim::Api::CautionAlert, "CautionAlert", kAlertCautionAlert, alertID,
                          modalFilter);
}
