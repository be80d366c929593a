/*
 * Plays the system alert sound through the Sound Manager's SysBeep.
 */
#include "carbon/windows/SystemBeep.h"

#include <mac/Sound.h>

void Beep() {
  SysBeep(1);
}
