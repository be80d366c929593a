/*
 * Drives the simulated Navigation Services dialogs and checks what they call, reply and log. A
 * test queues an answer with sim::AnswerNav, runs a dialog, and then compares three records: the
 * calls gathered in seen_, the NavReplyRecord, and the newest entry of sim::NavRequests().
 * NavigationTest loads the service and creates both procedure pointers around each of its tests,
 * while the last test works on plain SimTest and loads by itself. Live AEDesc counts check that
 * descriptors are released on success, cancel and error alike.
 */
#include <mac/AppleEvents.h>
#include <mac/Gestalt.h>
#include <mac/MacErrors.h>
#include <mac/MacMemory.h>
#include <mac/Navigation.h>
#include <sim_gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Stores the name as a Pascal string: "a.txt" becomes a length byte of 5 followed by five
// characters, with no terminator. The whole name is copied, so callers must keep it within the 63
// characters the field holds.
FSSpec Spec(const std::string& name, SInt32 parID = 20) {
  FSSpec spec{-100, parID, {}};
  spec.name[0] = static_cast<unsigned char>(name.size());
  std::memcpy(spec.name + 1, name.data(), name.size());
  return spec;
}

std::string NameOf(const FSSpec& spec) {
  return {reinterpret_cast<const char*>(spec.name + 1), spec.name[0]};
}

// What the procedures saw, in order: "event <what>" and "filter <name> <folder> <type>".
struct Seen {
  std::vector<std::string> calls;
};

// Writes the selector, a colon and the event's what, so an update event arriving with selector 0
// reads "event 0:6". The user data must be the Seen that Run passes to the dialog.
void RecordEvent(NavEventCallbackMessage selector, NavCBRecPtr parameters, void* ud) {
  static_cast<Seen*>(ud)->calls.push_back(
      "event " + std::to_string(selector) + ":" +
      std::to_string(parameters->eventData.eventDataParms.event->what));
}

// Reads the candidate through its data handle, as a filter does; shows folders, 'TEXT' files and
// any descriptor that is not an FSSpec.
Boolean ShowText(AEDesc* item, void* info, void* ud, NavFilterModes) {
  const auto& about = *static_cast<const NavFileOrFolderInfo*>(info);
  // A handle points to a pointer to the data, hence two dereferences. The name is read before the
  // descriptor type is tested, so the 'fsrf' candidate must carry FSSpec bytes as well.
  const auto* spec = *reinterpret_cast<const FSSpec* const*>(item->dataHandle);
  const OSType type = about.fileAndFolder.fileInfo.finderInfo.fdType;
  static_cast<Seen*>(ud)->calls.push_back("filter " + NameOf(*spec) +
                                          (about.isFolder ? " folder" : ""));
  // Each candidate meets a different part of this test: "alias" passes by its descriptor type,
  // "folder" by isFolder and "a.txt" by its file type, while Photo.JPG fails all three and is
  // hidden.
  return item->descriptorType != typeFSS || about.isFolder || type == FourCC("TEXT");
}

// Keeps one NavLoad open for the length of a test. A test that unloads the service must load it
// again before it ends, or the NavUnload in TearDown has no partner.
class NavigationTest : public sim::SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    eventProc_ = NewNavEventUPP(RecordEvent);
    filterProc_ = NewNavObjectFilterUPP(ShowText);
    ASSERT_EQ(NavLoad(), noErr);
  }
  void TearDown() override {
    EXPECT_EQ(NavUnload(), noErr);
    DisposeNavEventUPP(eventProc_);
    DisposeNavObjectFilterUPP(filterProc_);
    SimTest::TearDown();
  }

  // Runs one dialog of the kind with both procedures where it takes them.
  OSErr Run(sim::NavRequestKind kind, NavReplyRecord* reply, AEDesc* location = nullptr,
            NavDialogOptions* options = nullptr, NavTypeListHandle types = nullptr) {
    // Only NavGetFile receives the type list, and NavPutFile takes no filter, so a save dialog
    // records events but no "filter" entries. The shared seen_ goes in as user data for both
    // procedures.
    switch (kind) {
      case sim::NavRequestKind::kGetFile:
        return NavGetFile(location, reply, options, eventProc_, nullptr, filterProc_, types,
                          &seen_);
      case sim::NavRequestKind::kPutFile:
        return NavPutFile(location, reply, options, eventProc_, FourCC("TEXT"), FourCC("ZEK "),
                          &seen_);
      case sim::NavRequestKind::kChooseFolder:
        return NavChooseFolder(location, reply, options, eventProc_, filterProc_, &seen_);
    }
    return paramErr;
  }

  // Four items chosen to separate the rules: a text file, a file of another type, a folder, and an
  // item whose descriptor is 'fsrf' instead of an FSSpec.
  static std::vector<sim::NavCandidate> Candidates() {
    return {{Spec("a.txt"), false, FourCC("TEXT")},
            {Spec("Photo.JPG"), false, FourCC("JPEG")},
            {Spec("folder"), true},
            {Spec("alias"), false, 0, FourCC("fsrf")}};
  }

  NavEventUPP eventProc_ = nullptr;
  NavObjectFilterUPP filterProc_ = nullptr;
  Seen seen_;
};

