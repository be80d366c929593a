// Entry suite entries: making and destroying entries, their defaults, words, states, geometry
// and timers, and the reserved slots.
#include "handles/PluginText.h"
#include "model/dialogs/ZEKTracker.h"
#include "model/drawing/ZEKDrawer.h"
#include "suites/EntrySuiteEntries.h"

using namespace ZEKSpace;

extern "C" {

// Appends to the list; a handle of any other kind is refused.
ZEKEntryRef ZEKEntrySuite_Create(ZEKListRef list) {
  // The index -1 asks for the end of the list. Any throw, from the handle check or from the
  // insertion, gives the neutral result of Create.
  ZEK_HANDLE_RESULT(Entry, Create, ListOf(list).InsertEntry(-1));
}
void ZEKEntrySuite_Destroy(ZEKEntryRef entry) {
  ZEK_HANDLE_VOID(EntryOf(entry).Destroy());
}
void ZEKEntrySuite_DefaultDraw(ZEKEntryRef entry, ZEKDrawerRef drawer) {
  // The entry is bound in a statement of its own, so it is verified before the drawer, and
  // DefaultDraw runs only when both have passed.
  ZEK_HANDLE_VOID(EntryRefTarget& target = EntryOf(entry);
                  target.DefaultDraw(*VerifyDrawerRef<ZEKDrawer>(drawer)));
}
ZEKBool ZEKEntrySuite_DefaultTrack(ZEKEntryRef entry, ZEKTrackerRef tracker) {
  // ZEK_HANDLE_RESULT puts its argument after a return, so it needs an expression; the two steps
  // are therefore wrapped in a lambda that is called on the spot.
  ZEK_HANDLE_RESULT(Entry, DefaultTrack, [&] {
    EntryRefTarget& target = EntryOf(entry);
    return ToBool(target.DefaultTrack(*VerifyTrackerRef<ZEKTracker>(tracker)));
  }());
}
void ZEKEntrySuite_DefaultNotify(ZEKEntryRef entry, ZEKNotifierRef notifier) {
  ZEK_HANDLE_VOID(EntryRefTarget& target = EntryOf(entry);
                  target.DefaultNotify(*VerifyNotifierRef(notifier)));
}
void ZEKEntrySuite_SendNotify(ZEKEntryRef entry, const char* type) {
  // A null type fails before anything is sent. The PluginText is a temporary that lives until
  // SendNotify returns, so its text must not be kept past the call.
  ZEK_HANDLE_VOID(EntryRefTarget& target = EntryOf(entry);
                  target.SendNotify(PluginText(RequirePointer(type)).Get()));
}
int32_t ZEKEntrySuite_GetIndex(ZEKEntryRef entry) {
  ZEK_HANDLE_RESULT(Entry, GetIndex, EntryOf(entry).GetIndex());
}
ZEKListRef ZEKEntrySuite_GetList(ZEKEntryRef entry) {
  ZEK_HANDLE_RESULT(Entry, GetList, EntryOf(entry).GetList());
}
// Each line defines two entries, a setter and a getter. The ID passes through as given, while the
// two word pairs convert with ToWord on the way in and FromWord on the way out.
ZEK_HANDLE_SAME_PAIR(Entry, SetID, GetID, int32_t)
ZEK_HANDLE_WORD_PAIR(Entry, SetUserData, GetUserData)
ZEK_HANDLE_WORD_PAIR(Entry, SetEntryValue, GetEntryValue)

// Selecting also brings the entry into view.
void ZEKEntrySuite_Select(ZEKEntryRef entry, ZEKBool select) {
  // Scrolling follows the selection and is skipped if Select throws. Deselecting does not scroll.
  ZEK_HANDLE_VOID(EntryRefTarget& target = EntryOf(entry); target.Select(IsTrue(select));
                  if (IsTrue(select)) target.ScrollIntoView());
}
ZEKBool ZEKEntrySuite_IsSelected(ZEKEntryRef entry) {
  ZEK_HANDLE_RESULT(Entry, IsSelected, ToBool(EntryOf(entry).IsSelected()));
}
void ZEKEntrySuite_ScrollIntoView(ZEKEntryRef entry) {
  ZEK_HANDLE_VOID(EntryOf(entry).ScrollIntoView());
}
ZEKBool ZEKEntrySuite_IsInView(ZEKEntryRef entry) {
  ZEK_HANDLE_RESULT(Entry, IsInView, ToBool(EntryOf(entry).IsInView()));
}
// In these pairs IsTrue turns the plug-in's ZEKBool into the handle object's value and ToBool
// turns it back. A failed setter is silent; a failed getter gives its neutral result.
ZEK_HANDLE_BOOL_PAIR(Entry, Enable, IsEnabled)
ZEK_HANDLE_BOOL_PAIR(Entry, Activate, IsActive)
ZEK_HANDLE_BOOL_PAIR(Entry, SetChecked, IsChecked)
ZEK_HANDLE_BOOL_PAIR(Entry, SetSeparator, IsSeparator)

void ZEKEntrySuite_GetLocalRect(ZEKEntryRef entry, ZEKRect* rect) {
  // CopyRecordOut zeroes rect before it asks for the value and assigns it afterwards, so a throw
  // from GetLocalRect leaves zeros, while a bad handle leaves rect as it was.
  ZEK_HANDLE_VOID(CopyRecordOut(entry, rect, EntryOf,
                                [](EntryRefTarget& target) { return target.GetLocalRect(); }));
}
void ZEKEntrySuite_GetBoundsRect(ZEKEntryRef entry, ZEKRect* rect) {
  ZEK_HANDLE_VOID(CopyRecordOut(entry, rect, EntryOf,
                                [](EntryRefTarget& target) { return target.GetBoundsRect(); }));
}
// Conversions in place.
#define ZEK_ENTRY_CONVERSION(Name, Record)                       \
  void ZEKEntrySuite_##Name(ZEKEntryRef entry, Record* record) { \
    ZEK_HANDLE_VOID(EntryRefTarget& target = EntryOf(entry);     \
                    target.Name(*RequirePointer(record)));       \
  }
