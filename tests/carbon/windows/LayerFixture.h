// The started dialog manager with a client plug-in, for the window layer: the host's options and
// the system version are chosen before the start, test dialogs can own windows, and every window
// and dialog left over goes before the world does.
#pragma once

#include <cstdint>
#include <vector>

#include <TestModelDialog.h>
#include <mac/CoreFoundation.h>
#include <mac/MacErrors.h>
#include <mac/MacWindows.h>

#include "carbon/windows/PaletteWindowClass.h"
#include "carbon/windows/WindowLayer.h"
#include "model/dialogs/ZEKDialogList.h"
#include "tests/carbon/windows/ContextFixture.h"
#include "tests/carbon/windows/QuickDrawState.h"

class LayerFixture : public ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    StartWith(3, 0x1010);
  }

  // A new world and host with these options and system version, started.
  void StartWith(uint32_t options, int32_t systemVersion) {
    if (started_) Restart();
    sim::SetSystemVersion(systemVersion);
    host().HostInit().options = options;
    Start();
    started_ = true;
    TestModelDialog::Install();
    TestModelDialog::Take();
  }

  // A test dialog of the style that owns the window.
  static TestModelDialog& DialogFor(WindowRef window, KXPluginRef plugin, int32_t style,
                                    const char* name) {
    TestModelDialog& dialog = *TestModelDialog::New(plugin, name, style);
    dialog.SetWindowRef(window);
    return dialog;
  }

  static WindowRef NewWindow(int16_t kind, int16_t procID, const Rect& bounds = kBounds,
                             bool closeBox = true) {
    return NewPlatformWindow(kind, bounds, nullptr, false, procID, closeBox, 0);
  }

  // Front to back.
  static std::vector<WindowRef> WindowOrder() {
    std::vector<WindowRef> order;
    for (WindowRef w = GetWindowList(); w != nullptr; w = GetNextWindow(w))
      order.push_back(w);
    return order;
  }

  static Rect ContentOf(WindowRef window) {
    Rect bounds{};
    GetWindowContentBounds(window, bounds);
    return bounds;
  }

  // The title's length in characters, -1 when it cannot be read.
  static CFIndex TitleLength(WindowRef window) {
    CFStringRef title = nullptr;
    if (CopyWindowTitleAsCFString(window, &title) != noErr || title == nullptr) return -1;
    const CFIndex length = CFStringGetLength(title);
    CFRelease(title);
    return length;
  }

  void BeforeFinish() override {
    ZEKDialogList::Global().DeleteAll();
    while (WindowRef window = GetWindowList())
      DisposeWindow(window);
    UnregisterPaletteWindowClass();
    ContextFixture::BeforeFinish();
  }

  static constexpr Rect kBounds{100, 100, 200, 300};

 private:
  bool started_ = false;
};
