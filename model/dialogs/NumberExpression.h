#pragma once

#include <cstdint>

// Numeric text with at most one operator: "a", or "a op b" with op one of + - * /. Operands may
// name units and percentages; units is the item's resolved units code.

// flag becomes 1 when a percentage was typed or a dimension was scaled by a plain number.
// Failures answer false and leave value, found and flag unchanged.
bool EvaluateSimpleExpression(const char* text, float* value, int32_t* found, int32_t units,
                              bool allowUnits, bool restrictUnits, uint8_t* flag);

// The combinations of a (in units ua) with b (in ub). A result in units 6 or 0 is a percentage
// or plain number; a dimension result is in points (units 1). False, with nothing written, for
// the combinations that make no sense (a dimension times a dimension, and the like).
bool CombineAdd(int32_t* resultUnits, float* result, int32_t ua, float a, int32_t ub, float b,
                int32_t units);
bool CombineSubtract(int32_t* resultUnits, float* result, int32_t ua, float a, int32_t ub, float b,
                     int32_t units);
bool CombineMultiply(int32_t* resultUnits, float* result, int32_t ua, float a, int32_t ub, float b,
                     int32_t units);
bool CombineDivide(int32_t* resultUnits, float* result, int32_t ua, float a, int32_t ub, float b,
                   int32_t units);
