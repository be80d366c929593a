// What every drawer suite entry does around its call: the drawer verified, pointer arguments
// required, out records zeroed, and nothing thrown out of the entry.
#pragma once

#include "handles/SuiteEntry.h"
#include "handles/Verify.h"
#include "model/drawing/ZEKDrawer.h"
#include "suites/DrawerSuite.h"

namespace ZEKSpace {

inline ZEKDrawer& DrawerOf(ZEKDrawerRef drawer) {
  return *VerifyDrawerRef<ZEKDrawer>(drawer);
}

template <typename Op>
void OnDrawer(ZEKDrawerRef drawer, Op op) noexcept {
  EntryVoid([&] { op(DrawerOf(drawer)); });
}

// op's result on the verified drawer; neutral when anything fails.
template <typename Result, typename Op>
Result ReadDrawer(ZEKDrawerRef drawer, Result neutral, Op op) noexcept {
  return EntryResult(neutral, [&] { return static_cast<Result>(op(DrawerOf(drawer))); });
}

// An out record is zeroed once the drawer and the pointer pass, then op fills it; a failing
// check leaves it as it was.
template <typename Record, typename Op>
void FillOut(ZEKDrawerRef drawer, Record* out, Op op) noexcept {
  EntryVoid([&] {
    ZEKDrawer& target = DrawerOf(drawer);
    Record& record = *RequirePointer(out);
    record = Record{};
    op(target, record);
  });
}

// The rectangle entries: one drawer operation on a required rectangle.
inline void WithRect(ZEKDrawerRef drawer, const ZEKRect* rect,
                     void (ZEKDrawer::*op)(const ZEKRect&)) noexcept {
  OnDrawer(drawer, [&](ZEKDrawer& target) { (target.*op)(*RequirePointer(rect)); });
}

// The polygon entries: one drawer operation on required points.
inline void WithPolygon(ZEKDrawerRef drawer, const ZEKPoint* points, int32_t count,
                        void (ZEKDrawer::*op)(const ZEKPoint*, int32_t)) noexcept {
  OnDrawer(drawer, [&](ZEKDrawer& target) { (target.*op)(RequirePointer(points), count); });
}

}  // namespace ZEKSpace
