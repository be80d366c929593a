// Accessibility requests to controls, sent to the control's target as an assistive client sends
// them. A control that is not live answers errUnknownControl without a report.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "mac/Controls.h"

namespace sim {

// The names the control's chain appended to a fresh array (UTF-8), with the request's status.
struct AccessibleNames {
  OSStatus status;
  std::vector<std::string> names;
};
AccessibleNames AccessibleAttributeNames(ControlRef control);
// The attribute's value: its type, and its text or truth for a string or boolean.
struct AccessibleValue {
  OSStatus status;
  CFTypeID type;     // 0 without a value
  std::string text;  // a string's, UTF-8
  bool truth;        // a boolean's
};
AccessibleValue AccessibleAttribute(ControlRef control, std::string_view name);
struct AccessibleSettable {
  OSStatus status;
  bool settable;
};
AccessibleSettable IsAccessibleAttributeSettable(ControlRef control, std::string_view name);

}  // namespace sim
