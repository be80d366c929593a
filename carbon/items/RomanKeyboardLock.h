#pragma once

#include <cstdint>

// Keeps the keyboard on Roman input while a password edit is active: switching is disabled and
// the script before is put back on release. One lock for the process.
class RomanKeyboardLock {
 public:
  static void Engage();
  static void Release();
  static bool IsEngaged();
  // Forgets the lock without touching the keyboard (platform shutdown).
  static void Reset();
};
