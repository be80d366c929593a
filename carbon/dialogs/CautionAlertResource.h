#pragma once

#include "frame/ZEKString.h"

// The dialog manager's own caution alert 1005 showing the message (its 8-bit text, cut to 255
// bytes on a character boundary) as ^0, with the alerts' filter; the button-text overrides are
// left alone. A missing or failing alert throws OSErrException.
void ShowCautionAlertResource(const ZEKString& message);
