// The basic suite's alert, colour and file-dialog entries over recording services: what each
// entry hands the platform side, what it answers and what a failure leaves behind.
#include <cstring>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/ZEKString.h"
#include "model/dialogs/ZEKAlertService.h"
#include "model/dialogs/ZEKFileDialogService.h"
#include "suites/BasicSuite.h"

namespace {

// One recorded service call. The defaulted equality lets a whole vector of calls be compared at
// once, so a single check covers their number, order, kind and text.
struct Call {
  std::string what;
  std::u16string message;
  bool operator==(const Call&) const = default;
};

// The tests' 8-bit texts are ASCII.
std::u16string TextOf(const ZEKString& text) {
  // Each byte becomes one UTF-16 unit of the same value, which is right for ASCII alone. A test
  // with other characters has to pass wide text.
  const std::string narrow = text.NarrowData();
  return text.IsNarrow() ? std::u16string(narrow.begin(), narrow.end()) : text.UnicodeData();
}

class RecordingAlerts : public ZEKAlertService {
 public:
  void SetAlertButtonTexts(const ZEKString& first, const ZEKString& second,
                           const ZEKString& third) override {
    // One call leaves three records, in argument order, so a swapped or dropped text shows up in
    // the comparison of calls.
    Note("Buttons", first);
    Note("Buttons", second);
    Note("Buttons", third);
  }
  void ErrorAlert(const ZEKString& message) override { Note("ErrorAlert", message); }
  void MessageAlert(const ZEKString& message) override { Note("MessageAlert", message); }
  bool YesNoAlert(const ZEKString& message) override {
    Note("YesNoAlert", message);
    // The field answer serves both kinds of question: here anything but 0 means yes, while
    // YesNoCancelAlert hands the number back unchanged.
    return answer != 0;
  }
  int32_t YesNoCancelAlert(const ZEKString& message) override {
    Note("YesNoCancelAlert", message);
    return answer;
  }
  void ShowCautionAlertResource(const ZEKString& message) override {
    Note("CautionAlertResource", message);
  }
  bool ChooseColor(ZEKPoint where, const ZEKRGBColor& color, ZEKRGBColor& chosen) override {
    // The picker has no message, so an empty one is recorded. With fail set, Note throws here,
    // before chosen is written.
    Note("ChooseColor", ZEKString());
    at = where;
    given = color;
    if (fail) throw std::runtime_error("picker");
    // The colour is handed over even when answer is 0, so a test can see what the entry does with
    // it after a cancel.
    chosen = picked;
    return answer != 0;
  }

  void Note(const char* what, const ZEKString& message) {
    // The call is recorded before the throw, so a failing alert still counts as one that reached
    // the service.
    calls.push_back({what, TextOf(message)});
    if (fail) throw std::runtime_error("alert");
  }

  std::vector<Call> calls;
  int32_t answer = 1;
  bool fail = false;
  ZEKPoint at{};
  ZEKRGBColor given{};
  ZEKRGBColor picked{1, 2, 3};
};

// What the file dialog was given as its filter. Equality compares types as a pointer, so a match
// means the caller's own array was passed on, not a copy of it. The extensions are copied.
struct FilterSeen {
  const uint32_t* types;
  int16_t count;
  std::string extensions;
  bool operator==(const FilterSeen&) const = default;
};

class RecordingFileDialogs : public ZEKFileDialogService {
 public:
  bool RunGetFileDialog(const ZEKString& message, const ZEKFileFilter* filter,
                        const ZEKFileSpec* start, ZEKFileSpec& file) override {
    // An empty optional stands for a null filter. It stays distinct from a filter that is present
    // but has null types and a count of -1.
    filterSeen = filter == nullptr
                     ? std::nullopt
                     : std::optional(FilterSeen{filter->types, filter->count, filter->extensions});
    return Run("Get", message, start, file);
  }
  bool RunPutFileDialog(const ZEKString& message, const ZEKFileSpec* start, const char* defaultName,
                        ZEKFileSpec& file) override {
    // The marker keeps a null default name apart from an empty one, and also from a dialog that
    // never set nameSeen.
    nameSeen = defaultName == nullptr ? "(null)" : defaultName;
    return Run("Put", message, start, file);
  }
  bool RunGetDirectoryDialog(const ZEKString& message, const ZEKFileSpec* start,
                             ZEKFileSpec& folder) override {
    return Run("GetDirectory", message, start, folder);
  }

