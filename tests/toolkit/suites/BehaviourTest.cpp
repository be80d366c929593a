// What the toolkit entries answer: refused state changes as their codes, the identifier tables,
// text in and out, the item tree, check-box values, panes and windows, and the windows a client
// leaves open at shutdown.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sim/Windows.h>
#include <sim/sim.h>

#include "ToolkitFakeItems.h"
#include "ToolkitSuiteFixture.h"
#include "frame/ErrorCodes.h"
#include "toolkit/core/ryx_Window.h"

namespace {

// An item whose platform answers a chosen result to every activation and visibility change.
class AnsweringItem : public FakeItem {
 public:
  explicit AnsweringItem(RYX::Item* parent) : FakeItem(parent, "answering") {}
  // The same stored answer goes to both kinds of change, so a test can compare how activation and
  // visibility translate one and the same number.
  uint8_t DoSetActive(bool) override { return answer; }
  uint8_t DoSetVisible(bool) override { return answer; }
  uint8_t answer = 0;
};

class BehaviourTest : public ToolkitSuiteFixture {
 protected:
  // A handle carries the address of the VisualObject base, so it is turned back into that type
  // first and only then into a window.
  static RYX::Window& ToolkitWindow(RYXWindowRef window) {
    return *reinterpret_cast<RYX::Window*>(reinterpret_cast<RYX::VisualObject*>(window));
  }
  // The static_cast comes first so that the compiler finds the VisualObject base, whose address is
  // the handle; casting straight from Item would skip any adjustment.
  static RYXItemRef HandleOf(RYX::Item* item) {
    return reinterpret_cast<RYXItemRef>(static_cast<RYX::VisualObject*>(item));
  }
  // The buffer holds one unit more than the entry is told about, and all of it starts as '#', so
  // both unwritten places and a write past the capacity can be seen. The whole buffer is returned,
  // terminators included, and callers cut out the part they compare.
  std::u16string TitleOf(RYXItemRef item, uint32_t capacity, KXErr expected) {
    std::u16string buffer(capacity + 1, u'#');
    EXPECT_EQ(object_->GetText(ObjectOf(item), Title(), capacity, buffer.data()), expected);
    return buffer;
  }
};

TEST_F(BehaviourTest, RefusedChangesAnswerTheirCodes) {
  auto* item = new AnsweringItem(&ToolkitItem(ContentOf(NewWindow())));
  struct Case {
    uint8_t answer;
    KXErr active;
    KXErr visible;
  };
  // The codes cross over: answer 1 gives the A code for activation but the B code for visibility,
  // and answer 2 the reverse. The answers 3 and 255, outside that pair, become the general toolkit
  // exception for both.
  for (const Case& c : {Case{0, kErrNone, kErrNone}, Case{1, kErrItemEnableA, kErrItemShowB},
                        Case{2, kErrItemEnableB, kErrItemShowA},
                        Case{3, kErrToolkitException, kErrToolkitException},
                        Case{255, kErrToolkitException, kErrToolkitException}}) {
    item->answer = c.answer;
    EXPECT_EQ(item_->SetActive(HandleOf(item), 1), c.active) << int{c.answer};
    EXPECT_EQ(object_->SetVisible(ObjectOf(HandleOf(item)), 1), c.visible) << int{c.answer};
  }
}

TEST_F(BehaviourTest, RefusedFocusAnswersWhy) {
  const RYXWindowRef window = NewWindow();
  auto* focused = new FakeItem(&ToolkitItem(ContentOf(window)), "focused");
  auto* other = new FakeItem(&ToolkitItem(ContentOf(window)), "other");
  // Here the item asked to take the focus refuses it, which gives the B code. The A code further
  // down comes from the item that holds the focus and has invalid input.
  other->acceptsFocus = false;
  EXPECT_EQ(item_->SetFocus(HandleOf(other), 1), kErrItemFocusB);
  // Focus is set on the toolkit's window directly, and the suite must then report the same item as
  // its handle.
  ASSERT_EQ(ToolkitWindow(window).SetFocusItem(focused), 0);
  RYXItemRef current = nullptr;
  EXPECT_EQ(window_->GetFocusItem(window, &current), 0);
  EXPECT_EQ(current, HandleOf(focused));
  focused->invalidInput = true;
  // The target is made willing again, so the refusal that follows can only come from the current
  // holder.
  other->acceptsFocus = true;
  EXPECT_EQ(item_->SetFocus(HandleOf(other), 1), kErrItemFocusA);
}

TEST_F(BehaviourTest, IdentifierTablesCopyOnlyTheirExactSize) {
  struct Case {
    KXErr (*getIDs)(void*, uint32_t, uint32_t);
    // The number of identifiers in the suite's table, and so the number of pointers a successful
    // call writes.
    std::size_t count;
  };
  for (const Case& c : {Case{item_->GetIDs, 2}, Case{object_->GetIDs, 1}, Case{window_->GetIDs, 5},
                        Case{window2_->GetIDs, 5}, Case{item2_->GetIDs, 2}}) {
    std::array<const void*, 8> buffer{};
    const auto bytes = static_cast<uint32_t>(c.count * sizeof(void*));
    // The size must match exactly; a larger buffer is refused too. With 8-byte pointers and five
    // identifiers the right size is 40, and 0, 39, 41, 36, 48 and 20 are tried.
    for (uint32_t wrong : {0u, bytes - 1, bytes + 1, bytes - 4, bytes + 8, bytes / 2}) {
      EXPECT_EQ(c.getIDs(buffer.data(), RYX_ID_SET, wrong), kErrToolkitParameter) << wrong;
    }
    for (uint32_t set : {0u, 2u, 0xFFFFFFFFu})
      EXPECT_EQ(c.getIDs(buffer.data(), set, bytes), kErrToolkitParameter) << set;
    EXPECT_EQ(c.getIDs(nullptr, RYX_ID_SET, bytes), kErrToolkitParameter);
    // Checked before the one good call, so it covers all the refusals above together.
    EXPECT_TRUE(std::all_of(buffer.begin(), buffer.end(), [](const void* p) { return !p; }));
    EXPECT_EQ(c.getIDs(buffer.data(), RYX_ID_SET, bytes), 0);
    // The buffer has eight places, so with two identifiers six must still be null: exactly count
    // entries were written and none of them is null.
    EXPECT_EQ(std::count(buffer.begin(), buffer.end(), nullptr), 8 - c.count);
  }
  // Each call hands out the same addresses.
  std::array<const RYXIdentifier*, 5> again{};
  ASSERT_EQ(window2_->GetIDs(again.data(), RYX_ID_SET, sizeof again), 0);
  EXPECT_EQ(again, windowKeys_);
}

TEST_F(BehaviourTest, KeysChooseRectanglesTextsAndWindowStyles) {
  const RYXWindowRef window = NewWindow();
  const RYXItemRef pane = NewPane(ContentOf(window));
  // The order is top, left, bottom, right. The pane's corner at 5, 5 is the offset that the window
  // coordinates below must add: the button's top of 10 in its parent becomes 15, and its bottom of
  // 35 in the window is 30 in the pane.
  const ZEKRect inPane{5, 5, 105, 205};
  ASSERT_EQ(object_->SetRect(ObjectOf(pane), BoundsInParent(), &inPane), 0);
  const RYXItemRef button = NewButton(pane);
  ZEKRect rect{};
  ASSERT_EQ(object_->GetRect(ObjectOf(button), BoundsInParent(), &rect), 0);
  EXPECT_EQ(rect.top, 10);
  EXPECT_EQ(rect.left, 10);
  ASSERT_EQ(object_->GetRect(ObjectOf(button), BoundsInWindow(), &rect), 0);
  EXPECT_EQ(rect.top, 15);
  EXPECT_EQ(rect.left, 15);
  EXPECT_EQ(rect.bottom, 35);
  EXPECT_EQ(rect.right, 95);
  RYXBool has = 7;
  // A key that names no rectangle is not an error for this query: the call succeeds and answers 0,
  // where the starting 7 shows that something was written.
  EXPECT_EQ(object_->HasRect(ObjectOf(button), Title(), &has), 0);
  EXPECT_EQ(has, 0);
  EXPECT_EQ(object_->HasText(ObjectOf(button), Title(), &has), 0);
  EXPECT_EQ(has, 1);
  // A key the object does not take is the toolkit's failure, and writes nothing.
  std::array<char16_t, 8> buffer{u'#'};
  EXPECT_EQ(object_->GetText(ObjectOf(button), BoundsInParent(), 8, buffer.data()),
            kErrToolkitException);
  EXPECT_EQ(buffer[0], u'#');
  EXPECT_EQ(object_->GetRect(ObjectOf(window), ContentBounds(), &rect), 0);

  // Only the style keys make windows.
  const std::size_t windows = sim::Windows().size();
  RYXWindowRef none = nullptr;
  // The title key is a genuine identifier but names no window style, so this tests the choice of
  // key and not a bad pointer.
  EXPECT_EQ(window_->Create(&none, Title(), 1, 0), kErrToolkitException);
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(sim::Windows().size(), windows);
  RYXWindowRef modal = nullptr;
  ASSERT_EQ(window_->Create(&modal, ModalStyle(), 0, 0), 0);
  // The window just made is read from the front of the simulator's list, although the one from
  // NewWindow is still open.
  EXPECT_EQ(sim::Windows().front().cls, kMovableModalWindowClass);
}

TEST_F(BehaviourTest, VersionTwoCreatesTheWindowVersionThreeDoesWithReservedZero) {
  RYXWindowRef old = nullptr;
  ASSERT_EQ(window2_->CreateDefault(&old, DocumentStyle(), 1), 0);
  // A copy, because the window it describes is destroyed before the comparison.
  const sim::WindowInfo made = sim::Windows().front();
  ASSERT_EQ(window2_->Destroy(old), 0);
  NewWindow();
  const sim::WindowInfo madeNow = sim::Windows().front();
  EXPECT_EQ(made.cls, madeNow.cls);
  EXPECT_EQ(made.attributes, madeNow.attributes);
}

TEST_F(BehaviourTest, TextGoesOutTerminatedOrCut) {
  const RYXItemRef button = NewButton(ContentOf(NewWindow()), u"Apply");
  uint32_t length = 0;
  ASSERT_EQ(object_->GetTextLength(ObjectOf(button), Title(), &length), 0);
  // The length counts the terminator: five letters and one zero. A capacity equal to this length
  // is therefore just enough.
  EXPECT_EQ(length, 6u);
  // The strings to compare are built with an explicit length, since otherwise they would end at
  // the first zero.
  EXPECT_EQ(TitleOf(button, 6, 0).substr(0, 6), std::u16string(u"Apply\0", 6));
  // With capacity 5 the text is cut to four letters and still terminated, and the '#' at index 5
  // shows that nothing was written past the capacity. Capacity 1 leaves room for the terminator
  // alone, and capacity 0 writes nothing.
  EXPECT_EQ(TitleOf(button, 5, kErrBufferTooSmall).substr(0, 6), std::u16string(u"Appl\0#", 6));
  EXPECT_EQ(TitleOf(button, 1, kErrBufferTooSmall).substr(0, 2), std::u16string(u"\0#", 2));
  EXPECT_EQ(TitleOf(button, 0, kErrBufferTooSmall).substr(0, 1), u"#");

  // Lone surrogates and U+FFFF come back as they went in.
  const std::u16string odd = {u'a', char16_t{0xD800}, u'b', char16_t{0xFFFF}};
  ASSERT_EQ(object_->SetText(ObjectOf(button), Title(), odd.c_str()), 0);
  // Four units and the terminator fill the capacity of 5 exactly. Text passes as plain 16-bit
  // units, so invalid sequences must not be replaced on the way.
  EXPECT_EQ(TitleOf(button, 5, 0).substr(0, 4), odd);

  // 1 << 20 is 1,048,576 units, so the reported length must be 1,048,577, and that value is then
  // used as the exact capacity.
  const std::u16string large(1 << 20, u'x');
  ASSERT_EQ(object_->SetText(ObjectOf(button), Title(), large.c_str()), 0);
  ASSERT_EQ(object_->GetTextLength(ObjectOf(button), Title(), &length), 0);
  EXPECT_EQ(length, large.size() + 1);
  EXPECT_EQ(TitleOf(button, length, 0).substr(0, large.size()), large);
  EXPECT_EQ(window_->SetTitle(nullptr, large.c_str()), kErrToolkitParameter);
}

TEST_F(BehaviourTest, TheTreeRefusesCyclesAndWindowlessParents) {
  const RYXWindowRef window = NewWindow();
  const RYXItemRef outer = NewPane(ContentOf(window));
  const RYXItemRef inner = NewPane(outer);
  // An item can go neither under itself nor under its own descendant; either would cut a loop off
  // from the tree.
  EXPECT_EQ(item_->ChangeParent(outer, outer), kErrToolkitException);
  EXPECT_EQ(item_->ChangeParent(outer, inner), kErrToolkitException);
  RYXPaneRef loose = nullptr;
  const ZEKRect bounds{0, 0, 50, 50};
  ASSERT_EQ(pane_->CreateInWindow(ToolkitWindow(window).GetWindowRef(), &bounds, &loose), 0);
  // The loose pane sits straight in the platform window and has no toolkit window above it, so it
  // cannot take children from the tree.
  EXPECT_EQ(item_->ChangeParent(inner, ItemOf(loose)), kErrToolkitException);
  RYXItemRef parent = nullptr;
  // Asked after the refusals, to show that the failed moves left the inner pane where it was.
  ASSERT_EQ(item_->GetParent(inner, &parent), 0);
  EXPECT_EQ(parent, outer);
  EXPECT_EQ(pane_->Destroy(loose), 0);

  // Children by index, and nothing past the end.
  const RYXItemRef second = NewButton(outer);
  RYXItemRef child = nullptr;
  // The inner pane is child 0 and the button, added later, child 1, so 2 is the first index past
  // the end.
  ASSERT_EQ(item_->GetChildAt(outer, 1, &child), 0);
  EXPECT_EQ(child, second);
  for (uint32_t past : {2u, 0xFFFFFFFFu}) {
    // Set to a real item first, so that the null afterwards is known to be written. An index past
    // the end is a success with a null answer, not an error.
    child = outer;
    EXPECT_EQ(item_->GetChildAt(outer, past, &child), 0);
    EXPECT_EQ(child, nullptr);
  }
  child = outer;
  EXPECT_EQ(item_->GetChildAt(second, 0, &child), 0);
  EXPECT_EQ(child, nullptr);
  // The content pane is the root of its window's tree, so asking for its parent succeeds and
  // answers null.
  ASSERT_EQ(item_->GetParent(ContentOf(window), &parent), 0);
  EXPECT_EQ(parent, nullptr);
  RYXWindowRef owner = nullptr;
  ASSERT_EQ(item_->GetWindow(second, &owner), 0);
  EXPECT_EQ(owner, window);
}

// A control, its item and its visual object are one address, the whole object's.
TEST_F(BehaviourTest, EveryHandleIsItsObjectsAddress) {
  const RYXWindowRef window = NewWindow();
  const RYXItemRef content = ContentOf(window);
  RYXPaneRef pane = nullptr;
  const ZEKRect bounds{0, 0, 40, 40};
  ASSERT_EQ(pane_->Create(content, &bounds, &pane), 0);
  RYXPushButtonRef button = nullptr;
  ASSERT_EQ(button_->Create(content, &bounds, u"OK", &button), 0);
  const RYXCheckBoxRef box = NewBox(content);
  RYXItemRef items[3] = {};
  ASSERT_EQ(pane_->ToItem(pane, &items[0]), 0);
  ASSERT_EQ(button_->ToItem(button, &items[1]), 0);
  ASSERT_EQ(box_->ToItem(box, &items[2]), 0);
  // Listed in the same order as items, since the loop compares the two arrays index by index.
  const void* controls[3] = {pane, button, box};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(static_cast<const void*>(items[i]), controls[i]);
    RYXVisualObjectRef object = nullptr;
    ASSERT_EQ(item_->ToVisualObject(items[i], &object), 0);
    EXPECT_EQ(static_cast<const void*>(object), controls[i]);
    // A dynamic_cast to void gives the address of the most derived object. Its equality with the
    // handle shows that the base the handle points at lies at the very start of the object, which
    // the casts between handle types rely on.
    EXPECT_EQ(dynamic_cast<const void*>(&ToolkitItem(items[i])), controls[i]);
  }
  RYXVisualObjectRef object = nullptr;
  ASSERT_EQ(window_->ToVisualObject(window, &object), 0);
  EXPECT_EQ(static_cast<const void*>(object), static_cast<const void*>(window));
  EXPECT_EQ(dynamic_cast<const void*>(&ToolkitWindow(window)), static_cast<const void*>(window));
}

