/*
 * Edits and searches singly linked palette lists through their next pointers alone. Insert and
 * remove return the head, which may have changed, so the caller must store the result.
 */
#include "carbon/windows/PaletteListEntries.h"

namespace {

template <typename Visit>
PaletteGroupLink* Walk(PaletteGroupLink* head, Visit&& visit) {
  return WalkPaletteLinks(head, &PaletteListNext, visit);
}

// The link whose next is target, or null.
PaletteGroupLink* LinkBefore(PaletteGroupLink* head, const PaletteGroupLink* target) {
  // A null target matches the last link, which is how an insert appends.
  return Walk(head, [target](PaletteGroupLink* link) { return link->next == target; });
}

}  // namespace

PaletteGroupLink* PaletteListNext(PaletteGroupLink* link) {
  return link != nullptr ? link->next : nullptr;
}

void PaletteListSetNext(PaletteGroupLink* link, PaletteGroupLink* next) {
  if (link != nullptr) link->next = next;
}

PaletteGroupLink* PaletteListFind(PaletteGroupLink* head, PaletteLinkPredicate predicate,
                                  void* context) {
  if (predicate == nullptr) return nullptr;
  return Walk(head, [&](PaletteGroupLink* link) { return predicate(link, context, 0); });
}

PaletteGroupLink* PaletteListNth(PaletteGroupLink* head, int32_t index) {
  if (index < 0) return nullptr;
  // Counts down while walking: index 2 is tested as 2, 1, 0 and stops at the third link. Past the
  // end the result is null.
  return Walk(head, [&index](PaletteGroupLink*) { return index-- == 0; });
}

PaletteGroupLink* PaletteListRemove(PaletteGroupLink* head, PaletteGroupLink* link) {
  if (head == nullptr || link == nullptr) return head;
  if (head == link) {
    // Read before next is cleared, since it becomes the new head.
    PaletteGroupLink* rest = link->next;
    link->next = nullptr;
    return rest;
  }
  // A link that is not in the list is left untouched, its next included.
  if (PaletteGroupLink* before = LinkBefore(head, link)) {
    before->next = link->next;
    link->next = nullptr;
  }
  return head;
}

PaletteGroupLink* PaletteListInsert(PaletteGroupLink* head, PaletteGroupLink* link,
                                    PaletteGroupLink* before) {
  if (link == nullptr) return head;
  if (before == kInsertAtHead || head == nullptr || before == head) {
    // For an empty list this sets next to null, making link the whole list.
    link->next = head;
    return link;
  }
  PaletteGroupLink* after = LinkBefore(head, before);
  // For a null before this is the last link; none is found for a before not in the list.
  if (after == nullptr) return head;
  link->next = before;
  after->next = link;
  return head;
}
