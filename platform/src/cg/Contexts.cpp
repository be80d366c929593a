// Contexts over QuickDraw ports: user space starts as the port's bounds with the origin at the
// bottom left and y up; translation and scale compose into an axis-aligned transform.
#include <memory>

#include "cg/CGRecords.h"
#include "core/Arguments.h"
#include "core/Records.h"
#include "core/Verify.h"
#include "mac/MacErrors.h"
#include "qd/Ports.h"

namespace {

OSStatus NewContext(CGrafPtr inPort, CGContextRef* outContext, const char* api) {
  if (!core::Given(outContext, api)) return paramErr;
  OpaqueGrafPtr* port = qd::VerifyPort(inPort, api);
  if (port == nullptr) return paramErr;
  // With left 0 and bottom 100, the user point (10, 20) lands on local (10, 80): x is 1 * 10 + 0
  // and y is -1 * 20 + 100. The bounds are read once, so a later change to them doesn't move the
  // context.
  const Rect& bounds = port->state->bounds;
  *outContext = core::AddRecord(
      std::make_unique<CGContext>(*port, cg::AxisTransform{1, -1, static_cast<double>(bounds.left),
                                                           static_cast<double>(bounds.bottom)}));
  return noErr;
}

}  // namespace

OSStatus CreateCGContextForPort(CGrafPtr inPort, CGContextRef* outContext) {
  return NewContext(inPort, outContext, "CreateCGContextForPort");
}

OSStatus QDBeginCGContext(CGrafPtr inPort, CGContextRef* outContext) {
  return NewContext(inPort, outContext, "QDBeginCGContext");
}

OSStatus QDEndCGContext(CGrafPtr inPort, CGContextRef* inoutContext) {
  constexpr const char* kApi = "QDEndCGContext";
  if (!core::Given(inoutContext, kApi)) return paramErr;
  const CGContext* context = core::VerifyAs<CGContext>(*inoutContext, kApi);
  // The context must be ended with the port it was made for. On a mismatch it stays alive and the
  // caller's reference is kept.
  if (context == nullptr || qd::VerifyPort(inPort, kApi) != context->port) return paramErr;
  CGContextRelease(*inoutContext);
  *inoutContext = nullptr;
  return noErr;
}

// Contexts carry no retain count, so a single release disposes the record, and a second one is
// reported as an over-release.
void CGContextRelease(CGContextRef c) {
  if (c == nullptr) return;
  const sim::ObjectKind kinds[] = {CGContext::kKind};
  core::Object* context = core::Verify(c, kinds, "CGContextRelease", core::kOverRelease);
  if (context != nullptr) core::DisposeRecord(*context);
}

void CGContextTranslateCTM(CGContextRef c, CGFloat tx, CGFloat ty) {
  CGContext* context = core::VerifyAs<CGContext>(c, "CGContextTranslateCTM");
  if (context == nullptr) return;
  cg::AxisTransform& m = context->transform;
  // The offset is in user units, so it is scaled before being added. With sy -1 and ty 100,
  // translating y by 30 gives ty 70, which is 30 pixels up the port.
  m.tx += m.sx * tx;
  m.ty += m.sy * ty;
}

void CGContextScaleCTM(CGContextRef c, CGFloat sx, CGFloat sy) {
  CGContext* context = core::VerifyAs<CGContext>(c, "CGContextScaleCTM");
  if (context == nullptr) return;
  // Only the factors change; tx and ty stay, so the user origin keeps its place in the port. A
  // negative sy turns the y direction round: -1 scaled by -1 gives 1, with y running down.
  context->transform.sx *= sx;
  context->transform.sy *= sy;
}
