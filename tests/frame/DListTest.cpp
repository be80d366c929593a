/*
 * Runs a DList and a simple vector model through the same random operations and compares contents,
 * cursor, walk offset, capacity and change count after each one. Fixed scenarios then pin down
 * walks that change the list, growth, failed allocations and reads outside the elements. A walk
 * rests on two numbers, the cursor index and an offset that reaches 0 when the walk is over, and
 * most rules here say how a change to the list adjusts them. Allocation failures are armed through
 * ListMemory, which the lists share, so they have to be disarmed before the next step or test.
 */
#include "frame/DList.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "frame/ErrorCodes.h"
#include "frame/List.h"
#include "frame/ListMemory.h"

namespace {

static_assert(std::has_virtual_destructor_v<DList>);

// Distinct non-null element words.
void* E(uintptr_t n) {
  return reinterpret_cast<void*>(n);
}

// Counts the calls of the Changed() hook, so that a test can tell a real change from a refused or
// read-only call.
class CountingList : public DList {
 public:
  int changes = 0;

 protected:
  void Changed() override { ++changes; }
};

// Reads by index through ElementAddress, so taking this snapshot in the middle of a walk does not
// depend on the cursor.
std::vector<void*> Elements(const DList& list) {
  std::vector<void*> elements;
  for (int32_t i = 0; i < list.Count(); ++i)
    elements.push_back(*list.ElementAddress(i));
  return elements;
}

// Appends E(1) to E(n), so on an empty list the element at index i is E(i + 1).
void Fill(DList& list, int n) {
  for (int i = 1; i <= n; ++i)
    ASSERT_EQ(list.Append(E(i)), kErrNone);
}

class DListTest : public ::testing::Test {
 protected:
  // A test that stops at a failed ASSERT may leave a failure armed, which would then hit the next
  // test.
  void TearDown() override { ListMemory::FailNextAllocations(0); }

  CountingList list;
};

// ---------------------------------------------------------------------------------------------
// Reference model: the same rules over a vector, the storage described by its capacity and the
// number of spare slots in front.

struct Model {
  std::vector<void*> elements;
  // Negative during a forward walk, positive during a backward one, 0 at the end. With three
  // elements a reset gives -3, and three calls of Next() bring it to 0.
  int32_t offset = 0;
  // Not always a valid index: it may be negative or lie past the last element, and At() then
  // answers null.
  int32_t cursor = 0;
  int32_t capacity = 0;
  int32_t front = 0;
  int changes = 0;
  // Good for one failure: the next Grow() that gets as far as allocating consumes it.
  bool allocationFails = false;

  int32_t Count() const { return static_cast<int32_t>(elements.size()); }
  // The 64-bit index lets callers pass the cursor plus or minus one without overflow.
  void* At(int64_t i) const { return i >= 0 && i < Count() ? elements[i] : nullptr; }
  // Clamps from above only. A negative cursor stays, and so does any cursor of an empty list.
  void ClampCursor() {
    if (Count() > 0 && cursor >= Count()) cursor = Count() - 1;
  }

  // n is the number of slots to add, not the new total, and less than 1 succeeds without
  // allocating. A total beyond 32 bits is refused before the armed failure is looked at, so it
  // does not use that failure up.
  bool Grow(int64_t n) {
    if (n < 1) return true;
    if (capacity + n > std::numeric_limits<int32_t>::max()) return false;
    if (allocationFails) {
      allocationFails = false;
      return false;
    }
    capacity += static_cast<int32_t>(n);
    // Growing moves the elements to the start of the storage, so spare front slots end up behind
    // them. With capacity 10, 3 in front and 7 elements, growing by 5 leaves 15 - 0 - 7 = 8 free
    // behind.
    front = 0;
    return true;
  }
  int32_t FreeBehind() const { return capacity - front - Count(); }
  // Full means no slot behind the elements, even if some are free in front. The step depends on
  // the element count: 5 below 20 elements, then a quarter, so 40 elements grow by 10.
  bool GrowIfFull() { return FreeBehind() > 0 || Grow(Count() < 20 ? 5 : Count() / 4); }