TEST_F(NavigationTest, EachDialogRunsEventsThenFilterThenRepliesWithOneFSSpec) {
  struct Case {
    sim::NavRequestKind kind;
    const char* chosen;
    std::vector<std::string> filtered;  // after the two events
    std::vector<std::string> shown;
  };
  // Choosing a folder offers the filter nothing but the folder, so files and the alias never reach
  // it. Saving shows all four unfiltered, and its chosen name "Saved" need not be among the
  // candidates.
  const Case cases[] = {
      {sim::NavRequestKind::kGetFile,
       "a.txt",
       {"filter a.txt", "filter Photo.JPG", "filter folder folder", "filter alias"},
       {"a.txt", "folder", "alias"}},
      {sim::NavRequestKind::kChooseFolder, "folder", {"filter folder folder"}, {"folder"}},
      {sim::NavRequestKind::kPutFile, "Saved", {}, {"a.txt", "Photo.JPG", "folder", "alias"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    // The fixture lives through the whole loop, so calls left from the previous case would
    // otherwise be compared again.
    seen_ = {};
    const EventRecord update{updateEvt, 0, 0, {}, 0};
    sim::AnswerNav({.outcome = sim::NavOutcome::kChoose,
                    .chosen = Spec(c.chosen),
                    .candidates = Candidates(),
                    .events = {EventRecord{}, update}});
    NavReplyRecord reply{};
    ASSERT_EQ(Run(c.kind, &reply), noErr);

    // The zeroed EventRecord has what 0 and the update event has 6. Both must come before the
    // first filter call.
    std::vector<std::string> expected{"event 0:0", "event 0:6"};
    expected.insert(expected.end(), c.filtered.begin(), c.filtered.end());
    EXPECT_EQ(seen_.calls, expected);
    EXPECT_EQ(sim::NavRequests().back().shown, c.shown);
    EXPECT_EQ(sim::NavRequests().back().kind, c.kind);
    // The one descriptor left is the reply's selection, which stays alive until NavDisposeReply
    // below.
    EXPECT_EQ(sim::LiveCount(sim::ObjectKind::AEDesc), 1u);  // the candidates' are gone

    EXPECT_TRUE(reply.validRecord);
    FSSpec out{};
    Size actual = 0;
    EXPECT_EQ(
        AEGetNthPtr(&reply.selection, 1, typeFSS, nullptr, nullptr, &out, sizeof out, &actual),
        noErr);
    // An FSSpec takes 2 bytes of volume, 4 of parent and 64 of name, 70 in all with no padding.
    EXPECT_EQ(actual, 70);
    EXPECT_EQ(NameOf(out), c.chosen);
    // The braces copy parID to a temporary, because at offset 2 the field is not aligned for the
    // reference EXPECT_EQ would bind to it.
    EXPECT_EQ(SInt32{out.parID}, 20);
    EXPECT_EQ(
        AEGetNthPtr(&reply.selection, 2, typeFSS, nullptr, nullptr, &out, sizeof out, nullptr),
        errAEDescNotFound);
    EXPECT_EQ(NavDisposeReply(&reply), noErr);
    EXPECT_EQ(sim::LiveCount(sim::ObjectKind::AEDesc), 0u);
  }
}

// Cancelling writes validRecord as false, whereas a scripted error returns before touching the
// reply. The flag is therefore set to true beforehand, which makes the two outcomes
// distinguishable. Both answers carry fnfErr, yet a cancel still returns userCanceledErr.
TEST_F(NavigationTest, CancelGivesAnInvalidReplyAndAScriptedErrorLeavesItUntouched) {
  struct Case {
    sim::NavOutcome outcome;
    OSErr result;
    Boolean validAfter;
  };
  const Case cases[] = {{sim::NavOutcome::kCancel, userCanceledErr, false},
                        {sim::NavOutcome::kError, fnfErr, true}};
  for (const sim::NavRequestKind kind :
       {sim::NavRequestKind::kGetFile, sim::NavRequestKind::kPutFile,
        sim::NavRequestKind::kChooseFolder}) {
    for (const Case& c : cases) {
      sim::AnswerNav({.outcome = c.outcome, .error = fnfErr, .candidates = Candidates()});
      NavReplyRecord reply{};
      reply.validRecord = true;  // what an error must not overwrite
      EXPECT_EQ(Run(kind, &reply), c.result);
      EXPECT_EQ(reply.validRecord, c.validAfter);
      EXPECT_EQ(reply.selection.dataHandle, nullptr);
      EXPECT_EQ(sim::NavRequests().back().result, c.result);
      EXPECT_EQ(sim::LiveCount(sim::ObjectKind::AEDesc), 0u);
    }
  }
}

// ShowText hides Photo.JPG because its type is 'JPEG', so the scripted choice names something the
// user could not have picked. The call is reported as misuse and the reply stays invalid, with no
// descriptor to dispose.
TEST_F(NavigationTest, ChoosingWhatTheFilterHidesIsAnAnswerTheDialogCannotTake) {
  sim::AnswerNav({.outcome = sim::NavOutcome::kChoose,
                  .chosen = Spec("Photo.JPG"),
                  .candidates = Candidates()});
  NavReplyRecord reply{};
  {
    sim::ExpectMisuse misuse("NavGetFile", "bad argument");
    EXPECT_EQ(Run(sim::NavRequestKind::kGetFile, &reply), paramErr);
  }
  EXPECT_FALSE(reply.validRecord);
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::AEDesc), 0u);
}

