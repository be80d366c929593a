// A cursor read from a 'CURS' resource, kept for the world's life: GetCursor's callers never
// dispose what it answers.
#pragma once

#include "core/Object.h"
#include "mac/QuickDraw.h"

namespace qd {

class CursorRecord final : public core::Object {
 public:
  static constexpr sim::ObjectKind kKind = sim::ObjectKind::Cursor;

  CursorRecord(const Cursor& cursor, short file, short id)
      : Object(kKind), cursor(cursor), file(file), id(id) {}
  const void* Reference() const override { return &master; }
  bool CountsAsLeak() const override { return false; }
  void DropPayload() override {}

  CursHandle AsHandle() { return &master; }

  Cursor cursor;
  Cursor* master = &cursor;
  short file;
  short id;
};

}  // namespace qd
