// Toolkit events: their optional parts, and the platform events they carry and mark.
#include <functional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <mac/CarbonEvents.h>
#include <mac/MacErrors.h>
#include <sim/sim.h>
#include <sim_gtest.h>

#include "tests/toolkit/core/ToolkitDoubles.h"
#include "toolkit/core/ryx_Event.h"
#include "toolkit/core/ryx_EventRefHolder.h"
#include "toolkit/core/ryx_MacError.h"

namespace {

using RYX::Event;
namespace Kind = RYX::Kind;

// The message of the runtime error the call throws, or "" when it throws none.
std::string Failure(const std::function<void()>& call) {
  // Only runtime errors become a message; an exception of any other type leaves the function and
  // fails the test.
  try {
    call();
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "";
}

TEST(EventPartsTest, AbsentPartsNameThemselvesAndSetOnesComeBack) {
  Event event(Kind::Action, nullptr);
  // The three image getters share one message because SetImage sets all three parts together.
  // GetMacCharCode has wording of its own, "Mac eventref" where its neighbours say "Mac event".
  const struct {
    const char* message;
    std::function<void()> get;
  } getters[] = {
      {"User data never set", [&] { event.GetUserData(); }},
      {"Draw context never set", [&] { event.GetDrawContext(); }},
      {"Image never set", [&] { event.GetImageID(); }},
      {"Image never set", [&] { event.GetImageRect(); }},
      {"Image never set", [&] { event.GetImageData(); }},
      {"Menu item never set", [&] { event.GetMenuItem(); }},
      {"Mac event never set", [&] { event.GetMacEventRef(); }},
      {"Mac event never set", [&] { event.GetMacCallRef(); }},
      {"Mac eventref never set", [&] { event.GetMacCharCode(); }},
      {"List Row ID never set", [&] { event.GetListRowID(); }},
      {"List Column ID never set", [&] { event.GetListColumnID(); }},
  };
  for (const auto& getter : getters)
    EXPECT_EQ(Failure(getter.get), getter.message);

  // Pointer-sized words keep their high bits.
  const uintptr_t word = ~uintptr_t{0} - 1;
  event.SetUserData(word);
  event.SetDrawContext(word - 1);
  event.SetImage(7, Rect{1, 2, 3, 4}, word - 2);
  // The largest 32-bit value here, and zero for the column below, are ordinary values: neither is
  // taken to mean that the part was never set.
  event.SetMenuItem(0xFFFFFFFF);
  event.SetListRowID(9);
  event.SetListColumnID(0);
  EXPECT_EQ(event.GetUserData(), word);
  EXPECT_EQ(event.GetDrawContext(), word - 1);
  EXPECT_EQ(event.GetImageID(), 7u);
  EXPECT_EQ(event.GetImageRect().right, 4);
  EXPECT_EQ(event.GetImageData(), word - 2);
  EXPECT_EQ(event.GetMenuItem(), 0xFFFFFFFFu);
  EXPECT_EQ(event.GetListRowID(), 9u);
  EXPECT_EQ(event.GetListColumnID(), 0u);
  // Without a Carbon event there is nowhere to keep a mark: the answer is false, and MarkSeen must
  // simply return.
  EXPECT_FALSE(event.IsMarkedSeen());
  event.MarkSeen();  // nothing to mark
}

class PlatformEventTest : public sim::SimTest {
 protected:
  // The base fixture is set up first; dispatch is then turned on because its switch is static and
  // may have been left off.
  void SetUp() override {
    SimTest::SetUp();
    RYX::EventDispatcher::EnableDispatchForTesting();
  }

  // The caller owns the returned reference and has to release it. The check is an EXPECT because
  // an ASSERT cannot be used in a function that returns a value.
  static EventRef NewEvent(OSType eventClass = kEventClassControl, UInt32 kind = 1) {
    EventRef event = nullptr;
    EXPECT_EQ(CreateEvent(nullptr, eventClass, kind, 0, kEventAttributeNone, &event), noErr);
    return event;
  }
  // Counts the events that still have a reference, which is how the tests see whether a record or
  // holder let go of its own.
  static std::size_t LiveEvents() { return sim::LiveCount(sim::ObjectKind::Event); }
};

// The control's handler and then the window's see one Carbon event: only the first turns it
// into a toolkit event.
TEST_F(PlatformEventTest, ACarbonEventIsDispatchedOnce) {
  TestItem item;
  int runs = 0;
  item.AddHandler(Kind::Action, FunctionHandler([&](Event&) { ++runs; }));
  const EventRef carbon = NewEvent();
  {
    // The third argument is the call ref and the fourth the Carbon event, so the record is tied to
    // carbon but has no call ref.
    Event first(Kind::Action, &item, nullptr, carbon);
    EXPECT_FALSE(first.IsMarkedSeen());
    EXPECT_TRUE(item.Dispatch(first));
    EXPECT_TRUE(first.IsMarkedSeen());
    // A separate holder sees the mark too, so it is kept in the Carbon event and not in the
    // toolkit's record. That is why the second record is refused although it is new.
    EXPECT_TRUE(RYX::EventRefHolder(carbon, false).GetSeenMark());
    Event second(Kind::Action, &item, nullptr, carbon);
    EXPECT_FALSE(item.Dispatch(second));
  }
  EXPECT_EQ(runs, 1);
  // With no Carbon event there is no mark to find, so the same handler runs again and runs becomes
  // 2.
  Event withoutCarbonEvent(Kind::Action, &item);
  EXPECT_TRUE(item.Dispatch(withoutCarbonEvent));
  EXPECT_EQ(runs, 2);
  ReleaseEvent(carbon);
}

TEST_F(PlatformEventTest, TheRecordHoldsItsCarbonEventUntilItGoes) {
  const EventRef carbon = NewEvent();
  {
    const Event event(Kind::Action, nullptr, nullptr, carbon);
    // From here on the record's own reference is the only one, and the count of 1 below depends on
    // it.
    ReleaseEvent(carbon);
    EXPECT_EQ(LiveEvents(), 1u);
    EXPECT_EQ(event.GetMacEventRef(), carbon);
    // Once a Carbon event is set, a null call ref is handed back as null; the getter throws only
    // when there is no Carbon event.
    EXPECT_EQ(event.GetMacCallRef(), nullptr);
  }
  EXPECT_EQ(LiveEvents(), 0u);

  // With a throwing handler too.
  TestItem item;
  item.AddHandler(Kind::Action, FunctionHandler([](Event&) { throw std::runtime_error("x"); }));
  const EventRef thrown = NewEvent();
  try {
    // Declared inside the try block so that unwinding destroys it, and with it its reference,
    // before the events are counted.
    Event event(Kind::Action, &item, nullptr, thrown);
    ReleaseEvent(thrown);
    item.Dispatch(event);
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(LiveEvents(), 0u);
}

TEST_F(PlatformEventTest, TheHolderRetainsWhenAskedAndReadsTheMark) {
  const EventRef carbon = NewEvent();
  {
    // With true the holder takes a reference of its own, which keeps the event alive after the
    // test releases the one it created.
    RYX::EventRefHolder holder(carbon, true);
    ReleaseEvent(carbon);
    EXPECT_EQ(LiveEvents(), 1u);
    EXPECT_FALSE(holder.GetSeenMark());
    holder.SetSeenMark(true);
    EXPECT_TRUE(holder.GetSeenMark());
    // Clearing is not the same as never setting, but both must read as false.
    holder.SetSeenMark(false);
    EXPECT_FALSE(holder.GetSeenMark());
  }
  EXPECT_EQ(LiveEvents(), 0u);
}

// A mark of the wrong type is a platform failure, not an absent mark.
TEST_F(PlatformEventTest, AMistypedMarkFailsLoudly) {
  const EventRef carbon = NewEvent();
  const SInt32 wrong = 1;
  ASSERT_EQ(SetEventParameter(carbon, RYX::kEventParamRYXSeen, typeSInt32, sizeof wrong, &wrong),
            noErr);
  EXPECT_THROW(RYX::EventRefHolder(carbon, false).GetSeenMark(), RYX::MacError);
  TestItem item;
  Event event(Kind::Action, &item, nullptr, carbon);
  // The item has no handlers and the dispatch throws all the same, so the mark is read whether or
  // not there is anybody to run.
  EXPECT_THROW(item.Dispatch(event), RYX::MacError);
  ReleaseEvent(carbon);
}

TEST_F(PlatformEventTest, TheCharacterCodeComesFromTheKeyboardEventInside) {
  const EventRef keyboard = NewEvent(kEventClassKeyboard, kEventRawKeyDown);
  const char code = 'q';
  ASSERT_EQ(SetEventParameter(keyboard, kEventParamKeyMacCharCodes, typeChar, 1, &code), noErr);
  const EventRef textInput = NewEvent(kEventClassTextInput, kEventTextInputUnicodeForKeyEvent);
  // There is a Carbon event here, so the getter's "never set" error does not apply; the failure
  // comes from the platform, as a MacError with the status for a missing parameter.
  const Event withoutKeyboard(RYX::Kind::KeyTyped, nullptr, nullptr, textInput);
  try {
    withoutKeyboard.GetMacCharCode();
    ADD_FAILURE() << "no keyboard event";
  } catch (const RYX::MacError& e) {
    EXPECT_EQ(e.GetStatus(), eventParameterNotFoundErr);
  }
  // The character is two steps away: the text input event carries the keyboard event as a
  // parameter, and that one carries the character code.
  ASSERT_EQ(SetEventParameter(textInput, kEventParamTextInputSendKeyboardEvent, typeEventRef,
                              sizeof keyboard, &keyboard),
            noErr);
  const Event typed(RYX::Kind::KeyTyped, nullptr, nullptr, textInput);
  EXPECT_EQ(typed.GetMacCharCode(), 'q');
  ReleaseEvent(textInput);
  ReleaseEvent(keyboard);
}

}  // namespace