  bool Run(const char* what, const ZEKString& message, const ZEKFileSpec* start, ZEKFileSpec& out) {
    calls.push_back({what, TextOf(message)});
    // Only the address is kept, so the tests can check that the plug-in's own start record was
    // passed through.
    startSeen = start;
    // A half-written record must not reach the plug-in when the dialog then fails.
    out.vRefNum = 9;
    if (fail) throw std::runtime_error("nav");
    // The choice is written even when answer is false. A cancelled dialog therefore leaves a
    // filled record behind, and the entry must not pass it on.
    out = chosen;
    return answer;
  }

  std::vector<Call> calls;
  bool answer = true;
  bool fail = false;
  std::optional<FilterSeen> filterSeen;
  std::string nameSeen;
  const ZEKFileSpec* startSeen = nullptr;
  // The name begins with its length, 4, followed by its four characters. The numbers differ from
  // every other record used here, so a match can only come from this one.
  ZEKFileSpec chosen{3, 44, {4, 'a', '.', 'j', 'p'}};
};

class BasicSuiteServicesTest : public testing::Test {
 protected:
  void SetUp() override {
    // Install hands back the service it replaces. TearDown puts that one back, because the
    // recorders are members of the fixture and must not stay installed after it is gone.
    previousAlerts_ = ZEKAlertService::Install(&alerts);
    previousFiles_ = ZEKFileDialogService::Install(&files);
  }
  void TearDown() override {
    ZEKAlertService::Install(previousAlerts_);
    ZEKFileDialogService::Install(previousFiles_);
  }

  RecordingAlerts alerts;
  RecordingFileDialogs files;

