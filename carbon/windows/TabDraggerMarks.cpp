// The marks a tab drag draws on the palette it would join.
#include <mac/MacWindows.h>
#include <mac/QuickDraw.h>

#include "carbon/windows/ClipSaver.h"
#include "carbon/windows/PenModeSaver.h"
#include "carbon/windows/PortSaver.h"
#include "carbon/windows/RegionHolder.h"
#include "carbon/windows/TabDragger.h"

namespace {

constexpr int kMarkRows = 3;

// Runs draw with the target's port current, in XOR, clipped to the port bounds.
template <typename Draw>
void DrawMark(WindowRef target, Draw&& draw) {
  const PortSaver port(GetWindowPort(target));
  Rect bounds{};
  GetPortBounds(GetWindowPort(target), &bounds);
  const RegionHolder clip;
  RectRgn(clip.Get(), &bounds);
  const ClipSaver clipped(clip.Get());
  const PenModeSaver xorMode(patXor);
  draw(bounds);
}

}  // namespace

void DrawWindowOutlineFrame(WindowRef target) {
  DrawMark(target, [](Rect bounds) {
    for (int row = 0; row < kMarkRows; ++row) {
      FrameRect(&bounds);
      InsetRect(&bounds, 1, 1);
    }
  });
}

void DrawWindowOutlineLines(WindowRef target) {
  DrawMark(target, [](Rect bounds) {
    for (int row = 0; row < kMarkRows; ++row) {
      InsetRect(&bounds, 1, 1);
      MoveTo(bounds.left, bounds.bottom);
      LineTo(bounds.right, bounds.bottom);
    }
  });
}