  KXErr Append(void* v) {
    // Growth comes before any other change, so a failure leaves elements, offset and change count
    // untouched.
    if (!GrowIfFull()) return kErrListOutOfMemory;
    // A forward walk has one more element to visit. A walk that ended on the last element is
    // reopened with one step to go, while a backward walk never reaches the new element and keeps
    // its offset.
    if (offset < 0) {
      --offset;
    } else if (offset == 0 && cursor == Count() - 1) {
      offset = -1;
    }
    elements.push_back(v);
    ++changes;
    return kErrNone;
  }
  KXErr Prepend(void* v) {
    // A spare front slot needs no allocation, so Prepend can succeed even while a failure is
    // armed.
    if (front > 0) {
      --front;
    } else if (!GrowIfFull()) {
      return kErrListOutOfMemory;
    }
    // The mirror of Append: a backward walk gains a step, and one that ended on the first element
    // is reopened. The cursor keeps its index and therefore names the element one place earlier
    // than before.
    if (offset > 0 || (offset == 0 && cursor == 0)) ++offset;
    elements.insert(elements.begin(), v);
    ++changes;
    return kErrNone;
  }
  KXErr InsertAfterCursor(void* v) {
    // Cursor -1 is allowed and inserts at the front. An empty list with its cursor at 0 is
    // refused, because 0 is not below the count.
    if (cursor < -1 || cursor >= Count()) return kErrToolkitParameter;
    if (!GrowIfFull()) return kErrListOutOfMemory;
    if (offset > 0 || (offset == 0 && cursor < 0)) ++offset;
    elements.insert(elements.begin() + cursor + 1, v);
    // The cursor moves onto the new element, so a forward walk has as many elements ahead as
    // before and its negative offset needs no change.
    ++cursor;
    ++changes;
    return kErrNone;
  }
  // The walk position survives, apart from the clamp of restoring it.
  KXErr InsertAt(int32_t position, void* v) {
    if (position < 0 || position > Count()) return kErrToolkitParameter;
    if (position == 0) return Prepend(v);
    if (!GrowIfFull()) return kErrListOutOfMemory;
    elements.insert(elements.begin() + position, v);
    ClampCursor();
    ++changes;
    return kErrNone;
  }
  // Steps the cursor back so that the following Next() lands on the element after the removed one.
  // Removing the first of three during a walk leaves cursor -1 and offset -3; Next() makes that 0
  // and -2, with two elements still to visit.
  void* RemoveCurrent() {
    void* removed = At(cursor);
    if (removed == nullptr) return nullptr;
    elements.erase(elements.begin() + cursor);
    if (offset > 0) --offset;
    --cursor;
    ++changes;
    return removed;
  }
  void* RemoveFirst() {
    if (elements.empty()) return nullptr;
    void* removed = elements.front();
    elements.erase(elements.begin());
    ++front;
    // Taking out the last element this way also gives up the storage, so the capacity drops to 0.
    // RemoveCurrent() keeps the storage.
    if (elements.empty()) Clear();
    if (offset > 0) --offset;
    ++changes;
    return removed;
  }
  // Does not count as a change, unlike the removals.
  void Clear() {
    elements.clear();
    offset = cursor = capacity = front = 0;
  }
  int32_t IndexOf(void* v) {
    const auto found = std::find(elements.begin(), elements.end(), v);
    // Even a read-only search pulls a cursor past the end back onto the last element, because it
    // saves and restores the walk position.
    ClampCursor();
    return found == elements.end() ? -1 : static_cast<int32_t>(found - elements.begin());
  }
  // The search walk stops on the match, or ends on the last element.
  void* Remove(void* v) {
    const auto found = std::find(elements.begin(), elements.end(), v);
    if (found == elements.end()) {
      // A miss leaves the walk ended on the last element, or at 0 in an empty list; unlike
      // IndexOf(), Remove() does not bring the old position back.
      cursor = std::max(Count() - 1, 0);
      offset = 0;
      return nullptr;
    }
    cursor = static_cast<int32_t>(found - elements.begin());
    // The offset a forward walk would have on reaching the match. A match at index 2 of five gives
    // -3, and RemoveCurrent() then sets the cursor to 1, ready for Next().
    offset = cursor - Count();
    return RemoveCurrent();
  }
  // The cursor stops on the last element but the offset keeps counting, so one call too many moves
  // it past 0 and the walk no longer counts as ended.
  void Next() {
    if (cursor < Count() - 1) ++cursor;
    ++offset;
  }
  void Previous() {
    if (cursor > 0) --cursor;
    --offset;
  }
};

enum class Op {
  kAppend,
  kPrepend,
  kInsertAfterCursor,
  kInsertAt,
  kRemoveCurrent,
  kRemoveFirst,
  kRemove,
  kIndexOf,
  kFind,
  kResetCursor,
  kResetCursorToLast,
  kNext,
  kPrevious,
  kSetCursor,
  kNextWrap,
  kPreviousWrap,
  kSaveRestore,
  kReserve,
  kClear,
  kWalk,
};

// Relative frequencies, indexed by Op: appends dominate so that lists pass the growth thresholds.
constexpr double kWeights[] = {8, 3, 2, 2, 2, 2, 2, 1, 1, 1, 1, 4, 1, 1, 1, 1, 1, 1, 0.3, 1};
// Holds only while kWalk stays the last operation; a new one goes before it, with its weight at
// the same place in the table.
static_assert(std::size(kWeights) == static_cast<std::size_t>(Op::kWalk) + 1);

class ModelRun {
 public:
  explicit ModelRun(uint32_t seed) : rng_(seed) {}

