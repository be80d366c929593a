// The host graphics-manager side of the drawer: its lazily made port, pixel maps and the port's
// shift when the origin moves.
#include "frame/ZEKContext.h"
#include "frame/ZEKHostSuites.h"
#include "model/drawing/GraphicsMatrices.h"
#include "model/drawing/ZEKDrawer.h"

namespace {

bool HasGraphicsSuites() {
  return ZEKHostSuites::graphicsManager != nullptr ||
         (ZEKHostSuites::graphicsPort != nullptr && ZEKHostSuites::graphicsDraw != nullptr);
}

// The optional graphics suites are asked for once per process, by the first drawer that finds
// none of them.
bool acquireGraphicsSuitesPending = true;

}  // namespace

KGMPort ZEKDrawer::GetManagerPort() {
  if (managerPort_ == nullptr && HasGraphicsSuites()) {
    CreateManagerPort();
    const ZEKContext* context = ZEKContext::Get();
    if (managerPort_ != nullptr && context != nullptr && context->GetPortCreatedProc() != nullptr)
      context->GetPortCreatedProc()(managerPort_);
    return managerPort_;
  }
  if (acquireGraphicsSuitesPending && !HasGraphicsSuites()) {
    ZEKContext::AcquireGraphicsSuites();
    acquireGraphicsSuitesPending = false;
    if (ZEKHostSuites::graphicsManager != nullptr || ZEKHostSuites::graphicsDraw != nullptr)
      return GetManagerPort();
  }
  return managerPort_;
}

void ZEKDrawer::DrawPixelMap(const ZEKPixelMap& pixels, const KGMFixedMatrix& matrix,
                             uint32_t flags) {
  const KGMPort port = GetManagerPort();
  // A host that made no port gets nothing to draw into.
  if (port == nullptr) return;
  if (const KGMSuite2000* gm = ZEKHostSuites::graphicsManager) {
    const KGMFloatMatrix floats = GraphicsMatrices::ToFloat(matrix);
    const float top = clipRect_.top - 1.0f, left = clipRect_.left - 1.0f;
    const float bottom = clipRect_.bottom, right = clipRect_.right;
    gm->SaveState(port);
    gm->BeginPath(port);
    gm->MoveTo(port, left, top);
    gm->LineTo(port, left, bottom);
    gm->LineTo(port, right, bottom);
    gm->LineTo(port, right, top);
    gm->ClosePath(port);
    gm->ClipToPath(port);
    gm->DrawPixelMap(port, &pixels, &floats, flags);
    gm->RestoreState(port);
  } else if (const KGMDrawSuite1001* draw = ZEKHostSuites::graphicsDraw) {
    draw->DrawPixelMap(port, &pixels, &matrix, flags);
  }
}

void ZEKDrawer::ShiftManagerPort(ZEKPoint oldOrigin) {
  if (managerPort_ == nullptr) return;
  const int32_t dh = int32_t{origin_.h} - oldOrigin.h;
  const int32_t dv = int32_t{origin_.v} - oldOrigin.v;
  if (const KGMSuite2000* gm = ZEKHostSuites::graphicsManager) {
    const KGMFloatMatrix shift = GraphicsMatrices::FloatTranslation(dh, dv);
    gm->ConcatMatrix(managerPort_, &shift);
  } else if (const KGMDrawSuite1001* draw = ZEKHostSuites::graphicsDraw) {
    const KGMFixedMatrix shift = GraphicsMatrices::FixedTranslation(dh, dv);
    draw->ConcatFixedMatrix(managerPort_, &shift, 0);
  }
}
