#pragma once

#include <cstdint>

#include <kx/gm_suites.h>

// The translation matrices handed to the host's graphics suites, in their float and 16.16 forms.
namespace GraphicsMatrices {

// As the host's 16.16 words hold it: shifts that leave 16 bits wrap.
constexpr int32_t IntToFixed(int32_t value) {
  return static_cast<int32_t>(static_cast<uint32_t>(value) << 16);
}

constexpr float FixedToFloat(int32_t value) {
  return static_cast<float>(value / 65536.0);
}

constexpr KGMFloatMatrix FloatTranslation(int32_t h, int32_t v) {
  return {1, 0, 0, 1, static_cast<float>(h), static_cast<float>(v)};
}

constexpr KGMFixedMatrix FixedTranslation(int32_t h, int32_t v) {
  return {IntToFixed(1), 0, 0, IntToFixed(1), IntToFixed(h), IntToFixed(v)};
}

constexpr KGMFloatMatrix ToFloat(const KGMFixedMatrix& m) {
  return {FixedToFloat(m.a), FixedToFloat(m.b),  FixedToFloat(m.c),
          FixedToFloat(m.d), FixedToFloat(m.tx), FixedToFloat(m.ty)};
}

}  // namespace GraphicsMatrices
