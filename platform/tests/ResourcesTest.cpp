/*
 * Exercises the simulated Resource Manager: lookups along the file chain, ownership of resource
 * handles, loading switched on and off, injected failures, and the byte layouts of several
 * resource formats. Fixtures add files to a fresh world, each new file going on top of the chain
 * and becoming current, and the tests then look resources up and check the handle together with
 * ResError. ResError describes the latest resource call, so it must be read before the next one.
 * SetResLoad is shared state too, and tests that turn it off turn it on again before they rely on
 * loaded data.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <mac/MacErrors.h>
#include <mac/MacMemory.h>
#include <mac/Resources.h>
#include <mac/Script.h>
#include <sim_gtest.h>

#include "resources/ResourceFormats.h"

namespace {

const ResType kTest = FourCC("TEST");
const ResType kStrList = FourCC("STR#");

// Takes the characters alone, with no terminating zero, so the resource size equals the text
// length.
std::vector<uint8_t> Bytes(std::string_view text) {
  return {text.begin(), text.end()};
}

std::string Contents(Handle h) {
  // A null handle and a handle with nothing loaded give the same answer; tests that must tell them
  // apart look at the handle itself.
  if (h == nullptr || *h == nullptr) return "<empty>";
  return std::string(*h, static_cast<std::size_t>(GetHandleSize(h)));
}

// Pascal strings from C strings, for the name lookups.
std::basic_string<unsigned char> Pascal(std::string_view text) {
  // The length has to fit in one byte, so the text may be at most 255 characters long.
  std::basic_string<unsigned char> pascal(1, static_cast<unsigned char>(text.size()));
  pascal.append(text.begin(), text.end());
  return pascal;
}

std::string IndString(short listID, short index) {
  Str255 text;
  // A GetIndString that left the buffer alone would give 99 characters, which cannot pass for an
  // empty string.
  text[0] = 99;
  GetIndString(text, listID, index);
  return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

// The four lookups, in one shape: by ID, or by name for the named ones.
Handle Get(ResType type, ResID id, ConstStr255Param) {
  return GetResource(type, id);
}
Handle Get1(ResType type, ResID id, ConstStr255Param) {
  return Get1Resource(type, id);
}
// The ID is ignored here, as the name is in the two lookups above; the common signature lets one
// table drive all four.
Handle GetNamed(ResType type, ResID, ConstStr255Param name) {
  return GetNamedResource(type, name);
}
Handle Get1Named(ResType type, ResID, ConstStr255Param name) {
  return Get1NamedResource(type, name);
}

// Two files over the system file: "lower" (A) and "upper" (B), B current.
class ResourceChainTest : public sim::SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    // Order matters: the file added last is on top, so "upper" hides resource 1 of "lower" while
    // resource 2 exists only below.
    lower_ = sim::AddResourceFile("lower")
                 .Add(kTest, 1, Bytes("lower 1"), "one")
                 .Add(kTest, 2, Bytes("lower 2"), "two")
                 .RefNum();
    upper_ = sim::AddResourceFile("upper").Add(kTest, 1, Bytes("upper 1"), "one").RefNum();
  }

  SInt16 lower_ = 0;
  SInt16 upper_ = 0;
};

TEST_F(ResourceChainTest, GetSearchesDownTheChainAndGet1OnlyTheCurrentFile) {
  EXPECT_EQ(sim::ResourceChain(), (std::vector<SInt16>{upper_, lower_, kSystemResFile}));
  EXPECT_EQ(CurResFile(), upper_);
  const auto one = Pascal("one");
  const auto two = Pascal("two");
  const struct {
    const char* call;
    Handle (*find)(ResType, ResID, ConstStr255Param);
    ResType type;
    ResID id;
    const unsigned char* name;
    SInt16 fromUpper;  // the file it comes from with each file current; -1: not found
    SInt16 fromLower;
  } cases[] = {
      {"Get", Get, kTest, 1, nullptr, upper_, lower_},
      {"Get", Get, kTest, 2, nullptr, lower_, lower_},
      {"Get", Get, FourCC("KCHR"), 0, nullptr, kSystemResFile, kSystemResFile},
      {"Get", Get, kTest, 3, nullptr, -1, -1},
      {"Get1", Get1, kTest, 1, nullptr, upper_, lower_},
      {"Get1", Get1, kTest, 2, nullptr, -1, lower_},
      {"Get1", Get1, FourCC("KCHR"), 0, nullptr, -1, -1},
      {"GetNamed", GetNamed, kTest, 0, two.c_str(), lower_, lower_},
      {"GetNamed", GetNamed, FourCC("othr"), 0, two.c_str(), -1, -1},
      {"Get1Named", Get1Named, kTest, 0, one.c_str(), upper_, lower_},
      {"Get1Named", Get1Named, kTest, 0, two.c_str(), -1, lower_},
      {"Get1Named", Get1Named, kTest, 0, nullptr, -1, -1},
  };
  // lower_ comes last because the check after the loop expects it to be the current file.
  for (const SInt16 current : {upper_, lower_}) {
    UseResFile(current);
    ASSERT_EQ(ResError(), noErr);
    for (const auto& c : cases) {
      // For example, Get1 with ID 2 finds nothing while upper_ is current, but finds the resource
      // in lower_ once that file is current.
      const SInt16 expected = current == upper_ ? c.fromUpper : c.fromLower;
      const Handle h = c.find(c.type, c.id, c.name);
      const std::string label = std::string(c.call) + " id " + std::to_string(c.id) +
                                " from file " + std::to_string(current);
      // Only -1 stands for not found; kSystemResFile is a valid answer and not negative.
      if (expected < 0) {
        EXPECT_EQ(h, nullptr) << label;
        EXPECT_EQ(ResError(), resNotFound) << label;
        // There is no handle to ask for its home file, so the remaining checks are skipped.
        continue;
      }
      ASSERT_NE(h, nullptr) << label;
      EXPECT_EQ(ResError(), noErr) << label;
      EXPECT_EQ(HomeResFile(h), expected) << label;
    }
  }
  // The chain is listed from the current file downwards. upper_ is missing from it although
  // nothing has detached it.
  EXPECT_EQ(sim::ResourceChain(), (std::vector<SInt16>{lower_, kSystemResFile}));
}

TEST_F(ResourceChainTest, UseResFileOutsideTheChainKeepsTheCurrentFile) {
  for (const SInt16 unknown : {SInt16{-1}, SInt16{999}}) {
    UseResFile(unknown);
    EXPECT_EQ(ResError(), resFNotFound);
    EXPECT_EQ(CurResFile(), upper_);
  }
  UseResFile(kSystemResFile);
  EXPECT_EQ(ResError(), noErr);
  // The system file is at the bottom, so with it current nothing else is searched.
  EXPECT_EQ(sim::ResourceChain(), (std::vector<SInt16>{kSystemResFile}));
}

TEST_F(ResourceChainTest, TheChainCanBeTakenApartAndRebuilt) {
  EXPECT_EQ(DetachResourceFile(kSystemResFile), paramErr);
  EXPECT_EQ(DetachResourceFile(999), resFNotFound);
  EXPECT_EQ(DetachResourceFile(upper_), noErr);  // the current file: the one below takes over
  EXPECT_EQ(CurResFile(), lower_);
  // A detached file is no longer in the chain, so neither a second detach nor UseResFile finds it.
  // It stays open, which is why it can be inserted again below.
  EXPECT_EQ(DetachResourceFile(upper_), resFNotFound);
  UseResFile(upper_);
  EXPECT_EQ(ResError(), resFNotFound);

  EXPECT_EQ(InsertResourceFile(999, kRsrcChainAboveAllMaps), resFNotFound);
  EXPECT_EQ(InsertResourceFile(upper_, 0), paramErr);
  EXPECT_EQ(InsertResourceFile(lower_, kRsrcChainAboveAllMaps), paramErr);  // already in it
  EXPECT_EQ(InsertResourceFile(upper_, kRsrcChainAboveAllMaps), noErr);
  EXPECT_EQ(CurResFile(), lower_);  // inserting does not change the current file
  // The search starts at the current file and goes down, so upper_ is not searched although it is
  // back on top, and both lookups end at the same handle in lower_.
  EXPECT_EQ(GetResource(kTest, 1), Get1Resource(kTest, 1));
  EXPECT_EQ(HomeResFile(GetResource(kTest, 1)), lower_);
  UseResFile(upper_);
  EXPECT_EQ(sim::ResourceChain(), (std::vector<SInt16>{upper_, lower_, kSystemResFile}));
}

TEST_F(ResourceChainTest, SetResourceChainTakesOnlyWholeChains) {
  const std::vector<SInt16> before = sim::ResourceChain();
  // In order: an empty chain, one without the system file, one where the system file is not last,
  // one with a file twice, and one with an unknown file.
  const std::vector<std::vector<SInt16>> refused = {{},
                                                    {lower_},
                                                    {kSystemResFile, lower_},
                                                    {lower_, lower_, kSystemResFile},
                                                    {999, kSystemResFile}};
  for (const auto& chain : refused) {
    EXPECT_FALSE(sim::SetResourceChain(chain)) << testing::PrintToString(chain);
    // A refused chain must leave both the old chain and the current file as they were, with
    // nothing half applied.
    EXPECT_EQ(sim::ResourceChain(), before);
    EXPECT_EQ(CurResFile(), upper_);
  }
  // A plug-in's chain: its own file on top of the system file.
  ASSERT_TRUE(sim::SetResourceChain({lower_, kSystemResFile}));
  // The first file of the new chain becomes the current one.
  EXPECT_EQ(CurResFile(), lower_);
  EXPECT_EQ(Contents(GetResource(kTest, 1)), "lower 1");
  UseResFile(upper_);
  EXPECT_EQ(ResError(), resFNotFound);  // left out of the chain, still open
  ASSERT_TRUE(sim::SetResourceChain(before));
  EXPECT_EQ(Contents(GetResource(kTest, 1)), "upper 1");
}

class ResourceHandleTest : public sim::SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    file_ = sim::AddResourceFile("file").Add(kTest, 1, Bytes("data")).RefNum();
  }

  SInt16 file_ = 0;
};

TEST_F(ResourceHandleTest, AResourceKeepsOneHandleUntilReleased) {
  const Handle h = GetResource(kTest, 1);
  EXPECT_EQ(Get1Resource(kTest, 1), h);
  EXPECT_EQ(Contents(h), "data");
  // The resource bit is the only state bit set: a freshly loaded resource is neither locked nor
  // purgeable.
  EXPECT_EQ(HGetState(h), kHandleIsResourceBit);
  EXPECT_EQ(GetResourceSizeOnDisk(h), 4);
  ReleaseResource(h);
  EXPECT_EQ(ResError(), noErr);
  // The master pointer of a released handle can still be read and is null, so a stale handle shows
  // itself.
  EXPECT_EQ(*h, nullptr);
  const Handle again = GetResource(kTest, 1);
  EXPECT_NE(again, h);
  EXPECT_EQ(Contents(again), "data");
  {
    sim::ExpectMisuse stale("ReleaseResource", "use after dispose");
    // A stale handle is answered twice over: as a reported misuse and as an ordinary error in
    // ResError.
    ReleaseResource(h);
    EXPECT_EQ(ResError(), resNotFound);
  }
  {
    // The map still holds a loaded resource; disposing it would leave the map dangling.
    sim::ExpectMisuse dispose("DisposeHandle", "bad argument");
    DisposeHandle(again);
  }
  // The refused DisposeHandle must have left the loaded data intact.
  EXPECT_EQ(Contents(GetResource(kTest, 1)), "data");
}

TEST_F(ResourceHandleTest, CallsOnHandlesThatAreNoResourcesGiveResNotFound) {
  Handle plain = NewHandle(2);
  const struct {
    const char* call;
    void (*run)(Handle);
  } calls[] = {
      {"ReleaseResource", ReleaseResource},
      {"DetachResource", DetachResource},
      {"LoadResource", LoadResource},
      {"HomeResFile", [](Handle h) { EXPECT_EQ(HomeResFile(h), kResFileNotOpened); }},
      {"GetResourceSizeOnDisk", [](Handle h) { EXPECT_EQ(GetResourceSizeOnDisk(h), -1); }},
  };
  for (const auto& c : calls) {
    // Each call must treat an ordinary memory handle and a null handle alike, as an error and not
    // as a misuse.
    for (Handle h : {plain, Handle{}}) {
      c.run(h);
      EXPECT_EQ(ResError(), resNotFound) << c.call;
    }
  }
  EXPECT_EQ(GetHandleSize(plain), 2);  // still the caller's
  DisposeHandle(plain);
}

TEST_F(ResourceHandleTest, DetachHandsTheHandleOver) {
  const Handle h = GetResource(kTest, 1);
  DetachResource(h);
  EXPECT_EQ(ResError(), noErr);
  // Detaching clears the resource bit, which leaves a plain memory handle with no state bits set.
  EXPECT_EQ(HGetState(h), 0);
  EXPECT_EQ(HomeResFile(h), kResFileNotOpened);
  // The map has let go of the old handle, so the lookup loads a second copy while the first keeps
  // its data.
  const Handle fresh = GetResource(kTest, 1);
  EXPECT_NE(fresh, h);
  EXPECT_EQ(Contents(h), "data");
  {
    sim::ExpectMisuse leak("CheckClean", "leak");
    sim::CheckClean();  // the detached handle is the caller's; the loaded one is not a leak
    EXPECT_EQ(leak.Caught().size(), 1u);
  }
  // Since the detach this handle belongs to the caller, and DisposeHandle is now the right way to
  // free it.
  DisposeHandle(h);
}

TEST_F(ResourceHandleTest, AddResourceMakesTheHandleAResourceOfTheCurrentFile) {
  const Handle data = NewHandle(3);
  std::copy_n("new", 3, *data);
  const auto name = Pascal("named");
  AddResource(data, kTest, 2, name.c_str());
  EXPECT_EQ(ResError(), noErr);
  EXPECT_EQ(HGetState(data), kHandleIsResourceBit);
  EXPECT_EQ(HomeResFile(data), file_);
  // The lookup returns the very handle that was added, not a copy: ownership has passed to the
  // resource map.
  EXPECT_EQ(Get1Resource(kTest, 2), data);
  EXPECT_EQ(GetNamedResource(kTest, name.c_str()), data);
  ReleaseResource(data);
  // Releasing the handle does not lose the added resource; the next lookup loads its bytes again.
  EXPECT_EQ(Contents(GetResource(kTest, 2)), "new");

  // Refused: no handle, a handle that is a resource already, an ID the file has.
  const Handle plain = NewHandle(1);
  const struct {
    Handle handle;
    ResID id;
  } refused[] = {{nullptr, 3}, {GetResource(kTest, 2), 3}, {plain, 1}};
  for (const auto& c : refused) {
    AddResource(c.handle, kTest, c.id, nullptr);
    EXPECT_EQ(ResError(), addResFailed) << c.id;
  }
  // The two refused attempts at ID 3 must not leave an entry behind, and the refused ID 1 must not
  // replace the data that was there.
  EXPECT_EQ(GetResource(kTest, 3), nullptr);
  EXPECT_EQ(Contents(GetResource(kTest, 1)), "data");
  sim::Fail(sim::Api::AddResource);
  // The ID is free and the handle is plain, so only the injected failure can refuse this call.
  AddResource(plain, kTest, 4, nullptr);
  EXPECT_EQ(ResError(), addResFailed);
  EXPECT_EQ(GetResource(kTest, 4), nullptr);
  EXPECT_EQ(GetHandleSize(plain), 1);  // still the caller's
  DisposeHandle(plain);
}

TEST_F(ResourceHandleTest, WithResLoadOffLookupsAnswerEmptyHandles) {
  // Loading is off just for the one lookup. The resource is found and gets a handle, but its data
  // stays out of memory.
  SetResLoad(false);
  const Handle h = Get1Resource(kTest, 1);
  SetResLoad(true);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(ResError(), noErr);
  EXPECT_EQ(*h, nullptr);
  EXPECT_EQ(GetHandleSize(h), 0);
  // The size on disk is known without loading: 4 bytes here, while the handle itself still holds
  // 0.
  EXPECT_EQ(GetResourceSizeOnDisk(h), 4);
  LoadResource(h);
  EXPECT_EQ(ResError(), noErr);
  EXPECT_EQ(Contents(h), "data");

  SetResLoad(false);
  EXPECT_EQ(GetResource(kTest, 1), h);  // already loaded: the same, full handle
  SetResLoad(true);
  EXPECT_EQ(Contents(h), "data");
  // Emptying frees the data but keeps the handle in the map, so the next lookup fills it again.
  EmptyHandle(h);
  EXPECT_EQ(Contents(GetResource(kTest, 1)), "data");  // an emptied resource loads again

  // The handle a lookup with ResLoad off left empty is the one the next loading lookup fills.
  ReleaseResource(h);
  SetResLoad(false);
  const Handle left = Get1Resource(kTest, 1);
  SetResLoad(true);
  ASSERT_EQ(*left, nullptr);
  // A second handle here would leave the holder of the first one with an empty handle for good.
  EXPECT_EQ(Get1Resource(kTest, 1), left);
  EXPECT_EQ(Contents(left), "data");
}

TEST_F(ResourceHandleTest, ReplacingAResourceReleasesItsHandle) {
  sim::ResourceFileBuilder file = sim::AddResourceFile("replaced").Add(kTest, 7, Bytes("old"));
  const Handle old = GetResource(kTest, 7);
  // Adding a type and ID that the file already has replaces the entry. The loaded handle is
  // released with it, so callers must look the resource up again.
  file.Add(kTest, 7, Bytes("new"));
  EXPECT_EQ(*old, nullptr);
  EXPECT_EQ(Contents(GetResource(kTest, 7)), "new");
  file.Remove(kTest, 7);
  EXPECT_EQ(GetResource(kTest, 7), nullptr);

  const Handle itl0 = GetIntlResource(0);
  // The separators are stored in argument order, so this replaces the system file's ".," with ",."
  // and the old handle goes empty.
  sim::SystemResourceFile().Add(FourCC("itl0"), 0, sim::Itl0(',', '.'));
  EXPECT_EQ(*itl0, nullptr);
  EXPECT_EQ(Contents(GetIntlResource(0)), ",.");
  sim::RemoveIntlResource();
  EXPECT_EQ(GetIntlResource(0), nullptr);
}

TEST_F(ResourceHandleTest, LookupsFailOnDemand) {
  const auto name = Pascal("");
  const struct {
    sim::Api api;
    Handle (*find)(ResType, ResID, ConstStr255Param);
  } cases[] = {{sim::Api::GetResource, Get},
               {sim::Api::Get1Resource, Get1},
               {sim::Api::GetNamedResource, GetNamed},
               {sim::Api::Get1NamedResource, Get1Named}};
  for (const auto& c : cases) {
    // Two failures are set up at once: the first call fails with the default memFullErr, the
    // second with resNotFound, and the third goes through.
    sim::Fail(c.api);
    sim::Fail(c.api).OnCall(2).With(resNotFound);
    EXPECT_EQ(c.find(kTest, 1, name.c_str()), nullptr) << sim::ApiName(c.api);
    EXPECT_EQ(ResError(), memFullErr) << sim::ApiName(c.api);
    EXPECT_EQ(c.find(kTest, 1, name.c_str()), nullptr) << sim::ApiName(c.api);
    EXPECT_EQ(ResError(), resNotFound) << sim::ApiName(c.api);
    EXPECT_NE(c.find(kTest, 1, name.c_str()), nullptr) << sim::ApiName(c.api);
  }
  // The loaded copy is dropped first, so that the lookup with loading off gives an empty handle
  // for LoadResource to fill.
  ReleaseResource(GetResource(kTest, 1));
  SetResLoad(false);
  const Handle empty = GetResource(kTest, 1);
  SetResLoad(true);
  sim::Fail(sim::Api::LoadResource);
  LoadResource(empty);
  EXPECT_EQ(ResError(), memFullErr);
  // A failed load leaves the handle valid but empty.
  EXPECT_EQ(*empty, nullptr);
  sim::Fail(sim::Api::InsertResourceFile).With(paramErr);
  EXPECT_EQ(InsertResourceFile(file_, kRsrcChainAboveAllMaps), paramErr);
}

class StringListTest : public sim::SimTest {};

// Lists that lie about their count or stop mid-string never give more than their bytes.
TEST_F(StringListTest, GetIndStringStaysInsideTheList) {
  std::vector<uint8_t> truncated = sim::StrList({"one", "two"});
  // This cuts the last letter of "two": its length byte still says 3, but only 2 bytes follow. The
  // string before it stays readable.
  truncated.pop_back();
  const std::string longText(300, 'x');
  // List 2 claims five strings but holds two, list 4 has only half of its two-byte count, and list
  // 5 has no bytes at all. No list 7 is added, so the lookup of that one fails.
  sim::AddResourceFile("lists")
      .Add(kStrList, 1, sim::StrList({"one", "", "three"}))
      .Add(kStrList, 2, sim::StrList({"one", "two"}, 5))
      .Add(kStrList, 3, truncated)
      .Add(kStrList, 4, {0x00})
      .Add(kStrList, 5, {})
      .Add(kStrList, 6, sim::StrList({longText}));
  // Indexes start at 1, so 0, -1 and anything past the count give an empty string. In list 2,
  // indexes 3 and 5 are within the claimed count, but the bytes end after the second string.
  const struct {
    short list;
    short index;
    const char* text;
  } cases[] = {
      {1, 1, "one"}, {1, 2, ""},    {1, 3, "three"}, {1, 0, ""}, {1, 4, ""},
      {1, -1, ""},   {2, 2, "two"}, {2, 3, ""},      {2, 5, ""}, {3, 1, "one"},
      {3, 2, ""},    {4, 1, ""},    {5, 1, ""},      {7, 1, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IndString(c.list, c.index), c.text) << c.list << "/" << c.index;
  }
  // A Pascal string has a single length byte, so 300 characters come back as 255.
  EXPECT_EQ(IndString(6, 1), std::string(255, 'x'));
  EXPECT_EQ(IndString(7, 1), "");
  EXPECT_EQ(ResError(), resNotFound);
  // There is nowhere to put a result, so the call just has to return.
  GetIndString(nullptr, 1, 1);

  SetResLoad(false);
  // List 1 is loaded from the cases above. With loading off it must be released too, or the lookup
  // inside GetIndString would still find the full handle.
  ReleaseResource(GetResource(kStrList, 1));
  EXPECT_EQ(IndString(1, 1), "");  // nothing loaded, nothing read
  SetResLoad(true);
}

class SystemFileTest : public sim::SimTest {};

TEST_F(SystemFileTest, HoldsTheLayoutTheCursorsAndTheSeparators) {
  EXPECT_EQ(sim::ResourceChain(), (std::vector<SInt16>{kSystemResFile}));
  EXPECT_EQ(CurResFile(), kSystemResFile);
  for (short id = 1; id <= 4; ++id) {
    const Handle cursor = GetResource(FourCC("CURS"), id);
    ASSERT_NE(cursor, nullptr) << id;
    const std::optional<resources::CursorImage> image =
        resources::ReadCursor({reinterpret_cast<const uint8_t*>(*cursor),
                               static_cast<std::size_t>(GetHandleSize(cursor))});
    ASSERT_TRUE(image) << id;
    // 32 bytes of image, 32 bytes of mask and two 16-bit hot spot coordinates.
    EXPECT_EQ(GetHandleSize(cursor), 68);
    // The range is asserted before use, because the hot spot serves as a row index and as a shift
    // count just below.
    ASSERT_TRUE(image->hotSpotV >= 0 && image->hotSpotV < 16 && image->hotSpotH >= 0 &&
                image->hotSpotH < 16)
        << id;
    const int row = image->hotSpotV;
    // The leftmost pixel is the highest bit of a row, so column 3, for example, is tested with
    // 0x8000 >> 3 = 0x1000.
    EXPECT_NE(image->data[row] & (0x8000 >> image->hotSpotH), 0) << id;  // on the shape
  }
  EXPECT_EQ(GetResource(FourCC("CURS"), 5), nullptr);
  EXPECT_NE(GetResource(FourCC("KCHR"), 0), nullptr);
  const Handle itl0 = GetIntlResource(0);
  EXPECT_EQ(Contents(itl0), ".,");
  EXPECT_EQ(HomeResFile(itl0), kSystemResFile);
  EXPECT_EQ(GetIntlResource(1), nullptr);
}

TEST_F(SystemFileTest, ABuilderOfAnEarlierWorldDoesNothing) {
  sim::ResourceFileBuilder builder = sim::AddResourceFile("old");
  // The reset throws away the world that the builder's file belonged to. The later Add must
  // neither bring that file back nor touch the new world.
  sim::Reset();
  builder.Add(kTest, 1, Bytes("x"));
  sim::SystemResourceFile().Add(kTest, 1, Bytes("system"));
  EXPECT_EQ(Contents(GetResource(kTest, 1)), "system");
  EXPECT_EQ(sim::ResourceChain(), (std::vector<SInt16>{kSystemResFile}));
}

// The writers and readers of the formats agree, and the readers refuse short data.
TEST(ResourceFormatsTest, ReadersTakeWhatWritersWriteAndNoLess) {
  resources::CursorImage cursor;
  cursor.data[0] = 0x8001;
  cursor.mask[15] = 0xFFFF;
  // A negative hot spot has to survive the round trip, which shows that the field is signed and
  // that the reader does not check its range.
  cursor.hotSpotV = -2;
  cursor.hotSpotH = 15;
  std::vector<uint8_t> bytes = resources::WriteCursor(cursor);
  ASSERT_EQ(bytes.size(), 68u);
  // Words are stored high byte first, so 0x8001 becomes 0x80, 0x01.
  EXPECT_EQ(bytes[0], 0x80);
  EXPECT_EQ(bytes[1], 0x01);
  const auto read = resources::ReadCursor(bytes);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->data, cursor.data);
  EXPECT_EQ(read->mask, cursor.mask);
  EXPECT_EQ(read->hotSpotV, -2);
  EXPECT_EQ(read->hotSpotH, 15);
  // One byte short of 68 is enough for the reader to refuse the whole cursor.
  bytes.pop_back();
  EXPECT_FALSE(resources::ReadCursor(bytes));

  const resources::PixPatImage pixPat{{0xAA, 0x55, 0, 0, 0, 0, 0, 0xFF}, 0x1234, 0x5678, 0x9ABC};
  std::vector<uint8_t> pattern = sim::PixPatBytes(pixPat.pattern, 0x1234, 0x5678, 0x9ABC);
  EXPECT_EQ(pattern, resources::WritePixPat(pixPat));
  // Eight pattern bytes and three 16-bit colour values. The first colour starts at byte 8, with
  // its high byte 0x12.
  ASSERT_EQ(pattern.size(), 14u);
  EXPECT_EQ(pattern[8], 0x12);
  const auto readPixPat = resources::ReadPixPat(pattern);
  ASSERT_TRUE(readPixPat);
  EXPECT_EQ(readPixPat->pattern, pixPat.pattern);
  EXPECT_EQ(readPixPat->blue, 0x9ABC);
  pattern.pop_back();
  EXPECT_FALSE(resources::ReadPixPat(pattern));

  // A two-byte count, then each string after its length byte.
  EXPECT_EQ(sim::StrList({"ab"}), (std::vector<uint8_t>{0, 1, 2, 'a', 'b'}));
  // A claimed count is written as given even with no strings behind it, which is how the tests
  // build lists that lie.
  EXPECT_EQ(sim::StrList({}, 0x0102), (std::vector<uint8_t>{1, 2}));
  EXPECT_EQ(sim::Itl0('.', ','), Bytes(".,"));
}

}  // namespace

class DialogResourceWriterTest : public sim::SimTest {};

// The offsets the readers rely on: the item list's ID at 18 and the title at 20 of a 'DLOG';
// value, maximum, minimum and procID at 8, 12, 14 and 16 and the title at 22 of a 'CNTL'; records
// of 14 bytes plus even data in a 'DITL'.
TEST_F(DialogResourceWriterTest, WritesTheClassicLayouts) {
  const Rect bounds{1, 2, 3, 4};
  // The ID -2 appears as 0xFF, 0xFE at offset 18, followed by the title's length 2 and its
  // letters.
  EXPECT_EQ(sim::DialogTemplate(bounds, -2, "Hi"),
            (std::vector<uint8_t>{0, 1, 0, 2, 0, 3, 0,    4,    0, 5,   1,  0,
                                  1, 0, 0, 0, 0, 0, 0xFF, 0xFE, 2, 'H', 'i'}));
  // The fixed part is 21 bytes with the title's length byte, and a title of 300 characters is cut
  // to 255.
  EXPECT_EQ(sim::DialogTemplate(bounds, 1, std::string(300, 'x')).size(), 21u + 255u);

  // The fields take the minimum -1 before the maximum 300, but the bytes hold the maximum first:
  // 0x012C at 12, then 0xFFFF at 14. 16321 is 0x3FC1 at 16.
  sim::ControlTemplateFields control{bounds, 7, -1, 300, 16321, "Go", std::nullopt};
  EXPECT_EQ(sim::ControlTemplate(control),
            (std::vector<uint8_t>{0,    1,    0,    2,    0,    3, 0, 4, 0, 7, 1,   0,  0x01,
                                  0x2C, 0xFF, 0xFF, 0x3F, 0xC1, 0, 0, 0, 0, 2, 'G', 'o'}));
  // The claimed length changes the length byte at 22 and not the title that follows it.
  control.claimedTitleLength = 255;
  EXPECT_EQ(sim::ControlTemplate(control)[22], 255);

  const std::vector<uint8_t> odd =
      sim::DialogItemList({sim::TextItem(0x88, bounds, "Name:"), sim::ResourceItem(7, bounds, 9)});
  // Two bytes of count, then 14 + 5 bytes and one pad byte for the text item, then 14 + 2 for the
  // resource item, whose data is the ID 9.
  ASSERT_EQ(odd.size(), 2u + 20u + 16u);
  EXPECT_EQ(odd[1], 1);            // count minus one
  EXPECT_EQ(odd[2 + 12], 0x88);    // type byte with the disabled bit
  EXPECT_EQ(odd[2 + 13], 5);       // data length
  EXPECT_EQ(odd[2 + 19], 0);       // pad byte
  EXPECT_EQ(odd[2 + 20 + 12], 7);  // the next record 20 bytes on
  EXPECT_EQ(std::vector<uint8_t>(odd.end() - 2, odd.end()), (std::vector<uint8_t>{0, 9}));

  sim::DialogItem lying = sim::TextItem(8, bounds, "abc");
  lying.claimedLength = 200;
  // The last argument leaves out the padding, so the three letters end the list at an odd size,
  // while the record claims 200 bytes and the count field holds 32766, or 0x7FFE.
  const std::vector<uint8_t> hostile = sim::DialogItemList({lying}, 32766, false);
  EXPECT_EQ(hostile.size(), 2u + 14u + 3u);
  EXPECT_EQ(hostile[0], 0x7F);
  EXPECT_EQ(hostile[2 + 13], 200);
  // The count is stored minus one, so an empty list holds -1.
  EXPECT_EQ(sim::DialogItemList({}), (std::vector<uint8_t>{0xFF, 0xFF}));
}

TEST_F(DialogResourceWriterTest, ResLoadChangesAreLogged) {
  EXPECT_TRUE(sim::ResLoad());
  EXPECT_TRUE(sim::ResLoadChanges().empty());
  SetResLoad(false);
  EXPECT_FALSE(sim::ResLoad());
  SetResLoad(true);
  EXPECT_TRUE(sim::ResLoad());
  // The log keeps the new value of each call in order; the initial state is not part of it.
  EXPECT_EQ(sim::ResLoadChanges(), (std::vector<bool>{false, true}));
}
