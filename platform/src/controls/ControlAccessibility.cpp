// The default accessibility of controls: a role and its description by kind, and whether the
// control is enabled.
#include "controls/ControlAccessibility.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <span>

#include "events/EventParameters.h"
#include "mac/Accessibility.h"

namespace controls {

namespace {

// One row of the role table. The strings are plain C strings, which ValueOf turns into CFStrings.
struct Role {
  OSType kind;
  const char* role;
  const char* description;
};

constexpr Role kRoles[] = {
    {kControlKindPushButton, "AXButton", "button"},
    {kControlKindBevelButton, "AXButton", "button"},
    {kControlKindCheckBox, "AXCheckBox", "check box"},
    {kControlKindRadioButton, "AXRadioButton", "radio button"},
    {kControlKindStaticText, "AXStaticText", "text"},
    {kControlKindGroupBox, "AXGroup", "group"},
    {kControlKindScrollBar, "AXScrollBar", "scroll bar"},
    {kControlKindLittleArrows, "AXIncrementor", "stepper"},
    {kControlKindProgressBar, "AXProgressIndicator", "progress indicator"},
};
constexpr Role kUnknownRole{0, "AXUnknown", "unknown"};

// Finds the row by a linear search on kind. Kinds without a row, such as user panes, get
// kUnknownRole, so callers need no failure case. The reference is to a constant table and stays
// valid.
const Role& RoleOf(const OpaqueControlRef& control) {
  const auto found = std::find_if(std::begin(kRoles), std::end(kRoles),
                                  [&](const Role& role) { return role.kind == control.kind; });
  return found == std::end(kRoles) ? kUnknownRole : *found;
}

enum class Attribute { kRole, kRoleDescription, kEnabled };

struct Named {
  CFStringRef name;
  Attribute attribute;
};

// The attributes a control answers, in the order their names are listed.
std::span<const Named> Attributes() {
  // Static, because the returned span refers to this array after the call ends. AppendNames and
  // NamedIn both walk it, so a new entry is listed and recognised at once, but it also needs a
  // case in ValueOf.
  static const Named kAttributes[] = {{kAXRoleAttribute, Attribute::kRole},
                                      {kAXRoleDescriptionAttribute, Attribute::kRoleDescription},
                                      {kAXEnabledAttribute, Attribute::kEnabled}};
  return kAttributes;
}

// The attribute the event's 'atnm' names; nothing for a name the control does not answer.
std::optional<Attribute> NamedIn(EventRef event) {
  const auto name = events::ParameterOr(event, kEventParamAccessibleAttributeName, typeCFStringRef,
                                        CFStringRef{nullptr});
  // Null is also the fallback passed above, and it ends up as unsupported, just like an unknown
  // name.
  if (name == nullptr) return std::nullopt;
  for (const Named& named : Attributes()) {
    // Compares the characters, not the pointers, so a caller's own CFString matches too. The 0
    // means no options, so case counts.
    if (CFStringCompare(name, named.name, 0) == kCFCompareEqualTo) return named.attribute;
  }
  return std::nullopt;
}

// Nothing returned here needs a release: the strings are constant ones and the booleans are shared
// CF constants.
CFTypeRef ValueOf(const OpaqueControlRef& control, Attribute attribute) {
  switch (attribute) {
    case Attribute::kRole:
      return CFStringMakeConstantString(RoleOf(control).role);
    case Attribute::kRoleDescription:
      return CFStringMakeConstantString(RoleOf(control).description);
    case Attribute::kEnabled:
      return IsEnabled(control) ? kCFBooleanTrue : kCFBooleanFalse;
  }
  // The cases above return for each enumerator; this line is for a value outside them.
  return nullptr;
}

OSStatus AppendNames(EventRef event) {
  const auto names = events::ParameterOr(event, kEventParamAccessibleAttributeNames,
                                         typeCFMutableArrayRef, CFMutableArrayRef{nullptr});
  // The array is supplied by the sender of the event; the names go after whatever it already
  // holds.
  if (names == nullptr) return paramErr;
  for (const Named& named : Attributes())
    CFArrayAppendValue(names, named.name);
  return noErr;
}

}  // namespace

// Sorts by event kind before reading parameters. The three named-attribute requests share one
// lookup and then differ only in the parameter they answer in.
OSStatus AccessibilityDefault(const OpaqueControlRef& control, EventRef event) {
  const UInt32 kind = GetEventKind(event);
  if (kind == kEventAccessibleGetAllAttributeNames) return AppendNames(event);
  if (kind != kEventAccessibleGetNamedAttribute &&
      kind != kEventAccessibleIsNamedAttributeSettable &&
      kind != kEventAccessibleSetNamedAttribute) {
    return eventNotHandledErr;
  }
  const std::optional<Attribute> attribute = NamedIn(event);
  // A set request fails even for a name the control answers, so only the get and settable requests
  // go on. Nothing is written into the event on this path.
  if (!attribute || kind == kEventAccessibleSetNamedAttribute) return kAXErrorAttributeUnsupported;
  if (kind == kEventAccessibleGetNamedAttribute) {
    const CFTypeRef value = ValueOf(control, *attribute);
    SetEventParameter(event, kEventParamAccessibleAttributeValue, typeCFTypeRef, sizeof value,
                      &value);
  } else {
    const Boolean settable = false;
    SetEventParameter(event, kEventParamAccessibleAttributeSettable, typeBoolean, sizeof settable,
                      &settable);
  }
  return noErr;
}

}  // namespace controls