TEST_F(BehaviourTest, AccessibilityKindsAreTitleAndValueOnly) {
  const RYXItemRef button = NewButton(ContentOf(NewWindow()));
  EXPECT_EQ(item_->SetAccessibilityAttribute(button, u"AXHelp", u"Applies"), 0);
  for (uint8_t kind : {0, 1}) {
    EXPECT_EQ(item_->SetAccessibilityText(button, kind, u"Apply"), 0) << int{kind};
    // Each kind is removed right after it is set, so both calls are checked on an attribute that
    // is present.
    EXPECT_EQ(item_->RemoveAccessibilityAttribute(button, kind), 0) << int{kind};
  }
  for (uint8_t kind : {2, 255}) {
    EXPECT_EQ(item_->SetAccessibilityText(button, kind, u"Apply"), kErrToolkitException)
        << int{kind};
  }
}

TEST_F(BehaviourTest, CheckBoxValuesAndModes) {
  const RYXCheckBoxRef box = NewBox(ContentOf(NewWindow()));
  EXPECT_EQ(box_->SetMode(box, 1), 0);
  // An unknown mode is a parameter error, while an unknown value further down is a toolkit
  // exception; the two entries refuse differently.
  EXPECT_EQ(box_->SetMode(box, 2), kErrToolkitParameter);
  uint32_t value = 9;
  // The order ends at 0, which the refused values below must leave in place.
  for (uint32_t state : {2u, 1u, 0u}) {
    // Written through the version 2 table and read through the newer one, so both must act on the
    // same control.
    EXPECT_EQ(box2_->SetValue(box, state), 0);
    EXPECT_EQ(box_->GetValue(box, &value), 0);
    EXPECT_EQ(value, state);
  }
  // 0x10001 would turn into a valid 1 if the value were cut to 16 bits, so it must be judged at
  // full width.
  for (uint32_t bad : {3u, 0x10001u, 0xFFFFFFFFu})
    EXPECT_EQ(box_->SetValue(box, bad), kErrToolkitException) << bad;
  EXPECT_EQ(box2_->GetValue(box, &value), 0);
  EXPECT_EQ(value, 0u);
}

