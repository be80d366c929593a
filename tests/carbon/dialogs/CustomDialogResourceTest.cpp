// Object-model dialogs read from "ZEK Dialog Resource" data: the reader plug-in builds them through
// the message's callbacks, a failed read falls back to the platform's dialog resources, and a new
// language has the dialogs that ask for it read again.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <DebugLines.h>
#include <DialogResourceReader.h>
#include <DialogStyles.h>
#include <InProcessHostFixture.h>
#include <gtest/gtest.h>
#include <kx/kx_suites.h>
#include <mac/MacWindows.h>
#include <mac/Menus.h>
#include <mac/QuickDraw.h>
#include <zek/ZEKHostSuite.h>

#include "DialogFixture.h"
#include "carbon/windows/WindowLayer.h"
#include "handles/Verify.h"
#include "model/dialogs/CustomDialogResource.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKDialogList.h"

namespace {

// Drives creation, fallback and reload of dialogs through a scripted reader plug-in inside a
// simulated host. A test stores a dialog description with the reader, calls Start(), creates the
// dialog through the dialog suite, then checks the resulting model object, the messages the reader
// recorded and the debug lines written. SetRead() swaps the reader's normal building for a test's
// own step, which is how failures, refused callbacks and destruction during a read are provoked.
// The last two groups check the language code's length limit and the wording of the diagnostic,
// the latter without a host.
constexpr int32_t kID = 2000;
// The name passed to Create(). It differs from the "Named" in the stored description, so a test
// can tell which of the two a dialog ended up with.
constexpr const char* kOwnName = "Dialog";
constexpr const char* kStatic = "ZEK Text Static Type";
constexpr const char* kPushButton = "ZEK Text Push Button Type";
// The answer to an init call that comes at the wrong time, as opposed to kParm, the answer to a
// handle that is not a live dialog.
constexpr KXErr kInitRefused = kx::FourCCErr("init");
constexpr KXErr kParm = kx::FourCCErr("Parm");
constexpr const char* kDefaultTitle = "Untitled Dialog";

// The dialog the tests read: a resizable palette with a static text and a button.
DialogResourceText Named(int32_t style = kResizablePaletteStyle, uint32_t options = 0x4) {
  DialogResourceText dialog;
  dialog.style = style;
  // Bit 0x4 asks for a reload when the language changes; the reload test stores a second dialog
  // with options 0 to show the difference.
  dialog.options = options;
  dialog.name = "Named";
  // Tests look the items up by their ids, 3 for the static text and 1 for the button, not by their
  // position here.
  dialog.items = {{kStatic, 3, {10, 10, 26, 120}, "Find:"},
                  {kPushButton, 1, {60, 100, 80, 180}, "OK"}};
  return dialog;
}

class CustomDialogResourceTest : public InProcessHostFixture {
 protected:
  // The reader has to exist before its plug-in can be handed over as a client, so it is built here
  // and not in a constructor. The string set here is the title a dialog gets when its description
  // has none.
  void AddClients(std::vector<KXPluginRef>& clients) override {
    reader_.emplace(host());
    clients.push_back(reader_->Plugin());
    host().Strings().Set(-4100, 6, kDefaultTitle);
  }
  // Balances the one AcquireSuite() of HostSuite(). The release goes through the host and the
  // reader's plug-in, so both must still exist; a test that never asked for the suite releases
  // nothing.
  void BeforeFinish() override {
    if (hostSuite_ != nullptr) host().Basic(reader().Plugin())->ReleaseSuite(ZEK_HOST_SUITE, 6);
    hostSuite_ = nullptr;
  }

  DialogResourceReader& reader() { return *reader_; }
  const ZEKDialogSuite9& dialogs() { return *reader().Dialogs(); }
  const ZEKItemSuite10& items() { return *reader().Items(); }
  // Acquired on first use and kept, so however often a test calls this there is a single acquire
  // for BeforeFinish() to undo.
  const ZEKHostSuite6& HostSuite() {
    if (hostSuite_ == nullptr) {
      const void* suite = nullptr;
      EXPECT_EQ(host().Basic(reader().Plugin())->AcquireSuite(ZEK_HOST_SUITE, 6, &suite), 0);
      hostSuite_ = static_cast<const ZEKHostSuite6*>(suite);
    }
    return *hostSuite_;
  }