  // Arms the same single failure on both sides in about 15% of the steps, so the list and the
  // model must fail at the same allocation.
  void Step(Op op) {
    const bool armFailure = Chance(0.15);
    ListMemory::FailNextAllocations(armFailure ? 1 : 0);
    model_.allocationFails = armFailure;
    Apply(op);
    // An operation that did not allocate leaves the failure armed, and it must not leak into the
    // next step.
    ListMemory::FailNextAllocations(0);
    model_.allocationFails = false;
    Check();
  }

  Op RandomOp() {
    std::discrete_distribution<int> pick(std::begin(kWeights), std::end(kWeights));
    return static_cast<Op>(pick(rng_));
  }

 private:
  void Apply(Op op) {
    switch (op) {
      case Op::kAppend: {
        void* v = NewValue();
        EXPECT_EQ(list_.Append(v), model_.Append(v));
        break;
      }
      case Op::kPrepend: {
        void* v = NewValue();
        EXPECT_EQ(list_.Prepend(v), model_.Prepend(v));
        break;
      }
      case Op::kInsertAfterCursor: {
        void* v = NewValue();
        EXPECT_EQ(list_.InsertAfterCursor(v), model_.InsertAfterCursor(v));
        break;
      }
      case Op::kInsertAt: {
        void* v = NewValue();
        // The range reaches one place too far on either side, so refused positions are drawn as
        // well.
        const int32_t position = Between(-1, model_.Count() + 1);
        EXPECT_EQ(list_.InsertAt(position, v), model_.InsertAt(position, v));
        break;
      }
      case Op::kRemoveCurrent:
        EXPECT_EQ(list_.RemoveCurrent(), model_.RemoveCurrent());
        break;
      case Op::kRemoveFirst:
        EXPECT_EQ(list_.RemoveFirst(), model_.RemoveFirst());
        break;
      case Op::kRemove: {
        void* v = SearchValue();
        EXPECT_EQ(list_.Remove(v), model_.Remove(v));
        break;
      }
      case Op::kIndexOf: {
        void* v = SearchValue();
        EXPECT_EQ(list_.IndexOf(v), model_.IndexOf(v));
        break;
      }
      case Op::kFind: {
        void* v = SearchValue();
        EXPECT_EQ(list_.Find(v), model_.IndexOf(v) >= 0 ? v : nullptr);
        break;
      }
      case Op::kResetCursor:
        list_.ResetCursor();
        model_.cursor = 0;
        model_.offset = -model_.Count();
        break;
      case Op::kResetCursorToLast:
        list_.ResetCursorToLast();
        // An empty list gets cursor -1 here, while ResetCursor() gives it 0.
        model_.cursor = model_.Count() - 1;
        model_.offset = model_.Count();
        break;
      case Op::kNext:
        list_.Next();
        model_.Next();
        break;
      case Op::kPrevious:
        list_.Previous();
        model_.Previous();
        break;
      case Op::kSetCursor: {
        const int32_t index = Between(-2, model_.Count() + 1);
        list_.SetCursor(index);
        model_.cursor = index;
        // Index Count() gives offset 0, which reads as an ended walk, and a higher index gives a
        // positive offset. Nothing is clamped here.
        model_.offset = index - model_.Count();
        break;
      }
      case Op::kNextWrap:
        list_.NextWrap();
        // Wrapping moves only the cursor. The offset stays, so these calls do not bring a walk
        // closer to its end.
        model_.cursor = model_.cursor < model_.Count() - 1 ? model_.cursor + 1 : 0;
        break;
      case Op::kPreviousWrap:
        list_.PreviousWrap();
        model_.cursor = model_.cursor < 1 ? model_.Count() - 1 : model_.cursor - 1;
        break;
      case Op::kSaveRestore:
        // Restores the position saved by an earlier step, after whatever happened since.
        if (Chance(0.5)) {
          saved_ = list_.SavePosition();
          break;
        }
        list_.RestorePosition(saved_);
        // The offset comes back as saved even if the count has changed since; only the cursor is
        // adjusted.
        model_.offset = saved_.iterationOffset;
        model_.cursor = saved_.cursor;
        model_.ClampCursor();
        break;
      case Op::kReserve: {
        // Reserve() asks for n free slots behind the elements and grows by what is missing, so
        // slots in front do not count. Zero, negative and already covered requests succeed without
        // growing.
        const int32_t n = Between(-1, 60);
        EXPECT_EQ(list_.Reserve(n),
                  model_.Grow(int64_t{n} - model_.FreeBehind()) ? kErrNone : kErrListOutOfMemory);
        break;
      }
      case Op::kClear:
        list_.Clear();
        model_.Clear();
        break;
      case Op::kWalk:
        Walk();
        break;
    }
  }

