/*
 * Beeps, then shows a caution alert from the dialog manager's resources with the message as its
 * parameter text.
 */
#include "carbon/dialogs/CautionAlertResource.h"

#include <mac/Dialogs.h>
#include <mac/Resources.h>

#include "carbon/dialogs/PascalText.h"
#include "carbon/dialogs/StandardAlertRecord.h"
#include "carbon/windows/OSStatusException.h"
#include "carbon/windows/SystemBeep.h"
#include "frame/PluginResourceScope.h"

namespace {

constexpr SInt16 kCautionAlertID = 1005;

}  // namespace

void ShowCautionAlertResource(const ZEKString& message) {
  Beep();
  // The alert and its items are the dialog manager's own resources.
  PluginResourceScope scope(OwnPluginRef());
  // 256 bytes: 255 characters, the most a Pascal string holds, and the terminating null.
  char text[sizeof(Str255)];
  message.GetCString(text, sizeof text);
  Str255 param0;
  CopyWholeCharactersToPascal(text, param0);
  const Str255 empty{};
  ParamText(param0, empty, empty, empty);
  const AlertFilterUPP filter;
  // CautionAlert answers the item hit, or -1 when no alert could be shown.
  if (CautionAlert(kCautionAlertID, filter.Get()) < 0) throw OSErrException(ResError());
}
