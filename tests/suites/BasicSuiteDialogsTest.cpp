// The basic suite's alerts and file dialogs through the tables a client acquires, on the
// stand-in's alerts and Navigation Services: what each shows, what it answers, and the host's
// event procedure running while it is up.
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <InProcessHostFixture.h>
#include <gtest/gtest.h>
#include <mac/Dialogs.h>
#include <mac/Events.h>
#include <mac/Navigation.h>
#include <sim/sim.h>
#include <zek/ZEKBasicSuite.h>

#include "HeldSuites.h"

namespace {

constexpr SInt16 kVolume = -100;
constexpr OSType kText = FourCC("TEXT");
constexpr SInt16 kCautionAlertID = 1005;

// FSSpec holds a Pascal string: a length byte, then the characters without a terminator. The name
// must fit in the field behind that byte.
FSSpec Spec(const std::string& name, SInt32 parID = 2) {
  FSSpec spec{kVolume, parID, {}};
  spec.name[0] = static_cast<unsigned char>(name.size());
  std::memcpy(spec.name + 1, name.data(), name.size());
  return spec;
}

// Each candidate tries another filter rule: an extension in capitals, a matching type, a name with
// two dots, a type one off from TEXT, a folder and an alias.
std::vector<sim::NavCandidate> Candidates() {
  return {{Spec("Photo.JPG"), false, FourCC("JPEG")},
          {Spec("a.txt"), false, kText},
          {Spec("archive.tar.gz"), false, 0},
          {Spec("notes"), false, kText + 1},
          {Spec("Folder", 40), true, 0},
          {Spec("alias"), false, 0, FourCC("alis")}};
}

EventRecord Event(EventKind what) {
  EventRecord event{};
  event.what = what;
  return event;
}

class BasicSuiteDialogsTest : public InProcessHostFixture {
 protected:
  void AddClients(std::vector<KXPluginRef>& clients) override { client_ = AddQuietClient(clients); }
  void SetUp() override {
    InProcessHostFixture::SetUp();
    // The suites are acquired in the name of client_, which AddClients fills, so the host has to
    // be started first. Versions 8 and 2 are held together because the file dialogs are called
    // through both.
    Start();
    basic_ = held_.Acquire<ZEKBasicSuite8>(host(), client_, ZEK_BASIC_SUITE, 8);
    old_ = held_.Acquire<ZEKBasicSuite2>(host(), client_, ZEK_BASIC_SUITE, 2);
    ASSERT_NE(basic_, nullptr);
    ASSERT_NE(old_, nullptr);
  }
  // Releasing needs the host and the client, so it comes before the fixture finishes.
  void BeforeFinish() override { held_.ReleaseAll(host(), client_); }

  // The events the host's own procedure saw while call ran.
  std::vector<uint16_t> HostEventsDuring(const std::function<void()>& call) {
    // The log is taken by reference and grows during the call; its earlier size marks where the
    // new events begin, so events from previous cases stay out.
    const auto& logged = host().CallbackLog().hostEvents;
    const std::size_t before = logged.size();
    call();
    std::vector<uint16_t> seen;
    for (std::size_t i = before; i < logged.size(); ++i)
      seen.push_back(logged[i].what);
    return seen;
  }

