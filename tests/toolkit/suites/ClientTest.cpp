// A client building a toolkit window through the suites, receiving its events through C
// procedures, and destroying windows and items from inside those procedures.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>
#include <sim/Events.h>
#include <sim/Windows.h>
#include <sim/sim.h>

#include "ToolkitSuiteFixture.h"
#include "frame/ErrorCodes.h"

namespace {

constexpr uintptr_t kRefcon = 0x123456789ABCDEF0;
constexpr uint32_t kAction = 5;
constexpr uint32_t kDestroy = 40;

// What the procedures saw, and what the running test has them do.
struct Calls {
  std::vector<uintptr_t> refcons;
  std::vector<RYXEventRef> events;
  std::function<void(uintptr_t)> action;
};
Calls gCalls;

int32_t Record(RYXEventRef event, uintptr_t refcon) {
  gCalls.refcons.push_back(refcon);
  gCalls.events.push_back(event);
  if (gCalls.action) gCalls.action(refcon);
  return 0;
}

int32_t Throw(RYXEventRef, uintptr_t) {
  throw std::runtime_error("a procedure that raises");
}

class ClientTest : public ToolkitSuiteFixture {
 protected:
  void SetUp() override {
    ToolkitSuiteFixture::SetUp();
    gCalls = {};
  }
  void TearDown() override {
    gCalls = {};
    ToolkitSuiteFixture::TearDown();
  }
  uint32_t OnEvent(RYXItemRef item, uint32_t kind, uintptr_t refcon = kRefcon,
                   RYXEventProc proc = &Record) {
    uint32_t token = 0;
    EXPECT_EQ(item_->AddEventHandler(item, kind, proc, refcon, &token), 0);
    EXPECT_NE(token, 0u);
    return token;
  }
  RYXBool IsLiveItem(RYXItemRef item) {
    RYXBool active = 0;
    return item_->IsActive(item, &active) == 0;
  }
};

TEST_F(ClientTest, AClickReachesTheProcedureWithItsRefconUntilItIsRemoved) {
  const RYXWindowRef window = NewWindow();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(object_->SetVisible(ObjectOf(window), 1), 0);
  const std::vector<sim::WindowInfo> windows = sim::Windows();
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_EQ(windows[0].cls, kDocumentWindowClass);
  const RYXItemRef button = NewButton(ContentOf(window));
  const uint32_t token = OnEvent(button, kAction);
  // During the call the event is a handle the suites take.
  KXErr defaultHandling = -1;
  gCalls.action = [&](uintptr_t) {
    defaultHandling = item_->HandleDefault(button, gCalls.events.back());
  };

  ClickOn(button);
  EXPECT_EQ(defaultHandling, 0);
  EXPECT_EQ(gCalls.refcons, std::vector<uintptr_t>{kRefcon});
  // The event handle was good only during the call.
  ASSERT_EQ(gCalls.events.size(), 1u);
  EXPECT_EQ(item_->HandleDefault(button, gCalls.events[0]), kErrToolkitParameter);

  EXPECT_EQ(item_->RemoveEventHandler(button, token), 0);
  ClickOn(button);
  EXPECT_EQ(gCalls.refcons.size(), 1u);

  EXPECT_EQ(window_->Destroy(window), 0);
  // The toolkit's cached platform procedures stay until termination; nothing else does.
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::Window), 0u);
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::Control), 0u);
  EXPECT_FALSE(IsLiveItem(button));
  EXPECT_EQ(window_->SetTitle(window, u"gone"), kErrToolkitParameter);
  EXPECT_EQ(window_->Destroy(window), kErrToolkitParameter);
}

TEST_F(ClientTest, HandlersOfOneKindHaveTheirOwnTokens) {
  const RYXItemRef button = NewButton(ContentOf(NewWindow()));
  const uint32_t first = OnEvent(button, kAction, 1);
  const uint32_t second = OnEvent(button, kAction, 2);
  EXPECT_NE(first, second);
  EXPECT_EQ(item_->RemoveEventHandler(button, 0), kErrToolkitParameter);
  // Another item's token and an unknown one remove nothing.
  const RYXItemRef other = NewButton(ContentOf(NewWindow()));
  const uint32_t othersToken = OnEvent(other, kAction, 3);
  EXPECT_EQ(item_->RemoveEventHandler(button, othersToken), 0);
  EXPECT_EQ(item_->RemoveEventHandler(button, 0xFFFFFFFF), 0);
  EXPECT_EQ(item_->AddEventHandler(button, kAction, &Record, 4, nullptr), 0);
  EXPECT_EQ(item_->RemoveEventHandler(button, second), 0);
  RYXWindowRef window = nullptr;
  ASSERT_EQ(item_->GetWindow(button, &window), 0);
  ASSERT_EQ(object_->SetVisible(ObjectOf(window), 1), 0);
  ClickOn(button);
  // The newest consumes the event (no procedure can pass it on yet); the removed one is gone.
  EXPECT_EQ(gCalls.refcons, (std::vector<uintptr_t>{4}));
  EXPECT_EQ(item_->RemoveEventHandler(button, first), 0);
  ClickOn(button);
  EXPECT_EQ(gCalls.refcons, (std::vector<uintptr_t>{4, 4}));
}

