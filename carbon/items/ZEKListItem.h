#pragma once

#include <cstdint>

#include "carbon/items/ZEKEdgeItem.h"

class ZEKList;

// The list area of a list box: it owns the flat list, draws its rows, and hands mouse and key
// actions to the entry under the point or to the active entry. Its parent is the box.
class ZEKListItem : public ZEKEdgeItem {
 public:
  // Added to the inherited tracker mask: moves and keys reach the list.
  static constexpr uint32_t kListActions = 0x80020000;
  // Mouse actions no entry claims stay with the item's procedures.
  static constexpr int32_t kOwnTrackingStyle = 0x8;

  ZEKListItem(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
              uintptr_t userData, uint32_t options);
  ~ZEKListItem() override;

  ZEKVirtualBase* HandleMouseDown(ZEKTracker* tracker) override;
  // Makes the list, sizes its rows from the item's font and lays it out.
  KXErr DefaultInit() override;
  void DefaultDraw(ZEKDrawer* drawer) override;
  bool DefaultTrack(ZEKTracker* tracker) override;
  int32_t Activate(bool on) override;
  // A click takes the focus only in a modal dialog or with Command and Option held; otherwise
  // the focus item just loses it.
  int32_t ActivateWith(ZEKTracker* tracker, bool on) override;
  void SetBoundsRect(const ZEKRect& rect) override;
  ZEKList* GetList() override { return list_; }

 private:
  // Hands an entry the button was released on to the tracker as a fresh enter, then the action
  // it had; an abort ends it.
  void ReenterAt(ZEKTracker& tracker);

  ZEKList* list_ = nullptr;
};