  ZEKDialogRef Create(int32_t style = kResizablePaletteStyle, int32_t id = kID) {
    return dialogs().Create(reader().Plugin(), kOwnName, id, style, nullptr, 0, 0);
  }
  // Finds the model object by comparing handles over the global list and never dereferences the
  // handle itself. A destroyed dialog therefore ends in an exception instead of an access to freed
  // memory.
  static ZEKDialog& Model(ZEKDialogRef dialog) {
    ZEKDialog* found = nullptr;
    ZEKDialogList::Global().ForEach([&](ZEKDialog& each) {
      if (each.GetDialogRef() == dialog) found = &each;
    });
    if (found == nullptr) throw std::runtime_error("no such dialog");
    return *found;
  }
  std::string Text(ZEKItemRef item) {
    // Zero-filled, so the result is a terminated string even if the call writes nothing.
    char text[64] = {};
    items().GetText(item, text, sizeof text);
    return text;
  }
  // The dialog's text, in either form (ASCII here).
  static std::string Title(ZEKDialogRef dialog) {
    const ZEKString& text = Model(dialog).GetText();
    if (text.IsNarrow()) return text.NarrowData();
    const std::u16string_view wide(text.UnicodeData(), text.UnicodeLength());
    // Narrows each UTF-16 unit to one char, which is only right for ASCII titles.
    return std::string(wide.begin(), wide.end());
  }
  // The size of the window's content.
  static std::pair<int, int> ContentSize(ZEKDialogRef dialog) {
    // The pair is height first, then width: a content of 100 by 200 is 100 high and 200 wide.
    Rect content{};
    GetWindowContentBounds(Model(dialog).GetWindowRef(), content);
    return {content.bottom - content.top, content.right - content.left};
  }
  // The platform's dialog of the id: a 'DLOG' with an empty item list in the reader's file.
  void AddPlatformDialog(int32_t id, const std::string& title) {
    // The bounds 40, 50, 140, 250 make a content 100 high and 200 wide, which the fallback test
    // uses to recognise this dialog.
    host()
        .ResourceFile(reader().Plugin())
        .Add(kx::FourCC("DLOG"), static_cast<int16_t>(id),
             DialogRecord(40, 50, 140, 250, 1, title));
    host().ResourceFile(reader().Plugin()).Add(kx::FourCC("DITL"), 1, EmptyItemList());
  }
  // The line a failed read of the dialog kID writes, with the reader's name as the host gives it.
  static std::string Diagnostic(const char* plugin = "Dialog Reader") {
    return DialogResourceDiagnostic(plugin, kID, kOwnName);
  }

  DebugLines debug_;

