/*
 * Pins the layout of EventRecord at compile time, then tests installing and removing event
 * handlers and polling the keyboard, clock and event calls in the simulator. The fixture makes one
 * handler procedure before each test and disposes it before the base class tears its world down.
 * Expected misuse is caught by a scoped object, so a report counts only while that object lives.
 * The polling test depends on call order, because the polls themselves move the clock.
 */
#include <cstddef>
#include <vector>

#include <mac/CarbonEvents.h>
#include <mac/Events.h>
#include <mac/MacErrors.h>
#include <sim_gtest.h>

namespace {

// The host's C headers declare the record and rely on its natural layout.
static_assert(offsetof(EventRecord, what) == 0);
// The two-byte what is followed by six bytes of padding, so message starts at 8, not at 2 as in a
// packed record.
static_assert(offsetof(EventRecord, message) == 8);
static_assert(offsetof(EventRecord, when) == 16);
static_assert(offsetof(EventRecord, where) == 20);
static_assert(offsetof(EventRecord, modifiers) == 24);
// The fields end before 32; the rest is tail padding that keeps array elements aligned.
static_assert(sizeof(EventRecord) == 32);

OSStatus Handler(EventHandlerCallRef, EventRef, void*) {
  return eventNotHandledErr;
}

constexpr EventTypeSpec kMouseMoved{FourCC("mous"), 5};
// Two types, so installs pass a count of 2, and the leak report below says "2 event types".
constexpr EventTypeSpec kKeys[] = {{FourCC("keyb"), 1}, {FourCC("keyb"), 2}};

class EventHandlerTest : public sim::SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    upp_ = NewEventHandlerUPP(&Handler);
  }
  void TearDown() override {
    DisposeEventHandlerUPP(upp_);
    SimTest::TearDown();
  }

  EventHandlerUPP upp_ = nullptr;
};

TEST_F(EventHandlerTest, HandlersAreInstalledAndRemoved) {
  const EventTargetRef application = GetApplicationEventTarget();
  EXPECT_EQ(GetApplicationEventTarget(), application);
  EXPECT_EQ(sim::InstalledEventHandlers(application), 0u);
  // Sized up front, so the addresses of the elements passed as outputs stay valid.
  std::vector<EventHandlerRef> handlers(3);
  ASSERT_EQ(InstallEventHandler(application, upp_, 1, &kMouseMoved, nullptr, &handlers[0]), noErr);
  ASSERT_EQ(InstallEventHandler(application, upp_, 2, kKeys, &handlers, &handlers[1]), noErr);
  // A null list is accepted when the count is 0; the next test shows that a count of 2 with a null
  // list gives paramErr.
  ASSERT_EQ(InstallEventHandler(application, upp_, 0, nullptr, nullptr, &handlers[2]), noErr);
  EXPECT_EQ(sim::InstalledEventHandlers(application), 3u);
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::EventHandler), 3u);

  EXPECT_EQ(RemoveEventHandler(handlers[1]), noErr);
  EXPECT_EQ(sim::InstalledEventHandlers(application), 2u);
  {
    sim::ExpectMisuse twice("RemoveEventHandler", "removed twice");
    EXPECT_EQ(RemoveEventHandler(handlers[1]), paramErr);
  }
  EXPECT_EQ(sim::InstalledEventHandlers(application), 2u);

  // handlers[0] is still installed at the leak check but is not reported, because it was there
  // before this checkpoint. Only the handler installed afterwards counts as a leak; it is number 4
  // because three installs came before it.
  sim::Checkpoint();
  EXPECT_EQ(RemoveEventHandler(handlers[2]), noErr);
  EventHandlerRef leaked = nullptr;
  ASSERT_EQ(InstallEventHandler(application, upp_, 2, kKeys, nullptr, &leaked), noErr);
  {
    sim::ExpectMisuse leak("CheckClean", "leak");
    sim::CheckClean();
    ASSERT_EQ(leak.Caught().size(), 1u);
    EXPECT_EQ(sim::Describe(leak.Caught()[0]),
              "CheckClean: leak of EventHandler 4 (on EventTarget 1, 2 event types)");
  }
  RemoveEventHandler(leaked);
  RemoveEventHandler(handlers[0]);
  EXPECT_EQ(sim::InstalledEventHandlers(application), 0u);
}

