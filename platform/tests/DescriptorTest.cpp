/*
 * Checks how a simulated Mac toolbox creates, reads and disposes of Apple event descriptors.
 * Results are judged by return codes, by the bytes behind the data handle and by the simulator's
 * count of live descriptors. The fixture obtains a list by scripting a folder dialog and passing
 * on the selection from its reply. Failures are armed with sim::Fail, and calls that break the
 * API's rules run inside a sim::ExpectMisuse scope.
 */
#include <mac/AppleEvents.h>
#include <mac/CarbonEvents.h>
#include <mac/Files.h>
#include <mac/MacErrors.h>
#include <mac/Navigation.h>
#include <sim_gtest.h>

#include <array>
#include <cstring>

namespace {

class DescriptorTest : public sim::SimTest {
 protected:
  // A one-item list, as a valid reply's selection is: made by a folder dialog choosing spec.
  AEDescList ReplySelection(const FSSpec& spec) {
    EXPECT_EQ(NavLoad(), noErr);
    // The answer must be in place before NavChooseFolder runs, because the dialog has no user to
    // wait for.
    sim::AnswerNav({.outcome = sim::NavOutcome::kChoose,
                    .chosen = spec,
                    .candidates = std::vector<sim::NavCandidate>{{spec, true}}});
    NavReplyRecord reply{};
    EXPECT_EQ(NavChooseFolder(nullptr, &reply, nullptr, nullptr, nullptr, nullptr), noErr);
    EXPECT_EQ(NavUnload(), noErr);
    // The list passes to the caller, who has to dispose of it.
    return reply.selection;
  }

  static FSSpec Spec() {
    FSSpec spec{-100, 7, {}};
    // A Pascal string: the length byte 4, then four letters, 5 bytes in all. The literal is split
    // because \x04 followed directly by D would read as the one escape \x04D.
    std::memcpy(spec.name,
                "\x04"
                "Docs",
                5);
    return spec;
  }
};

TEST_F(DescriptorTest, ACreatedDescriptorHoldsItsBytesBehindItsDataHandleUntilDisposed) {
  const std::array<uint8_t, 5> bytes{1, 2, 3, 4, 5};
  AEDesc desc{};
  ASSERT_EQ(AECreateDesc(typeFSS, bytes.data(), bytes.size(), &desc), noErr);
  EXPECT_EQ(desc.descriptorType, typeFSS);
  ASSERT_NE(desc.dataHandle, nullptr);
  const auto* data = *reinterpret_cast<const uint8_t* const*>(desc.dataHandle);
  EXPECT_EQ(std::memcmp(data, bytes.data(), bytes.size()), 0);
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::AEDesc), 1u);

  // AEDisposeDesc clears desc, so the old handle value survives in this copy, ready for the second
  // dispose below.
  const AEDesc copy = desc;
  EXPECT_EQ(AEDisposeDesc(&desc), noErr);
  EXPECT_EQ(desc.descriptorType, typeNull);
  EXPECT_EQ(desc.dataHandle, nullptr);
  EXPECT_EQ(AEDisposeDesc(&desc), noErr);  // a null descriptor is nothing to dispose of
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::AEDesc), 0u);
  AEDesc stale = copy;
  {
    sim::ExpectMisuse misuse("AEDisposeDesc", "double dispose");
    EXPECT_EQ(AEDisposeDesc(&stale), paramErr);
  }
}

TEST_F(DescriptorTest, BadArgumentsAndAnInjectedFailureLeaveTheResultUntouched) {
  const uint8_t byte = 9;
  // The type 'keep' marks the result; finding it unchanged at the end shows that no failed call
  // wrote here.
  AEDesc desc{FourCC("keep"), nullptr};
  {
    sim::ExpectMisuse misuse("AECreateDesc", "bad argument");
    EXPECT_EQ(AECreateDesc(typeFSS, nullptr, 4, &desc), paramErr);
    EXPECT_EQ(AECreateDesc(typeFSS, &byte, 1, nullptr), paramErr);
  }
  EXPECT_EQ(AECreateDesc(typeFSS, &byte, -1, &desc), paramErr);
  sim::Fail(sim::Api::AECreateDesc);
  EXPECT_EQ(AECreateDesc(typeFSS, &byte, 1, &desc), memFullErr);
  EXPECT_EQ(desc.descriptorType, FourCC("keep"));
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::AEDesc), 0u);
}

TEST_F(DescriptorTest, NthItemReadsBackAsAskedOrFailsWithTheAppleEventCodes) {
  AEDescList selection = ReplySelection(Spec());
  struct Case {
    long index;
    DescType desired;
    Size maximum;
    OSErr result;
    Size actual;  // the item's whole size when found
  };
  // 70 is the size of an FSSpec: 2 bytes of volume number, 4 of directory ID and 64 of name. A
  // failed read leaves actual at the -1 it started with.
  const Case cases[] = {
      {1, typeFSS, sizeof(FSSpec), noErr, 70},
      {1, typeWildCard, sizeof(FSSpec), noErr, 70},
      {1, typeFSS, 6, noErr, 70},  // a short buffer gets the leading bytes
      {2, typeFSS, sizeof(FSSpec), errAEDescNotFound, -1},
      {0, typeFSS, sizeof(FSSpec), errAEDescNotFound, -1},
      {1, FourCC("TEXT"), sizeof(FSSpec), static_cast<OSErr>(errAECoercionFail), -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    // Two spare bytes keep out[maximum] in range even for a full 70-byte read, and the 0xEE there
    // shows that copying stopped at maximum.
    std::array<uint8_t, sizeof(FSSpec) + 2> out{};
    out.fill(0xEE);
    AEKeyword keyword = 0;
    DescType type = 0;
    Size actual = -1;
    EXPECT_EQ(AEGetNthPtr(&selection, c.index, c.desired, &keyword, &type, out.data(), c.maximum,
                          &actual),
              c.result);
    EXPECT_EQ(actual, c.actual);
    if (c.result != noErr) continue;
    EXPECT_EQ(type, typeFSS);
    const FSSpec spec = Spec();
    EXPECT_EQ(std::memcmp(out.data(), &spec, static_cast<std::size_t>(c.maximum)), 0);
    EXPECT_EQ(out[static_cast<std::size_t>(c.maximum)], 0xEE);
  }

  AEDesc plain{};
  // The content does not matter; the type typeFSS makes this something other than a list, which
  // AEGetNthPtr refuses.
  ASSERT_EQ(AECreateDesc(typeFSS, &selection, 4, &plain), noErr);
  FSSpec out{};
  EXPECT_EQ(AEGetNthPtr(&plain, 1, typeFSS, nullptr, nullptr, &out, sizeof out, nullptr),
            errAEWrongDataType);
  sim::Fail(sim::Api::AEGetNthPtr);
  EXPECT_EQ(AEGetNthPtr(&selection, 1, typeFSS, nullptr, nullptr, &out, sizeof out, nullptr),
            errAEDescNotFound);
  EXPECT_EQ(SInt32{out.parID}, 0);
  const AEDataStorage disposed = plain.dataHandle;
  EXPECT_EQ(AEDisposeDesc(&plain), noErr);
  EXPECT_EQ(AEDisposeDesc(&selection), noErr);
  {
    sim::ExpectMisuse misuse("AEGetNthPtr", "use after dispose");
    // Labelled as a list, so that the disposed handle and not the type is what gets refused.
    AEDescList stale = {typeAEList, disposed};
    EXPECT_EQ(AEGetNthPtr(&stale, 1, typeFSS, nullptr, nullptr, &out, sizeof out, nullptr),
              paramErr);
  }
}

}  // namespace
