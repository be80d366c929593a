// The basic suite's file dialogs on the stand-in's Navigation Services, in the in-process host:
// what each dialog shows and logs, what it hands back, and what it leaves behind on every path.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <mac/AppleEvents.h>
#include <mac/Events.h>
#include <mac/Navigation.h>
#include <mac/Script.h>
#include <sim/sim.h>

#include "DialogFixture.h"
#include "carbon/dialogs/NavServicesDialog.h"
#include "carbon/windows/OSStatusException.h"
#include "frame/ErrorCodes.h"
#include "model/dialogs/ZEKFileDialogService.h"

namespace {

// Runs the open, save and folder dialogs against a simulated platform and checks what they ask
// for, return and leave behind. A test sets up the user's answer with sim::AnswerNav or a failure
// with sim::Fail, calls the service, and then reads the last entry of sim::NavRequests. Results
// arrive as ZEKFileSpec records, which the helpers compare byte for byte with the platform's
// FSSpec. The event tests read the host's callback log instead, counting from its size before the
// run because earlier entries stay in it.
constexpr SInt16 kVolume = -100;
constexpr SInt32 kFolderID = 40;
constexpr OSType kText = FourCC("TEXT");

// Builds a Pascal-string name: the length goes in byte 0 and the characters follow without a
// terminator. The name must be at most 63 bytes, because nothing here checks it against the
// record. The bytes behind it stay zero, which whole-record comparisons rely on.
FSSpec Spec(const std::string& name, SInt32 parID = 2) {
  FSSpec spec{kVolume, parID, {}};
  spec.name[0] = static_cast<unsigned char>(name.size());
  std::memcpy(spec.name + 1, name.data(), name.size());
  return spec;
}

// Copies the raw bytes, so ZEKFileSpec and FSSpec must have the same size and layout; a larger
// ZEKFileSpec would read past the end of spec.
ZEKFileSpec Zek(const FSSpec& spec) {
  ZEKFileSpec out;
  std::memcpy(&out, &spec, sizeof out);
  return out;
}

// Compares the whole record, including the name bytes behind the length, so leftovers after a
// short name count as a difference.
bool SameBytes(const ZEKFileSpec& a, const FSSpec& b) {
  return std::memcmp(&a, &b, sizeof b) == 0;
}

// Takes the length from byte 0, so a text may hold up to 255 characters and may contain zero
// bytes.
std::string Pascal(const unsigned char* text) {
  return {reinterpret_cast<const char*>(text + 1), text[0]};
}

// Each item tests a different reason to be listed: a name extension, a file type, being a folder,
// or a descriptor that is no file specification. "notes" has a type one above TEXT and no dot, so
// a filter with any entries has to drop it.
std::vector<sim::NavCandidate> Candidates() {
  return {{Spec("Photo.JPG"), false, FourCC("JPEG")}, {Spec("a.txt"), false, kText},
          {Spec("archive.tar.gz"), false, 0},         {Spec("notes"), false, kText + 1},
          {Spec("Folder", kFolderID), true, 0},       {Spec("alias"), false, 0, FourCC("alis")}};
}

// An open-file filter record with its extensions stored in it.
struct FilterRecord {
  // Allocates the record and its extension text as one block, with one extra byte for the
  // terminator. Only the pointer to the types is stored, so the caller's array must outlive this
  // record.
  FilterRecord(const OSType* types, int16_t count, const std::string& extensions)
      : bytes(sizeof(ZEKFileFilter) + extensions.size() + 1) {
    auto* record = reinterpret_cast<ZEKFileFilter*>(bytes.data());
    record->types = types;
    record->count = count;
    std::memcpy(record->extensions, extensions.c_str(), extensions.size() + 1);
  }
  const ZEKFileFilter* Get() const { return reinterpret_cast<const ZEKFileFilter*>(bytes.data()); }
  alignas(ZEKFileFilter) std::vector<unsigned char> bytes;
};

// The floating-window suspension at each call of the host's event procedure.
std::vector<int16_t> suspensionsSeen;
// The host procedure is a plain function pointer and can carry no state, so the counts go into a
// namespace-level vector that the test clears before each run.
int32_t RecordHostEvent(const EventRecord*) {
  suspensionsSeen.push_back(ZEKContext::Get()->GetFloatingWindowSuspension());
  return 0;
}

EventRecord Event(EventKind what) {
  EventRecord event{};
  event.what = what;
  return event;
}

enum class Kind { kGet, kPut, kDir };

// Counts of the platform objects a dialog creates for itself. Equal counts before and after a run
// mean that each object made was also released.
struct Counts {
  std::size_t eventProcs, filterProcs, descriptors;
  bool operator==(const Counts&) const = default;
};
Counts LiveCounts() {
  return {sim::LiveCount(sim::ObjectKind::NavEventUPP),
          sim::LiveCount(sim::ObjectKind::NavObjectFilterUPP),
          sim::LiveCount(sim::ObjectKind::AEDesc)};
}

}  // namespace