// A client destroying a window's content pane leaves the window a fresh one.
TEST_F(BehaviourTest, DestroyingTheContentPaneReplacesIt) {
  const RYXWindowRef window = NewWindow();
  const RYXItemRef content = ContentOf(window);
  NewButton(content);
  // The content item's handle is accepted as a pane, as the content is a pane like any other to
  // this entry.
  EXPECT_EQ(pane_->Destroy(reinterpret_cast<RYXPaneRef>(content)), 0);
  const RYXItemRef fresh = ContentOf(window);
  ASSERT_NE(fresh, nullptr);
  // Starts at 5 so that the 0 must come from the call. The button made in the old pane is not
  // carried over to the new one.
  uint32_t children = 5;
  ASSERT_EQ(item_->GetChildCount(fresh, &children), 0);
  EXPECT_EQ(children, 0u);
  // The window must still close normally after its content was replaced.
  EXPECT_EQ(window_->Destroy(window), 0);
}

TEST_F(BehaviourTest, PanesGoOnlyIntoWindowsThePlatformKnows) {
  const ZEKRect bounds{0, 0, 50, 50};
  RYXPaneRef pane = nullptr;
  void* stackWord = nullptr;
  // One address that cannot be a window and one readable word that is none; both must be refused
  // by asking the platform, and the output stays null.
  for (OpaqueWindowPtr* foreign : {reinterpret_cast<OpaqueWindowPtr*>(uintptr_t{1}),
                                   reinterpret_cast<OpaqueWindowPtr*>(&stackWord)}) {
    EXPECT_EQ(pane_->CreateInWindow(foreign, &bounds, &pane), kErrToolkitParameter);
    EXPECT_EQ(pane, nullptr);
  }
}

