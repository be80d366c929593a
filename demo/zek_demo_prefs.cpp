// Plays the C client's preferences sessions alone: zek_demo_prefs <dialog manager> <client>.
#include <cstdio>
#include <exception>

#include "PrefsSession.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <plug-in module> <client module>\n", argv[0]);
    return 2;
  }
  try {
    return RunPrefsSessions(argv[1], argv[2]) ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
