/*
 * Exercises the calls that create, read, change, embed and dispose controls, and compares what
 * their getters return with the simulator's own record of a control, sim::Control. The tests build
 * on the shown window that ControlFixture keeps in window_, and the first control made there
 * brings a root control with it. That root is not part of sim::LiveControls, so a count of 0 means
 * that the controls made by the test are gone while the window may still stand. Tests that compare
 * with a fixed count therefore depend on earlier controls having been disposed first. Injected
 * faults and expected misuse are set up just before the calls they concern.
 */
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ControlFixture.h"

namespace controls_test {
namespace {

class ControlManagerTest : public ControlFixture {};

// Rect goes top, left, bottom, right, so this is 20 high and 100 wide. The ring and move checks
// below work from these numbers.
constexpr Rect kBounds{10, 10, 30, 110};

// A row ties a creation call to the Api key that makes it fail and to the kind and values a fresh
// control must report. The create wrapper gives the differing signatures one shape and hands the
// out pointer straight through, which lets the test see whether a failed call wrote to it.
struct Creator {
  const char* name;
  sim::Api api;
  OSType kind;
  SInt32 value, minimum, maximum;
  std::function<OSStatus(WindowRef, const Rect*, ControlRef*)> create;
};

// Keep each row's numbers in step with the arguments in its lambda. Where the call takes no range,
// the row states the default: 0 to 1 for push and bevel buttons, 0 to 2 for check boxes and radio
// buttons, whose 2 is the mixed state.
const Creator kCreators[] = {
    {"push", sim::Api::CreatePushButtonControl, kControlKindPushButton, 0, 0, 1,
     [](WindowRef w, const Rect* r, ControlRef* c) {
       return CreatePushButtonControl(w, r, CFSTR("OK"), c);
     }},
    {"check box", sim::Api::CreateCheckBoxControl, kControlKindCheckBox, 1, 0, 2,
     [](WindowRef w, const Rect* r, ControlRef* c) {
       return CreateCheckBoxControl(w, r, CFSTR("Box"), 1, true, c);
     }},
    {"radio", sim::Api::CreateRadioButtonControl, kControlKindRadioButton, 0, 0, 2,
     [](WindowRef w, const Rect* r, ControlRef* c) {
       return CreateRadioButtonControl(w, r, CFSTR("One"), 0, true, c);
     }},
    {"user pane", sim::Api::CreateUserPaneControl, kControlKindUserPane, 0, 0, 0,
     [](WindowRef w, const Rect* r, ControlRef* c) {
       return CreateUserPaneControl(w, r, kControlSupportsFocus, c);
     }},
    {"static text", sim::Api::CreateStaticTextControl, kControlKindStaticText, 0, 0, 0,
     [](WindowRef w, const Rect* r, ControlRef* c) {
       return CreateStaticTextControl(w, r, CFSTR("Label"), nullptr, c);
     }},
    {"group box", sim::Api::CreateGroupBoxControl, kControlKindGroupBox, 0, 0, 0,
     [](WindowRef w, const Rect* r, ControlRef* c) {
       return CreateGroupBoxControl(w, r, CFSTR("Group"), true, c);
     }},
    {"bevel", sim::Api::CreateBevelButtonControl, kControlKindBevelButton, 0, 0, 1,
     [](WindowRef w, const Rect* r, ControlRef* c) {
       return CreateBevelButtonControl(w, r, CFSTR("B"), 0, kControlBehaviorToggles, nullptr, 0, 0,
                                       0, c);
     }},
    {"picture", sim::Api::CreatePictureControl, kControlKindPicture, 0, 0, 0,
     [](WindowRef w, const Rect* r, ControlRef* c) {
       // The inner braces set the first member of the union, here the picture's resource ID.
       const ControlButtonContentInfo content{kControlContentPictRes, {128}};
       return CreatePictureControl(w, r, &content, true, c);
     }},
    {"scroll bar", sim::Api::CreateScrollBarControl, kControlKindScrollBar, 5, 0, 100,
     [](WindowRef w, const Rect* r, ControlRef* c) {
       // The arguments run value 5, minimum 0, maximum 100, then view size 10, which the row does
       // not check.
       return CreateScrollBarControl(w, r, 5, 0, 100, 10, true, nullptr, c);
     }},
    {"progress", sim::Api::CreateProgressBarControl, kControlKindProgressBar, 3, 0, 10,
     [](WindowRef w, const Rect* r, ControlRef* c) {
       return CreateProgressBarControl(w, r, 3, 0, 10, false, c);
     }},
    {"chasing arrows", sim::Api::CreateChasingArrowsControl, kControlKindChasingArrows, 0, 0, 0,
     [](WindowRef w, const Rect* r, ControlRef* c) { return CreateChasingArrowsControl(w, r, c); }},
    {"little arrows", sim::Api::CreateLittleArrowsControl, kControlKindLittleArrows, 4, 1, 9,
     [](WindowRef w, const Rect* r, ControlRef* c) {
       // The one row whose minimum is not 0, so it is the one that shows the minimum is really
       // passed on.
       return CreateLittleArrowsControl(w, r, 4, 1, 9, 1, c);
     }},
};

// Each creator makes its kind in the window's root (made on first need) with its values; a fault
// makes it fail with the status and leaves the out parameter and the world as they were.
TEST_F(ControlManagerTest, CreatorsMakeTheirKindOrFailCleanly) {
  for (const Creator& c : kCreators) {
    SCOPED_TRACE(c.name);
    ControlRef control = nullptr;
    // Asserted, not just expected, since every check after it needs a control.
    ASSERT_EQ(c.create(window_, &kBounds, &control), noErr);
    ControlKind kind{};
    EXPECT_EQ(GetControlKind(control, &kind), noErr);
    EXPECT_EQ(kind.signature, kControlKindSignatureApple);
    EXPECT_EQ(kind.kind, c.kind);
    EXPECT_EQ(GetControl32BitValue(control), c.value);
    EXPECT_EQ(GetControl32BitMinimum(control), c.minimum);
    EXPECT_EQ(GetControl32BitMaximum(control), c.maximum);
    EXPECT_EQ(GetControlOwner(control), window_);
    // A new control that nobody embedded must already have the window's root as its parent.
    ControlRef root = nullptr, super = nullptr;
    EXPECT_EQ(GetRootControl(window_, &root), noErr);
    EXPECT_EQ(GetSuperControl(control, &super), noErr);
    EXPECT_EQ(super, root);
    EXPECT_TRUE(IsControlVisible(control));
    EXPECT_TRUE(IsControlActive(control));
    // Disposed before the failing call, so that the count of 0 at the end of the pass also proves
    // the failed call left no control behind.
    DisposeControl(control);

    sim::Fail(c.api).With(memFullErr);
    // A marker that is compared but never followed. Starting from null would not tell an out
    // parameter left alone from one set to null.
    auto* const untouched = reinterpret_cast<ControlRef>(std::uintptr_t{0x10});
    control = untouched;
    EXPECT_EQ(c.create(window_, &kBounds, &control), memFullErr);
    EXPECT_EQ(control, untouched);
    EXPECT_EQ(sim::LiveControls(), 0u);
  }
}

// NewControl picks the kind by number and returns the control itself, so a refusal can only show
// as null.
TEST_F(ControlManagerTest, NewControlKnowsItsProcIDsOnly) {
  struct Case {
    SInt16 procID;
    OSType kind;  // 0: no control
  };
  // 400 and 415 are the two ends of the pop-up range, and 399 and 416 lie just outside it, so a
  // range check that is off by one fails here.
  const Case cases[] = {{0, kControlKindPushButton},
                        {1, kControlKindCheckBox},
                        {2, kControlKindRadioButton},
                        {16, kControlKindScrollBar},
                        {80, kControlKindProgressBar},
                        {112, kControlKindChasingArrows},
                        {400, kControlKindPopupButton},
                        {415, kControlKindPopupButton},
                        {3, 0},
                        {399, 0},
                        {416, 0}};
  // Fills all 64 bits: a reference cut to 32 would read back as 0x9ABCDEF0 and fail the
  // comparison.
  auto* const reference = reinterpret_cast<SRefCon>(std::uintptr_t{0x123456789ABCDEF0});
  const unsigned char title[] =
      "\x03"
      "Go\x8A";  // Mac Roman 0x8A is a-diaeresis
  for (const Case& c : cases) {
    SCOPED_TRACE(c.procID);
    // After the title come visible, then value 1, minimum 0 and maximum 1. Passing false for
    // visible is what the check on info->visible relies on.
    ControlRef control = NewControl(window_, &kBounds, title, false, 1, 0, 1, c.procID, reference);
    if (c.kind == 0) {
      EXPECT_EQ(control, nullptr);
      continue;
    }
    ASSERT_NE(control, nullptr);
    const auto info = sim::Control(control);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->kind, c.kind);
    // The title had 3 bytes in Mac Roman and has 4 in UTF-8, because the last character becomes C3
    // A4.
    EXPECT_EQ(info->title, "Go\xC3\xA4");
    EXPECT_FALSE(info->visible);
    EXPECT_EQ(GetControlReference(control), reference);
    DisposeControl(control);
  }
  // ID 0 made a push button in the first row, so the null here comes from the fault alone.
  sim::Fail(sim::Api::NewControl);
  EXPECT_EQ(NewControl(window_, &kBounds, title, true, 0, 0, 1, 0, nullptr), nullptr);
}

// Values are kept as given: a mixed -1 reads back, a maximum below the minimum stays, and the
// 16-bit reader gives the low 16 bits.
TEST_F(ControlManagerTest, ValuesAreStoredUnclamped) {
  ControlRef box = nullptr;
  ASSERT_EQ(CreateCheckBoxControl(window_, &kBounds, CFSTR("Mixed"), 0, false, &box), noErr);
  SetControlValue(box, -1);
  EXPECT_EQ(GetControlValue(box), -1);
  EXPECT_EQ(GetControl32BitValue(box), -1);
  // -5 is below both the minimum of 0 and the current value of -1, yet neither the maximum nor the
  // value may be adjusted.
  SetControl32BitMaximum(box, -5);
  EXPECT_EQ(GetControl32BitMaximum(box), -5);
  EXPECT_EQ(GetControl32BitValue(box), -1);
  SetControl32BitValue(box, 40000);
  // 40000 does not fit in a signed 16-bit value, so it reads as 40000 - 65536 = -25536. The 32-bit
  // reader still gives 40000.
  EXPECT_EQ(GetControlValue(box), -25536);
  EXPECT_EQ(GetControl32BitValue(box), 40000);
  SetControlViewSize(box, 7);
  EXPECT_EQ(GetControlViewSize(box), 7);
}

TEST_F(ControlManagerTest, DataTagsFontStyleAndProperties) {
  ControlRef button = PushButton(kBounds);
  const Boolean on = true;
  EXPECT_EQ(SetControlData(button, 0, kControlPushButtonDefaultTag, sizeof on, &on), noErr);
  const ControlSize small = kControlSizeSmall;
  EXPECT_EQ(SetControlData(button, 0, kControlSizeTag, sizeof small, &small), noErr);
  const char bytes[] = "abcdef";
  // A tag of the test's own, stored under part 5: the data must be kept as plain bytes. sizeof
  // counts the closing zero, which makes 7.
  EXPECT_EQ(SetControlData(button, 5, FourCC("any "), sizeof bytes, bytes), noErr);

  Size size = 0;
  // A null buffer with size 0 asks for the stored size only.
  EXPECT_EQ(GetControlData(button, 5, FourCC("any "), 0, nullptr, &size), noErr);
  EXPECT_EQ(size, Size{sizeof bytes});
  char shortBuffer[3] = {'x', 'x', 'x'};
  // Asking for 2 of the 7 bytes is no error: "ab" is copied and the third byte keeps its x, which
  // shows that nothing is written past the size given.
  EXPECT_EQ(GetControlData(button, 5, FourCC("any "), 2, shortBuffer, &size), noErr);
  EXPECT_EQ(std::string(shortBuffer, 3), "abx");
  // Data is found by part and tag together, so the tag stored under part 5 does not exist for part
  // 0.
  EXPECT_EQ(GetControlData(button, 0, FourCC("any "), 0, nullptr, &size), errDataNotSupported);
  ControlSize readSize = 0;
  EXPECT_EQ(GetControlData(button, 0, kControlSizeTag, sizeof readSize, &readSize, nullptr), noErr);
  EXPECT_EQ(readSize, kControlSizeSmall);

  // The flags say which fields count: font 4, size 9 and centred text. Style and mode stay 0 and
  // are not flagged.
  const ControlFontStyleRec style{kControlUseFontMask | kControlUseSizeMask | kControlUseJustMask,
                                  4,
                                  9,
                                  0,
                                  0,
                                  teCenter,
                                  {},
                                  {}};
  EXPECT_EQ(SetControlFontStyle(button, &style), noErr);
  ControlFontStyleRec read{};
  // The style was set through its own call but must also be readable through the data tag.
  EXPECT_EQ(GetControlData(button, 0, kControlFontStyleTag, sizeof read, &read, nullptr), noErr);
  EXPECT_EQ(read.flags, style.flags);
  EXPECT_EQ(read.size, 9);
  EXPECT_EQ(read.just, teCenter);

  const auto info = sim::Control(button);
  ASSERT_TRUE(info);
  // The three are the default, size and test tags set above. The font style is kept apart and does
  // not add a fourth.
  EXPECT_EQ(info->dataTags.size(), 3u);
  EXPECT_EQ(info->font.font, 4);

  UInt32 propertySize = 0;
  EXPECT_EQ(GetControlProperty(button, FourCC("ZEK "), FourCC("item"), 0, &propertySize, nullptr),
            errControlPropertyNotFound);
  // The property's value is the pointer itself, so its address is passed and sizeof item bytes are
  // copied. What it points to does not matter.
  void* item = &propertySize;
  EXPECT_EQ(SetControlProperty(button, FourCC("ZEK "), FourCC("item"), sizeof item, &item), noErr);
  void* readItem = nullptr;
  EXPECT_EQ(GetControlProperty(button, FourCC("ZEK "), FourCC("item"), sizeof readItem,
                               &propertySize, &readItem),
            noErr);
  EXPECT_EQ(readItem, item);
  EXPECT_EQ(propertySize, sizeof item);
  // Cleared so that the size checked next must come from GetControlPropertySize and not from the
  // call before.
  propertySize = 0;
  EXPECT_EQ(GetControlPropertySize(button, FourCC("ZEK "), FourCC("item"), &propertySize), noErr);
  EXPECT_EQ(propertySize, sizeof item);
  EXPECT_EQ(RemoveControlProperty(button, FourCC("ZEK "), FourCC("item")), noErr);
  EXPECT_EQ(RemoveControlProperty(button, FourCC("ZEK "), FourCC("item")),
            errControlPropertyNotFound);
  EXPECT_EQ(GetControlPropertySize(button, FourCC("ZEK "), FourCC("item"), &propertySize),
            errControlPropertyNotFound);
  // For a missing property the status must come back even when both out pointers are null.
  EXPECT_EQ(GetControlProperty(button, FourCC("ZEK "), FourCC("item"), 0, nullptr, nullptr),
            errControlPropertyNotFound);
}

// The default ring makes a push button's structure 4 px larger; the switch can be turned off.
TEST_F(ControlManagerTest, ControlRegionIncludesTheDefaultRing) {
  ControlRef button = PushButton(kBounds);
  RgnHandle region = NewRgn();
  Rect area{};
  // This name can compare equal to null, as the end of the test shows, so it is tested before it
  // is called.
  ASSERT_NE(GetControlRegion, nullptr);
  EXPECT_EQ(GetControlRegion(button, kControlStructureMetaPart, region), noErr);
  EXPECT_TRUE(EqualRect(GetRegionBounds(region, &area), &kBounds));
  const Boolean on = true;
  SetControlData(button, 0, kControlPushButtonDefaultTag, sizeof on, &on);
  EXPECT_EQ(GetControlRegion(button, kControlStructureMetaPart, region), noErr);
  // Each edge of kBounds moves out by 4: 10 - 4 = 6 for top and left, 30 + 4 = 34 and 110 + 4 =
  // 114 for bottom and right.
  const Rect ringed{6, 6, 34, 114};
  EXPECT_TRUE(EqualRect(GetRegionBounds(region, &area), &ringed));
  // A push button has no indicator, so asking for that part is an error and not an empty region.
  EXPECT_EQ(GetControlRegion(button, kControlIndicatorPart, region), errInvalidPartCode);
  DisposeRgn(region);
  sim::SetAvailable(sim::Api::GetControlRegion, false);
  EXPECT_EQ(GetControlRegion, nullptr);
}

TEST_F(ControlManagerTest, TitlesRoundTripWithoutLeakingStrings) {
  ControlRef button = PushButton(kBounds);
  // Counted once the button exists, so its first title is already included. Replacing the title
  // twice must end at the same number, which needs each old string to be let go.
  const std::size_t strings = sim::LiveCount(sim::ObjectKind::CFString);
  EXPECT_EQ(SetControlTitleWithCFString(button, CFSTR("Cancel")), noErr);
  CFStringRef copy = nullptr;
  EXPECT_EQ(CopyControlTitleAsCFString(button, &copy), noErr);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(CFStringGetLength(copy), 6);
  // The copy belongs to the caller. Without this release the final count would be too high.
  CFRelease(copy);
  const unsigned char pascal[] = "\x02Hi";
  SetControlTitle(button, pascal);
  EXPECT_EQ(sim::Control(button)->title, "Hi");
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::CFString), strings);
}

