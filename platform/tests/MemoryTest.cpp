/*
 * Exercises the simulated Memory Manager: handles, pointer blocks, their fill bytes, resizing,
 * state bits and block moves. Nearly every step makes one call and then reads MemError, which
 * holds the result of the latest memory call, so no other memory call may come between the two.
 * Expected misuse is caught by a scoped sim::ExpectMisuse, while low memory and injected failures
 * are set up through sim::Reset and sim::Fail. Tests dispose what they allocate, because an
 * undisposed block counts as a leak.
 */
#include <cstring>
#include <string>
#include <vector>

#include <mac/MacErrors.h>
#include <mac/MacMemory.h>
#include <sim_gtest.h>

namespace {

// The cast matters where char is signed: 0xCD would otherwise read as -51 and never equal 205. A
// size of zero gives true, so empty blocks pass with any fill.
bool AllBytesAre(const char* bytes, Size size, unsigned char value) {
  for (Size i = 0; i < size; ++i) {
    if (static_cast<unsigned char>(bytes[i]) != value) return false;
  }
  return true;
}

class MemoryTest : public sim::SimTest {};

TEST_F(MemoryTest, NewBlocksHoldTheirFill) {
  const struct {
    const char* call;
    Handle (*make)(Size);
    unsigned char fill;
  } cases[] = {{"NewHandle", NewHandle, 0xCD}, {"NewHandleClear", NewHandleClear, 0}};
  for (const auto& c : cases) {
    // Zero and one are the smallest sizes, and 300 is more than one byte can count.
    for (const Size size : {Size{0}, Size{1}, Size{300}}) {
      Handle h = c.make(size);
      ASSERT_NE(h, nullptr) << c.call;
      EXPECT_EQ(MemError(), noErr);
      EXPECT_NE(*h, nullptr) << c.call << " " << size;  // even a zero-sized block has an address
      EXPECT_EQ(GetHandleSize(h), size);
      EXPECT_TRUE(AllBytesAre(*h, size, c.fill)) << c.call << " " << size;
      DisposeHandle(h);
    }
  }
  Ptr p = NewPtr(16);
  Ptr clear = NewPtrClear(16);
  EXPECT_TRUE(AllBytesAre(p, 16, 0xCD));
  EXPECT_TRUE(AllBytesAre(clear, 16, 0));
  DisposePtr(p);
  DisposePtr(clear);
}

TEST_F(MemoryTest, DisposeNullsTheMasterPointerAndKeepsTheBlock) {
  Handle h = NewHandle(8);
  DisposeHandle(h);
  EXPECT_EQ(MemError(), noErr);
  EXPECT_EQ(*h, nullptr);  // a stale dereference reads null instead of freed memory
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::Handle), 0u);

  sim::ExpectMisuse twice("DisposeHandle", "double dispose");
  // The second dispose can be recognised because the block is kept after the first, and h still
  // refers to it.
  DisposeHandle(h);
  EXPECT_EQ(MemError(), memWZErr);
}

TEST_F(MemoryTest, ResizingKeepsTheLeadingBytes) {
  Handle h = NewHandleClear(4);
  std::memcpy(*h, "abcd", 4);
  SetHandleSize(h, 6);
  EXPECT_EQ(MemError(), noErr);
  ASSERT_EQ(GetHandleSize(h), 6);
  EXPECT_EQ(std::string(*h, 4), "abcd");
  // The two bytes gained from 4 to 6 hold the NewHandle fill, even though the handle was made with
  // NewHandleClear.
  EXPECT_TRUE(AllBytesAre(*h + 4, 2, 0xCD));
  SetHandleSize(h, 2);
  EXPECT_EQ(std::string(*h, 2), "ab");

  EmptyHandle(h);
  EXPECT_EQ(*h, nullptr);
  EXPECT_EQ(GetHandleSize(h), 0);
  SetHandleSize(h, 4);  // an empty handle has no block to resize
  EXPECT_EQ(MemError(), nilHandleErr);
  DisposeHandle(h);

  Handle empty = sim::MakeEmptyHandle();
  EXPECT_EQ(*empty, nullptr);
  EXPECT_EQ(GetHandleSize(empty), 0);
  DisposeHandle(empty);
}