  // A forward walk that removes, appends and prepends on the way; every visit must agree.
  void Walk() {
    Apply(Op::kResetCursor);
    // Appends and prepends can keep a walk going, so the number of steps is bounded.
    for (int steps = 0; model_.offset != 0 && steps < 4 * model_.Count() + 8; ++steps) {
      ASSERT_EQ(list_.HasMore(), model_.offset != 0);
      ASSERT_EQ(list_.GetAtCursor(), model_.At(model_.cursor));
      // Values 4 to 9 do nothing, so about six visits in ten are plain steps.
      const int action = Between(0, 9);
      if (action == 0) Apply(Op::kRemoveCurrent);
      if (action == 1) Apply(Op::kAppend);
      if (action == 2) Apply(Op::kRemoveFirst);
      if (action == 3) Apply(Op::kPrepend);
      Apply(Op::kNext);
      Check();
    }
  }

  // The asserts compare the state itself and stop at the first difference. The expectations after
  // them cover answers that follow from that state.
  void Check() {
    ASSERT_EQ(Elements(list_), model_.elements);
    ASSERT_EQ(list_.Capacity(), model_.capacity);
    const DList::Position position = list_.SavePosition();
    ASSERT_EQ(position.iterationOffset, model_.offset);
    ASSERT_EQ(position.cursor, model_.cursor);
    ASSERT_EQ(list_.changes, model_.changes);
    EXPECT_EQ(list_.AtEnd(), model_.offset == 0);
    EXPECT_EQ(list_.GetAtCursor(), model_.At(model_.cursor));
    EXPECT_EQ(list_.PeekPrevious(), model_.At(int64_t{model_.cursor} - 1));
    EXPECT_EQ(list_.PeekNext(), model_.At(int64_t{model_.cursor} + 1));
    EXPECT_EQ(list_.First(), model_.At(0));
    EXPECT_EQ(list_.Last(), model_.At(model_.Count() - 1));
  }

  bool Chance(double p) { return std::bernoulli_distribution(p)(rng_); }
  int32_t Between(int32_t low, int32_t high) {
    return std::uniform_int_distribution<int32_t>(low, high)(rng_);
  }
  // Values are handed out once and start at 1, so a list holds no duplicates and no null, and a
  // search has at most one match.
  void* NewValue() { return E(nextValue_++); }
  // An element of the list, or now and then a value that is not in it.
  void* SearchValue() {
    // Elements are always below nextValue_, so this value cannot be in the list.
    if (model_.elements.empty() || Chance(0.2)) return E(nextValue_ + 1000);
    return model_.elements[Between(0, model_.Count() - 1)];
  }

