// Drawing images into port contexts: nearest-neighbour, composited source-over with the image's
// straight alpha, clipped as QuickDraw drawing is.
#include <algorithm>
#include <cmath>
#include <string>

#include "cg/CGRecords.h"
#include "core/MisuseLog.h"
#include "core/Verify.h"
#include "core/World.h"
#include "mac/MacErrors.h"
#include "qd/DrawLog.h"
#include "qd/Raster.h"
#include "qd/RectMath.h"

namespace {

// Where the image lands in the port: the local x of its left and right edges and the local y of
// its top and bottom rows (either pair may run backwards, mirroring it).
struct Placement {
  double left;
  double right;
  double top;
  double bottom;
};

Placement PlacementOf(const cg::AxisTransform& m, CGRect r, bool topAtMinY) {
  if (r.size.width < 0) {
    r.origin.x += r.size.width;
    r.size.width = -r.size.width;
  }
  if (r.size.height < 0) {
    r.origin.y += r.size.height;
    r.size.height = -r.size.height;
  }
  const double minY = r.origin.y;
  const double maxY = r.origin.y + r.size.height;
  return {m.sx * r.origin.x + m.tx, m.sx * (r.origin.x + r.size.width) + m.tx,
          m.sy * (topAtMinY ? minY : maxY) + m.ty, m.sy * (topAtMinY ? maxY : minY) + m.ty};
}

// The first pixel whose centre lies at or past the edge, in the SInt16 range.
int PixelFrom(double edge) {
  return static_cast<int>(std::clamp(std::ceil(edge - 0.5), -32768.0, 32767.0));
}

// The image pixel under the centre of local pixel p, along one axis.
std::size_t SourceIndex(int p, double from, double to, std::size_t count) {
  const double t = (p + 0.5 - from) / (to - from);
  const double index = std::floor(t * static_cast<double>(count));
  return static_cast<std::size_t>(std::clamp(index, 0.0, static_cast<double>(count - 1)));
}

uint32_t SourceOver(uint32_t src, uint32_t dst) {
  const uint32_t a = src >> 24;
  const auto mix = [&](int shift) {
    return ((src >> shift & 0xFF) * a + (dst >> shift & 0xFF) * (255 - a) + 127) / 255 << shift;
  };
  const uint32_t alpha = a + ((dst >> 24) * (255 - a) + 127) / 255;
  return alpha << 24 | mix(16) | mix(8) | mix(0);
}

void Draw(const char* api, CGContext& context, const CGRect& rect, const CGImage& image,
          bool topAtMinY) {
  const Placement at = PlacementOf(context.transform, rect, topAtMinY);
  if (!std::isfinite(at.left) || !std::isfinite(at.right) || !std::isfinite(at.top) ||
      !std::isfinite(at.bottom) || at.left == at.right || at.top == at.bottom) {
    return;
  }
  const Rect box{qd::Saturate16(PixelFrom(std::min(at.top, at.bottom))),
                 qd::Saturate16(PixelFrom(std::min(at.left, at.right))),
                 qd::Saturate16(PixelFrom(std::max(at.top, at.bottom))),
                 qd::Saturate16(PixelFrom(std::max(at.left, at.right)))};
  OpaqueGrafPtr& port = *context.port;
  qd::LogDrawing(api, port, [&] {
    return "image " + std::to_string(image.header.serial) + " " + image.Summary() + " into " +
           qd::DescribeRect(box);
  });
  if (image.pixels.empty()) return;
  qd::PaintPixels(port, box, [&](int x, int y, uint32_t old) {
    const std::size_t column = SourceIndex(x, at.left, at.right, image.width);
    const std::size_t row = SourceIndex(y, at.top, at.bottom, image.height);
    return SourceOver(image.pixels[row * image.width + column], old);
  });
}

// The context when it is live and its port still is.
CGContext* LiveContext(CGContextRef c, const char* api) {
  CGContext* context = core::VerifyAs<CGContext>(c, api);
  if (context == nullptr) return nullptr;
  const core::Object* port = core::TheWorld().Find(context->port);
  if (port == nullptr || port->header.state != core::State::kLive) {
    core::ReportAbout(api, core::kUseAfterDispose, *context, "a context whose port is gone");
    return nullptr;
  }
  return context;
}

}  // namespace

void CGContextDrawImage(CGContextRef c, CGRect rect, CGImageRef image) {
  constexpr const char* kApi = "CGContextDrawImage";
  CGContext* context = LiveContext(c, kApi);
  const CGImage* record = core::VerifyAs<CGImage>(image, kApi);
  if (context != nullptr && record != nullptr) Draw(kApi, *context, rect, *record, false);
}

OSStatus HIViewDrawCGImage(CGContextRef inContext, const HIRect* inBounds, CGImageRef inImage) {
  constexpr const char* kApi = "HIViewDrawCGImage";
  if (inBounds == nullptr) return paramErr;
  CGContext* context = LiveContext(inContext, kApi);
  const CGImage* record = core::VerifyAs<CGImage>(inImage, kApi);
  if (context == nullptr || record == nullptr) return paramErr;
  // A flipped context runs y down the port, so the image's top goes to the rectangle's least y.
  Draw(kApi, *context, *inBounds, *record, context->transform.sy > 0);
  return noErr;
}
