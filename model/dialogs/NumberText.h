#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "frame/ZEKContext.h"
#include "model/dialogs/NumberConversions.h"

// What the numeric-text parser and formatter share.

// Item texts are converted in 256-byte buffers: at most 255 bytes and the terminator.
inline constexpr int32_t kNumberTextSize = 256;

inline bool IsNumberSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

inline const char* SkipNumberSpace(const char* text) {
  while (IsNumberSpace(*text))
    ++text;
  return text;
}

// A double beyond the float range becomes an infinity instead of undefined behaviour.
inline float NarrowToFloat(double value) {
  if (value > FLT_MAX) return HUGE_VALF;
  if (value < -FLT_MAX) return -HUGE_VALF;
  return static_cast<float>(value);
}

// Frames per second as a whole number (a drop-frame 29.97 counts 29); 30 without a context.
inline float WholeFrameRate() {
  const ZEKContext* context = ZEKContext::Get();
  return static_cast<float>(
      ZEKNumbers::TruncToInt(context != nullptr ? context->GetFrameRate() : 30.0f));
}

inline char ContextDecimalSeparator() {
  const ZEKContext* context = ZEKContext::Get();
  return context != nullptr ? context->GetDecimalSeparator() : '.';
}

// Decimal places beyond this add nothing to a float, and 10 to their power still fits one.
inline constexpr int32_t kMaxPrecision = 38;

// Negative counts as 0.
inline int32_t ClampPrecision(int32_t precision) {
  return precision < 0 ? 0 : precision > kMaxPrecision ? kMaxPrecision : precision;
}

// 10 to the clamped precision, in single precision.
inline float PrecisionScale(int32_t precision) {
  return static_cast<float>(std::pow(10.0, ClampPrecision(precision)));
}
