#pragma once

#include <cstdint>

#include "frame/ZEKString.h"

// The button texts a plug-in may set for the next alert, process-wide; every alert that reads
// them empties them, so they never outlive it.
struct AlertButtonTexts {
  ZEKString defaultText;
  ZEKString cancelText;
  ZEKString otherText;
};

AlertButtonTexts& AlertButtonOverrides();

// text = the override, or string index of the dialog manager's list -4100 when it is empty.
void GetButtonTextOrDefault(ZEKString& text, const ZEKString& override, int32_t index);
void ClearAlertButtonTexts();
