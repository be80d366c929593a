/*
 * Runs a table of toolbox calls with a fault injected into each and checks that the status comes
 * back and nothing else changes. A row pairs the call with a test of the state it could have
 * altered. The loop makes two failing calls and then a successful one, so a row's real effect
 * comes only after its untouched checks.
 */
#include <cstdint>
#include <functional>
#include <string>

#include <mac/Appearance.h>
#include <mac/Script.h>

#include "ControlFixture.h"

namespace {

using controls_test::ControlFixture;

class FailureShapeTest : public ControlFixture {};

// Each fault makes its call answer the call's own status, or the one given, and leaves the
// outputs and the world as they were.
TEST_F(FailureShapeTest, InjectedFailuresLeaveEverythingAsItWas) {
  ControlRef pane = UserPane({0, 0, 100, 100}, kControlSupportsEmbedding);
  ControlRef button = PushButton({10, 10, 30, 90});
  ControlRef root = nullptr;
  // The button's parent until EmbedControl succeeds, which the untouched check compares against.
  GetRootControl(window_, &root);
  const UInt32 kept = 1;
  WindowRef created = nullptr;
  SetControlProperty(button, FourCC("test"), FourCC("prop"), sizeof kept, &kept);

  const struct {
    const char* name;
    sim::Api api;
    OSStatus ownStatus;
    std::function<OSStatus()> call;
    std::function<bool()> untouched;
  } cases[] = {
      {"CreateNewWindow", sim::Api::CreateNewWindow, memFullErr,
       [&] {
         const Rect content{100, 100, 200, 200};
         auto* const sentinel = reinterpret_cast<WindowRef>(std::uintptr_t{0x10});
         WindowRef window = sentinel;
         const OSStatus status = CreateNewWindow(kDocumentWindowClass, 0, &content, &window);
         if (status == noErr) created = window;
         // A failed call that wrote to its output is turned into status 1, which matches neither
         // expected status, so the comparison in the loop fails.
         return status == noErr || window == sentinel ? status : OSStatus{1};
       },
       [] { return sim::Windows().size() == 1; }},
      {"EmbedControl", sim::Api::EmbedControl, errControlIsNotEmbedder,
       [&] { return EmbedControl(button, pane); },
       [&] { return sim::Control(button)->super == root && sim::Control(pane)->children == 0; }},
      {"SetControlProperty", sim::Api::SetControlProperty, memFullErr,
       [&] {
         const UInt32 replacement = 2;
         return SetControlProperty(button, FourCC("test"), FourCC("prop"), sizeof replacement,
                                   &replacement);
       },
       [&] {
         // Starts at 0, so a read that delivers nothing cannot pass for the kept value 1.
         UInt32 value = 0;
         GetControlProperty(button, FourCC("test"), FourCC("prop"), sizeof value, nullptr, &value);
         return value == kept;
       }},
      {"GetThemeFont", sim::Api::GetThemeFont, paramErr,
       [] {
         Str255 name = {3, 'o', 'l', 'd'};
         SInt16 size = -1;
         Style style = 0x7F;
         const OSStatus status = GetThemeFont(kThemeSystemFont, smRoman, name, &size, &style);
         const bool same = name[0] == 3 && name[1] == 'o' && size == -1 && style == 0x7F;
         return status == noErr || same ? status : OSStatus{1};
       },
       [] { return true; }},
  };
  for (const auto& c : cases) {
    // The first pass lets the call answer with its own status; the second forces -1234, which is
    // no row's own status.
    for (const OSStatus status : {c.ownStatus, OSStatus{-1234}}) {
      if (status == c.ownStatus) {
        sim::Fail(c.api);
      } else {
        sim::Fail(c.api).With(status);
      }
      EXPECT_EQ(c.call(), status) << c.name;
      EXPECT_TRUE(c.untouched()) << c.name;
    }
    // A fault serves one call, so the same call now succeeds. This also shows that the failures
    // came from the fault and not from bad arguments.
    EXPECT_EQ(c.call(), noErr) << c.name << " once the fault has fired";
  }
  // Set by the successful CreateNewWindow call in the first row.
  DisposeWindow(created);
}

}  // namespace
