#pragma once

#include <array>
#include <cstdint>

#include "frame/ZEKPictureName.h"

enum class ZEKThemeVariant : uint8_t { kBlue = 0, kGraphite = 1, kUnknown = 0xFF };

// The pictures of the control parts drawn from 10.0 on (spinners, popup arrows, the slider...),
// by index 0 to 42. Each part has a normal, a pressed and a disabled image; the normal and pressed
// ones follow the theme's variant, the rest are the same for both.
class ZEKThemeImages {
 public:
  static constexpr int32_t kCount = 43;

  // The images that do not follow the variant: names and resource IDs from 10.0 on, only the
  // four resource IDs before.
  void SetFixedImages(uint32_t systemVersion);
  // Names the variant's images; false, changing nothing, when it is the current variant.
  bool ApplyVariant(ZEKThemeVariant variant);

  ZEKThemeVariant Variant() const { return variant_; }
  // Null outside 0 to 42.
  const ZEKPictureName* Get(int32_t index) const;

 private:
  std::array<ZEKPictureName, kCount> images_;
  ZEKThemeVariant variant_ = ZEKThemeVariant::kUnknown;
};
