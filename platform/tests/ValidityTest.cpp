/*
 * Checks that the window, control and port validity calls accept only live objects of their own
 * kind. One live and one disposed object of each kind, a null and a foreign pointer go through all
 * three checks, and at the end no misuse may have been reported.
 */
#include <mac/Controls.h>
#include <mac/MacErrors.h>
#include <mac/QDOffscreen.h>
#include <sim_gtest.h>

namespace {

class ValidityTest : public sim::SimTest {};

// The checks answer for any pointer without a report and without reading what it points to: only
// live objects of their own kind pass.
TEST_F(ValidityTest, OnlyLiveObjectsOfTheKindAreValid) {
  const Rect content{100, 100, 200, 300};
  WindowRef window = nullptr;
  WindowRef disposedWindow = nullptr;
  ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, 0, &content, &window), noErr);
  ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, 0, &content, &disposedWindow), noErr);
  const Rect bounds{10, 10, 30, 90};
  ControlRef control = nullptr;
  ControlRef disposedControl = nullptr;
  ASSERT_EQ(CreatePushButtonControl(window, &bounds, CFSTR("OK"), &control), noErr);
  ASSERT_EQ(CreatePushButtonControl(window, &bounds, CFSTR("No"), &disposedControl), noErr);
  GWorldPtr world = nullptr;
  GWorldPtr disposedWorld = nullptr;
  ASSERT_EQ(NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0), noErr);
  ASSERT_EQ(NewGWorld(&disposedWorld, 32, &bounds, nullptr, nullptr, 0), noErr);
  // Taken while the window is alive, since the port cannot be asked for after disposal.
  CGrafPtr disposedWindowPort = GetWindowPort(disposedWindow);
  GrafPtr current = nullptr;
  // No window port has been set yet, so this is the world's own port.
  GetPort(&current);
  DisposeControl(disposedControl);
  DisposeWindow(disposedWindow);
  DisposeGWorld(disposedWorld);
  // A stack address that no toolbox call ever handed out.
  int foreign = 0;
  void* const foreignPointer = &foreign;

  const struct {
    const char* name;
    // Untyped, so that one pointer can be cast for each of the three checks, whatever it really
    // is.
    void* reference;
    bool window;
    bool control;
    bool port;
  } cases[] = {
      {"window", window, true, false, false},
      {"control", control, false, true, false},
      {"window port", GetWindowPort(window), false, false, true},
      {"GWorld", world, false, false, true},
      {"the world's own port", current, false, false, true},
      {"disposed window", disposedWindow, false, false, false},
      {"disposed control", disposedControl, false, false, false},
      {"disposed window's port", disposedWindowPort, false, false, false},
      {"disposed GWorld", disposedWorld, false, false, false},
      {"null", nullptr, false, false, false},
      {"foreign", foreignPointer, false, false, false},
  };
  for (const auto& c : cases) {
    // The comparison with 0 turns the Boolean result into a bool that matches the table's column.
    EXPECT_EQ(IsValidWindowPtr(static_cast<WindowRef>(c.reference)) != 0, c.window) << c.name;
    EXPECT_EQ(IsValidControlHandle(static_cast<ControlRef>(c.reference)) != 0, c.control) << c.name;
    EXPECT_EQ(IsValidPort(static_cast<CGrafPtr>(c.reference)) != 0, c.port) << c.name;
  }
  EXPECT_TRUE(sim::Misuses().empty());
  DisposeGWorld(world);
  DisposeWindow(window);
}

}  // namespace