TEST_F(EventHandlerTest, InstallingFailsWithoutTouchingTheOutput) {
  int marker = 0;
  // The address of a local serves as a recognisable non-null value, so a failing call that writes
  // anything to its output, even null, is noticed.
  const auto untouchedValue = reinterpret_cast<EventHandlerRef>(&marker);
  const EventTargetRef application = GetApplicationEventTarget();
  EventHandlerUPP disposed = NewEventHandlerUPP(&Handler);
  DisposeEventHandlerUPP(disposed);
  const struct {
    const char* name;
    bool inject;
    EventTargetRef target;
    EventHandlerUPP upp;
    ItemCount count;
    const EventTypeSpec* list;
    OSStatus status;
    const char* misuse;
  } cases[] = {
      {"injected", true, application, upp_, 1, &kMouseMoved, memFullErr, nullptr},
      {"no target", false, nullptr, upp_, 1, &kMouseMoved, paramErr, "null reference"},
      {"foreign target", false, reinterpret_cast<EventTargetRef>(&marker), upp_, 1, &kMouseMoved,
       paramErr, "unknown reference"},
      {"disposed procedure", false, application, disposed, 1, &kMouseMoved, paramErr,
       "use after dispose"},
      {"types missing", false, application, upp_, 2, nullptr, paramErr, "bad argument"},
  };
  for (const auto& c : cases) {
    // The fault is armed just before the one install meant to hit it, so the other rows fail on
    // their arguments alone.
    if (c.inject) sim::Fail(sim::Api::InstallEventHandler);
    EventHandlerRef handler = untouchedValue;
    if (c.misuse != nullptr) {
      sim::ExpectMisuse expect("InstallEventHandler", c.misuse);
      EXPECT_EQ(InstallEventHandler(c.target, c.upp, c.count, c.list, nullptr, &handler), c.status)
          << c.name;
    } else {
      EXPECT_EQ(InstallEventHandler(c.target, c.upp, c.count, c.list, nullptr, &handler), c.status)
          << c.name;
    }
    EXPECT_EQ(handler, untouchedValue) << c.name;
  }
  EXPECT_EQ(sim::InstalledEventHandlers(application), 0u);

  // Disposing null is accepted: no misuse is expected at this point.
  DisposeEventHandlerUPP(nullptr);
  sim::ExpectMisuse noRoutine("NewEventHandlerUPP", "bad argument");
  EXPECT_EQ(NewEventHandlerUPP(nullptr), nullptr);
}

// Polling calls take a tick each; GetNextEvent finds nothing, and the input having run out
// releases every key.
TEST_F(EventHandlerTest, PollingTheInputState) {
  // Each byte holds eight keys, lowest bit first. Key 0x37 is 55, so it sits in byte 6, bit 7; key
  // 127 is in byte 15, bit 7, the last of the map.
  const auto keyDown = [](const KeyMap keys, int key) {
    return (reinterpret_cast<const UInt8*>(keys)[key >> 3] >> (key & 7) & 1) != 0;
  };
  // Starts with some bits set, so the first check also proves that GetKeys overwrites the old
  // contents.
  KeyMap keys{1, 1, 1, 1};
  const UInt32 start = TickCount();
  GetKeys(keys);
  for (int key = 0; key < 128; ++key)
    EXPECT_FALSE(keyDown(keys, key)) << key;
  sim::PressKey(0x37);
  sim::PressKey(24);
  sim::PressKey(127);
  GetKeys(keys);
  for (int key = 0; key < 128; ++key)
    EXPECT_EQ(keyDown(keys, key), key == 0x37 || key == 24 || key == 127) << key;
  sim::SetModifiers(cmdKey | shiftKey);
  EXPECT_EQ(GetCurrentKeyModifiers(), UInt32{cmdKey | shiftKey});
  // Two GetKeys calls and one GetCurrentKeyModifiers call make three ticks; TickCount itself costs
  // none.
  EXPECT_EQ(TickCount(), start + 3);

  EventRecord event{99, 1, 2, {3, 4}, 5};
  EXPECT_FALSE(GetNextEvent(everyEvent, &event));
  EXPECT_EQ(event.what, nullEvent);
  EXPECT_EQ(event.message, 0u);
  // The event is stamped before the call takes its own tick, so when is start + 3 while the clock
  // then reads start + 4.
  EXPECT_EQ(event.when, start + 3);
  EXPECT_EQ(event.modifiers, 0);
  EXPECT_EQ(TickCount(), start + 4);
  GetKeys(keys);
  EXPECT_FALSE(keyDown(keys, 0x37));
  EXPECT_EQ(GetCurrentKeyModifiers(), 0u);

  // Key codes run from 0 to 127, so 128 is the first one outside the 128-bit map.
  sim::ExpectMisuse outOfRange("sim::PressKey", "bad argument");
  sim::PressKey(128);
}

}  // namespace