  std::mt19937 rng_;
  CountingList list_;
  Model model_;
  DList::Position saved_{0, 0};
  uintptr_t nextValue_ = 1;
};

TEST_F(DListTest, RandomOperationsFollowTheReferenceModel) {
  for (const uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    ModelRun run(seed);
    // After a fatal mismatch the two sides have drifted apart, and further steps would only repeat
    // the failure.
    for (int i = 0; i < 10000 && !HasFatalFailure(); ++i)
      run.Step(run.RandomOp());
  }
}

// ---------------------------------------------------------------------------------------------
// Walks

enum class AtVisit { kRemoveCurrent, kAppend };

struct WalkCase {
  const char* name;
  int visit;  // 0-based visit at which the action happens
  AtVisit action;
  std::vector<uintptr_t> visits;
};

// An append at the last visit turns offset -1 into -2, so Next() leaves -1 and element 4 is still
// visited. A removed element counts as visited, because it was read before the removal.
TEST_F(DListTest, ChangesDuringAWalkNeitherSkipNorRepeat) {
  const WalkCase cases[] = {
      {"remove first", 0, AtVisit::kRemoveCurrent, {1, 2, 3}},
      {"remove middle", 1, AtVisit::kRemoveCurrent, {1, 2, 3}},
      {"remove last", 2, AtVisit::kRemoveCurrent, {1, 2, 3}},
      {"append at first", 0, AtVisit::kAppend, {1, 2, 3, 4}},
      {"append at last", 2, AtVisit::kAppend, {1, 2, 3, 4}},
  };
  for (const WalkCase& c : cases) {
    SCOPED_TRACE(c.name);
    CountingList walked;
    Fill(walked, 3);
    std::vector<uintptr_t> visits;
    // The limit of 10 visits ends the loop if a change makes the walk repeat itself.
    for (walked.ResetCursor(); walked.HasMore() && visits.size() < 10; walked.Next()) {
      visits.push_back(reinterpret_cast<uintptr_t>(walked.GetAtCursor()));
      if (static_cast<int>(visits.size()) - 1 != c.visit) continue;
      if (c.action == AtVisit::kRemoveCurrent) {
        EXPECT_EQ(walked.RemoveCurrent(), E(c.visit + 1));
      } else {
        EXPECT_EQ(walked.Append(E(4)), kErrNone);
      }
    }
    EXPECT_EQ(visits, c.visits);
  }
}

TEST_F(DListTest, AppendAfterAWalkEndedOnTheLastElementResumesIt) {
  Fill(list, 2);
  for (list.ResetCursor(); list.HasMore(); list.Next()) {
  }
  ASSERT_TRUE(list.AtEnd());
  ASSERT_EQ(list.GetAtCursor(), E(2));
  ASSERT_EQ(list.Append(E(3)), kErrNone);
  EXPECT_TRUE(list.HasMore());
  list.Next();
  // In a resumed walk the new element is reached by the very step that ends it, so it is read
  // after Next() while AtEnd() is already true.
  EXPECT_EQ(list.GetAtCursor(), E(3));
  EXPECT_TRUE(list.AtEnd());
}

TEST_F(DListTest, SearchesLeaveAWalkUndisturbed) {
  Fill(list, 5);
  std::vector<void*> visits;
  for (list.ResetCursor(); list.HasMore(); list.Next()) {
    visits.push_back(list.GetAtCursor());
    if (list.GetAtCursor() != E(3)) continue;
    // Searches for a later, an earlier and two absent values must all leave the position alone.
    const DList::Position before = list.SavePosition();
    EXPECT_EQ(list.IndexOf(E(5)), 4);
    EXPECT_EQ(list.IndexOf(E(9)), -1);
    EXPECT_EQ(list.Find(E(1)), E(1));
    EXPECT_EQ(list.Find(E(9)), nullptr);
    const DList::Position after = list.SavePosition();
    EXPECT_EQ(after.cursor, before.cursor);
    EXPECT_EQ(after.iterationOffset, before.iterationOffset);
  }
  EXPECT_EQ(visits, Elements(list));
}

TEST_F(DListTest, RestorePositionClampsACursorPastTheEnd) {
  struct Case {
    int size;
    int32_t savedCursor;
    int removedFirst;
    int32_t restoredCursor;
  };
  const Case cases[] = {
      {5, 4, 2, 2},    // past the end after removals: onto the last element
      {5, 1, 2, 1},    // still inside: unchanged
      {5, -1, 2, -1},  // before the first: unchanged
      {2, 1, 2, 1},    // emptied list: no element to clamp to
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.savedCursor);
    CountingList restored;
    Fill(restored, c.size);
    restored.SetCursor(c.savedCursor);
    const DList::Position saved = restored.SavePosition();
    for (int i = 0; i < c.removedFirst; ++i)
      restored.RemoveFirst();
    restored.RestorePosition(saved);
    EXPECT_EQ(restored.SavePosition().cursor, c.restoredCursor);
    EXPECT_EQ(restored.SavePosition().iterationOffset, saved.iterationOffset);
  }
}

