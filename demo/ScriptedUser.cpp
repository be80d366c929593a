#include "ScriptedUser.h"

#include <cstdio>
#include <filesystem>

#include <sim/sim.h>

#include "PngFile.h"

void ClickTitled(WindowRef window, const char* title) {
  ControlRef control = sim::FindControlTitled(window, title);
  std::printf("  host: clicks \"%s\"%s\n", title, control != nullptr ? "" : " (not found)");
  if (control == nullptr) return;
  sim::Input().After(kUserPause);
  sim::Click(control);
}

void PressKey(const char* name, UInt16 key) {
  std::printf("  host: presses %s\n", name);
  sim::Input().After(kUserPause).Key(key);
}

bool TakePicture(WindowRef window, const char* name) {
  const std::filesystem::path out = "out";
  const std::filesystem::path path = out / name;
  std::error_code error;
  std::filesystem::create_directories(out, error);
  const bool ok = !error && window != nullptr && WritePng(sim::SnapshotWindow(window), path) != 0;
  std::printf("  host: window written to %s%s\n", path.c_str(), ok ? "" : " (failed)");
  return ok;
}
