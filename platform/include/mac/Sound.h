// Sound: the system beep, which the stand-in only records.
#pragma once

void SysBeep(short duration);
