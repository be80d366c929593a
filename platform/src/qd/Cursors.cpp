// Cursors: the arrow, 'CURS' resources read through the chain, and records of the caller's own.
#include <algorithm>
#include <memory>
#include <optional>

#include "core/Arguments.h"
#include "core/Records.h"
#include "mac/Resources.h"
#include "qd/CursorRecord.h"
#include "qd/QDState.h"
#include "qd/ResourceBytes.h"
#include "resources/ResourceFormats.h"

namespace {

// FNV-1a over the cursor's rows and hot spot, in order, so equal data gives equal hashes.
uint64_t HashOf(const Cursor& cursor) {
  uint64_t hash = 14695981039346656037ull;
  // Feeds the high byte before the low one, so the hash does not depend on the host's byte order:
  // 0x1234 mixes 0x12, then 0x34.
  const auto mix = [&hash](uint16_t value) {
    for (const uint8_t byte : {static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)}) {
      hash = (hash ^ byte) * 1099511628211ull;
    }
  };
  for (const uint16_t row : cursor.data)
    mix(row);
  for (const uint16_t row : cursor.mask)
    mix(row);
  mix(static_cast<uint16_t>(cursor.hotSpot.v));
  mix(static_cast<uint16_t>(cursor.hotSpot.h));
  return hash;
}

}  // namespace

void InitCursor() {
  qd::State().cursor = {};
  qd::State().cursorHideLevel = 0;
  ++qd::State().initCursorCalls;
}

void HideCursor() {
  ++qd::State().cursorHideLevel;
}

void ShowCursor() {
  int& level = qd::State().cursorHideLevel;
  // Extra calls are not saved up, since the level stops at 0: hide, show, show, hide goes 1, 0, 0,
  // 1 and ends hidden.
  if (level > 0) --level;
}

void SetCursor(const Cursor* crsr) {
  if (!core::Given(crsr, "SetCursor")) return;
  qd::QDState& qd = qd::State();
  for (const auto& [key, record] : qd.cursors) {
    // Compares addresses, not contents. Only a pointer to a record's own cursor, as reached
    // through a handle from GetCursor, is shown as a resource; a caller's copy of the same data
    // falls through to the hash.
    if (&record->cursor != crsr) continue;
    qd.cursor = {sim::ShownCursor::Kind::Resource, 0, record->file, record->id, 0};
    return;
  }
  qd.cursor = {sim::ShownCursor::Kind::Data, 0, 0, 0, HashOf(*crsr)};
}

CursHandle GetCursor(short cursorID) {
  Handle resource = GetResource(FourCC("CURS"), cursorID);
  if (resource == nullptr) return nullptr;
  qd::QDState& qd = qd::State();
  // The file is part of the key because the same ID can exist in several files, so the resource
  // has to be found before the cache can be searched. Repeated calls then answer the same handle.
  const std::pair<short, short> key{HomeResFile(resource), cursorID};
  if (const auto cached = qd.cursors.find(key); cached != qd.cursors.end()) {
    return cached->second->AsHandle();
  }
  const std::optional<resources::CursorImage> image = resources::ReadCursor(qd::BytesOf(resource));
  // Returns before a record is added, so unreadable data is not cached and a later call reads the
  // resource again.
  if (!image) return nullptr;
  Cursor cursor{};
  std::copy(image->data.begin(), image->data.end(), cursor.data);
  std::copy(image->mask.begin(), image->mask.end(), cursor.mask);
  cursor.hotSpot = {image->hotSpotV, image->hotSpotH};
  qd::CursorRecord* record =
      core::AddRecord(std::make_unique<qd::CursorRecord>(cursor, key.first, cursorID));
  qd.cursors.emplace(key, record);
  return record->AsHandle();
}
