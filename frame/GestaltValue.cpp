/*
 * Queries Gestalt; a genuine 0 looks the same as failure.
 */
#include "frame/GestaltValue.h"

#include <mac/Gestalt.h>
#include <mac/MacErrors.h>

int32_t GetGestaltValue(uint32_t selector) {
  SInt32 response = 0;
  return Gestalt(selector, &response) == noErr ? response : 0;
}
