#include "ScriptedUser.h"

#include <cstdio>
#include <filesystem>

#include <sim/sim.h>

#include "PngFile.h"

namespace {

// A user's pause before each click.
constexpr UInt32 kPause = 200;

}  // namespace

void ClickTitled(WindowRef window, const char* title) {
  ControlRef control = sim::FindControlTitled(window, title);
  std::printf("  host: clicks \"%s\"%s\n", title, control != nullptr ? "" : " (not found)");
  if (control == nullptr) return;
  sim::Input().After(kPause);
  sim::Click(control);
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