 private:
  std::optional<DialogResourceReader> reader_;
  const ZEKHostSuite6* hostSuite_ = nullptr;
};

// Both a description and a 'DLOG' exist under the same id, so the checks on title and size also
// prove which one was used.
TEST_F(CustomDialogResourceTest, TheReaderBuildsTheDialogThroughTheCallbacks) {
  reader().Store(kID, Named());
  AddPlatformDialog(kID, "From DLOG");
  Start();
  // Asks for another style than the stored one; the style check below shows that the resource's
  // style replaces the caller's.
  const ZEKDialogRef dialog = Create(kPaletteStyle);
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(reader().Messages().size(), 1u);
  EXPECT_EQ(reader().Messages()[0].initResult, 0);
  EXPECT_EQ(reader().Messages()[0].dialog, dialog);
  EXPECT_EQ(reader().Messages()[0].name, kOwnName);

  ZEKDialog& model = Model(dialog);
  EXPECT_NE(model.GetWindowRef(), nullptr);
  EXPECT_TRUE(model.IsWindowCreated());
  EXPECT_EQ(dialogs().GetDialogStyle(dialog), kResizablePaletteStyle);
  EXPECT_NE(dialogs().GetItem(dialog, -6), nullptr) << "the resizable style's size box";
  EXPECT_EQ(Text(dialogs().GetItem(dialog, 3)), "Find:");
  EXPECT_EQ(Text(dialogs().GetItem(dialog, 1)), "OK");
  EXPECT_EQ(Model(dialog).GetOptions(), 0x4u);
  EXPECT_STREQ(dialogs().GetDialogName(dialog), "Named");
  EXPECT_STREQ(model.GetGroupName(), "Named");
  EXPECT_STREQ(model.GetSavedGroupName(), "Named");
  EXPECT_EQ(Title(dialog), kDefaultTitle) << "not the 'DLOG''s";
  // The 'DLOG' would have given a width of 200.
  EXPECT_EQ(ContentSize(dialog), std::make_pair(100, 206));

  // Placed half across and a third down the main screen's room below the menu bar.
  Rect screen = (**GetMainDevice()).gdRect;
  // The menu bar's height is taken off first, because the placement counts only the room below it.
  screen.top = static_cast<short>(screen.top + GetMBarHeight());
  Rect content{};
  GetWindowContentBounds(dialogs().GetWindowRef(dialog), content);
  // An odd amount of free width cannot be halved: 301 leaves 150 on one side and 151 on the other,
  // hence the tolerance of 1.
  EXPECT_LE(std::abs((content.left - screen.left) - (screen.right - content.right)), 1);
  // A third above means twice as much below. Rounding down leaves a remainder of up to 2: of 302
  // free rows 100 lie above and 202 below, and 2 * 100 differs from 202 by 2.
  EXPECT_LE(std::abs(2 * (content.top - screen.top) - (screen.bottom - content.bottom)), 2);
  EXPECT_TRUE(debug_.Take().empty());
  dialogs().Destroy(dialog);
}

TEST_F(CustomDialogResourceTest, TheTitleIsTheDefaultOneUntilTheReaderSetsItsOwn) {
  DialogResourceText titled = Named();
  titled.title = "Find";
  reader().Store(kID, Named());
  reader().Store(kID + 1, titled);
  Start();
  for (const auto& [id, title] : {std::pair{kID, kDefaultTitle}, std::pair{kID + 1, "Find"}}) {
    const ZEKDialogRef dialog = Create(kPaletteStyle, id);
    ASSERT_NE(dialog, nullptr) << id;
    EXPECT_EQ(Title(dialog), title) << id;
    dialogs().Destroy(dialog);
  }
}

// An empty name in the description keeps the name given to Create(). The flags follow the
// resource's style even though each dialog is created as a palette.
TEST_F(CustomDialogResourceTest, TheResourcesStyleSetsTheKindFlagsAndItsNameOnlyWhenGiven) {
  const struct {
    int32_t style;
    const char* name;
    bool modal, floating;
    const char* expectedName;
  } cases[] = {
      {kModalStyle, "Named", true, false, "Named"},
      {8, "", true, false, kOwnName},
      {4, "Dialog", false, true, kOwnName},
      {11, "x", false, false, "x"},
      {12, "", false, false, kOwnName},
      {6, "", false, false, kOwnName},
  };
  int32_t id = kID;
  for (const auto& c : cases) {
    DialogResourceText text = Named(c.style, 0);
    text.name = c.name;
    reader().Store(++id, text);
  }
  Start();
  // Starts over so that the second loop meets the same ids, 2001 to 2006, in the same order as the
  // first stored them.
  id = kID;
  for (const auto& c : cases) {
    const ZEKDialogRef dialog = Create(kPaletteStyle, ++id);
    ASSERT_NE(dialog, nullptr) << c.style;
    ZEKDialog& model = Model(dialog);
    EXPECT_EQ(model.IsModal(), c.modal) << c.style;
    EXPECT_EQ(model.GetStyleGroupFlag2(), c.floating) << c.style;
    EXPECT_STREQ(model.GetName(), c.expectedName) << c.style;
    EXPECT_STREQ(model.GetGroupName(), c.expectedName) << c.style;
    dialogs().Destroy(dialog);
  }
  // Nothing is stored under id 1, so no read takes place. The check at the end that no debug line
  // was written covers this call too: a missing resource is not reported as a failed read.
  const ZEKDialogRef made = Create(11, 1);
  ASSERT_EQ(made, nullptr) << "no resource and no 'DLOG' 1";
  AddPlatformDialog(1, "Made");
  const ZEKDialogRef platform = Create(11, 1);
  ASSERT_NE(platform, nullptr);
  // The same style 11 read from a resource does not set this flag, as the fourth case above
  // expects.
  EXPECT_TRUE(Model(platform).GetStyleGroupFlag2()) << "style 11 made by Create floats";
  dialogs().Destroy(platform);
  EXPECT_TRUE(debug_.Take().empty());
}

TEST_F(CustomDialogResourceTest, InitRefusesASecondCallAndOneAfterTheRead) {
  reader().Store(kID, Named());
  Start();
  KXErr second = 0;
  reader().SetRead([&](DialogResourceReader& r, ZEKResourceMessage& message) {
    // The normal build already makes the one permitted init call, so the call below is the second
    // one for this dialog.
    const KXErr built = r.Build(message);
    const auto& procs = *static_cast<const ZEKDialogResourceProcs*>(message.callbacks);
    second = procs.initDialog(static_cast<ZEKDialogRef>(message.target), 0, "Again");
    return built;
  });
  const ZEKDialogRef dialog = Create();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(second, kInitRefused);
  EXPECT_STREQ(dialogs().GetDialogName(dialog), "Named") << "the refused init changed nothing";
  // Copied out of the recorded message so that the callback can be called once the read is over.
  // The dialog is still alive then, so the refusal is about the time of the call and not about the
  // handle.
  const ZEKDialogResourceProcs procs = reader().Messages().back().procs;
  EXPECT_EQ(procs.initDialog(dialog, 0, "Late"), kInitRefused);
  EXPECT_EQ(dialogs().GetDialogStyle(dialog), kResizablePaletteStyle);
  dialogs().Destroy(dialog);
}

// A reader that answers success but leaves the dialog without a window counts as failed, just like
// one that answers an error.
TEST_F(CustomDialogResourceTest, AFailedReadIsReportedAndThePlatformDialogBuilt) {
  const struct {
    const char* what;
    DialogResourceReader::ReadProc read;
  } cases[] = {
      {"the reader answers an error",
       [](DialogResourceReader&, ZEKResourceMessage&) { return kx::FourCCErr("bad!"); }},
      {"no window after a successful answer",
       [](DialogResourceReader&, ZEKResourceMessage&) { return KXErr{0}; }},
  };
  // Without a stored description the reader would not be asked at all and neither case would run.
  reader().Store(kID, Named());
  AddPlatformDialog(kID, "From DLOG");
  Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    reader().SetRead(c.read);
    const ZEKDialogRef dialog = Create(kPaletteStyle);
    ASSERT_NE(dialog, nullptr);
    // Exactly one line for each pass; Take() also empties the record, so the second pass does not
    // see the line of the first.
    EXPECT_EQ(debug_.Take(), std::vector<std::string>{Diagnostic()});
    EXPECT_EQ(Title(dialog), "From DLOG");
    EXPECT_EQ(ContentSize(dialog), std::make_pair(100, 200));
    dialogs().Destroy(dialog);
  }
}