TEST_F(ClientTest, AProcedureThatRaisesMakesTheDispatchingEntryFail) {
  const RYXItemRef button = NewButton(ContentOf(NewWindow()));
  OnEvent(button, kDestroy, 0, &Throw);
  // Destruction completes all the same.
  EXPECT_EQ(button_->Destroy(reinterpret_cast<RYXPushButtonRef>(button)), 0);
  EXPECT_FALSE(IsLiveItem(button));
}

TEST_F(ClientTest, AProcedureDestroysTheWindowOfItsButton) {
  const RYXWindowRef window = NewWindow();
  ASSERT_EQ(object_->SetVisible(ObjectOf(window), 1), 0);
  const RYXItemRef button = NewButton(ContentOf(window));
  OnEvent(button, kAction);
  gCalls.action = [&](uintptr_t) { EXPECT_EQ(window_->Destroy(window), 0); };
  ClickOn(button);
  EXPECT_EQ(gCalls.refcons.size(), 1u);
  EXPECT_FALSE(IsLiveItem(button));
  EXPECT_TRUE(sim::Windows().empty());
}

// A modal window's showing returns once a procedure hid or destroyed it.
TEST_F(ClientTest, AProcedureEndsAModalRun) {
  for (const bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "destroyed" : "hidden");
    RYXWindowRef modal = nullptr;
    ASSERT_EQ(window2_->CreateDefault(&modal, ModalStyle(), 0), 0);
    const RYXItemRef done = NewButton(ContentOf(modal), u"Done");
    OnEvent(done, kAction);
    gCalls.action = [&](uintptr_t) {
      if (destroy) {
        EXPECT_EQ(window_->Destroy(modal), 0);
      } else {
        EXPECT_EQ(object_->SetVisible(ObjectOf(modal), 0), 0);
      }
    };
    sim::Click(ToolkitItem(done).GetPeer()->GetControl());
    EXPECT_EQ(object_->SetVisible(ObjectOf(modal), 1), 0);
    EXPECT_TRUE(sim::AppModalWindows().empty());
    if (!destroy) {
      EXPECT_EQ(window_->Destroy(modal), 0);
    }
    EXPECT_TRUE(sim::Windows().empty());
    gCalls = {};
  }
}

// Kind-40 procedures run while their item goes, and may destroy a sibling or the whole window.
TEST_F(ClientTest, DestroyProceduresMayDestroySiblingsAndTheWindow) {
  for (const bool window : {false, true}) {
    SCOPED_TRACE(window ? "the window" : "a sibling");
    const RYXWindowRef doomed = NewWindow();
    const RYXItemRef pane = NewPane(ContentOf(doomed));
    const RYXItemRef first = NewButton(pane);
    const RYXItemRef second = NewButton(pane);
    OnEvent(first, kDestroy, 1);
    OnEvent(second, kDestroy, 2);
    gCalls.action = [&](uintptr_t refcon) {
      if (window) {
        EXPECT_EQ(window_->Destroy(doomed), 0);
      } else {
        // The first one's procedure finds its sibling still there, to be deleted next; the
        // second one's finds the first gone already.
        const RYXItemRef sibling = refcon == 1 ? second : first;
        EXPECT_EQ(button_->Destroy(reinterpret_cast<RYXPushButtonRef>(sibling)),
                  refcon == 1 ? kErrNone : kErrToolkitParameter);
      }
    };
    if (window) {
      EXPECT_EQ(window_->Destroy(doomed), 0);
    } else {
      EXPECT_EQ(pane_->Destroy(reinterpret_cast<RYXPaneRef>(pane)), 0);
      EXPECT_EQ(window_->Destroy(doomed), 0);
    }
    EXPECT_EQ(gCalls.refcons.size(), 2u);
    EXPECT_FALSE(IsLiveItem(first));
    EXPECT_FALSE(IsLiveItem(second));
    EXPECT_TRUE(sim::Windows().empty());
    gCalls = {};
  }
}

// A modal run without input starves; the entry answers the toolkit's failure.
TEST_F(ClientTest, AModalRunWithoutInputFails) {
  RYXWindowRef modal = nullptr;
  ASSERT_EQ(window_->Create(&modal, ModalStyle(), 0, 0), 0);
  sim::ExpectStarvation starvation;
  EXPECT_EQ(object_->SetVisible(ObjectOf(modal), 1), kErrToolkitException);
  EXPECT_TRUE(starvation.Starved());
}

}  // namespace
