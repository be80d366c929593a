// Copying pixels between the pixel maps of ports, nearest-neighbour scaled, in the source modes.
// Rectangles are in each map's local coordinates. Unscaled copies at the same depth move bytes, in
// pieces that lie within the tiles of both stores; everything else goes pixel by pixel through
// ARGB.
#include <optional>

#include "core/Arguments.h"
#include "qd/DrawLog.h"
#include "qd/Ports.h"
#include "qd/Raster.h"
#include "qd/RectMath.h"

namespace {

constexpr uint32_t kRGBBits = 0x00FFFFFFu;
constexpr uint32_t kOpaque = 0xFF000000u;

// A source pixel counts as set where it is not white, as a black bit of a bitmap does.
bool IsSet(uint32_t argb) {
  return (argb & kRGBBits) != kRGBBits;
}

// Maps destination pixels to the source pixels under their centres.
struct Scale {
  int from;
  int fromSize;
  int to;
  int toSize;

  int operator()(int x) const {
    const long offset = (2 * (long{x} - to) + 1) * fromSize / (2 * long{toSize});
    return from + static_cast<int>(offset);
  }
};

// A port's local pixel in its store.
struct Mapping {
  OpaqueGrafPtr* port;
  qd::PixelStore* store;
  int StoreX(int x) const { return x - port->state->bounds.left + port->storeOffset.h; }
  int StoreY(int y) const { return y - port->state->bounds.top + port->storeOffset.v; }
  // The local rectangle the store covers.
  Rect LocalExtent() const {
    const long left = long{port->state->bounds.left} - port->storeOffset.h;
    const long top = long{port->state->bounds.top} - port->storeOffset.v;
    return {qd::Saturate16(top), qd::Saturate16(left), qd::Saturate16(top + store->Height()),
            qd::Saturate16(left + store->Width())};
  }
};

void CopyRowsUnscaled(const Mapping& src, const Mapping& dst, const Rect& box, int dh, int dv) {
  dst.store->CopyBox(*src.store, dst.StoreX(box.left), dst.StoreY(box.top), dst.StoreX(box.right),
                     dst.StoreY(box.bottom), src.StoreX(box.left + dh), src.StoreY(box.top + dv));
}

// Pixel by pixel; destination pixels whose source falls outside the source's reach stay.
void CopyPixels(const Mapping& src, const Mapping& dst, const Rect& box, const Rect& srcReach,
                const Scale& h, const Scale& v, short mode, uint32_t back) {
  for (int y = box.top; y < box.bottom; ++y) {
    const int fromY = v(y);
    if (fromY < srcReach.top || fromY >= srcReach.bottom) continue;
    const int dy = dst.StoreY(y);
    for (int x = box.left; x < box.right; ++x) {
      const int fromX = h(x);
      if (fromX < srcReach.left || fromX >= srcReach.right) continue;
      const uint32_t pixel = src.store->Get(src.StoreX(fromX), src.StoreY(fromY));
      const int dx = dst.StoreX(x);
      switch (mode) {
        case srcOr:
          if (IsSet(pixel)) dst.store->Set(dx, dy, pixel);
          break;
        case srcXor:
          if (IsSet(pixel)) dst.store->Set(dx, dy, (dst.store->Get(dx, dy) ^ kRGBBits) | kOpaque);
          break;
        case srcBic:
          if (IsSet(pixel)) dst.store->Set(dx, dy, back);
          break;
        case transparent:
          if ((pixel & kRGBBits) != (back & kRGBBits)) dst.store->Set(dx, dy, pixel);
          break;
        default:
          dst.store->Set(dx, dy, pixel);
      }
    }
  }
}

}  // namespace

void CopyBits(const BitMap* srcBits, const BitMap* dstBits, const Rect* srcRect,
              const Rect* dstRect, short mode, RgnHandle maskRgn) {
  constexpr const char* kApi = "CopyBits";
  OpaqueGrafPtr* source = qd::PortOfBitMap(srcBits, kApi);
  OpaqueGrafPtr* target = qd::PortOfBitMap(dstBits, kApi);
  if (source == nullptr || target == nullptr || !core::Given(srcRect, kApi) ||
      !core::Given(dstRect, kApi)) {
    return;
  }
  const qd::RegionRecord* mask = maskRgn == nullptr ? nullptr : qd::VerifyRegion(maskRgn, kApi);
  if (maskRgn != nullptr && mask == nullptr) return;
  qd::LogDrawing(kApi, *target, [&] {
    return qd::DescribePort(*source) + " " + qd::DescribeRect(*srcRect) + " -> " +
           qd::DescribeRect(*dstRect) + " mode " + std::to_string(mode);
  });
  if (qd::IsEmptyRect(*srcRect) || qd::IsEmptyRect(*dstRect)) return;
  Mapping src{source, qd::PixelsOf(*source)};
  const Mapping dst{target, qd::PixelsOf(*target)};
  if (src.store == nullptr || dst.store == nullptr) return;

  const Scale h{srcRect->left, srcRect->right - srcRect->left, dstRect->left,
                dstRect->right - dstRect->left};
  const Scale v{srcRect->top, srcRect->bottom - srcRect->top, dstRect->top,
                dstRect->bottom - dstRect->top};
  const bool unscaled = h.fromSize == h.toSize && v.fromSize == v.toSize;
  const Rect srcReach = qd::SectionOf(source->state->bounds, src.LocalExtent());
  // Unscaled, the destination pixels with a source in reach are known ahead.
  const Rect reach =
      unscaled ? qd::OffsetOf(
                     qd::SectionOf(qd::OffsetOf(*dstRect, h.from - h.to, v.from - v.to), srcReach),
                     h.to - h.from, v.to - v.from)
               : *dstRect;
  MacRegion area = qd::RegionOfRect(
      qd::SectionOf(qd::SectionOf(reach, target->state->bounds), dst.LocalExtent()));
  if (mask != nullptr) area = qd::Intersect(area, mask->shape);
  if (target == &qd::CurrentPort()) area = qd::Intersect(area, qd::DrawingClip(*target));

  // A copy within one store reads from a snapshot, so rows are never read after being written.
  std::optional<qd::PixelStore> snapshot;
  if (src.store == dst.store) src.store = &snapshot.emplace(*src.store);
  const uint32_t back = qd::ArgbOf(qd::Current().backColor);
  const bool rows = unscaled && mode == srcCopy && dst.store->Depth() >= 8 &&
                    src.store->Depth() == dst.store->Depth();
  for (const Rect& box : area.rects) {
    if (rows) {
      CopyRowsUnscaled(src, dst, box, h.from - h.to, v.from - v.to);
    } else {
      CopyPixels(src, dst, box, srcReach, h, v, mode, back);
    }
  }
}
