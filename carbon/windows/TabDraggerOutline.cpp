// The outline a tab drag shows: the dragged tab standing on its content, and the window frame.
#include <mac/MacWindows.h>
#include <mac/QuickDraw.h>

#include "carbon/windows/DraggerBounds.h"
#include "carbon/windows/OSStatusException.h"
#include "carbon/windows/PaletteDefinitionData.h"
#include "carbon/windows/PaletteWindowData.h"
#include "carbon/windows/RegionHolder.h"
#include "carbon/windows/TabDragger.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKDialogList.h"

namespace {

short Short(int value) {
  return static_cast<short>(value);
}

bool HasHeight(const Rect& r) {
  return r.bottom != r.top;
}

// The window of the tab, and its tab rectangle (empty when the window has no group member there).
struct DraggedTab {
  WindowRef window;
  Rect tab;
};

DraggedTab FindDraggedTab(WindowRef window, int32_t tabIndex) {
  const PaletteWindowData* record = IsPaletteGrouped(window) ? GetPaletteData(window) : nullptr;
  PaletteGroupLink* member =
      record != nullptr ? PaletteGroupCall6(record->tabHead, tabIndex) : nullptr;
  const PaletteWindowData* memberRecord =
      member != nullptr ? GetPaletteData(member->window) : nullptr;
  if (memberRecord == nullptr) return {window, Rect{}};
  return {member->window, memberRecord->tabRect};
}

// The tab's slanted edge from its bottom right, over the top, down its left side and back.
void StrokeTabEdge(const Rect& t, int right, int slantTop) {
  MoveTo(Short(right), t.bottom);
  LineTo(Short(slantTop), t.top);
  LineTo(t.left, t.top);
  LineTo(t.left, t.bottom);
  LineTo(Short(right), t.bottom);
}

void FrameIfHigh(const Rect& r) {
  if (HasHeight(r)) FrameRect(&r);
}

// The tab at the content's top edge, its foot marks and a double frame of the content.
void RecordTab(Rect t, Rect& content, const Rect& structure) {
  const int height = t.bottom - t.top;
  OffsetRect(&t, structure.left, structure.top);
  t.bottom = content.top;
  t.top = Short(content.top - height);
  const Rect leftFoot{Short(content.top - 1), t.left, content.top, Short(t.left + 1)};
  const Rect rightFoot{Short(content.top - 1), Short(t.right - 1), content.top, Short(t.right + 1)};
  FrameRect(&leftFoot);
  FrameRect(&rightFoot);
  StrokeTabEdge(t, t.right + 1, t.right - height + 1);
  InsetRect(&t, 1, 1);
  StrokeTabEdge(t, t.right - 1, t.right - height - 1);
  InsetRect(&content, 1, 1);
  content.top = Short(content.top - 2);
  FrameIfHigh(content);
  InsetRect(&content, 1, 1);
  FrameIfHigh(content);
}

}  // namespace

void BuildTabDragOutline(WindowRef window, int32_t tabIndex, RgnHandle region) {
  const DraggedTab dragged = FindDraggedTab(window, tabIndex);
  Rect structure = DraggedWindowBounds(window, kWindowStructureRgn);
  const ZEKDialog* dialog = FindDialogOfWindow(dragged.window);
  Rect content{};
  if (dialog != nullptr && dialog->IsCollapsed()) {
    content = {structure.bottom, structure.left, structure.bottom, structure.right};
  } else {
    content = DraggedWindowBounds(dragged.window, kWindowContentRgn);
    structure.bottom = content.bottom;
  }
  if (HasHeight(content)) structure.bottom = Short(structure.bottom + 1);

  const RegionHolder tab;
  OpenRgn();
  const Rect& t = dragged.tab;
  if (t.top != t.bottom || t.left != t.right) RecordTab(t, content, structure);
  CloseRgn(tab.Get());

  OpenRgn();
  structure.right = Short(content.right + 3);
  FrameRect(&structure);
  InsetRect(&structure, 1, 1);
  FrameRect(&structure);
  CloseRgn(region);
  UnionRgn(region, tab.Get(), region);
}