// With no 'DLOG' in the file a fallback would give null as well. The absence of a debug line is
// what shows that the destruction was not treated as a failed read.
TEST_F(CustomDialogResourceTest, ADialogTheReaderDestroysIsNotMade) {
  reader().Store(kID, Named());
  Start();
  reader().SetRead([](DialogResourceReader& r, ZEKResourceMessage& message) {
    r.Build(message);
    r.Dialogs()->Destroy(static_cast<ZEKDialogRef>(message.target));
    return KXErr{0};
  });
  EXPECT_EQ(Create(), nullptr);
  EXPECT_EQ(ZEKDialogList::Global().Count(), 0);
  EXPECT_TRUE(debug_.Take().empty());
}

TEST_F(CustomDialogResourceTest, TheCallbacksRefuseBadHandlesQuietly) {
  reader().Store(kID, Named());
  Start();
  // Both are made before SetRead(), so the reader builds them normally; the step set below would
  // otherwise run for them too.
  const ZEKDialogRef other = Create();
  const ZEKDialogRef stale = Create();
  ASSERT_NE(other, nullptr);
  ASSERT_NE(stale, nullptr);
  const ZEKItemRef item = dialogs().GetItem(other, 1);
  std::vector<KXErr> inits;
  std::vector<uint32_t> options;
  reader().SetRead([&](DialogResourceReader& r, ZEKResourceMessage& message) {
    const auto& procs = *static_cast<const ZEKDialogResourceProcs*>(message.callbacks);
    int foreign = 0;
    // Destroyed only now, when the dialog being read already exists, so that the new dialog cannot
    // have taken over the stale handle's value.
    r.Dialogs()->Destroy(stale);
    // Four kinds of bad handle: null, a destroyed dialog, a live object of another type and memory
    // that was never a dialog.
    const ZEKDialogRef bad[] = {nullptr, stale, reinterpret_cast<ZEKDialogRef>(item),
                                reinterpret_cast<ZEKDialogRef>(&foreign)};
    for (const ZEKDialogRef handle : bad) {
      inits.push_back(procs.initDialog(handle, 0, nullptr));
      procs.placeWindow(handle);
      procs.setOptions(handle, 0xFF);
      options.push_back(procs.getOptions(handle));
    }
    // The callbacks must not write through a pointer they do not recognise.
    EXPECT_EQ(foreign, 0);
    return r.Build(message);
  });
  const ZEKDialogRef dialog = Create();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(inits, std::vector<KXErr>(4, kParm));
  EXPECT_EQ(options, std::vector<uint32_t>(4, 0));
  // Neither dialog has taken on the 0xFF that was passed with the bad handles, and the build after
  // the refusals still worked.
  EXPECT_EQ(Model(dialog).GetOptions(), 0x4u);
  EXPECT_EQ(Model(other).GetOptions(), 0x4u);
  dialogs().Destroy(dialog);
  dialogs().Destroy(other);
}

