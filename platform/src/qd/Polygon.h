// The record behind a PolyHandle: its master pointer points to {polySize, polyBBox, points} in a
// block the record owns. polySize is 10 + 4 bytes per point, as the platform counts it.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>

#include "core/MisuseLog.h"
#include "core/Object.h"
#include "mac/QuickDraw.h"

namespace qd {

class PolygonRecord final : public core::Object {
 public:
  static constexpr sim::ObjectKind kKind = sim::ObjectKind::Polygon;

  PolygonRecord() : Object(kKind) { SetPoints({}); }
  const void* Reference() const override { return &master; }
  void DropPayload() override {
    master = nullptr;
    block_.reset();
    capacity_ = 0;
  }
  std::string Summary() const override;

  PolyHandle AsHandle() { return &master; }

  // Replaces the points; the size and bounding box follow them.
  void SetPoints(std::span<const Point> points);
  // The points polySize counts, never more than the block holds; none for a count below 1.
  std::span<const Point> Points() const;

  MacPolygon* master = nullptr;  // null once disposed, so a stale *h reads null

 private:
  std::unique_ptr<std::byte[]> block_;
  std::size_t capacity_ = 0;  // points the block holds
};

// The live polygon behind a handle; misuse of api otherwise.
PolygonRecord* VerifyPolygon(PolyHandle poly, const char* api,
                             const char* disposedWhat = core::kUseAfterDispose);

}  // namespace qd