class FileDialogServiceTest : public DialogFixture {
 protected:
  // The folder is entered in the catalog as ID 40 with parent 2, so that the folder dialog can
  // look up a chosen folder's own name and parent.
  void SetUp() override {
    DialogFixture::SetUp();
    StartWith();
    sim::AddCatalogFolder({kVolume, kFolderID, 2, "Folder"});
  }
  static ZEKFileDialogService& Service() { return ZEKFileDialogService::Get(); }

  // Runs the kind of dialog with a start location and the message "Pick".
  bool Run(Kind kind, ZEKFileSpec& out, const ZEKFileFilter* filter = nullptr) {
    // A start location is passed in each kind of dialog, so each of them also goes through the
    // creation of the location descriptor, which one test makes fail.
    const ZEKFileSpec start = Zek(Spec("Start"));
    switch (kind) {
      case Kind::kGet:
        return Service().RunGetFileDialog("Pick", filter, &start, out);
      case Kind::kPut:
        return Service().RunPutFileDialog("Pick", &start, "Untitled", out);
      case Kind::kDir:
        return Service().RunGetDirectoryDialog("Pick", &start, out);
    }
    // Reached only with a value outside the enumeration; the three kinds return from the switch.
    return false;
  }
};

// The open dialog lists folders, items that are no file specification, files of the filter's
// types and files with one of its extensions; the choice comes back whole.
TEST_F(FileDialogServiceTest, OpenDialogListsWhatTheFilterAccepts) {
  const OSType types[] = {kText};
  const std::vector<std::string> all = {"Photo.JPG", "a.txt",  "archive.tar.gz",
                                        "notes",     "Folder", "alias"};
  struct Case {
    const char* what;
    std::optional<FilterRecord> filter;
    std::vector<std::string> shown;
  };
  // In the first case Photo.JPG passes by extension regardless of letter case, a.txt by its type
  // and archive.tar.gz by its last extension, while "notes" fails both tests. A count of -1 with
  // no extensions leaves nothing to filter by, so the whole list appears. With null types the
  // count of 3 is ignored and only ".gz" selects files.
  const Case cases[] = {
      {"types and extensions",
       FilterRecord(types, 1, ".jpg,.gz"),
       {"Photo.JPG", "a.txt", "archive.tar.gz", "Folder", "alias"}},
      {"no filter", std::nullopt, all},
      {"old filter without types", FilterRecord(nullptr, -1, ""), all},
      {"null types with a count",
       FilterRecord(nullptr, 3, ".gz"),
       {"archive.tar.gz", "Folder", "alias"}},
      {"types only", FilterRecord(types, 1, ""), {"a.txt", "Folder", "alias"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The alias is listed under each of these filters, so the same choice is valid in all cases.
    const FSSpec chosen = Spec("alias");
    sim::AnswerNav(
        {.outcome = sim::NavOutcome::kChoose, .chosen = chosen, .candidates = Candidates()});
    ZEKFileSpec out{};
    EXPECT_TRUE(Run(Kind::kGet, out, c.filter ? c.filter->Get() : nullptr));
    EXPECT_TRUE(SameBytes(out, chosen));
    const sim::NavRequest& request = sim::NavRequests().back();
    EXPECT_EQ(request.shown, c.shown);
    EXPECT_EQ(request.kind, sim::NavRequestKind::kGetFile);
    EXPECT_EQ(request.options.dialogOptionFlags & (kNavAllowPreviews | kNavAllowMultipleFiles), 0u);
    EXPECT_EQ(Pascal(request.options.message), "Pick");
    // Stops the test here if there is no location, since the next line dereferences it.
    ASSERT_TRUE(request.defaultLocation.has_value());
    EXPECT_EQ(Pascal(request.defaultLocation->name), "Start");
  }
}

TEST_F(FileDialogServiceTest, SaveDialogOffersTheDefaultNameWithoutTypePopup) {
  const FSSpec chosen = Spec("Saved");
  struct Case {
    const char* what;
    const char* name;
    std::string logged;
  };
  // Kept in a named string because the last case stores only its c_str() pointer.
  const std::string longName(300, 'n');
  const Case cases[] = {
      {"name", "Untitled", "Untitled"},
      {"none", nullptr, ""},
      {"cut at 255 bytes", longName.c_str(), std::string(255, 'n')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sim::AnswerNav({.outcome = sim::NavOutcome::kChoose, .chosen = chosen});
    ZEKFileSpec out{};
    // The 300-byte text also serves as the message, so both texts are checked against the 255
    // bytes that a Pascal length byte can express. The null start location must lead to no default
    // location at all.
    EXPECT_TRUE(Service().RunPutFileDialog(longName.c_str(), nullptr, c.name, out));
    EXPECT_TRUE(SameBytes(out, chosen));
    const sim::NavRequest& request = sim::NavRequests().back();
    EXPECT_EQ(request.kind, sim::NavRequestKind::kPutFile);
    EXPECT_EQ(request.options.dialogOptionFlags & kNavNoTypePopup, kNavNoTypePopup);
    EXPECT_EQ(Pascal(request.options.savedFileName), c.logged);
    EXPECT_EQ(Pascal(request.options.message), std::string(255, 'n'));
    EXPECT_FALSE(request.defaultLocation.has_value());
  }
}

// In a double-byte script the 255-byte cut never ends on the first byte of a character.
TEST_F(FileDialogServiceTest, CutTextsEndWhereACharacterEnds) {
  sim::WorldConfig japanese;
  japanese.systemScript = smJapanese;
  Restart(japanese);
  StartWith();
  // 0x83 is a lead byte in Shift-JIS and 0x41 its trail byte, although 0x41 alone would be an
  // ASCII "A".
  const std::string pair = "\x83\x41";
  struct Case {
    const char* what;
    std::string text, kept;
  };
  // Both texts are 256 bytes long. In the first, the lead byte is byte 255, so a plain cut would
  // keep half a character; the result has to shrink to 254 bytes. In the second, the pair fills
  // bytes 254 and 255, so the full 255 bytes are kept.
  const Case cases[] = {
      {"pair across the cut", std::string(254, 'n') + pair, std::string(254, 'n')},
      {"pair before the cut", std::string(253, 'n') + pair + "n", std::string(253, 'n') + pair},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cancelling is enough, because the request with its texts is logged whatever the answer.
    sim::AnswerNav({.outcome = sim::NavOutcome::kCancel});
    ZEKFileSpec out{};
    // The message carries its script with it while the default name is a plain char pointer; both
    // must be cut at the same place.
    EXPECT_FALSE(Service().RunPutFileDialog(ZEKString(c.text.c_str(), smJapanese), nullptr,
                                            c.text.c_str(), out));
    const sim::NavRequest& request = sim::NavRequests().back();
    EXPECT_EQ(Pascal(request.options.savedFileName), c.kept);
    EXPECT_EQ(Pascal(request.options.message), c.kept);
  }
}

// The reply names something inside the chosen folder; the result is the folder's own record.
TEST_F(FileDialogServiceTest, FolderDialogGivesTheChosenFoldersOwnSpecification) {
  // The parent ID in the reply is 40, the folder's own ID. Looking that up in the catalog gives
  // parent 2 and the name "Folder", which is the expected result.
  sim::AnswerNav({.outcome = sim::NavOutcome::kChoose,
                  .chosen = Spec("Folder", kFolderID),
                  .candidates = Candidates()});
  ZEKFileSpec out{};
  // A start record with an empty name counts as no start location, as the last check of this test
  // shows.
  const ZEKFileSpec unnamed = Zek(Spec(""));
  EXPECT_TRUE(Service().RunGetDirectoryDialog("", &unnamed, out));
  EXPECT_TRUE(SameBytes(out, Spec("Folder", 2)));
  // Unlike the open dialog, this one lists folders only: even the alias is left out.
  EXPECT_EQ(sim::NavRequests().back().shown, std::vector<std::string>{"Folder"});
  EXPECT_FALSE(sim::NavRequests().back().defaultLocation.has_value());
}

// Whatever ends a dialog, the out record is left alone unless the user chose, and the floating
// windows, procedures and descriptors are back as they were.
TEST_F(FileDialogServiceTest, EveryOutcomeLeavesTheOutRecordAndTheWorldAsTheyWere) {
  struct Case {
    const char* what;
    sim::NavOutcome outcome;
    OSErr error;
    DescType replyType;
    std::size_t replySize;
    sim::Api fault;  // NavLoad: none
    bool throws;
  };
  // A reply of 69 bytes is one short of the 70-byte record and counts as no choice, so the dialog
  // answers false. A reply of another type, a platform error or a failed call throws instead.
  const Case cases[] = {
      {"cancel", sim::NavOutcome::kCancel, noErr, typeFSS, 70, sim::Api::NavLoad, false},
      {"error", sim::NavOutcome::kError, -43, typeFSS, 70, sim::Api::NavLoad, true},
      {"short reply", sim::NavOutcome::kChoose, noErr, typeFSS, 69, sim::Api::NavLoad, false},
      {"mistyped reply", sim::NavOutcome::kChoose, noErr, FourCC("alis"), 70, sim::Api::NavLoad,
       true},
      {"options fail", sim::NavOutcome::kChoose, noErr, typeFSS, 70,
       sim::Api::NavGetDefaultDialogOptions, true},
      {"location fails", sim::NavOutcome::kChoose, noErr, typeFSS, 70, sim::Api::AECreateDesc,
       true},
      {"reply unreadable", sim::NavOutcome::kChoose, noErr, typeFSS, 70, sim::Api::AEGetNthPtr,
       true},
  };
  // Filled with a real name so that even a write of zeros to the out record would show.
  const ZEKFileSpec untouched = Zek(Spec("untouched"));
  // Taken once before all rounds, so an object lost in one round keeps the later comparisons
  // failing as well.
  const Counts before = LiveCounts();
  for (const Kind kind : {Kind::kGet, Kind::kPut, Kind::kDir}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + " in dialog " + std::to_string(static_cast<int>(kind)));
      // These two calls fail before the dialog is shown, so no answer is set up for a dialog that
      // never asks for one.
      const bool showsFirst =
          c.fault != sim::Api::NavGetDefaultDialogOptions && c.fault != sim::Api::AECreateDesc;
      if (c.fault != sim::Api::NavLoad) sim::Fail(c.fault);
      if (showsFirst) {
        sim::AnswerNav({.outcome = c.outcome,
                        .chosen = Spec("Folder", kFolderID),
                        .error = c.error,
                        .candidates = Candidates(),
                        .replyType = c.replyType,
                        .replySize = c.replySize});
      }
      ZEKFileSpec out = untouched;
      if (c.throws) {
        EXPECT_THROW(Run(kind, out), OSErrException);
      } else {
        EXPECT_FALSE(Run(kind, out));
      }
      EXPECT_EQ(std::memcmp(&out, &untouched, sizeof out), 0);
      // The count stands at -1 outside the dialogs in this fixture, not at 0, so this checks that
      // the dialog's own suspension was taken back.
      EXPECT_EQ(ZEKContext::Get()->GetFloatingWindowSuspension(), -1);
      EXPECT_EQ(LiveCounts(), before);
    }
  }
  // The folder's look-up failing is a failure of the folder dialog alone.
  sim::Fail(sim::Api::PBGetCatInfoSync);
  sim::AnswerNav({.outcome = sim::NavOutcome::kChoose,
                  .chosen = Spec("Folder", kFolderID),
                  .candidates = Candidates()});
  ZEKFileSpec out = untouched;
  // The reply itself is complete here, so the out record may receive a result only after the
  // look-up has succeeded.
  EXPECT_THROW(Run(Kind::kDir, out), OSErrException);
  EXPECT_EQ(std::memcmp(&out, &untouched, sizeof out), 0);
  EXPECT_EQ(LiveCounts(), before);
}

// Null and update events reach the dialogs and the host while the floating windows are
// suspended; other events are the platform's.
TEST_F(FileDialogServiceTest, SystemWindowsKeepGettingNullAndUpdateEventsDuringTheDialog) {
  const auto answer = [] {
    sim::AnswerNav({.outcome = sim::NavOutcome::kCancel,
                    .events = {Event(nullEvent), Event(mouseDown), Event(keyDown), Event(updateEvt),
                               Event(activateEvt), Event(nullEvent)}});
  };
  // Of the six events sent, the mouse, key and activate events must be missing, with the order of
  // the others kept.
  const std::vector<uint16_t> expected = {nullEvent, updateEvt, nullEvent};
  for (const Kind kind : {Kind::kGet, Kind::kPut, Kind::kDir}) {
    SCOPED_TRACE(static_cast<int>(kind));
    // The host's own procedure.
    const std::size_t before = host().CallbackLog().hostEvents.size();
    answer();
    ZEKFileSpec out{};
    EXPECT_FALSE(Run(kind, out));
    std::vector<uint16_t> seen;
    const std::vector<kxhost::EventSeen>& logged = host().CallbackLog().hostEvents;
    for (std::size_t i = before; i < logged.size(); ++i)
      seen.push_back(logged[i].what);
    EXPECT_EQ(seen, expected);

    // One that looks at the floating windows while it runs.
    const ZEKHostEventProc hostProc = ZEKContext::Get()->GetHostEventProc();
    ZEKContext::Get()->SetHostEventProc(&RecordHostEvent);
    suspensionsSeen.clear();
    answer();
    EXPECT_FALSE(Run(kind, out));
    ZEKContext::Get()->SetHostEventProc(hostProc);
    // One entry for each of the three events passed on. The dialog's suspension lowers the count
    // from -1 to -2 and must still hold at each call.
    EXPECT_EQ(suspensionsSeen, (std::vector<int16_t>{-2, -2, -2}));
    EXPECT_EQ(ZEKContext::Get()->GetFloatingWindowSuspension(), -1);
  }
}

TEST_F(FileDialogServiceTest, EventProcedureIgnoresOtherSelectorsAndMissingRecords) {
  const std::vector<kxhost::EventSeen>& logged = host().CallbackLog().hostEvents;
  const std::size_t before = logged.size();
  // Zeroed, so its event pointer is null: the first call below has no parameter block, the second
  // a block without an event.
  NavCBRec parameters{};
  NavDialogEventProc(kNavCBEvent, nullptr, nullptr);
  NavDialogEventProc(kNavCBEvent, &parameters, nullptr);
  EventRecord update = Event(updateEvt);
  parameters.eventData.eventDataParms.event = &update;
  // The event is valid this time, so only the different selector can keep it from the host.
  NavDialogEventProc(kNavCBEvent + 1, &parameters, nullptr);
  EXPECT_EQ(logged.size(), before);
  // The update's message is still zero and names no dialog window, so the event goes on to the
  // host.
  NavDialogEventProc(kNavCBEvent, &parameters, nullptr);
  EXPECT_EQ(logged.size(), before + 1);
  // A dialog's own update is the dialog's alone.
  RecordingMacDialog* dialog = New(kDocumentStyle);
  dialog->Show(true);
  // The message of an update event holds its window. With a dialog's window there, the host's
  // count must stay where it was.
  update.message = reinterpret_cast<uintptr_t>(dialog->GetWindowRef());
  NavDialogEventProc(kNavCBEvent, &parameters, nullptr);
  EXPECT_EQ(logged.size(), before + 1);
}

// With the Appearance Manager at 1.0 Navigation Services are not loaded: the dialogs answer false
// at once and ask the platform nothing.
TEST_F(FileDialogServiceTest, WithoutNavigationServicesNoDialogRuns) {
  sim::WorldConfig world;
  // 0x100 is version 1.0, with the major number in the upper byte. It is set before the restart so
  // that the start-up already sees it.
  world.gestalt[FourCC("apvr")] = 0x100;
  Restart(world);
  StartWith();
  const ZEKFileSpec untouched = Zek(Spec("untouched"));
  for (const Kind kind : {Kind::kGet, Kind::kPut, Kind::kDir}) {
    ZEKFileSpec out = untouched;
    EXPECT_FALSE(Run(kind, out));
    EXPECT_EQ(std::memcmp(&out, &untouched, sizeof out), 0);
  }
  EXPECT_TRUE(sim::NavRequests().empty());
}

// Navigation Services that are there but fail to load fail the whole start-up.
TEST_F(FileDialogServiceTest, FailedLoadFailsTheStartUp) {
  // SetUp has already started the host, so a new world is needed to run the start-up again with
  // the failure in place.
  Restart();
  sim::Fail(sim::Api::NavLoad);
  EXPECT_EQ(host().Startup(plugin()), kErrUnimplemented);
  // Nothing was loaded, so the shutdown unloads nothing.
  EXPECT_EQ(host().Shutdown(plugin()), 0);
}