TEST_F(CustomDialogResourceTest, WithoutTheHostsPluginNamesTheDiagnosticNamesNone) {
  // Has to come before Start(), as the suites are to be absent from the beginning.
  host().Withhold(KX_PLUGINS_SUITE, 5);
  reader().Store(kID, Named());
  Start();
  reader().SetRead(
      [](DialogResourceReader&, ZEKResourceMessage&) { return kx::FourCCErr("bad!"); });
  EXPECT_EQ(Create(), nullptr) << "no 'DLOG' either";
  EXPECT_EQ(debug_.Take(), std::vector<std::string>{Diagnostic("<none>")});
}

TEST_F(CustomDialogResourceTest, ANewLanguageReloadsTheDialogsThatAskForIt) {
  reader().Store(kID, Named());
  reader().Store(kID + 1, Named(kResizablePaletteStyle, 0));
  Start();
  const ZEKDialogRef reloading = Create(kPaletteStyle, kID);
  const ZEKDialogRef staying = Create(kPaletteStyle, kID + 1);
  ASSERT_NE(reloading, nullptr);
  ASSERT_NE(staying, nullptr);
  for (const ZEKDialogRef dialog : {reloading, staying})
    items().SetText(dialogs().GetItem(dialog, 3), "changed");

  HostSuite().SetLanguageCode("fr_FR");
  // Two messages come from the creations and one from the reload, so the dialog without option 0x4
  // was not read again.
  ASSERT_EQ(reader().Messages().size(), 3u);
  // Refers into the reader's own record, so it is used only up to the next language change, which
  // adds messages there.
  const DialogResourceReader::Message& reload = reader().Messages().back();
  EXPECT_TRUE(reload.reload);
  EXPECT_EQ(reload.dialog, reloading);
  // A reload works on a dialog that is already set up, so it gets no callbacks to initialise it or
  // to change its options, only those to place the window and read the options.
  EXPECT_EQ(reload.procs.initDialog, nullptr);
  EXPECT_EQ(reload.procs.setOptions, nullptr);
  EXPECT_NE(reload.procs.placeWindow, nullptr);
  EXPECT_NE(reload.procs.getOptions, nullptr);
  EXPECT_EQ(reload.procs.getOptions(reloading), 0x4u);
  // The stored text replaces the changed one, while the dialog that stays keeps its change.
  EXPECT_EQ(Text(dialogs().GetItem(reloading, 3)), "Find:");
  EXPECT_EQ(Text(dialogs().GetItem(staying, 3)), "changed");
  for (const auto& [given, kept] : {std::pair<std::string, std::string>{"de_DE", "de_DE"},
                                    {std::string(40, 'x'), std::string(33, 'x')}}) {
    HostSuite().SetLanguageCode(given.c_str());
    // Holds the longest code kept, 33 bytes, with its terminator; the 40 bytes given are cut
    // before they get here.
    char code[40] = {};
    HostSuite().GetLanguageCode(code);
    EXPECT_EQ(code, kept);
  }
  EXPECT_EQ(reader().Messages().size(), 5u) << "one reload for each code";
  EXPECT_TRUE(debug_.Take().empty());

  reader().SetRead(
      [](DialogResourceReader&, ZEKResourceMessage&) { return kx::FourCCErr("bad!"); });
  HostSuite().SetLanguageCode("it_IT");
  // Reported under "Named", the name the first read gave the dialog, where a failed creation
  // reports the name passed to Create().
  EXPECT_EQ(debug_.Take(),
            std::vector<std::string>{DialogResourceDiagnostic("Dialog Reader", kID, "Named")});
  EXPECT_NE(Model(reloading).GetWindowRef(), nullptr) << "a failed reload keeps the dialog";
  dialogs().Destroy(reloading);
  dialogs().Destroy(staying);
}

