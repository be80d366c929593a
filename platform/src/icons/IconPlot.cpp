// Plotting icon suites into the current port, pixel by pixel: the family that fits the rectangle,
// its deepest data under its mask.
#include <array>
#include <optional>
#include <span>
#include <string>

#include "core/Arguments.h"
#include "events/EventParameters.h"
#include "icons/IconColors.h"
#include "icons/IconPlacement.h"
#include "icons/IconSuiteRecord.h"
#include "mac/Icons.h"
#include "mac/MacErrors.h"
#include "memory/Memory.h"
#include "qd/DrawLog.h"
#include "qd/Ports.h"
#include "qd/Raster.h"
#include "qd/RectMath.h"

namespace {

constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

struct Family {
  ResType mask;  // 1-bit data, then the mask
  ResType data4;
  ResType data8;
  int width;
  int height;
};

// Largest first.
constexpr Family kFamilies[] = {
    {kLarge1BitMask, kLarge4BitData, kLarge8BitData, 32, 32},
    {kSmall1BitMask, kSmall4BitData, kSmall8BitData, 16, 16},
    {kMini1BitMask, kMini4BitData, kMini8BitData, 16, 12},
};

// One member of any depth is enough for a family to count as present, so a family may be chosen
// that has colour data but no mask.
bool Has(const icons::IconSuiteRecord& suite, const Family& family) {
  return suite.Find(family.mask) || suite.Find(family.data4) || suite.Find(family.data8);
}

// The largest family present that fits the rectangle, else the smallest present.
const Family* FamilyFor(const icons::IconSuiteRecord& suite, const Rect& rect) {
  // With all three families present, a 20 by 20 rectangle passes over the 32 by 32 family and gets
  // the 16 by 16 one. A 16 by 12 rectangle gets the mini family.
  const Family* smallest = nullptr;
  for (const Family& family : kFamilies) {
    if (!Has(suite, family)) continue;
    if (family.width <= rect.right - rect.left && family.height <= rect.bottom - rect.top) {
      return &family;
    }
    // The table runs from large to small, so the last family stored here is the smallest present.
    // A suite with only 32 by 32 data still plots that in a 10 by 10 rectangle, unscaled and
    // reaching past its edges.
    smallest = &family;
  }
  return smallest;
}

// A member's bytes; bytes past the end read 0.
struct Plane {
  std::span<const uint8_t> bytes;

  uint8_t At(std::size_t index) const { return index < bytes.size() ? bytes[index] : 0; }
};

// A member whose handle is no longer live counts as absent. A live handle that was emptied still
// gives a plane, with every byte reading 0, so it is still used as that depth's data.
std::optional<Plane> PlaneOf(const icons::IconSuiteRecord& suite, ResType type) {
  const icons::SuiteMember* member = suite.Find(type);
  if (member == nullptr) return std::nullopt;
  const memory::HandleBlock* block = memory::VerifyHandle(member->data, "PlotIconSuite");
  if (block == nullptr) return std::nullopt;
  return Plane{block->Bytes()};
}

// The colour of icon pixel (x, y), or nothing where the icon leaves the port alone.
class IconPixels {
 public:
  IconPixels(const icons::IconSuiteRecord& suite, const Family& family)
      : family_(family),
        oneBit_(PlaneOf(suite, family.mask)),
        data4_(PlaneOf(suite, family.data4)),
        data8_(PlaneOf(suite, family.data8)) {}