  KXPluginRef client_ = nullptr;
  HeldSuites held_;
  const ZEKBasicSuite8* basic_ = nullptr;
  const ZEKBasicSuite2* old_ = nullptr;
};

TEST_F(BasicSuiteDialogsTest, EachAlertShowsItsKindAnswersItsButtonAndLetsTheHostSeeEvents) {
  const ZEKBasicSuite8& b = *basic_;
  // item is the button pressed and result what the caller gets, and the two differ: with three
  // buttons 1 gives 1, 2 gives 2 for cancel and 3 gives 0 for no. Calls whose answer is not tested
  // use the comma to yield 0.
  const struct {
    const char* name;
    std::function<int32_t()> call;
    DialogItemIndex item;
    AlertType kind;
    SInt16 resource;
    int32_t result;
  } cases[] = {
      {"stop", [&] { return b.MessageAlert("m"), 0; }, 1, kAlertStopAlert, 0, 0},
      {"caution", [&] { return b.WarningAlertW(u"m"), 0; }, 1, kAlertCautionAlert, 0, 0},
      {"yes", [&] { return int32_t{b.YesNoAlert("m")}; }, 1, kAlertCautionAlert, 0, 1},
      {"no", [&] { return int32_t{b.YesNoAlertW(u"m")}; }, 2, kAlertCautionAlert, 0, 0},
      {"yes of three", [&] { return b.YesNoCancelAlert("m"); }, 1, kAlertCautionAlert, 0, 1},
      {"cancel", [&] { return b.YesNoCancelAlertW(u"m"); }, 2, kAlertCautionAlert, 0, 2},
      {"no of three", [&] { return b.YesNoCancelAlert("m"); }, 3, kAlertCautionAlert, 0, 0},
      {"resource", [&] { return b.ErrorAlert("m"), 0; }, 1, kAlertCautionAlert, kCautionAlertID, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The answer and the two events are laid down first, because the alert runs to its end inside
    // the call.
    sim::AnswerAlert(c.item, {Event(nullEvent), Event(updateEvt)});
    int32_t result = -1;
    const std::vector<uint16_t> seen = HostEventsDuring([&] { result = c.call(); });
    EXPECT_EQ(result, c.result);
    const sim::AlertRecord& record = sim::Alerts().back();
    EXPECT_EQ(record.kind, c.kind);
    EXPECT_EQ(record.resourceID, c.resource);
    EXPECT_EQ(seen, (std::vector<uint16_t>{nullEvent, updateEvt}));
  }
}

TEST_F(BasicSuiteDialogsTest, ButtonTextsApplyToTheNextAlertOnly) {
  // The first text goes to the cancel button and the third to the default one; button 2 is
  // therefore Maybe and answers 0, like no.
  basic_->SetAlertButtonText("Maybe", nullptr, "Sure");
  sim::AnswerAlert(2);
  EXPECT_EQ(basic_->YesNoAlert("Go?"), 0);
  EXPECT_EQ(sim::Alerts().back().defaultButton.text, "Sure");
  EXPECT_EQ(sim::Alerts().back().cancelButton.text, "Maybe");
  sim::AnswerAlert(2);
  basic_->YesNoAlert("Again?");
  EXPECT_NE(sim::Alerts().back().defaultButton.text, "Sure");
}

TEST_F(BasicSuiteDialogsTest, TheOpenDialogFiltersByTypesAndExtensionsInEveryVersion) {
  const OSType types[] = {kText};
  const std::string extensions = ".jpg,.gz";
  // The extensions follow the fixed part of the struct in one block, so the buffer needs room for
  // them and the terminator. The filter only points to the types, so both the array and the bytes
  // must outlive the calls.
  std::vector<unsigned char> bytes(sizeof(ZEKFileFilter) + extensions.size() + 1);
  auto* filter = reinterpret_cast<ZEKFileFilter*>(bytes.data());
  filter->types = types;
  filter->count = 1;
  std::memcpy(filter->extensions, extensions.c_str(), extensions.size() + 1);
  const std::vector<std::string> all = {"Photo.JPG", "a.txt",  "archive.tar.gz",
                                        "notes",     "Folder", "alias"};
  // With the filter, .jpg matches Photo.JPG whatever the case, a.txt passes by its type and
  // archive.tar.gz by its last extension. Folder and alias stay though they match neither list;
  // notes is the one left out.
  const struct {
    const char* name;
    std::function<ZEKBool(ZEKFileSpec*)> call;
    std::vector<std::string> shown;
  } cases[] = {
      {"v8 filter",
       [&](ZEKFileSpec* out) { return basic_->GetFileDialog("Pick", filter, nullptr, 0, out); },
       {"Photo.JPG", "a.txt", "archive.tar.gz", "Folder", "alias"}},
      {"v2 null filter",
       [&](ZEKFileSpec* out) { return old_->GetFileDialogOld("Pick", nullptr, nullptr, 0, out); },
       all},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const FSSpec chosen = Spec("a.txt");
    sim::AnswerNav({.outcome = sim::NavOutcome::kChoose,
                    .chosen = chosen,
                    .candidates = Candidates(),
                    .events = {Event(nullEvent), Event(updateEvt)}});
    ZEKFileSpec out{};
    ZEKBool result = 0;
    const std::vector<uint16_t> seen = HostEventsDuring([&] { result = c.call(&out); });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(std::memcmp(&out, &chosen, sizeof out), 0);
    EXPECT_EQ(sim::NavRequests().back().shown, c.shown);
    EXPECT_EQ(seen, (std::vector<uint16_t>{nullEvent, updateEvt}));
  }
}

TEST_F(BasicSuiteDialogsTest, ACancelledSaveLeavesTheRecordAndLogsTheDefaultName) {
  sim::AnswerNav({.outcome = sim::NavOutcome::kCancel});
  // 7 and 8 are marks: a cancelled dialog answers 0 and must leave them as they were.
  ZEKFileSpec out{7, 8, {0}};
  EXPECT_EQ(old_->PutFileDialogOld("Save", nullptr, "Untitled", &out), 0);
  const ZEKFileSpec untouched{7, 8, {0}};
  EXPECT_EQ(std::memcmp(&out, &untouched, sizeof out), 0);
  // Another Pascal string: name[0] is the length and the text begins at name + 1.
  const unsigned char* name = sim::NavRequests().back().options.savedFileName;
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(name + 1), name[0]), "Untitled");
}

}  // namespace
