// What the two instances of the timer-table class differ in: the host context around procedures,
// passing over a running record in nested calls, and the call when the last record leaves.
#include <cstdint>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "ModelFixture.h"
#include "model/dialogs/TimerSlotTable.h"

namespace {

class TimerSlotTableTest : public ModelFixture {
 protected:
  void TearDown() override {
    current_ = nullptr;
    onFire_ = nullptr;
    ModelFixture::TearDown();
  }

  static unsigned char Fire(void*, uint32_t id) {
    fired_.push_back(id);
    return onFire_ ? onFire_(id) : 1;
  }
  static void NoteEmpty() noexcept { ++empties_; }

  uint32_t Make(TimerSlotTable& table, uint32_t delay = 0) {
    const uint32_t id = table.NextTimerID();
    table.AddTimer(
        TimerRecord(item().GetRef(), delay, 0, id, OwnerTimerProcs{&Fire, nullptr}, now_));
    return id;
  }

  static inline std::vector<uint32_t> fired_;
  static inline std::function<unsigned char(uint32_t)> onFire_;
  static inline int empties_ = 0;
  static inline TimerSlotTable* current_ = nullptr;
  uint32_t now_ = Advance(0);
};

TEST_F(TimerSlotTableTest, ProceduresRunInTheOwnersHostContextOnlyWhenAsked) {
  for (const bool inOwnerContext : {false, true}) {
    TimerSlotTable table({.inOwnerContext = inOwnerContext});
    Make(table);
    const Scopes before = ClientScopes();
    table.RunTimers(now_);
    table.AbortTimer(1);
    EXPECT_EQ(ClientScopes().enters - before.enters, inOwnerContext ? 1 : 0) << inOwnerContext;
    EXPECT_EQ(ClientScopes().leaves - before.leaves, inOwnerContext ? 1 : 0) << inOwnerContext;
  }
}

// A procedure that serves the table again from inside (as an event loop does): with skipRunning
// its own record waits and the others fire; without, it is entered again. The nested calls come
// a millisecond later, so what fired there is not due again in the outer one.
TEST_F(TimerSlotTableTest, NestedCallsPassOverTheRunningRecordOnlyWhenAsked) {
  for (const bool skipRunning : {false, true}) {
    TimerSlotTable table({.skipRunning = skipRunning});
    current_ = &table;
    fired_.clear();
    const uint32_t looping = Make(table);
    const uint32_t other = Make(table);
    onFire_ = [&](uint32_t id) {
      if (id == looping && fired_.size() < 3) current_->RunTimers(now_ + 1);
      return static_cast<unsigned char>(1);
    };
    table.RunTimers(now_);
    const std::vector<uint32_t> expected =
        skipRunning ? std::vector<uint32_t>{looping, other}
                    : std::vector<uint32_t>{looping, looping, looping, other, other};
    EXPECT_EQ(fired_, expected) << skipRunning;
    fired_.clear();
    onFire_ = nullptr;
    table.RunTimers(now_ + 2);
    EXPECT_EQ(fired_, (std::vector<uint32_t>{looping, other})) << "the mark went";
    table.Clear();
  }
}

TEST_F(TimerSlotTableTest, TheLastRecordLeavingIsToldHoweverItGoes) {
  TimerSlotTable table({.onEmpty = &NoteEmpty});
  const struct {
    const char* name;
    std::function<void(TimerSlotTable&, uint32_t)> removeLast;
  } cases[] = {
      {"removed", [](TimerSlotTable& t, uint32_t id) { t.RemoveTimer(id); }},
      {"aborted", [](TimerSlotTable& t, uint32_t id) { t.AbortTimer(id); }},
      {"its owner's go",
       [this](TimerSlotTable& t, uint32_t) { t.RemoveTimersOf(item().GetRef()); }},
      {"its procedure answers false",
       [this](TimerSlotTable& t, uint32_t) {
         onFire_ = [](uint32_t) { return static_cast<unsigned char>(0); };
         t.RunTimers(now_);
         onFire_ = nullptr;
       }},
      {"cleared", [](TimerSlotTable& t, uint32_t) { t.Clear(); }},
  };
  for (const auto& c : cases) {
    empties_ = 0;
    const uint32_t last = Make(table);
    table.RemoveTimer(Make(table, 1000));
    EXPECT_EQ(empties_, 0) << c.name;
    c.removeLast(table, last);
    EXPECT_EQ(empties_, 1) << c.name;
  }
  table.Clear();
  EXPECT_EQ(empties_, 1) << "an empty table stays quiet";
}

}  // namespace