TEST_F(NavigationTest, TheRequestLogKeepsOptionsDefaultLocationTypesAndPutFileSignature) {
  NavDialogOptions options{};
  ASSERT_EQ(NavGetDefaultDialogOptions(&options), noErr);
  EXPECT_EQ(options.dialogOptionFlags, kNavAllowPreviews | kNavAllowMultipleFiles);
  EXPECT_EQ(options.location.h, -1);
  EXPECT_EQ(options.savedFileName[0], 0);
  options.dialogOptionFlags = kNavNoTypePopup;
  std::memcpy(options.savedFileName, "\x05Draft", 6);
  std::memcpy(options.message, "\x04Save", 5);
  // Parent 9 differs from the default of 20, so the logged location can only have come from this
  // descriptor.
  const FSSpec start = Spec("Start", 9);
  AEDesc location{};
  ASSERT_EQ(AECreateDesc(typeFSS, &start, sizeof start, &location), noErr);
  // Two types, one of them beyond what the handle holds.
  Handle types = NewHandle(offsetof(NavTypeList, osType) + 2 * sizeof(OSType));
  auto* list = reinterpret_cast<NavTypeList*>(*types);
  // The count claims three types while the handle has room for two, 8 bytes past the offset. The
  // logged list must stop at the two that fit.
  list->osTypeCount = 3;
  list->osType[0] = FourCC("TEXT");
  const OSType gif = FourCC("GIFf");
  // osType is declared with a single element, so the second type is copied in by byte offset, 4
  // bytes after the first.
  std::memcpy(reinterpret_cast<char*>(list->osType) + sizeof(OSType), &gif, sizeof gif);

  for (const sim::NavRequestKind kind :
       {sim::NavRequestKind::kGetFile, sim::NavRequestKind::kPutFile}) {
    sim::AnswerNav({.outcome = sim::NavOutcome::kCancel, .candidates = Candidates()});
    NavReplyRecord reply{};
    EXPECT_EQ(Run(kind, &reply, &location, &options, reinterpret_cast<NavTypeListHandle>(types)),
              userCanceledErr);
  }
  // Cancelled dialogs are logged too, in the order they ran, which puts the open request at 0 and
  // the save request at 1.
  const sim::NavRequest& get = sim::NavRequests()[0];
  const sim::NavRequest& put = sim::NavRequests()[1];
  for (const sim::NavRequest* request : {&get, &put}) {
    EXPECT_EQ(request->options.dialogOptionFlags, kNavNoTypePopup);
    EXPECT_EQ(std::memcmp(request->options.savedFileName, "\x05Draft", 6), 0);
    EXPECT_EQ(std::memcmp(request->options.message, "\x04Save", 5), 0);
    ASSERT_TRUE(request->defaultLocation.has_value());
    EXPECT_EQ(NameOf(*request->defaultLocation), "Start");
    EXPECT_EQ(SInt32{request->defaultLocation->parID}, 9);
  }
  const std::vector<OSType> expectedTypes{FourCC("TEXT"), FourCC("GIFf")};
  EXPECT_EQ(get.typeList, expectedTypes);
  EXPECT_EQ(get.fileType, 0u);
  EXPECT_TRUE(put.typeList.empty());
  EXPECT_EQ(put.fileType, FourCC("TEXT"));
  EXPECT_EQ(put.fileCreator, FourCC("ZEK "));

  // Without options or location the request logs the defaults and no place.
  sim::AnswerNav({.outcome = sim::NavOutcome::kCancel, .candidates = Candidates()});
  NavReplyRecord reply{};
  EXPECT_EQ(Run(sim::NavRequestKind::kChooseFolder, &reply), userCanceledErr);
  EXPECT_EQ(sim::NavRequests()[2].options.dialogOptionFlags,
            kNavAllowPreviews | kNavAllowMultipleFiles);
  EXPECT_FALSE(sim::NavRequests()[2].defaultLocation.has_value());
  DisposeHandle(types);
  EXPECT_EQ(AEDisposeDesc(&location), noErr);
}

