// The dialog suite's rectangles, points, moving, sizing and redrawing.
#include "suites/DialogSuiteEntries.h"
#include "suites/DialogSuiteEntry.h"

using namespace ZEKSpace;

namespace {

// The out rectangle is zeroed once the handle verified, so a failing query leaves zeros.
template <typename Query>
void GetRect(ZEKDialogRef dialog, ZEKRect* rect, Query query) {
  OnDialog(dialog, [&](DialogRefTarget& d) {
    // The pointer is checked before the first write, and a null rect ends the call without running
    // the query.
    RequirePointer(rect);
    *rect = ZEKRect{};
    *rect = query(d);
  });
}

}  // namespace

extern "C" {

void ZEKDialogSuite_SetLocalRect(ZEKDialogRef dialog, const ZEKRect* rect) {
  // A null rectangle throws before SetLocalRect is entered, so the dialog keeps the one it has.
  // The entry returns void, so the caller is not told.
  OnDialog(dialog, [&](DialogRefTarget& d) { d.SetLocalRect(*RequirePointer(rect)); });
}

void ZEKDialogSuite_GetLocalRect(ZEKDialogRef dialog, ZEKRect* rect) {
  GetRect(dialog, rect, [](DialogRefTarget& d) { return d.GetLocalRect(); });
}

void ZEKDialogSuite_SetBoundsRect(ZEKDialogRef dialog, const ZEKRect* rect) {
  OnDialog(dialog, [&](DialogRefTarget& d) { d.SetBoundsRect(*RequirePointer(rect)); });
}

void ZEKDialogSuite_GetBoundsRect(ZEKDialogRef dialog, ZEKRect* rect) {
  GetRect(dialog, rect, [](DialogRefTarget& d) { return d.GetBoundsRect(); });
}

// Positions and sizes are 16-bit where they are kept.
void ZEKDialogSuite_Move(ZEKDialogRef dialog, int32_t h, int32_t v) {
  // Only the low 16 bits survive the casts: an h of 300 stays 300, while 40000 arrives as -25536.
  OnDialog(dialog,
           [&](DialogRefTarget& d) { d.Move(static_cast<int16_t>(h), static_cast<int16_t>(v)); });
}

void ZEKDialogSuite_Size(ZEKDialogRef dialog, int32_t width, int32_t height) {
  OnDialog(dialog, [&](DialogRefTarget& d) {
    // Narrowed in the same way as in Move: a width of 70000 arrives as 4464, since 70000 - 65536 =
    // 4464.
    d.Size(static_cast<int16_t>(width), static_cast<int16_t>(height));
  });
}

void ZEKDialogSuite_LocalToScreenPoint(ZEKDialogRef dialog, ZEKPoint* point) {
  // The caller's point is both input and output; the converted point replaces the one passed in.
  OnDialog(dialog, [&](DialogRefTarget& d) { d.LocalToScreenPoint(*RequirePointer(point)); });
}

void ZEKDialogSuite_ScreenToLocalPoint(ZEKDialogRef dialog, ZEKPoint* point) {
  OnDialog(dialog, [&](DialogRefTarget& d) { d.ScreenToLocalPoint(*RequirePointer(point)); });
}

void ZEKDialogSuite_LocalToScreenRect(ZEKDialogRef dialog, ZEKRect* rect) {
  // Unlike the queries that go through GetRect, this must not zero the rectangle first, because it
  // holds the input.
  OnDialog(dialog, [&](DialogRefTarget& d) { d.LocalToScreenRect(*RequirePointer(rect)); });
}

void ZEKDialogSuite_ScreenToLocalRect(ZEKDialogRef dialog, ZEKRect* rect) {
  OnDialog(dialog, [&](DialogRefTarget& d) { d.ScreenToLocalRect(*RequirePointer(rect)); });
}

void ZEKDialogSuite_Invalidate(ZEKDialogRef dialog) {
  OnDialog(dialog, [](DialogRefTarget& d) { d.Invalidate(); });
}

void ZEKDialogSuite_InvalidateRect(ZEKDialogRef dialog, const ZEKRect* rect) {
  // Null does not mean the whole dialog here; it is refused, and ZEKDialogSuite_Invalidate is the
  // entry that takes no rectangle.
  OnDialog(dialog, [&](DialogRefTarget& d) { d.InvalidateRect(*RequirePointer(rect)); });
}

void ZEKDialogSuite_Update(ZEKDialogRef dialog) {
  OnDialog(dialog, [](DialogRefTarget& d) { d.Update(); });
}

}  // extern "C"
