/*
 * Answers the process calls from two fixed serial numbers, the application's and one other
 * process's. The current process is the application, while the front one follows the world's
 * applicationInFront flag.
 */
#include "mac/Processes.h"

#include "core/World.h"
#include "mac/MacErrors.h"

namespace {

constexpr ProcessSerialNumber kApplication{0, 0x1000};
constexpr ProcessSerialNumber kOtherProcess{0, 0x2000};

// kCurrentProcess stands for the application.
ProcessSerialNumber Resolved(const ProcessSerialNumber& psn) {
  return psn.highLongOfPSN == 0 && psn.lowLongOfPSN == kCurrentProcess ? kApplication : psn;
}

}  // namespace

OSErr GetCurrentProcess(ProcessSerialNumber* psn) {
  if (psn == nullptr) return paramErr;
  *psn = kApplication;
  return noErr;
}

OSErr GetFrontProcess(ProcessSerialNumber* psn) {
  if (psn == nullptr) return paramErr;
  *psn = core::TheWorld().system.applicationInFront ? kApplication : kOtherProcess;
  return noErr;
}

OSErr SameProcess(const ProcessSerialNumber* psn1, const ProcessSerialNumber* psn2,
                  Boolean* result) {
  if (psn1 == nullptr || psn2 == nullptr || result == nullptr) return paramErr;
  // Both sides are resolved first, so kCurrentProcess compares equal to the serial number
  // GetCurrentProcess hands out; the raw fields would differ.
  const ProcessSerialNumber first = Resolved(*psn1);
  const ProcessSerialNumber second = Resolved(*psn2);
  *result =
      first.highLongOfPSN == second.highLongOfPSN && first.lowLongOfPSN == second.lowLongOfPSN;
  return noErr;
}