// The list of dialogs changes while the reload goes through it; the walk must neither skip a
// remaining dialog nor visit a destroyed one.
TEST_F(CustomDialogResourceTest, AReaderMayDestroyDialogsWhileTheyReload) {
  const struct {
    const char* what;
    int destroyed;  // the index of the dialog the first reload destroys
  } cases[] = {{"its own", 0}, {"the next one", 1}};
  reader().Store(kID, Named());
  Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // An empty step brings back the reader's own building. The step of the previous pass would
    // make no window, and it refers to variables of that pass which are gone.
    reader().SetRead({});
    const ZEKDialogRef made[] = {Create(), Create()};
    ASSERT_NE(made[0], nullptr);
    ASSERT_NE(made[1], nullptr);
    int reloads = 0;
    reader().SetRead([&](DialogResourceReader& r, ZEKResourceMessage&) {
      if (reloads++ == 0) r.Dialogs()->Destroy(made[c.destroyed]);
      return KXErr{0};
    });
    // The second pass sets the code that is already current, and the reload is still expected to
    // happen.
    HostSuite().SetLanguageCode("it_IT");
    // Dialogs reload in the order they were made. If the first destroys itself, the second still
    // follows, which makes 2; if it destroys the second, nothing is left to reload, which makes 1.
    EXPECT_EQ(reloads, c.destroyed == 0 ? 2 : 1);
    EXPECT_EQ(ZEKDialogList::Global().Count(), 1);
    // Removes the survivor, index 1 for 0 and 0 for 1, so that the next pass again counts from an
    // empty list.
    dialogs().Destroy(made[1 - c.destroyed]);
  }
}

// Runs the host under a double-byte script, without which the byte 0x82 would not lead a character
// and the boundary cases would have nothing to test.
class LanguageCodeTest : public InProcessHostFixture {
 protected:
  sim::WorldConfig InitialWorld() const override {
    sim::WorldConfig config;
    config.systemScript = 1;  // double-byte: 0x81 to 0x9F and 0xE0 to 0xFC lead
    return config;
  }
};

// With 32 letters before it, the pair 0x82 0xA0 would take bytes 33 and 34, so it is dropped whole
// and 32 bytes remain. With 31 letters it ends at byte 33 and stays. A lead byte without its
// second byte is dropped even from a short code, as "ab" shows.
TEST_F(LanguageCodeTest, ACodeKeepsAtMost33BytesCutOnACharacterBoundary) {
  const std::string ascii33(33, 'a');
  const struct {
    std::string given, kept;
  } cases[] = {
      {"", ""},
      {"en_US", "en_US"},
      {ascii33, ascii33},
      {ascii33 + "b", ascii33},
      {std::string(300, 'c'), std::string(33, 'c')},
      {std::string(32, 'a') + "\x82\xA0", std::string(32, 'a')},
      {std::string(31, 'a') + "\x82\xA0", std::string(31, 'a') + "\x82\xA0"},
      {"ab\x82", "ab"},
  };
  ZEKContext& context = Start();
  for (const auto& c : cases) {
    context.SetLanguageCode(ZEKString(c.given.c_str()));
    ZEKString kept;
    context.GetLanguageCode(kept);
    EXPECT_EQ(std::string(kept.NarrowData()), c.kept) << c.given;
  }
}

// Bytes below 0x20 and 0x7F come out as a backslash, x and two uppercase hex digits, so a tab
// becomes \x09, while 0x8E passes unchanged. A null name reads like an empty one, and the id is
// printed signed down to INT32_MIN.
TEST(DialogResourceDiagnosticTest, NamesTheDialogWithItsControlBytesEscaped) {
  const std::string head =
      "Can't interpret custom dialog resource. Will read platform resource if present (Plugin: '";
  const struct {
    const char* plugin;
    int32_t id;
    const char* name;
    std::string tail;
  } cases[] = {
      {"Reader", 2000, "Find", "Reader', Dialog ID: 2000, Dialog Name: Find)"},
      {"<none>", -1, "", "<none>', Dialog ID: -1, Dialog Name: )"},
      {"R\x01", INT32_MIN, nullptr, "R\\x01', Dialog ID: -2147483648, Dialog Name: )"},
      {"R", 0, "a\tb\x7F\x8E\x1F", "R', Dialog ID: 0, Dialog Name: a\\x09b\\x7F\x8E\\x1F)"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DialogResourceDiagnostic(c.plugin, c.id, c.name), head + c.tail) << c.tail;
}

}  // namespace