  std::optional<uint32_t> At(int x, int y) const {
    // Pixels are numbered row by row: (3, 2) in a 32-wide family is 2 * 32 + 3 = 67.
    const std::size_t pixel = static_cast<std::size_t>(y) * family_.width + x;
    // The mask follows the 1-bit data in the same member, so its first row is row height of the
    // plane. Without that member the whole icon is opaque.
    const bool masked = oneBit_ ? Bit(*oneBit_, family_.height, x, y) : true;
    if (data8_) {
      if (!masked) return std::nullopt;
      return icons::Color8(data8_->At(pixel));
    }
    if (data4_) {
      if (!masked) return std::nullopt;
      // Two pixels share a byte, the left one in the high four bits. Pixel 67 is in byte 33 and,
      // being odd, takes the low four bits.
      const uint8_t pair = data4_->At(pixel / 2);
      return icons::Color4(pixel % 2 == 0 ? pair >> 4 : pair & 15);
    }
    if (!oneBit_) return std::nullopt;
    // With 1-bit data alone, a set data bit paints black even outside the mask. The mask then
    // decides between white and leaving the port as it was.
    if (Bit(*oneBit_, 0, x, y)) return kBlack;
    if (masked) return kWhite;
    return std::nullopt;
  }

 private:
  // Bit (x, y) of the 1-bit plane that starts at row firstRow, most significant bit first.
  bool Bit(const Plane& plane, int firstRow, int x, int y) const {
    // For the mask bit (10, 2) of a 32 by 32 icon, a row is 4 bytes, the byte is (32 + 2) * 4 + 1
    // = 137 and the bit is 0x80 >> 2 = 0x20.
    const int rowBytes = family_.width / 8;
    const uint8_t byte = plane.At(static_cast<std::size_t>(firstRow + y) * rowBytes + x / 8);
    return (byte & (0x80 >> (x % 8))) != 0;
  }

  // Refers to an entry of the constant kFamilies table. The planes are views of the handles'
  // bytes, so those handles must not be resized or disposed while this object is in use.
  const Family& family_;
  std::optional<Plane> oneBit_;
  std::optional<Plane> data4_;
  std::optional<Plane> data8_;
};

uint32_t HalfWhite(uint32_t argb) {
  // Averages one channel with 0xFF, rounding down before it is shifted back, so no remainder
  // spills into the channel below. Black becomes 0xFF7F7F7F and white stays white.
  const auto half = [argb](int shift) { return ((argb >> shift & 0xFF) + 0xFF) / 2 << shift; };
  return kBlack | half(16) | half(8) | half(0);
}

}  // namespace

OSErr PlotIconSuite(const Rect* theRect, IconAlignmentType align, IconTransformType transform,
                    IconSuiteRef theIconSuite) {
  constexpr const char* kApi = "PlotIconSuite";
  if (!core::Given(theRect, kApi)) return paramErr;
  const icons::IconSuiteRecord* suite = icons::VerifySuite(theIconSuite, kApi);
  if (suite == nullptr) return paramErr;
  const Family* family = FamilyFor(*suite, *theRect);
  OpaqueGrafPtr& port = qd::CurrentPort();
  qd::LogDrawing(kApi, port, [&] {
    return icons::DescribePlacement(*theRect, align, transform) + " suite " +
           std::to_string(suite->header.serial) + " family " +
           (family ? events::CodeText(family->mask) : std::string("none"));
  });
  // A suite with nothing to draw is still logged, with family "none", and is not an error.
  if (family == nullptr) return noErr;
  int left = theRect->left;
  int top = theRect->top;
  // Any other alignment plots from the top left corner. Centring 32 pixels in a width of 40 adds
  // 4; in a width of 10 it adds -11, so the icon sticks out on both sides.
  if (align == kAlignAbsoluteCenter) {
    left += (theRect->right - theRect->left - family->width) / 2;
    top += (theRect->bottom - theRect->top - family->height) / 2;
  }
  const IconPixels pixels(*suite, *family);
  const Rect box{qd::Saturate16(top), qd::Saturate16(left), qd::Saturate16(top + family->height),
                 qd::Saturate16(left + family->width)};
  // Icon coordinates are taken from the unsaturated left and top, so they stay right even where
  // the box was cut to the 16-bit range. Returning old keeps the port's pixel where the icon is
  // transparent.
  qd::PaintPixels(port, box, [&](int x, int y, uint32_t old) {
    const std::optional<uint32_t> color = pixels.At(x - left, y - top);
    if (!color) return old;
    return transform == kTransformDisabled ? HalfWhite(*color) : *color;
  });
  return noErr;
}
