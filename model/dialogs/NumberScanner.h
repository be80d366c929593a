#pragma once

#include <cstdint>

// Reading one operand of numeric text: a decimal number with an optional unit name or in pica
// notation, a hexadecimal integer, or a timecode. Texts are zero-terminated 8-bit strings and
// positions point into them. units is always a resolved units code.

// Reads a number at the start of text (after white space). found comes in as the units already
// known for the operand and goes out as the units the text named (0 none, 1 points for pica
// notation). Without end the whole text must be consumed; with it, scanning stops after the
// operand and end receives where. percent becomes 1 when the percent unit was named. A null text
// throws 'Parm'; every other failure answers false with value unchanged.
bool ScanNumberWithUnits(const char* text, float* value, int32_t* found, int32_t units,
                         bool allowUnits, bool restrictUnits, const char** end, uint8_t* percent);

// The units code of the unit name that begins rest (0 when none), matched case-insensitively in
// the context's name order; restrictUnits admits only names of units. With end, the name must
// not run into a letter and end receives the position after it and its white space; without,
// the name and its white space must end the text.
int32_t FindUnitSuffix(const char* rest, const char** end, bool restrictUnits, int32_t units);