// ---------------------------------------------------------------------------------------------
// Storage

TEST_F(DListTest, GrowsByFiveWhileShortThenByAQuarter) {
  struct Case {
    int32_t full;
    int32_t reserved;  // appends alone never fill exactly 40 slots
    int32_t grown;
  };
  // The last case needs the reservation because appends alone go 20, 25, 31, 38, 47: each step
  // adds a quarter of the count, rounded down.
  const Case cases[] = {{0, 0, 5}, {5, 0, 10}, {20, 0, 25}, {40, 40, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.full);
    CountingList grown;
    ASSERT_EQ(grown.Reserve(c.reserved), kErrNone);
    Fill(grown, c.full);
    ASSERT_EQ(grown.Capacity(), c.full);
    ASSERT_EQ(grown.Append(E(99)), kErrNone);
    EXPECT_EQ(grown.Capacity(), c.grown);
  }
}

TEST_F(DListTest, RemoveFirstThenPrependReusesTheFrontSlotWithoutMovingElements) {
  Fill(list, 5);
  // Slot addresses are compared because equal contents would not show whether the elements were
  // moved.
  void** firstSlot = list.ElementAddress(0);
  void** lastSlot = list.ElementAddress(4);
  EXPECT_EQ(list.RemoveFirst(), E(1));
  EXPECT_EQ(list.ElementAddress(3), lastSlot);
  ASSERT_EQ(list.Prepend(E(7)), kErrNone);
  EXPECT_EQ(list.ElementAddress(0), firstSlot);
  EXPECT_EQ(list.ElementAddress(4), lastSlot);
  EXPECT_EQ(list.Capacity(), 5);
  EXPECT_EQ(Elements(list), (std::vector<void*>{E(7), E(2), E(3), E(4), E(5)}));
}

TEST_F(DListTest, ReclaimFrontMovesTheElementsOnceMostSlotsInFrontAreFree) {
  struct Case {
    int removedFirst;  // of 10 elements in 10 slots
    int32_t reserved;
    int32_t capacity;  // after reserving
  };
  const Case cases[] = {
      {6, 6, 10},  // more free in front than held: the free slots come behind
      {5, 1, 11},  // as many as held: they stay in front
      {0, 1, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.removedFirst);
    CountingList reclaimed;
    Fill(reclaimed, 10);
    for (int i = 0; i < c.removedFirst; ++i)
      reclaimed.RemoveFirst();
    const std::vector<void*> elements = Elements(reclaimed);
    reclaimed.SetCursor(2);
    const DList::Position position = reclaimed.SavePosition();
    reclaimed.changes = 0;
    reclaimed.ReclaimFront();
    EXPECT_EQ(Elements(reclaimed), elements);
    EXPECT_EQ(reclaimed.SavePosition().cursor, position.cursor);
    EXPECT_EQ(reclaimed.SavePosition().iterationOffset, position.iterationOffset);
    EXPECT_EQ(reclaimed.changes, 0);
    // Reserve() shows where the free slots are. With six of ten slots moved behind, reserving 6
    // costs nothing; with five left in front, nothing is free behind and reserving 1 grows to 11.
    ASSERT_EQ(reclaimed.Reserve(c.reserved), kErrNone);
    EXPECT_EQ(reclaimed.Capacity(), c.capacity);
  }
}

