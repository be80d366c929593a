#pragma once

// SysBeep (1).
void Beep();