// Children go with their embedder, and a window takes its controls with it.
TEST_F(ControlManagerTest, EmbeddingAndDisposal) {
  ControlRef group = nullptr;
  const Rect groupBounds{5, 5, 150, 250};
  ASSERT_EQ(CreateGroupBoxControl(window_, &groupBounds, CFSTR("G"), true, &group), noErr);
  ControlRef button = PushButton(kBounds);
  ControlRef other = PushButton({40, 10, 60, 110});
  EXPECT_EQ(EmbedControl(button, group), noErr);
  // Allowing this would make a loop of parents. The button must stay inside the group, as the
  // count below confirms.
  EXPECT_EQ(EmbedControl(group, button), -30591);  // into its own child
  EXPECT_EQ(EmbedControl(other, button), -30590);  // a push button embeds nothing
  UInt16 count = 0;
  EXPECT_EQ(CountSubControls(group, &count), noErr);
  EXPECT_EQ(count, 1);
  ControlRef child = nullptr;
  EXPECT_EQ(GetIndexedSubControl(group, 1, &child), noErr);
  EXPECT_EQ(child, button);
  // Indexes start at 1, so 2 is already past the only child.
  EXPECT_EQ(GetIndexedSubControl(group, 2, &child), paramErr);

  // Moving the embedder moves what it embeds.
  MoveControl(group, 15, 25);
  Rect moved{};
  GetControlBounds(button, &moved);
  // The group's left goes from 5 to 15 and its top from 5 to 25. The button moves by the same 10
  // and 20, from 10, 10 to left 20 and top 30.
  EXPECT_EQ(moved.left, 20);
  EXPECT_EQ(moved.top, 30);

  DisposeControl(group);
  EXPECT_FALSE(sim::Control(button));
  // The one left is other: its embedding was refused, so it stayed outside the group.
  EXPECT_EQ(sim::LiveControls(), 1u);

  DisposeWindow(window_);
  // TearDown disposes window_ unless it is null, so leaving it set would dispose the window twice.
  window_ = nullptr;
  EXPECT_EQ(sim::LiveControls(), 0u);
  EXPECT_FALSE(sim::Control(other));
}

