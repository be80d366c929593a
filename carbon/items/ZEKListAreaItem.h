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

  // A click takes the focus only in a modal dialog or with Command and Option held; otherwise
  // the focus item just loses it.
  int32_t ActivateWith(ZEKTracker* tracker, bool on) override;

 protected:
  // A line of the item's font in its window (ascent, descent and at least one pixel of
  // leading); 0 without a window.
  int32_t FontRowHeight() const;
  // Hands an entry the button was released or held on to the tracker as a fresh enter on the
  // item, then the action it had; an abort ends it.
  void ReenterAt(ZEKTracker& tracker);
  // Whether a tracker step on an entry is a release or hold that ReenterAt takes.
  static bool IsReentry(ZEKTracker& tracker);
  static constexpr uint32_t kHiddenColor = 5;
};
