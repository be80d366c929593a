// The list and entry suites on real lists: handles from the item and entry sides, lookups at
// the edges, text copy-outs and their sizes, booleans, pictures, foreign handle arguments,
// destruction and the default notification.
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "ListSuiteFixture.h"

#include "handles/ItemAdapterMap.h"
#include "handles/VerifiableHandle.h"
#include "handles/Verify.h"
#include "suites/ItemHandles.h"

namespace {

// Works lists and entries through the newest tables, list_ and entry_, and turns to version 1 for
// slots of an older shape. Each test makes its own list, changes it through one slot and reads the
// effect back through another, or through the model and the Verify functions where the suites do
// not show it. The destroy and notify procedures are plain function pointers that cannot capture,
// so those tests share file-level logs with them and must reset a log before use.
class ListSuiteTest : public ListSuiteFixture {};

TEST_F(ListSuiteTest, ItemListAndEntryHandlesLeadToEachOther) {
  const ZEKItemRef item = NewListItem();
  const ZEKListRef list = ZEKItemSuite_GetList(item);
  ASSERT_NE(list, nullptr);
  EXPECT_NO_THROW(ZEKSpace::VerifyListRef(list));
  EXPECT_EQ(list_->GetItem(list), item);
  // Create both makes the entry and puts it in the list, as the lookup at index 0 below confirms.
  const ZEKEntryRef entry = EntrySuite<ZEKEntrySuite1>(1)->Create(list);
  ASSERT_NE(entry, nullptr);
  EXPECT_NO_THROW(ZEKSpace::VerifyEntryRef(entry));
  EXPECT_EQ(entry_->GetList(entry), list);
  EXPECT_EQ(ZEKSpace::VerifyEntryRef(entry)->GetItem(), item);
  EXPECT_EQ(list_->GetEntryAtIndex(list, 0), entry);
  // An item without a list has none to hand out.
  const ZEKRect bounds{0, 0, 10, 10};
  // A plain test item with no list of its own; it serves as the parent further down.
  const ZEKItemRef parent =
      ZEKItemSuite_Create(dialog_, 9, TestModelItem::kUserType, &bounds, nullptr, 0, 0);
  EXPECT_EQ(ZEKItemSuite_GetList(parent), nullptr);
  // Inside a parent item, the list answers the parent as its owner; the entry its list item.
  ZEKItem& listItem = ZEKSpace::ModelItemOf(item);
  listItem.SetParentItem(&ZEKSpace::ModelItemOf(parent));
  // The two GetItem calls part ways here: the suite's answer follows the parent, the model entry's
  // stays with the item that owns the list.
  EXPECT_EQ(list_->GetItem(list), parent);
  EXPECT_EQ(ZEKSpace::VerifyEntryRef(entry)->GetItem(), item);
  listItem.SetParentItem(nullptr);
  // Create takes a list handle only.
  EXPECT_EQ(entry_->Create(reinterpret_cast<ZEKListRef>(entry)), nullptr);
  EXPECT_EQ(entry_->Create(reinterpret_cast<ZEKListRef>(item)), nullptr);
  // Still the one entry made at the top, so neither refused Create added anything.
  EXPECT_EQ(list_->CountEntries(list), 1);
}

TEST_F(ListSuiteTest, IndexesAndIdsAtTheEdges) {
  const ZEKListRef list = NewList();
  Fill(list, 3);
  struct Case {
    int32_t index;
    bool found;
  };
  // With three entries the valid indexes are 0 to 2; the cases sit on both sides of each end and
  // at the limits of the type.
  for (const Case& c : {Case{-1, false}, Case{0, true}, Case{2, true}, Case{3, false},
                        Case{INT32_MIN, false}, Case{INT32_MAX, false}}) {
    EXPECT_EQ(list_->GetEntryAtIndex(list, c.index) != nullptr, c.found) << c.index;
    // A valid index is swapped for INT32_MAX, since removing a real entry would shrink the list
    // under the later cases: index 3 is tried as it is, index 2 is not.
    list_->RemoveEntry(list, c.found ? INT32_MAX : c.index);
    EXPECT_EQ(list_->CountEntries(list), 3) << "removing " << c.index << " removes nothing";
  }
  // Any index outside the list appends: 99 in a list of three gives the new entry index 3.
  for (int32_t index : {-1, 99, INT32_MIN, INT32_MAX}) {
    const ZEKEntryRef appended = list_->InsertEntry(list, index);
    ASSERT_NE(appended, nullptr) << index;
    EXPECT_EQ(entry_->GetIndex(appended), list_->CountEntries(list) - 1) << index;
    // Back to three entries, so each pass and the lookups below start from the same list.
    list_->RemoveEntry(list, entry_->GetIndex(appended));
  }
  EXPECT_EQ(entry_->GetID(list_->FindEntryByID(list, 2)), 2);
  for (int32_t id : {0, INT32_MIN, INT32_MAX})
    EXPECT_EQ(list_->FindEntryByID(list, id), nullptr) << id;
  EXPECT_EQ(entry_->GetID(list_->FindEntryByText(list, "e3")), 3);
  // The texts were set as narrow strings, yet a UTF-16 lookup finds them.
  EXPECT_EQ(entry_->GetID(list_->FindEntryByTextUnicode(list, u"e1")), 1);
  EXPECT_EQ(list_->FindEntryByText(list, "nothing"), nullptr);
  EXPECT_EQ(list_->FindEntryByText(list, nullptr), nullptr);
  EXPECT_EQ(list_->FindEntryByTextUnicode(list, nullptr), nullptr);
  EXPECT_EQ(list_->FindEntryAtPoint(list, nullptr), nullptr);
}

TEST_F(ListSuiteTest, SelectionByTextAndTheSelectedWalk) {
  const ZEKListRef list = NewList();
  Fill(list, 4);
  list_->SelectByText(list, "e3");
  EXPECT_EQ(list_->CountSelectedEntries(list), 1);
  // The index counts selected entries, not rows: the entry with id 3 is row 2 but selected entry
  // 0.
  EXPECT_EQ(entry_->GetID(list_->GetSelectedEntryAtIndex(list, 0)), 3);
  EXPECT_EQ(list_->GetSelectedEntryAtIndex(list, 1), nullptr);
  // A null text changes nothing.
  list_->SelectByText(list, nullptr);
  list_->SelectByTextUnicode(list, nullptr);
  EXPECT_EQ(list_->CountSelectedEntries(list), 1);
  list_->SelectByTextUnicode(list, u"e2");
  EXPECT_EQ(entry_->GetID(list_->GetSelectedEntryAtIndex(list, 0)), 2);
  // Still one, so selecting "e2" took the selection away from "e3" instead of adding to it.
  EXPECT_EQ(list_->CountSelectedEntries(list), 1);
}

TEST_F(ListSuiteTest, ListWordsProcsAndGeometryRoundTrip) {
  const ZEKListRef list = NewList();
  // Captures nothing, so it converts to a plain procedure pointer, and converting it again below
  // gives the same pointer to compare with.
  const auto destroy = [](ZEKEntryRef) {};
  list_->SetUserData(list, -7);
  list_->SetDestroyProc(list, destroy);
  list_->SetMask(list, 0xFFFFFFFFu);
  // Negative and extreme sizes are stored as given, with no clamping.
  list_->SetEntryWidth(list, -5);
  list_->SetEntryHeight(list, INT32_MAX);
  EXPECT_EQ(list_->GetUserData(list), -7);
  EXPECT_EQ(list_->GetDestroyProc(list), static_cast<ZEKEntryDestroyProc>(destroy));
  EXPECT_EQ(list_->GetMask(list), 0xFFFFFFFFu);
  EXPECT_EQ(list_->GetEntryWidth(list), -5);
  EXPECT_EQ(list_->GetEntryHeight(list), INT32_MAX);
  // The object-model list keeps no notifier data.
  list_->SetNotifierData(list, 5);
  EXPECT_EQ(list_->GetNotifierData(list), 0);
  const ZEKRect text{1, 2, 3, 4};
  list_->SetEntryTextRect(list, &text);
  // A null rectangle leaves the one set before in place, so 1, 2, 3, 4 is read back below.
  list_->SetEntryTextRect(list, nullptr);
  // Filled with other values, so a getter that writes nothing fails the comparison.
  ZEKRect out{9, 9, 9, 9};
  list_->GetEntryTextRect(list, &out);
  EXPECT_EQ(std::memcmp(&out, &text, sizeof out), 0);
  list_->GetEntryTextRect(list, nullptr);
}

TEST_F(ListSuiteTest, LoadingRemembersTheIdGiven) {
  const ZEKListRef list = NewList();
  Suite<ZEKListSuite1>(1)->LoadFromResourceID(list, 31001);
  EXPECT_EQ(list_->GetResourceID(list), 31001);
  // The later load replaces the id, here through the slot that also takes a plug-in and a name.
  list_->LoadFromResource(list, client_, 31002, "no such list");
  EXPECT_EQ(list_->GetResourceID(list), 31002);
}

TEST_F(ListSuiteTest, GetTextTakesTheLowSixteenBitsOfTheSize) {
  const ZEKListRef list = NewList();
  const ZEKEntryRef entry = list_->InsertEntry(list, -1);
  entry_->SetText(entry, "hello");
  struct Case {
    int32_t size;
    const char* expected;  // null: nothing written
  };
  // The size counts the terminator. 65541 is 0x10005, whose low half is 5: four letters and the
  // terminator, "hell". 65536 and -65536 both have a low half of 0, so nothing is written, and 1
  // leaves room for the terminator alone.
  for (const Case& c : {Case{0, nullptr}, Case{1, ""}, Case{65535, "hello"}, Case{65536, nullptr},
                        Case{65541, "hell"}, Case{-65536, nullptr}}) {
    // Large enough for the biggest size the low half can give, 65535, and filled with x so an
    // untouched buffer can be told from an empty text.
    std::vector<char> narrow(65536, 'x');
    std::vector<char16_t> wide(65536, u'x');
    entry_->GetText(entry, narrow.data(), c.size);
    entry_->GetTextUnicode(entry, wide.data(), c.size);
    if (c.expected == nullptr) {
      EXPECT_EQ(narrow[0], 'x') << c.size;
      EXPECT_EQ(wide[0], u'x') << c.size;
    } else {
      EXPECT_STREQ(narrow.data(), c.expected) << c.size;
      // Only lengths are compared, as the expected text is narrow; for these letters both forms
      // have the same number of units.
      EXPECT_EQ(std::u16string(wide.data()).size(), std::strlen(c.expected)) << c.size;
    }
  }
  EXPECT_EQ(entry_->GetTextLength(entry), 5);
  EXPECT_EQ(entry_->GetTextLengthUnicode(entry), 5);
  entry_->SetTextUnicode(entry, u"\u00e9t\u00e9");
  // One byte a letter in the narrow form: as UTF-8 this text would take 2 + 1 + 2 = 5.
  EXPECT_EQ(entry_->GetTextLength(entry), 3);
  EXPECT_EQ(entry_->GetTextLengthUnicode(entry), 3);
  entry_->SetText(entry, nullptr);
  EXPECT_EQ(entry_->GetTextLength(entry), 3) << "a null text changes nothing";
}

TEST_F(ListSuiteTest, BooleansArriveAsZeroOrOne) {
  const ZEKListRef list = NewList();
  using Set = void (*)(ZEKEntryRef, ZEKBool);
  using Is = ZEKBool (*)(ZEKEntryRef);
  struct Flag {
    Set set;
    Is is;
  };
  // The slots are plain function pointers, so each setter can be paired with its getter and all
  // four flags share one loop.
  for (const Flag& flag :
       {Flag{entry_->Select, entry_->IsSelected}, Flag{entry_->SetChecked, entry_->IsChecked},
        Flag{entry_->SetSeparator, entry_->IsSeparator}, Flag{entry_->Enable, entry_->IsEnabled}}) {
    // True values other than 1. The lowest bit of 2 is clear, so keeping just that bit would turn
    // it into 0.
    for (ZEKBool value : {ZEKBool{2}, ZEKBool{0xFF}}) {
      const ZEKEntryRef entry = list_->InsertEntry(list, -1);
      // Cleared first, so a flag that starts out set cannot pass the check below by itself.
      flag.set(entry, 0);
      flag.set(entry, value);
      EXPECT_EQ(flag.is(entry), 1) << int{value};
      flag.set(entry, 0);
      EXPECT_EQ(flag.is(entry), 0);
    }
  }
}

TEST_F(ListSuiteTest, SelectingScrollsTheEntryIntoView) {
  const ZEKListRef list = NewList();
  Fill(list, 100);
  // Four rows of 20 show, scrolled by a bar, as a list box lays its list out.
  const ZEKRect bounds{0, 100, 80, 116};
  // The scroll bar and bounds are set on the model itself. Rectangles run top, left, bottom,
  // right, so the bar is 16 wide and stands just right of the 100-wide list.
  ZEKList& model = *ZEKList::FromRef(list);
  model.SetScrollBar(&ZEKSpace::ModelItemOf(
      ZEKItemSuite_Create(dialog_, 2, TestModelItem::kUserType, &bounds, nullptr, 0, 0)));
  model.SetBoundsRect({0, 0, 80, 100});
  const ZEKEntryRef far = list_->GetEntryAtIndex(list, 90);
  const ZEKEntryRef farther = list_->GetEntryAtIndex(list, 95);
  ASSERT_FALSE(entry_->IsInView(far));
  // Clearing a selection must not scroll. This comes before the real selection, while the view is
  // still where it started.
  entry_->Select(farther, 0);
  EXPECT_FALSE(entry_->IsInView(farther));
  entry_->Select(far, 1);
  EXPECT_TRUE(entry_->IsInView(far));
}

TEST_F(ListSuiteTest, PicturesReadBackAndTakeIcons) {
  const ZEKListRef list = NewList();
  const ZEKEntryRef entry = list_->InsertEntry(list, -1);
  entry_->SetPictureID(entry, 5, "normal");
  entry_->SetSelectedPictureID(entry, 6, nullptr);
  entry_->SetDisabledPictureID(entry, 7, "disabled");
  int32_t id = -1;
  const char* name = nullptr;
  entry_->GetDisabledPictureID(entry, &id, &name);
  EXPECT_EQ(id, 7);
  EXPECT_STREQ(name, "disabled");
  // Either out-pointer may be null, and so may both.
  entry_->GetPictureID(entry, nullptr, nullptr);
  entry_->GetPictureID(entry, &id, nullptr);
  EXPECT_EQ(id, 5);
  // The id-only slots of version 1 read and write the same pictures as the later slots that also
  // take a name.
  EXPECT_EQ(EntrySuite<ZEKEntrySuite1>(1)->GetSelectedPictureIDOnly(entry), 6);
  EntrySuite<ZEKEntrySuite1>(1)->SetPictureIDOnly(entry, 8);
  entry_->GetPictureID(entry, &id, &name);
  EXPECT_EQ(id, 8);
  // Setting by id alone drops the old name "normal", and the getter then gives an empty string,
  // not null.
  EXPECT_STREQ(name, "");

  long foreign[4] = {};
  entry_->SetPictureIcon(entry, reinterpret_cast<ZEKIconRef>(foreign));
  // A refused icon leaves the picture as it was, id 8, while the null icon below clears it to 0.
  EXPECT_EQ(EntrySuite<ZEKEntrySuite1>(1)->GetPictureIDOnly(entry), 8);
  EXPECT_EQ(entry_->GetPictureIcon(entry), nullptr);
  entry_->SetPictureIcon(entry, nullptr);
  EXPECT_EQ(EntrySuite<ZEKEntrySuite1>(1)->GetPictureIDOnly(entry), 0) << "no icon clears";
  // The second entry is the one that tries, and fails, to take an icon the first already holds.
  ExpectPicturesTakeIcons(entry_, entry, list_->InsertEntry(list, -1));
}

TEST_F(ListSuiteTest, ForeignDrawerTrackerAndNotifierAreRefused) {
  const ZEKListRef list = NewList();
  const ZEKEntryRef entry = list_->InsertEntry(list, -1);
  long foreign[8] = {};
  entry_->DefaultDraw(entry, reinterpret_cast<ZEKDrawerRef>(foreign));
  // A refused tracker answers 0, the neutral result; the draw and notify slots return nothing, so
  // for them the memory and entry count below are the evidence.
  EXPECT_EQ(entry_->DefaultTrack(entry, reinterpret_cast<ZEKTrackerRef>(foreign)), 0);
  entry_->DefaultNotify(entry, reinterpret_cast<ZEKNotifierRef>(foreign));
  // Other kinds of live handles in their place.
  entry_->DefaultDraw(entry, reinterpret_cast<ZEKDrawerRef>(list));
  EXPECT_EQ(entry_->DefaultTrack(entry, reinterpret_cast<ZEKTrackerRef>(entry)), 0);
  entry_->DefaultNotify(entry, reinterpret_cast<ZEKNotifierRef>(dialog_));
  EXPECT_EQ(std::count(std::begin(foreign), std::end(foreign), 0L), 8);
  EXPECT_EQ(list_->CountEntries(list), 1);
}

// The destroy procedure receives just the entry, so the counter and the table it calls back
// through live here.
struct DestroyLog {
  int calls = 0;
  const ZEKEntrySuite6* suite = nullptr;
};
DestroyLog gDestroyLog;

TEST_F(ListSuiteTest, DestroyTwiceOrFromTheDestroyProcedureDeletesOnce) {
  const ZEKListRef list = NewList();
  Fill(list, 3);
  gDestroyLog = {0, entry_};
  // Destroys the entry again while it is already being destroyed. The nested call must not run
  // this procedure a second time, or it would recurse without end; a count of 1 shows that it does
  // not.
  list_->SetDestroyProc(list, [](ZEKEntryRef entry) {
    ++gDestroyLog.calls;
    gDestroyLog.suite->Destroy(entry);
  });
  const ZEKEntryRef first = list_->GetEntryAtIndex(list, 0);
  entry_->Destroy(first);
  EXPECT_EQ(gDestroyLog.calls, 1);
  EXPECT_EQ(list_->CountEntries(list), 2);
  // The handle is stale by now, and the slot must ignore it without calling the procedure or
  // removing the entry that moved up to index 0.
  entry_->Destroy(first);
  EXPECT_EQ(gDestroyLog.calls, 1);
  EXPECT_EQ(list_->CountEntries(list), 2);
  // The direct check throws on the same handle that the suite slot above took quietly.
  EXPECT_THROW(ZEKSpace::VerifyEntryRef(first), Tessel::KXErrException);
  EXPECT_EQ(entry_->GetID(list_->GetEntryAtIndex(list, 0)), 2);
}

struct NotifyLog {
  int itemCalls = 0;
  bool passOn = false;
  const ZEKEntrySuite6* suite = nullptr;
};
NotifyLog gNotifyLog;

// The entry's default handling hands the notifier to the item that owns the list.
TEST_F(ListSuiteTest, DefaultNotifyReachesTheOwnerItem) {
  const ZEKItemRef item = NewListItem();
  const ZEKListRef list = ZEKItemSuite_GetList(item);
  const ZEKEntryRef entry = list_->InsertEntry(list, -1);
  // Counts what reaches the item; the list's own procedure below decides whether anything does.
  ZEKItemSuite_SetNotifyProc(item, [](ZEKItemRef, ZEKNotifierRef) { ++gNotifyLog.itemCalls; });
  list_->SetNotifyProc(list, [](ZEKEntryRef e, ZEKNotifierRef notifier) {
    // An entry's notifier comes to the list's procedure first, and goes on to the item only if
    // that procedure calls DefaultNotify.
    if (gNotifyLog.passOn) gNotifyLog.suite->DefaultNotify(e, notifier);
  });
  for (bool passOn : {false, true}) {
    // Resets the count on each pass, so the expected 0 and then 1 do not add up.
    gNotifyLog = {0, passOn, entry_};
    entry_->SendNotify(entry, "ZEK Test Notifier");
    EXPECT_EQ(gNotifyLog.itemCalls, passOn ? 1 : 0) << passOn;
  }
  // passOn is still true from the last pass, so a notifier sent for a null type would raise the
  // count to 2.
  entry_->SendNotify(entry, nullptr);
  EXPECT_EQ(gNotifyLog.itemCalls, 1);
}

}  // namespace