TEST_F(MemoryTest, StateBitsAreTheClientsOwn) {
  Handle h = NewHandle(1);
  EXPECT_EQ(HGetState(h), 0);
  HLock(h);
  EXPECT_EQ(HGetState(h), kHandleLockedBit);
  HSetState(h, kHandlePurgeableBit | kHandleIsResourceBit);  // only the Resource Manager sets 0x20
  // HSetState replaces the whole state: the lock bit set by HLock is gone, and the resource bit is
  // ignored.
  EXPECT_EQ(HGetState(h), kHandlePurgeableBit);
  HSetState(h, kHandleLockedBit | kHandlePurgeableBit);
  // Unlocking clears only the lock bit, so the purgeable bit set with it must survive.
  HUnlock(h);
  EXPECT_EQ(HGetState(h), kHandlePurgeableBit);
  DisposeHandle(h);
}

// Every handle call sets MemError: nilHandleErr for null (no misuse), memWZErr and misuse for a
// disposed handle or an address that is no handle.
TEST_F(MemoryTest, BadHandlesSetMemError) {
  const struct {
    const char* api;
    void (*call)(Handle);
  } calls[] = {
      {"GetHandleSize", [](Handle h) { EXPECT_EQ(GetHandleSize(h), 0); }},
      {"SetHandleSize", [](Handle h) { SetHandleSize(h, 4); }},
      {"HLock", HLock},
      {"HUnlock", HUnlock},
      {"HGetState", [](Handle h) { EXPECT_EQ(HGetState(h), 0); }},
      {"HSetState", [](Handle h) { HSetState(h, kHandleLockedBit); }},
      {"EmptyHandle", EmptyHandle},
      {"DisposeHandle", DisposeHandle},
  };
  // One disposed handle serves all the rows, since a refused call leaves it just as disposed for
  // the next.
  Handle disposed = NewHandle(4);
  DisposeHandle(disposed);
  // Its address has the type char**, the same as a Handle, so it compiles as one although no
  // allocation returned it.
  char* notAHandle = nullptr;
  for (const auto& c : calls) {
    c.call(nullptr);
    EXPECT_EQ(MemError(), nilHandleErr) << c.api;
    {
      sim::ExpectMisuse misuse(c.api);
      c.call(disposed);
      EXPECT_EQ(MemError(), memWZErr) << c.api;
    }
    {
      sim::ExpectMisuse misuse(c.api, "unknown reference");
      c.call(&notAHandle);
      EXPECT_EQ(MemError(), memWZErr) << c.api;
    }
  }
}

TEST_F(MemoryTest, AllocationsFailAsThePlatformDoes) {
  sim::WorldConfig config;
  // The limit is inclusive: a request for 100 bytes succeeds and one for 101 fails with
  // memFullErr.
  config.memoryLimit = 100;
  sim::Reset(config);
  // Passing blocks as void* lets handles and pointers share one loop, with each maker paired with
  // the dispose call that fits its kind.
  const struct {
    sim::Api api;
    void* (*make)(Size);
    void (*free)(void*);
  } calls[] = {
      {sim::Api::NewHandle, [](Size size) -> void* { return NewHandle(size); },
       [](void* h) { DisposeHandle(static_cast<Handle>(h)); }},
      {sim::Api::NewHandleClear, [](Size size) -> void* { return NewHandleClear(size); },
       [](void* h) { DisposeHandle(static_cast<Handle>(h)); }},
      {sim::Api::NewPtr, [](Size size) -> void* { return NewPtr(size); },
       [](void* p) { DisposePtr(static_cast<Ptr>(p)); }},
      {sim::Api::NewPtrClear, [](Size size) -> void* { return NewPtrClear(size); },
       [](void* p) { DisposePtr(static_cast<Ptr>(p)); }},
  };
  for (const auto& c : calls) {
    const std::string name(sim::ApiName(c.api));
    // True when the call gave memory, which is freed at once; MemError then reads noErr.
    const auto allocate = [&c](Size size) {
      void* block = c.make(size);
      if (block != nullptr) c.free(block);
      return block != nullptr;
    };
    EXPECT_TRUE(allocate(100)) << name;
    EXPECT_FALSE(allocate(101)) << name;
    EXPECT_EQ(MemError(), memFullErr) << name;
    // A negative size is a bad parameter rather than a shortage, hence paramErr and not
    // memFullErr.
    EXPECT_FALSE(allocate(-1)) << name;
    EXPECT_EQ(MemError(), paramErr) << name;

    // The count starts here, not at the earlier allocations: the first request passes, the second
    // fails and the third passes again.
    sim::Fail(c.api).OnCall(2);
    EXPECT_TRUE(allocate(1)) << name;
    EXPECT_FALSE(allocate(1)) << name;
    EXPECT_EQ(MemError(), memFullErr) << name;
    EXPECT_TRUE(allocate(1)) << name;
    // With replaces the default memFullErr by the given code, and the next call is the one that
    // fails.
    sim::Fail(c.api).With(-1);
    EXPECT_FALSE(allocate(1)) << name;
    EXPECT_EQ(MemError(), -1) << name;
  }
}

