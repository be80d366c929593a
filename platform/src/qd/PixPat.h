// The record behind a PixPatHandle. Ports keep patterns by value, so getting and setting a port's
// pattern copies.
#pragma once

#include <cstring>
#include <string>

#include "core/Object.h"
#include "mac/QuickDraw.h"

struct PixPat {
  SInt16 patType = 0;  // 0 old-style, 1 full colour ('ppat'), 2 RGB
  Pattern pat1Data{};  // one row per byte; set bits draw in the colour
  RGBColor rgb{};      // of a full colour or RGB pattern
};

namespace qd {

inline constexpr SInt16 kOldStylePattern = 0;
inline constexpr SInt16 kFullColorPattern = 1;
inline constexpr SInt16 kRGBPattern = 2;

inline bool SameColor(const RGBColor& a, const RGBColor& b) {
  return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

inline bool SamePixPat(const PixPat& a, const PixPat& b) {
  return a.patType == b.patType && std::memcmp(a.pat1Data.pat, b.pat1Data.pat, 8) == 0 &&
         SameColor(a.rgb, b.rgb);
}

inline PixPat PatternOf(SInt16 patType, UInt8 rowBits, const RGBColor& color) {
  PixPat pattern{patType, {}, color};
  std::memset(pattern.pat1Data.pat, rowBits, sizeof pattern.pat1Data.pat);
  return pattern;
}

// The pen's default draws all in the fore colour; the back's all in the back colour.
inline PixPat SolidPenPixPat() {
  return PatternOf(kOldStylePattern, 0xFF, {});
}

inline PixPat SolidBackPixPat() {
  return PatternOf(kOldStylePattern, 0x00, {});
}

inline PixPat RGBPixPat(const RGBColor& color) {
  return PatternOf(kRGBPattern, 0xFF, color);
}

class PixPatRecord final : public core::Object {
 public:
  static constexpr sim::ObjectKind kKind = sim::ObjectKind::PixPat;

  explicit PixPatRecord(const PixPat& pattern) : Object(kKind), value(pattern) {}
  const void* Reference() const override { return &master; }
  void DropPayload() override { master = nullptr; }
  std::string Summary() const override { return "type " + std::to_string(value.patType); }

  PixPatHandle AsHandle() { return &master; }

  PixPat value;
  PixPat* master = &value;  // null once disposed, so a stale *h reads null
};

}  // namespace qd
