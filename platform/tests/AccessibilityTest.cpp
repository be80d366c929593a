/*
 * Checks what controls answer to accessibility events, first by default and then with a handler
 * installed. The fixture supplies the window and some of the controls, and the sim helpers ask a
 * control for its attribute names, a value, or whether a value can be set. The tests cover the
 * default role and enabled state, the errors for unsupported names, setting and disposed controls,
 * and a handler that answers some requests itself and leaves the rest to the default.
 */
#include <string>
#include <vector>

#include "ControlFixture.h"

namespace {

using controls_test::ControlFixture;

// Compared as whole vectors, so the order of the names counts as well as their presence.
const std::vector<std::string> kDefaultNames{"AXRole", "AXRoleDescription", "AXEnabled"};

class AccessibilityTest : public ControlFixture {
 protected:
  // In the order top, left, bottom, right: 20 high and 100 wide. The controls share it, as no test
  // here depends on where they lie.
  static constexpr Rect kBounds{10, 10, 30, 110};

  // One control of each kind that answers a role of its own, and the user pane that does not.
  std::vector<std::pair<ControlRef, std::string>> ControlsAndRoles() const {
    ControlRef check = nullptr;
    ControlRef radio = nullptr;
    ControlRef text = nullptr;
    ControlRef group = nullptr;
    CreateCheckBoxControl(window_, &kBounds, CFSTR("Check"), 0, true, &check);
    CreateRadioButtonControl(window_, &kBounds, CFSTR("Radio"), 0, true, &radio);
    CreateStaticTextControl(window_, &kBounds, CFSTR("Text"), nullptr, &text);
    CreateGroupBoxControl(window_, &kBounds, CFSTR("Group"), true, &group);
    return {{PushButton(kBounds), "AXButton"},
            {check, "AXCheckBox"},
            {radio, "AXRadioButton"},
            {text, "AXStaticText"},
            {group, "AXGroup"},
            {UserPane(kBounds, 0), "AXUnknown"}};
  }
};

TEST_F(AccessibilityTest, ControlsAnswerTheirRoleAndStateByDefault) {
  // The role is added to each message so that a failure tells which control of the loop it
  // concerns.
  for (const auto& [control, role] : ControlsAndRoles()) {
    const sim::AccessibleNames names = sim::AccessibleAttributeNames(control);
    EXPECT_EQ(names.status, noErr) << role;
    EXPECT_EQ(names.names, kDefaultNames) << role;

    const sim::AccessibleValue answer = sim::AccessibleAttribute(control, "AXRole");
    EXPECT_EQ(answer.status, noErr) << role;
    EXPECT_EQ(answer.type, CFStringGetTypeID()) << role;
    EXPECT_EQ(answer.text, role);
    // Only checked for being there; the wording is left open.
    EXPECT_FALSE(sim::AccessibleAttribute(control, "AXRoleDescription").text.empty()) << role;

    // Read before and after DeactivateControl, so the answer is shown to follow the control's
    // state. The type check below tells a real false from a missing value, whose truth might be
    // false too.
    EXPECT_TRUE(sim::AccessibleAttribute(control, "AXEnabled").truth) << role;
    DeactivateControl(control);
    const sim::AccessibleValue enabled = sim::AccessibleAttribute(control, "AXEnabled");
    EXPECT_EQ(enabled.type, CFBooleanGetTypeID()) << role;
    EXPECT_FALSE(enabled.truth) << role;

    for (const std::string& name : kDefaultNames) {
      const sim::AccessibleSettable settable = sim::IsAccessibleAttributeSettable(control, name);
      EXPECT_EQ(settable.status, noErr) << role << " " << name;
      EXPECT_FALSE(settable.settable) << role << " " << name;
    }
  }
}

TEST_F(AccessibilityTest, UnknownNamesAndSettingAreUnsupported) {
  ControlRef button = PushButton(kBounds);
  // An unsupported name gives an error and no value, which shows as type 0.
  EXPECT_EQ(sim::AccessibleAttribute(button, "AXValue").status, kAXErrorAttributeUnsupported);
  EXPECT_EQ(sim::AccessibleAttribute(button, "AXValue").type, 0u);
  EXPECT_EQ(sim::IsAccessibleAttributeSettable(button, "AXValue").status,
            kAXErrorAttributeUnsupported);

  // The set request is built and sent by hand, with only the attribute's name in it: the refusal
  // is expected without any value being given.
  EventRef set = nullptr;
  ASSERT_EQ(
      CreateEvent(nullptr, kEventClassAccessibility, kEventAccessibleSetNamedAttribute, 0, 0, &set),
      noErr);
  const CFStringRef name = kAXRoleAttribute;
  SetEventParameter(set, kEventParamAccessibleAttributeName, typeCFStringRef, sizeof name, &name);
  EXPECT_EQ(SendEventToEventTarget(set, GetControlEventTarget(button)),
            kAXErrorAttributeUnsupported);
  ReleaseEvent(set);

  // The reference is used once more after disposal, to see that it is answered with an error.
  DisposeControl(button);
  EXPECT_EQ(sim::AccessibleAttributeNames(button).status, errUnknownControl);
}

// A pane that keeps a role of its own: it answers AXRole itself and adds a name to the defaults.
OSStatus GroupPane(EventHandlerCallRef call, EventRef event, void*) {
  if (GetEventKind(event) == kEventAccessibleGetAllAttributeNames) {
    // The default must run first: it fills the array with its names, and the new one is then
    // appended after them.
    const OSStatus status = CallNextEventHandler(call, event);
    CFMutableArrayRef names = nullptr;
    GetEventParameter(event, kEventParamAccessibleAttributeNames, typeCFMutableArrayRef, nullptr,
                      sizeof names, nullptr, &names);
    // The event carries a reference to a mutable array, so appending changes the list the asker
    // sees and no parameter has to be set again.
    CFArrayAppendValue(names, CFSTR("AXChildren"));
    return status;
  }
  CFStringRef name = nullptr;
  GetEventParameter(event, kEventParamAccessibleAttributeName, typeCFStringRef, nullptr,
                    sizeof name, nullptr, &name);
  // Any other attribute goes back as not handled, which lets the default answer it; AXEnabled
  // takes this way in the test below.
  if (CFStringCompare(name, kAXRoleAttribute, 0) != kCFCompareEqualTo) return eventNotHandledErr;
  const CFTypeRef role = kAXGroupRole;
  SetEventParameter(event, kEventParamAccessibleAttributeValue, typeCFTypeRef, sizeof role, &role);
  return noErr;
}

TEST_F(AccessibilityTest, HandlersOnTheControlComeBeforeTheDefault) {
  // The pane needs the embedding feature for EmbedControl further down.
  ControlRef pane = UserPane(kBounds, kControlSupportsEmbedding);
  EventHandlerUPP upp = NewEventHandlerUPP(GroupPane);
  const EventTypeSpec types[] = {{kEventClassAccessibility, kEventAccessibleGetAllAttributeNames},
                                 {kEventClassAccessibility, kEventAccessibleGetNamedAttribute}};
  ASSERT_EQ(InstallEventHandler(GetControlEventTarget(pane), upp, 2, types, nullptr, nullptr),
            noErr);
  // The user pane's default role is AXUnknown, so AXGroup can only come from the handler, while
  // AXEnabled shows that the default still answers the rest.
  EXPECT_EQ(sim::AccessibleAttribute(pane, "AXRole").text, "AXGroup");
  EXPECT_EQ(sim::AccessibleAttribute(pane, "AXEnabled").type, CFBooleanGetTypeID());
  std::vector<std::string> names = kDefaultNames;
  names.push_back("AXChildren");
  EXPECT_EQ(sim::AccessibleAttributeNames(pane).names, names);

  // A control embedded in the pane answers for itself.
  ControlRef button = PushButton(kBounds);
  ASSERT_EQ(EmbedControl(button, pane), noErr);
  EXPECT_EQ(sim::AccessibleAttribute(button, "AXRole").text, "AXButton");
  // The pane goes before the procedure pointer, as its installed handler refers to that pointer.
  DisposeControl(pane);
  DisposeEventHandlerUPP(upp);
}

}  // namespace
