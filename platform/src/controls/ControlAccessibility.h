// What a control answers to accessibility requests when no handler does.
#pragma once

#include "controls/ControlRecord.h"

namespace controls {

// 'acce' 21 appends the names the control answers to 'atns'; 22 answers them in 'atvl' and 24 in
// 'atst' (none is settable); other names, and any name asked by 23, are unsupported. Other kinds
// pass on.
OSStatus AccessibilityDefault(const OpaqueControlRef& control, EventRef event);

}  // namespace controls
