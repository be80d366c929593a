// The main of a program that plays one C client's session alone:
//   <program> <dialog manager module> <client module>
#pragma once

#include <cstdio>
#include <exception>

// Runs the session on the two modules; 0 when it succeeded, 1 when not, 2 for bad usage.
inline int ClientSessionMain(int argc, char** argv, bool (*session)(const char*, const char*)) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <plug-in module> <client module>\n", argv[0]);
    return 2;
  }
  try {
    return session(argv[1], argv[2]) ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
