/*
 * Gives the group operations their shared lookups, list walks and window calls. A window leads to
 * its record, the record to the heads of its tab list and dock list, and LinksFrom turns either
 * list into a vector that other helpers filter. Window effects go through the callback block
 * stored in the record, so without a record or block they do nothing. Dialogs are looked up afresh
 * on each call, since one may be gone after a plug-in ran.
 */
#include "carbon/windows/PaletteGroupSteps.h"

#include <cassert>

#include "carbon/dialogs/MacDialog.h"
#include "carbon/windows/PaletteDefinitionData.h"
#include "carbon/windows/PalettePlatformCallbacks.h"
#include "model/dialogs/ZEKDialog.h"

namespace {

const PalettePlatformCallbacks* CallbacksOf(WindowRef window) {
  const PaletteWindowData* record = GetPaletteData(window);
  return record != nullptr ? record->callbacks : nullptr;
}

}  // namespace

PaletteWindowData* MemberRecord(WindowRef window) {
  return window != nullptr ? GetPaletteData(window) : nullptr;
}

// Stricter than MemberRecord: the window must also pass IsPaletteGrouped.
PaletteWindowData* TabRecord(WindowRef window) {
  return window != nullptr && IsPaletteGrouped(window) ? GetPaletteData(window) : nullptr;
}

PaletteWindowData* RecordOfLink(const PaletteGroupLink* link) {
  return link != nullptr ? MemberRecord(link->window) : nullptr;
}

// Copies the links before a caller acts on them, so the caller may change next pointers while
// going through the result.
std::vector<PaletteGroupLink*> LinksFrom(PaletteGroupLink* head) {
  std::vector<PaletteGroupLink*> links;
  const auto bound = static_cast<size_t>(CountLivePaletteRecords());
  PaletteGroupLink* link = head;
  for (; link != nullptr && links.size() < bound; link = PaletteGroupNext(link))
    links.push_back(link);
  // A list as long as the live count ends in null and passes; with 3 records a ring stops after 3
  // links with link still set. Where asserts are compiled out, the cut list is returned.
  assert(link == nullptr && "a palette list runs past the live records");
  return links;
}

std::vector<PaletteWindowData*> TabMembersOf(const PaletteWindowData& record) {
  std::vector<PaletteWindowData*> members;
  for (PaletteGroupLink* link : LinksFrom(record.tabHead)) {
    if (PaletteWindowData* member = RecordOfLink(link)) members.push_back(member);
  }
  return members;
}

std::vector<WindowRef> DockFrontWindows(const PaletteWindowData& record) {
  std::vector<WindowRef> fronts;
  for (PaletteGroupLink* group : LinksFrom(record.dockHead)) {
    const PaletteWindowData* head = RecordOfLink(group);
    if (head == nullptr) continue;
    if (const PaletteGroupLink* front = FrontLinkOf(*head)) fronts.push_back(front->window);
  }
  return fronts;
}

PaletteGroupLink* FrontLinkOf(const PaletteWindowData& record) {
  for (PaletteGroupLink* link : LinksFrom(record.tabHead)) {
    const PaletteWindowData* member = RecordOfLink(link);
    if (member != nullptr && member->isFrontTab != 0) return link;
  }
  return nullptr;
}

PaletteWindowData* TabGroupHeadOf(const PaletteWindowData& record) {
  PaletteWindowData* head = RecordOfLink(record.tabHead);
  // When the head link leads to no record, the record stands in for its own head. The cast is
  // there because callers get a record they can change.
  return head != nullptr ? head : const_cast<PaletteWindowData*>(&record);
}

bool IsLonePalette(const PaletteWindowData& record) {
  // The heads are compared as well as the nexts: the last tab of a group has a null next too, but
  // its tabHead is another record's link.
  return record.tabHead == &record.tabLink && record.dockHead == &record.dockLink &&
         record.tabLink.next == nullptr && record.dockLink.next == nullptr;
}

bool HasFurtherTabs(const PaletteWindowData& record) {
  // Asked of the list head, so the last tab of a group of two answers true as well.
  return record.tabHead != nullptr && record.tabHead->next != nullptr;
}

bool HasFurtherGroups(const PaletteWindowData& record) {
  return record.dockHead != nullptr && record.dockHead->next != nullptr;
}

ZEKDialog* DialogOfWindow(WindowRef window) {
  return FindDialogByWindow(window);
}

bool IsDockingPalette(WindowRef window) {
  const ZEKDialog* dialog = DialogOfWindow(window);
  return dialog != nullptr && ZEKDialog::IsDockablePaletteStyle(dialog->GetDialogStyle());
}

bool IsLiveDialogWindow(WindowRef window) {
  return DialogOfWindow(window) != nullptr;
}

void SendNotifier(WindowRef window, const char* type) {
  if (ZEKDialog* dialog = DialogOfWindow(window)) dialog->SendNotify(type);
}

void SetShown(WindowRef window, bool visible) {
  if (const PalettePlatformCallbacks* callbacks = CallbacksOf(window)) {
    callbacks->setDialogOfWindowVisible(window, visible);
  }
}

void MoveStructureTo(WindowRef window, Point topLeft) {
  if (const PalettePlatformCallbacks* callbacks = CallbacksOf(window)) {
    // The callback takes left before top, hence h before v.
    callbacks->movePaletteContent(window, topLeft.h, topLeft.v);
  }
}

Point StructureOrigin(WindowRef window) {
  // Stays 0, 0 when the window has no callbacks.
  Point origin{};
  if (const PalettePlatformCallbacks* callbacks = CallbacksOf(window)) {
    callbacks->getWindowStructureOrigin(window, &origin.h, &origin.v);
  }
  return origin;
}

void RepaintFrame(WindowRef window) {
  if (const PalettePlatformCallbacks* callbacks = CallbacksOf(window)) {
    callbacks->repaintWindowFrame(window);
  }
}

void ActivateWindow(WindowRef window) {
  if (const PalettePlatformCallbacks* callbacks = CallbacksOf(window)) {
    callbacks->activateDialogOfWindow(window);
  }
}