TEST_F(MemoryTest, AFailedResizeLeavesTheHandleAlone) {
  sim::WorldConfig config;
  config.memoryLimit = 16;
  sim::Reset(config);
  Handle h = NewHandleClear(8);
  char* block = *h;
  // Only the first resize is hit by this injected failure. 12 bytes would fit the limit of 16, so
  // its memFullErr comes from here, while 17 is over the limit and -1 is no valid size.
  sim::Fail(sim::Api::SetHandleSize);
  const Size sizes[] = {12, 17, -1};
  const OSErr errors[] = {memFullErr, memFullErr, paramErr};
  for (std::size_t i = 0; i < std::size(sizes); ++i) {
    SetHandleSize(h, sizes[i]);
    EXPECT_EQ(MemError(), errors[i]) << sizes[i];
    // The same address and the old size show that a failed resize neither moves nor shrinks the
    // block.
    EXPECT_EQ(*h, block);
    EXPECT_EQ(GetHandleSize(h), 8);
  }
  DisposeHandle(h);
}

TEST_F(MemoryTest, PointerBlocksAreCheckedToo) {
  Ptr p = NewPtr(4);
  DisposePtr(p);
  EXPECT_EQ(MemError(), noErr);
  // Null is accepted here with noErr, unlike DisposeHandle, which sets nilHandleErr for it.
  DisposePtr(nullptr);
  EXPECT_EQ(MemError(), noErr);
  {
    sim::ExpectMisuse twice("DisposePtr", "double dispose");
    DisposePtr(p);
    EXPECT_EQ(MemError(), memWZErr);
  }
  Handle h = NewHandle(4);
  {
    sim::ExpectMisuse wrong("DisposePtr", "wrong kind");
    // The refused call leaves the handle alive, so it still needs its own DisposeHandle below.
    DisposePtr(reinterpret_cast<Ptr>(h));  // a handle is not a pointer block
  }
  DisposeHandle(h);
}

TEST_F(MemoryTest, BlockMoveCopiesOverlappingRanges) {
  char text[] = "abcdef";
  // Source and target share two bytes. "abcd" must arrive whole at offset 2, giving "ababcd"; a
  // plain forward byte copy would reread its own output and give "ababab".
  BlockMove(text, text + 2, 4);
  EXPECT_STREQ(text, "ababcd");
  BlockMoveData(text + 2, text, 4);
  EXPECT_STREQ(text, "abcdcd");
  // A null source and a negative count are both ignored, so the text stays as it was.
  BlockMove(nullptr, text, 4);
  BlockMoveData(text, text + 1, -1);
  EXPECT_STREQ(text, "abcdcd");
}

TEST_F(MemoryTest, CheckCleanReportsLeakedBlocks) {
  Handle h = NewHandle(3);
  Ptr p = NewPtr(5);
  sim::ExpectMisuse leaks("CheckClean", "leak");
  sim::CheckClean();
  ASSERT_EQ(leaks.Caught().size(), 2u);
  // Numbering runs separately for each kind, so the first handle and the first pointer are both 1.
  EXPECT_EQ(sim::Describe(leaks.Caught()[0]), "CheckClean: leak of Handle 1 (3 bytes)");
  EXPECT_EQ(sim::Describe(leaks.Caught()[1]), "CheckClean: leak of Ptr 1 (5 bytes)");
  // CheckClean only reports the blocks and does not free them, so they are disposed here.
  DisposeHandle(h);
  DisposePtr(p);
}

}  // namespace
