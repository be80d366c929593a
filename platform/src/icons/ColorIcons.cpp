// Colour icons: only the bounds of a 'cicn' resource are read, and a plot draws a marker.
#include <memory>
#include <optional>
#include <string>

#include "core/Arguments.h"
#include "core/BigEndianReader.h"
#include "core/Records.h"
#include "core/Verify.h"
#include "mac/Icons.h"
#include "mac/Resources.h"
#include "qd/DrawLog.h"
#include "qd/Markers.h"
#include "qd/Ports.h"
#include "qd/ResourceBytes.h"

namespace {

constexpr std::size_t kBoundsOffset = 6;  // after the pixel map's base address and row bytes

// The CIcon sits inside the record and master points at it, while clients hold the address of
// master. The record therefore has to stay at one address for as long as a client may use the
// handle. Dropping the payload nulls master, so the handle no longer leads to the icon.
class ColorIconRecord final : public core::Object {
 public:
  static constexpr sim::ObjectKind kKind = sim::ObjectKind::CIcon;

  explicit ColorIconRecord(const Rect& bounds) : Object(kKind), icon{{bounds, 8}} {}
  CIconHandle AsHandle() { return &master; }
  const void* Reference() const override { return &master; }
  void DropPayload() override { master = nullptr; }
  std::string Summary() const override {
    return "bounds " + qd::DescribeRect(icon.iconPMap.bounds);
  }

  CIcon icon;
  CIcon* master = &icon;
};

// Needs 14 bytes: 6 to skip, then four big-endian 16-bit values in the order top, left, bottom,
// right. Shorter data gives nothing instead of a partly read rectangle.
std::optional<Rect> BoundsOf(std::span<const uint8_t> bytes) {
  core::BigEndianReader reader(bytes);
  if (!reader.Bytes(kBoundsOffset)) return std::nullopt;
  const std::optional<int16_t> top = reader.S16();
  const std::optional<int16_t> left = reader.S16();
  const std::optional<int16_t> bottom = reader.S16();
  const std::optional<int16_t> right = reader.S16();
  if (!top || !left || !bottom || !right) return std::nullopt;
  return Rect{*top, *left, *bottom, *right};
}

}  // namespace

// The bounds are copied into a new record on each call, so two calls with one ID give two icons,
// each to be disposed separately. A missing resource and one too short for its bounds both give
// null.
CIconHandle GetCIcon(SInt16 iconID) {
  Handle resource = GetResource(FourCC("cicn"), iconID);
  if (resource == nullptr) return nullptr;
  const std::optional<Rect> bounds = BoundsOf(qd::BytesOf(resource));
  if (!bounds) return nullptr;
  return core::AddRecord(std::make_unique<ColorIconRecord>(*bounds))->AsHandle();
}

void PlotCIcon(const Rect* theRect, CIconHandle theIcon) {
  constexpr const char* kApi = "PlotCIcon";
  if (!core::Given(theRect, kApi)) return;
  const ColorIconRecord* icon = core::VerifyAs<ColorIconRecord>(theIcon, kApi);
  if (icon == nullptr) return;
  OpaqueGrafPtr& port = qd::CurrentPort();
  qd::LogDrawing(kApi, port, [&] {
    return qd::DescribeRect(*theRect) + " icon " + std::to_string(icon->header.serial) +
           " bounds " + qd::DescribeRect(icon->icon.iconPMap.bounds);
  });
  qd::DrawMarker(port, *theRect, qd::Marker::kBothDiagonals);
}

void DisposeCIcon(CIconHandle theIcon) {
  const sim::ObjectKind kinds[] = {ColorIconRecord::kKind};
  // Verify is called directly, not through VerifyAs, to pass kDoubleDispose as the description for
  // an icon that is already gone.
  core::Object* icon = core::Verify(theIcon, kinds, "DisposeCIcon", core::kDoubleDispose);
  if (icon != nullptr) core::DisposeRecord(*icon);
}