// What an embedder lists after children leave it from anywhere, one at a time or many in a row,
// by disposal or by moving to another embedder: the rest in their order, new ones at the end.
TEST_F(ControlManagerTest, ChildOrderSurvivesRemovalsFromAnywhere) {
  struct Case {
    const char* name;
    std::vector<int> disposed;  // indexes of the children made, in the order they go
  };
  const Case cases[] = {
      {"middle", {3}},
      {"first", {0}},
      {"last", {7}},
      {"front run", {0, 1, 2, 3, 4}},
      {"back run", {7, 6, 5, 4, 3}},
      {"every other", {1, 3, 5, 7}},
      {"all but one", {0, 1, 2, 4, 5, 6, 7}},
  };
  // Every case starts with eight children and must end with no live controls, so the cases do not
  // affect one another.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ControlRef group = nullptr;
    const Rect groupBounds{5, 5, 150, 250};
    ASSERT_EQ(CreateGroupBoxControl(window_, &groupBounds, CFSTR("G"), true, &group), noErr);
    ControlRef other = nullptr;
    ASSERT_EQ(CreateGroupBoxControl(window_, &groupBounds, CFSTR("H"), true, &other), noErr);
    std::vector<ControlRef> made;
    for (int i = 0; i < 8; ++i) {
      made.push_back(PushButton(kBounds));
      ASSERT_EQ(EmbedControl(made.back(), group), noErr);
    }
    std::vector<ControlRef> expected = made;
    // For {1, 3, 5, 7}, children 1 and 5 are disposed and 3 and 7 move to the other group. The
    // first group is left with 0, 2, 4, 6 and then the new button.
    for (std::size_t step = 0; step < c.disposed.size(); ++step) {
      ControlRef leaving = made[static_cast<std::size_t>(c.disposed[step])];
      // Every other one moves to the other embedder instead of being disposed.
      if (step % 2 == 0) {
        DisposeControl(leaving);
      } else {
        ASSERT_EQ(EmbedControl(leaving, other), noErr);
      }
      // Removes by value and keeps the order of the rest, which is the order the group must
      // report.
      std::erase(expected, leaving);
    }
    expected.push_back(PushButton(kBounds));
    ASSERT_EQ(EmbedControl(expected.back(), group), noErr);
    UInt16 count = 0;
    EXPECT_EQ(CountSubControls(group, &count), noErr);
    // Asserted because the loop below indexes expected by this count.
    ASSERT_EQ(count, expected.size());
    EXPECT_EQ(sim::Control(group)->children, expected.size());
    for (UInt16 i = 0; i < count; ++i) {
      ControlRef child = nullptr;
      EXPECT_EQ(GetIndexedSubControl(group, static_cast<UInt16>(i + 1), &child), noErr);
      EXPECT_EQ(child, expected[i]) << "child " << i + 1;
    }
    // Whatever is still embedded goes with its embedder.
    DisposeControl(group);
    for (ControlRef child : expected)
      EXPECT_FALSE(sim::Control(child));
    // Takes the moved children with it. The count of 0 after it shows that they really changed
    // owner and were not lost on the way.
    DisposeControl(other);
    EXPECT_EQ(sim::LiveControls(), 0u);
  }
}