// A window the client never destroyed goes at shutdown, without a call to its procedures.
TEST_F(BehaviourTest, WindowsLeftOpenGoAtShutdownSilently) {
  const RYXWindowRef window = NewWindow();
  ASSERT_EQ(object_->SetVisible(ObjectOf(window), 1), 0);
  const RYXItemRef button = NewButton(ContentOf(window));
  // Static because a lambda that captures nothing is needed as a plain procedure pointer; it is
  // reset below so that a repeated run starts from zero.
  static int calls = 0;
  calls = 0;
  ASSERT_EQ(item_->AddEventHandler(
                button, 40, [](RYXEventRef, uintptr_t) -> int32_t { return ++calls; }, 0, nullptr),
            0);
  // The client's suites are handed back before the shutdown, while the window is left open on
  // purpose, so its removal can only be the shutdown's work.
  held_.ReleaseAll(host(), client_);
  ASSERT_EQ(host().Shutdown(plugin()), 0);
  EXPECT_EQ(calls, 0);
  // The window and every platform control must be gone, the button's included.
  EXPECT_TRUE(sim::Windows().empty());
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::Control), 0u);
}

// Panes made straight in a platform window belong to no toolkit object: they go with the client
// window they sit in, and the ones left go at shutdown.
TEST_F(BehaviourTest, PanesMadeInAPlatformWindowGoWithItOrAtShutdown) {
  const ZEKRect bounds{0, 0, 50, 50};
  const RYXWindowRef closed = NewWindow();
  RYXPaneRef withWindow = nullptr;
  ASSERT_EQ(pane_->CreateInWindow(ToolkitWindow(closed).GetWindowRef(), &bounds, &withWindow), 0);
  ASSERT_EQ(window_->Destroy(closed), 0);
  // Closing the window already ended the pane, so its handle is stale and gets the same answer as
  // any bad handle.
  EXPECT_EQ(pane_->Destroy(withWindow), kErrToolkitParameter);

  const RYXWindowRef open = NewWindow();
  RYXPaneRef left = nullptr;
  ASSERT_EQ(pane_->CreateInWindow(ToolkitWindow(open).GetWindowRef(), &bounds, &left), 0);
  held_.ReleaseAll(host(), client_);
  ASSERT_EQ(host().Shutdown(plugin()), 0);
  // Counts toolkit objects while the next line counts platform controls; both must reach zero, or
  // the pane left in the open window would survive on one side.
  EXPECT_EQ(RYX::VisualObject::LiveCount(), 0u);
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::Control), 0u);
}

}  // namespace