// Without scripted candidates the dialog lists the directory itself. The symbolic link is left
// out, and so is the 64-character name, one more than an FSSpec can hold. "b.txt" does reach the
// filter but is not shown, so it was not offered as 'TEXT'.
TEST_F(NavigationTest, WithoutCandidatesTheDialogListsTheTopOfTheFileRootWithoutLinks) {
  const std::filesystem::path root = sim::FileRoot();
  std::filesystem::create_directory(root / "Docs");
  std::ofstream(root / "b.txt") << "b";
  std::filesystem::create_symlink("/", root / "escape");
  std::ofstream(root / std::string(64, 'n')) << "too long for an FSSpec";
  // Docs sits directly in the root, whose directory ID on HFS is 2, so the default parent of 20
  // would not match.
  sim::AnswerNav({.outcome = sim::NavOutcome::kChoose, .chosen = Spec("Docs", 2)});
  NavReplyRecord reply{};
  ASSERT_EQ(Run(sim::NavRequestKind::kGetFile, &reply), noErr);
  EXPECT_EQ(seen_.calls, (std::vector<std::string>{"filter Docs folder", "filter System folder",
                                                   "filter b.txt"}));
  EXPECT_EQ(sim::NavRequests().back().shown, (std::vector<std::string>{"Docs", "System"}));
  EXPECT_EQ(NavDisposeReply(&reply), noErr);
}

// The first NavUnload pairs with the load in SetUp; the second is unbalanced and is reported
// although it returns noErr. From there each dialog is refused until a load succeeds.
TEST_F(NavigationTest, LoadingFollowsAvailabilityAndDialogsNeedTheServiceLoaded) {
  EXPECT_EQ(NavUnload(), noErr);
  {
    sim::ExpectMisuse misuse("NavUnload", "unbalanced pair");
    EXPECT_EQ(NavUnload(), noErr);
  }
  NavReplyRecord reply{};
  {
    sim::ExpectMisuse misuse("NavGetFile", "unbalanced pair");
    EXPECT_EQ(Run(sim::NavRequestKind::kGetFile, &reply), paramErr);
  }
  // A failed load must leave the service unloaded, which the refused NavChooseFolder then shows.
  sim::Fail(sim::Api::NavLoad).With(-4960);
  EXPECT_EQ(NavLoad(), -4960);
  {
    sim::ExpectMisuse misuse("NavChooseFolder", "unbalanced pair");
    EXPECT_EQ(Run(sim::NavRequestKind::kChooseFolder, &reply), paramErr);
  }
  sim::SetGestalt(FourCC("apvr"), 0x0100);
  {
    sim::ExpectMisuse misuse("NavLoad", "bad argument");
    EXPECT_EQ(NavLoad(), paramErr);
  }
  sim::SetGestalt(FourCC("apvr"), 0x0101);
  // This load also gives TearDown its partner. The log is still empty because refused dialogs are
  // not recorded as requests.
  EXPECT_EQ(NavLoad(), noErr);
  EXPECT_TRUE(sim::NavRequests().empty());
}

using NavigationAnswerTest = sim::SimTest;

// CheckClean reports the queued answer without consuming it, so the first NavPutFile still gets
// its cancel. The second finds the queue empty and throws LoopStarved, after which the service is
// still loaded and can be unloaded normally.
TEST_F(NavigationAnswerTest, AnUnusedAnswerIsReportedAndADialogWithoutOneStarves) {
  ASSERT_EQ(NavLoad(), noErr);
  sim::AnswerNav({.outcome = sim::NavOutcome::kCancel});
  {
    sim::ExpectMisuse misuse("CheckClean", "answer left unused");
    sim::CheckClean();
  }
  NavReplyRecord reply{};
  EXPECT_EQ(NavPutFile(nullptr, &reply, nullptr, nullptr, 0, 0, nullptr), userCanceledErr);
  {
    sim::ExpectStarvation starvation;
    EXPECT_THROW(NavPutFile(nullptr, &reply, nullptr, nullptr, 0, 0, nullptr), sim::LoopStarved);
    EXPECT_TRUE(starvation.Starved());
  }
  EXPECT_EQ(NavUnload(), noErr);
}

}  // namespace
