// What the palette layer answers about a window's groups.
#include <algorithm>

#include "carbon/windows/PaletteCallbackCalls.h"
#include "carbon/windows/PaletteWindowData.h"

// Shaped as a list predicate, with the context and number unused. A link without a record does not
// match, so a search goes on past it.
bool FindFrontTab(PaletteGroupLink* link, void*, intptr_t) {
  const PaletteWindowData* record = link != nullptr ? GetPaletteData(link->window) : nullptr;
  return record != nullptr && record->isFrontTab != 0;
}

PaletteGroupLink* FindFrontTabLink(PaletteGroupLink* tabHead) {
  return PaletteGroupForEach(tabHead, &FindFrontTab, nullptr);
}

bool IsFrontTab(WindowRef window) {
  const PaletteWindowData* record = GetPaletteData(window);
  return record != nullptr && record->isFrontTab != 0;
}

void GetPaletteGroupRect(PaletteGroupLink* dockHead, Rect* bounds) {
  if (bounds == nullptr) return;
  // Until a first rectangle is found the zeros must not take part, or min would pull a positive
  // top and left to 0. With no front window at all the result is 0, 0, 0, 0.
  bool found = false;
  int32_t top = 0, left = 0, bottom = 0, right = 0;
  WalkPaletteList(dockHead, [&](PaletteGroupLink* group) {
    const PaletteWindowData* head = GetPaletteData(group->window);
    const PaletteGroupLink* front = head != nullptr ? FindFrontTabLink(head->tabHead) : nullptr;
    Rect r{};
    // A group without a front tab or bounds is skipped; returning false keeps the walk going.
    if (front == nullptr || !CallStructureBounds(front->window, r)) return false;
    top = found ? std::min<int32_t>(top, r.top) : r.top;
    left = found ? std::min<int32_t>(left, r.left) : r.left;
    bottom = found ? std::max<int32_t>(bottom, r.bottom) : r.bottom;
    right = found ? std::max<int32_t>(right, r.right) : r.right;
    found = true;
    return false;
  });
  *bounds = Rect{static_cast<short>(top), static_cast<short>(left), static_cast<short>(bottom),
                 static_cast<short>(right)};
}

void FindPreviousLink(PaletteGroupLink* head, PreviousLinkSearch* search) {
  if (search == nullptr) return;
  search->found = nullptr;
  // The head has no predecessor. A null target instead finds the last link, whose next is null.
  if (head == search->target) return;
  search->found = WalkPaletteList(
      head, [search](PaletteGroupLink* link) { return PaletteGroupNext(link) == search->target; });
}

TabOrder GetTabOrder(const PaletteWindowData* record) {
  if (record == nullptr || record->isFrontTab != 0) return TabOrder::kFront;
  // The walk ends at whichever comes first, the record's own link or the front tab. With tabs A,
  // B, C and B in front, A meets itself and gives kBeforeFront, while C stops at B and keeps this
  // value.
  TabOrder order = TabOrder::kAfterFront;
  WalkPaletteList(record->tabHead, [&](PaletteGroupLink* link) {
    if (link == &record->tabLink) {
      order = TabOrder::kBeforeFront;
      return true;
    }
    return FindFrontTab(link, nullptr, 0);
  });
  return order;
}