TEST_F(DListTest, FailedGrowthAnswersNoMemoryAndLeavesTheListAsItWas) {
  using Attempt = std::function<KXErr(DList&)>;
  const std::pair<const char*, Attempt> attempts[] = {
      {"Append", [](DList& l) { return l.Append(E(9)); }},
      {"Prepend", [](DList& l) { return l.Prepend(E(9)); }},
      {"InsertAfterCursor", [](DList& l) { return l.InsertAfterCursor(E(9)); }},
      {"InsertAt", [](DList& l) { return l.InsertAt(3, E(9)); }},
      {"Grow", [](DList& l) { return l.Grow(1); }},
      {"Reserve", [](DList& l) { return l.Reserve(1); }},
      {"Grow beyond 32 bits", [](DList& l) { return l.Grow(std::numeric_limits<int32_t>::max()); }},
      {"Reserve beyond 32 bits",
       [](DList& l) { return l.Reserve(std::numeric_limits<int32_t>::max()); }},
  };
  for (const auto& [name, attempt] : attempts) {
    SCOPED_TRACE(name);
    CountingList full;
    // Five elements fill the first five slots exactly, so each insertion below has to allocate.
    Fill(full, 5);
    full.SetCursor(2);
    full.changes = 0;
    void** storage = full.ElementAddress(0);
    ListMemory::FailNextAllocations(1);
    EXPECT_EQ(attempt(full), kErrListOutOfMemory);
    ListMemory::FailNextAllocations(0);
    EXPECT_EQ(Elements(full), (std::vector<void*>{E(1), E(2), E(3), E(4), E(5)}));
    EXPECT_EQ(full.ElementAddress(0), storage);
    EXPECT_EQ(full.Capacity(), 5);
    EXPECT_EQ(full.SavePosition().cursor, 2);
    // SetCursor(2) in a list of five gives 2 - 5 = -3.
    EXPECT_EQ(full.SavePosition().iterationOffset, -3);
    EXPECT_EQ(full.changes, 0);
  }
}

// ---------------------------------------------------------------------------------------------
// Places without an element

TEST_F(DListTest, ReadsOutsideTheElementsAnswerNull) {
  Fill(list, 3);
  list.changes = 0;
  for (const int32_t cursor : {-2, -1, 3, 4, std::numeric_limits<int32_t>::min()}) {
    SCOPED_TRACE(cursor);
    list.SetCursor(cursor);
    EXPECT_EQ(list.GetAtCursor(), nullptr);
    EXPECT_EQ(list.RemoveCurrent(), nullptr);
  }
  list.SetCursor(0);
  EXPECT_EQ(list.PeekPrevious(), nullptr);
  list.SetCursor(2);
  EXPECT_EQ(list.PeekNext(), nullptr);
  EXPECT_EQ(list.ElementAddress(3), nullptr);
  EXPECT_EQ(list.ElementAddress(-1), nullptr);
  EXPECT_EQ(list.changes, 0);
  EXPECT_EQ(Elements(list), (std::vector<void*>{E(1), E(2), E(3)}));
}

TEST_F(DListTest, RemovingFromAnEmptiedListAnswersNullWithoutAChange) {
  ASSERT_EQ(list.Append(E(1)), kErrNone);
  list.SetCursor(0);
  ASSERT_EQ(list.RemoveCurrent(), E(1));
  // The storage stays: the count alone says the list is empty.
  ASSERT_EQ(list.Capacity(), 5);
  list.changes = 0;
  // The removal left the cursor at -1. Moving it back to 0 makes the count, not the cursor, the
  // reason for the null answer.
  list.SetCursor(0);
  EXPECT_EQ(list.RemoveCurrent(), nullptr);
  EXPECT_EQ(list.RemoveFirst(), nullptr);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.changes, 0);
}

TEST_F(DListTest, TypedListKeepsTheElementType) {
  struct Widget {
    int id;
  };
  Widget a{1}, b{2}, c{3};
  List<Widget*> widgets;
  ASSERT_EQ(widgets.Append(&a), kErrNone);
  ASSERT_EQ(widgets.Append(&c), kErrNone);
  ASSERT_EQ(widgets.InsertAt(1, &b), kErrNone);
  EXPECT_EQ(widgets.IndexOf(&b), 1);
  EXPECT_EQ(widgets.Find(&c)->id, 3);
  EXPECT_EQ(widgets.Remove(&a), &a);
  EXPECT_EQ(widgets.First()->id, 2);
  EXPECT_EQ(widgets.Last()->id, 3);
}

}  // namespace

// Every member of the typed form compiles, for pointers to const too.
template class List<const int*>;