 private:
  ZEKAlertService* previousAlerts_ = nullptr;
  ZEKFileDialogService* previousFiles_ = nullptr;
};

bool SameSpec(const ZEKFileSpec& a, const ZEKFileSpec& b) {
  // Every byte counts, including the part of the name beyond its text. The records compared are
  // brace-initialised, which zeroes that part.
  return std::memcmp(&a, &b, sizeof(ZEKFileSpec)) == 0;
}

TEST_F(BasicSuiteServicesTest, EachAlertEntryShowsItsKindWithTheMessageInEitherForm) {
  // Each row holds the call, the service method expected, its text, the recorder's answer and the
  // entry's result. The names do not line up: MessageAlert lands in ErrorAlert, WarningAlert in
  // MessageAlert, and ErrorAlert in the caution alert resource. The comma expressions give the
  // entries without an answer a result of 0.
  const struct {
    std::function<int32_t()> call;
    const char* what;
    std::u16string message;
    int32_t answer;
    int32_t result;
  } cases[] = {
      {[] { return ZEKBasicSuite_MessageAlert("stop"), 0; }, "ErrorAlert", u"stop", 1, 0},
      {[] { return ZEKBasicSuite_MessageAlertW(u"st\u00f6p"), 0; }, "ErrorAlert", u"st\u00f6p", 1,
       0},
      {[] { return ZEKBasicSuite_WarningAlert("care"), 0; }, "MessageAlert", u"care", 1, 0},
      {[] { return ZEKBasicSuite_WarningAlertW(u"care"), 0; }, "MessageAlert", u"care", 1, 0},
      {[] { return ZEKBasicSuite_YesNoAlert("yes?"); }, "YesNoAlert", u"yes?", 1, 1},
      {[] { return ZEKBasicSuite_YesNoAlertW(u"no?"); }, "YesNoAlert", u"no?", 0, 0},
      {[] { return ZEKBasicSuite_YesNoCancelAlert("3"); }, "YesNoCancelAlert", u"3", 2, 2},
      {[] { return ZEKBasicSuite_YesNoCancelAlertW(u"3"); }, "YesNoCancelAlert", u"3", 0, 0},
      {[] { return ZEKBasicSuite_ErrorAlert("res"), 0; }, "CautionAlertResource", u"res", 1, 0},
      {[] { return ZEKBasicSuite_ErrorAlertW(u"res"), 0; }, "CautionAlertResource", u"res", 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this the records of earlier rows would remain, and the comparison with exactly one
    // call would fail.
    alerts.calls.clear();
    alerts.answer = c.answer;
    EXPECT_EQ(c.call(), c.result);
    EXPECT_EQ(alerts.calls, (std::vector<Call>{{c.what, c.message}}));
  }
}

TEST_F(BasicSuiteServicesTest, ANullMessageShowsNothingAndAFailedAlertAnswersNeutrally) {
  // The recorder would answer 1 here, so a 0 shows that the entry answered by itself. The empty
  // call list checked below confirms that no alert was reached.
  EXPECT_EQ(ZEKBasicSuite_YesNoCancelAlert(nullptr), 0);
  EXPECT_EQ(ZEKBasicSuite_YesNoAlertW(nullptr), 0);
  ZEKBasicSuite_MessageAlert(nullptr);
  ZEKBasicSuite_WarningAlertW(nullptr);
  ZEKBasicSuite_ErrorAlert(nullptr);
  EXPECT_TRUE(alerts.calls.empty());

  // The exception must stop at the entry and become 0. With answer at 1, that 0 cannot have come
  // from the recorder, and the three recorded calls show that each alert was really tried.
  alerts.fail = true;
  alerts.answer = 1;
  EXPECT_EQ(ZEKBasicSuite_YesNoCancelAlert("x"), 0);
  EXPECT_EQ(ZEKBasicSuite_YesNoAlert("x"), 0);
  ZEKBasicSuite_ErrorAlertW(u"x");
  EXPECT_EQ(alerts.calls.size(), 3u);

  // With no service installed the entry has nobody to ask and answers 0, just as it does after a
  // failure.
  ZEKAlertService::Install(nullptr);
  EXPECT_EQ(ZEKBasicSuite_YesNoAlert("no service"), 0);
  ZEKAlertService::Install(&alerts);
}

TEST_F(BasicSuiteServicesTest, ButtonTextsGoInTheirOrderWithNullTextsEmpty) {
  ZEKBasicSuite_SetAlertButtonText("Other", nullptr, "Default");
  ZEKBasicSuite_SetAlertButtonTextW(nullptr, u"Abbrechen", nullptr);
  // Two calls make six records. A null text arrives as an empty one in its own place, so the other
  // texts keep their positions.
  EXPECT_EQ(alerts.calls, (std::vector<Call>{{"Buttons", u"Other"},
                                             {"Buttons", u""},
                                             {"Buttons", u"Default"},
                                             {"Buttons", u""},
                                             {"Buttons", u"Abbrechen"},
                                             {"Buttons", u""}}));
}

TEST_F(BasicSuiteServicesTest, TheColourPickerWritesOutOnlyWhatItPicked) {
  const ZEKRGBColor in{100, 200, 300};
  ZEKRGBColor out{7, 7, 7};
  // The point is given as v, then h: {10, 20} must arrive with v 10 and h 20.
  EXPECT_EQ(ZEKBasicSuite_ChooseColor({10, 20}, &in, &out), 1);
  EXPECT_EQ(alerts.at.v, 10);
  EXPECT_EQ(alerts.at.h, 20);
  EXPECT_EQ(alerts.given.red, 100);
  EXPECT_EQ(out.blue, 3);

  // After a cancel the answer is 0, yet out is still written: it held {1, 2, 3} from the first
  // pick, and its green now reads 200.
  alerts.answer = 0;
  alerts.picked = in;
  EXPECT_EQ(ZEKBasicSuite_ChooseColor({0, 0}, &in, &out), 0);
  EXPECT_EQ(out.green, 200);

  // When the picker throws, out has to keep the 7s it was given.
  alerts.fail = true;
  out = {7, 7, 7};
  EXPECT_EQ(ZEKBasicSuite_ChooseColor({0, 0}, &in, &out), 0);
  EXPECT_EQ(out.red, 7);

  // The earlier picks are cleared first, so the empty list proves that a null colour on either
  // side is refused before the picker opens.
  alerts.calls.clear();
  EXPECT_EQ(ZEKBasicSuite_ChooseColor({0, 0}, nullptr, &out), 0);
  EXPECT_EQ(ZEKBasicSuite_ChooseColor({0, 0}, &in, nullptr), 0);
  EXPECT_TRUE(alerts.calls.empty());
}

TEST_F(BasicSuiteServicesTest, TheVersionTwoFilterGetsAnEmptyExtensionListAndNullShowsAll) {
  const uint32_t types[] = {0x54455854, 0x4A504547};
  const ZEKFileFilterOld old{types, 2};
  ZEKFileSpec file{};
  EXPECT_EQ(ZEKBasicSuite_GetFileDialogOld("Open", &old, nullptr, nullptr, &file), 1);
  // The old filter has no extensions, so the entry supplies an empty list and passes types and
  // count through.
  EXPECT_EQ(files.filterSeen, (FilterSeen{types, 2, ""}));
  EXPECT_EQ(ZEKBasicSuite_GetFileDialogOld("Open", nullptr, nullptr, nullptr, &file), 1);
  // The two entries treat a null filter differently. The old one builds a filter with null types
  // and count -1, while the newer one passes null on.
  EXPECT_EQ(files.filterSeen, (FilterSeen{nullptr, -1, ""}));
  EXPECT_EQ(ZEKBasicSuite_GetFileDialog("Open", nullptr, nullptr, nullptr, &file), 1);
  EXPECT_EQ(files.filterSeen, std::nullopt);
}

TEST_F(BasicSuiteServicesTest, EachFileEntryRunsItsDialogAndHandsOutTheChoice) {
  const ZEKFileSpec start{1, 2, {0}};
  // The lambdas capture start by reference, so the pointer they pass is the address checked in
  // startSeen. The name column is empty for dialogs that take no default name.
  const struct {
    std::function<ZEKBool(ZEKFileSpec*)> call;
    Call expected;
    const char* name;
  } cases[] = {
      {[&](ZEKFileSpec* f) { return ZEKBasicSuite_GetFileDialog("a", nullptr, &start, 0, f); },
       {"Get", u"a"},
       ""},
      {[&](ZEKFileSpec* f) { return ZEKBasicSuite_GetFileDialogW(u"b", nullptr, &start, 0, f); },
       {"Get", u"b"},
       ""},
      {[&](ZEKFileSpec* f) { return ZEKBasicSuite_GetDirectoryDialog(nullptr, &start, f); },
       {"GetDirectory", u""},
       ""},
      {[&](ZEKFileSpec* f) { return ZEKBasicSuite_GetDirectoryDialogW(u"d", &start, f); },
       {"GetDirectory", u"d"},
       ""},
      {[&](ZEKFileSpec* f) { return ZEKBasicSuite_PutFileDialog("e", 0, &start, "x.txt", f); },
       {"Put", u"e"},
       "x.txt"},
      {[&](ZEKFileSpec* f) { return ZEKBasicSuite_PutFileDialogW(u"f", 0, &start, nullptr, f); },
       {"Put", u"f"},
       "(null)"},
      {[&](ZEKFileSpec* f) { return ZEKBasicSuite_PutFileDialogOld("g", &start, "y", f); },
       {"Put", u"g"},
       "y"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.expected.what << " " << c.name);
    files.calls.clear();
    // Get and directory dialogs do not set nameSeen, so a name left by an earlier row would be
    // taken for theirs.
    files.nameSeen.clear();
    ZEKFileSpec out{};
    files.answer = true;
    files.fail = false;
    EXPECT_EQ(c.call(&out), 1);
    EXPECT_TRUE(SameSpec(out, files.chosen));
    EXPECT_EQ(files.calls, std::vector<Call>{c.expected});
    EXPECT_EQ(files.startSeen, &start);
    EXPECT_EQ(files.nameSeen, c.name);

    // Cancelled, failed or without an out record: the plug-in's record is untouched.
    for (const bool fail : {false, true}) {
      files.answer = false;
      files.fail = fail;
      // These numbers differ from both the recorder's choice and its half-written 9, so either one
      // leaking into the record would show.
      ZEKFileSpec kept{5, 6, {0}};
      EXPECT_EQ(c.call(&kept), 0);
      EXPECT_TRUE(SameSpec(kept, ZEKFileSpec{5, 6, {0}}));
    }
    files.calls.clear();
    // The recorder is still set to fail from the loop above, but the empty list shows that without
    // an out record no dialog is run at all.
    EXPECT_EQ(c.call(nullptr), 0);
    EXPECT_TRUE(files.calls.empty());
  }
}

}  // namespace
