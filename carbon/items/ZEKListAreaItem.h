#pragma once

#include <cstdint>

#include "carbon/items/ZEKEdgeItem.h"

// What the list areas of the flat and the tree list box share: the tracker actions the rows
// need, the focus rule of a click, the row height of the item's font and the hand-over of a
// release on a row. The parent is the box.
class ZEKListAreaItem : public ZEKEdgeItem {
 public:
  // Added to the inherited tracker mask: moves and keys reach the list.
  static constexpr uint32_t kListActions = 0x80020000;
  // Mouse actions no entry claims stay with the item's procedures.
  static constexpr int32_t kOwnTrackingStyle = 0x8;

  ZEKListAreaItem(ZEKDialog* dialog, int32_t id, const char* typeName, const ZEKRect& bounds,
                  InitProc initProc, uintptr_t userData, uint32_t options);

  // For a key the active entry; else the entry under the point, the tracker marked inside it;
  // else the item.
  ZEKVirtualBase* HandleMouseDown(ZEKTracker* tracker) override;
  // Visible: the list draws; hidden: the area is filled with the dialog background.
  void DefaultDraw(ZEKDrawer* drawer) override;
  // A key goes to the active entry (else the first); a release or hold on an entry is handed
  // over; a press on no row takes the focus; the rest is the list's, unless the style keeps it.
  bool DefaultTrack(ZEKTracker* tracker) override;
  // A click takes the focus only in a modal dialog or with Command and Option held; otherwise
  // the focus item just loses it.
  int32_t ActivateWith(ZEKTracker* tracker, bool on) override;

 protected:
  // The list's part, for the shared operations; each answers neutral without a list.
  virtual bool HasRows() const = 0;
  // The active entry a key goes to; with orFirst, the first entry when none is active.
  virtual ZEKVirtualBase* KeyEntry(bool orFirst) = 0;
  // The enabled, visible entry under a point in the item's coordinates.
  virtual ZEKVirtualBase* EntryAtPoint(ZEKPoint point) = 0;
  virtual bool TrackRows(ZEKTracker& tracker) = 0;
  virtual void DrawRows(ZEKDrawer& drawer) = 0;

  // A line of the item's font in its window (ascent, descent and at least one pixel of
  // leading); 0 without a window.
  int32_t FontRowHeight() const;

 private:
  // Hands an entry the button was released or held on to the tracker as a fresh enter on the
  // item, then the action it had; an abort ends it.
  void ReenterAt(ZEKTracker& tracker);
};