// The record is both input and output, so it is not zeroed first as the rectangle getters do.
ZEK_ENTRY_CONVERSION(LocalToScreenPoint, ZEKPoint)
ZEK_ENTRY_CONVERSION(ScreenToLocalPoint, ZEKPoint)
ZEK_ENTRY_CONVERSION(LocalToScreenRect, ZEKRect)
ZEK_ENTRY_CONVERSION(ScreenToLocalRect, ZEKRect)
#undef ZEK_ENTRY_CONVERSION
void ZEKEntrySuite_Invalidate(ZEKEntryRef entry) {
  ZEK_HANDLE_VOID(EntryOf(entry).Invalidate());
}
void ZEKEntrySuite_InvalidateRect(ZEKEntryRef entry, const ZEKRect* rect) {
  // A null rect is a failure and invalidates nothing; it does not stand for the whole entry, which
  // has Invalidate.
  ZEK_HANDLE_VOID(EntryRefTarget& target = EntryOf(entry);
                  target.InvalidateRect(*RequirePointer(rect)));
}
void ZEKEntrySuite_Update(ZEKEntryRef entry) {
  ZEK_HANDLE_VOID(EntryOf(entry).Update());
}

uint32_t ZEKEntrySuite_CreateTimer(ZEKEntryRef entry, uint32_t delayMs, uint32_t abortMask,
                                   ZEKEntryTimerProc proc, ZEKEntryTimerAbortProc abortProc) {
  // The delay, the mask and both procedures go to the handle object unchanged. The number returned
  // is the one AbortTimer takes.
  ZEK_HANDLE_RESULT(Entry, CreateTimer,
                    EntryOf(entry).CreateTimer(delayMs, abortMask, proc, abortProc));
}
void ZEKEntrySuite_AbortTimer(ZEKEntryRef entry, uint32_t timer) {
  ZEK_HANDLE_VOID(EntryOf(entry).AbortTimer(timer));
}

// Reserved slots: they look at nothing and stand for nothing.
intptr_t ZEKEntrySuite_UnsupportedReturnsZero(intptr_t) {
  return 0;
}
intptr_t ZEKEntrySuite_UnsupportedNoOpA(intptr_t first) {
  // No-op here means that the argument comes back as it was, not that the result is 0: passing 5
  // returns 5.
  return first;
}
intptr_t ZEKEntrySuite_UnsupportedNoOpB(intptr_t first) {
  return first;
}
intptr_t ZEKEntrySuite_UnsupportedNoOpC(intptr_t first) {
  return first;
}
intptr_t ZEKEntrySuite_UnsupportedReturnsMinusOne(intptr_t) {
  return -1;
}

}  // extern "C"
