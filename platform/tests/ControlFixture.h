// A world with one shown document window for the Control Manager tests, and spies on the 'cntl'
// events a control's chain sees.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <mac/Controls.h>
#include <mac/MacErrors.h>
#include <sim_gtest.h>

namespace controls_test {

template <class T>
T Parameter(EventRef event, EventParamName name, EventParamType type, T value = {}) {
  GetEventParameter(event, name, type, nullptr, sizeof value, nullptr, &value);
  return value;
}

// Records the kinds it gets (and the 'cprt' they carry), then answers as react says; by default
// it passes them on.
struct ControlSpy {
  std::vector<UInt32> kinds;
  std::vector<ControlPartCode> parts;
  std::vector<UInt32> modifiers;
  std::function<OSStatus(EventRef)> react;
};

class ControlFixture : public sim::SimTest {
 protected:
  static constexpr Rect kContent{100, 100, 300, 400};

  void SetUp() override {
    SimTest::SetUp();
    upp_ = NewEventHandlerUPP(&Spy);
    window_ = MakeWindow(kContent);
  }
  void TearDown() override {
    if (window_ != nullptr) DisposeWindow(window_);
    DisposeEventHandlerUPP(upp_);
    SimTest::TearDown();
  }

  static WindowRef MakeWindow(Rect content) {
    WindowRef window = nullptr;
    EXPECT_EQ(
        CreateNewWindow(kDocumentWindowClass, kWindowStandardHandlerAttribute, &content, &window),
        noErr);
    ShowWindow(window);
    return window;
  }

  ControlRef PushButton(Rect bounds, CFStringRef title = CFSTR("OK")) const {
    ControlRef control = nullptr;
    EXPECT_EQ(CreatePushButtonControl(window_, &bounds, title, &control), noErr);
    return control;
  }
  ControlRef UserPane(Rect bounds, UInt32 features) const {
    ControlRef control = nullptr;
    EXPECT_EQ(CreateUserPaneControl(window_, &bounds, features, &control), noErr);
    return control;
  }

  // Spies on these 'cntl' kinds at the control's target; the handler goes with the control.
  ControlSpy& Watch(ControlRef control, const std::vector<UInt32>& kinds) {
    spies_.push_back(std::make_unique<ControlSpy>());
    std::vector<EventTypeSpec> types;
    for (UInt32 kind : kinds)
      types.push_back({kEventClassControl, kind});
    EXPECT_EQ(InstallEventHandler(GetControlEventTarget(control), upp_, types.size(), types.data(),
                                  spies_.back().get(), nullptr),
              noErr);
    return *spies_.back();
  }

  // Serves the pending updates: one a window per instant, so time moves a tick first.
  static void Update() {
    sim::Advance(16667);
    sim::PumpUntilIdle();
  }

  // The content port's pixel at a local point.
  uint32_t Pixel(int h, int v) const {
    return sim::PortPixel(GetWindowPort(window_), static_cast<short>(h), static_cast<short>(v));
  }

  WindowRef window_ = nullptr;

 private:
  static OSStatus Spy(EventHandlerCallRef, EventRef event, void* data) {
    auto* spy = static_cast<ControlSpy*>(data);
    spy->kinds.push_back(GetEventKind(event));
    spy->parts.push_back(
        Parameter<ControlPartCode>(event, kEventParamControlPart, typeControlPartCode, -99));
    spy->modifiers.push_back(Parameter<UInt32>(event, kEventParamKeyModifiers, typeUInt32));
    return spy->react ? spy->react(event) : eventNotHandledErr;
  }

  EventHandlerUPP upp_ = nullptr;
  std::vector<std::unique_ptr<ControlSpy>> spies_;
};

}  // namespace controls_test