// Idle time goes to user panes that ask for it, however deep they are embedded.
TEST_F(ControlManagerTest, IdleReachesPanesThatWantIt) {
  ControlRef outer = UserPane({0, 0, 100, 100}, kControlSupportsEmbedding);
  ControlRef wants = UserPane({10, 10, 20, 20}, kControlWantsIdle);
  ControlRef other = UserPane({30, 30, 40, 40}, kControlSupportsFocus);
  ASSERT_EQ(EmbedControl(wants, outer), noErr);
  IdleControls(window_);
  // One IdleControls call gives exactly one idle. The outer pane passes it down without counting
  // one itself, as it did not ask for any.
  EXPECT_EQ(sim::Control(wants)->idleCount, 1);
  EXPECT_EQ(sim::Control(other)->idleCount, 0);
  EXPECT_EQ(sim::Control(outer)->idleCount, 0);
}

// Stale, foreign and wrong-kind references are misuse and give the neutral result.
TEST_F(ControlManagerTest, StaleAndForeignReferencesAreRefused) {
  ControlRef stale = PushButton(kBounds);
  DisposeControl(stale);
  int local = 0;
  // The address of a plain int, which was never a control. The window below is a live object, but
  // of another type.
  auto* foreign = reinterpret_cast<ControlRef>(&local);
  auto* wrongKind = reinterpret_cast<ControlRef>(window_);
  for (ControlRef bad : {stale, foreign, wrongKind}) {
    // Lives for one pass of the loop and covers all the calls in it.
    sim::ExpectMisuse misuse;
    EXPECT_EQ(GetControl32BitValue(bad), 0);
    EXPECT_EQ(SetControlTitleWithCFString(bad, CFSTR("x")), errUnknownControl);
    EXPECT_EQ(SetControlData(bad, 0, kControlSizeTag, 0, nullptr), errUnknownControl);
    EXPECT_EQ(TestControl(bad, {20, 20}), kControlNoPart);
    EXPECT_EQ(HandleControlClick(bad, {20, 20}, 0, nullptr), kControlNoPart);
    // The window is valid here, so the status can only be about the control.
    EXPECT_EQ(SetKeyboardFocus(window_, bad, kControlFocusNextPart), errUnknownControl);
    Draw1Control(bad);
  }
  // Disposing again is reported under a message of its own, so it gets its own expectation outside
  // the loop.
  sim::ExpectMisuse twice("DisposeControl", "double dispose");
  DisposeControl(stale);
}

}  // namespace
}  // namespace controls_test
