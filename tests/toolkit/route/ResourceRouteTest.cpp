// CreateRYXDialog through the host: the reader of the dialog resource is asked once and builds
// the items, the dialog waits hidden for its run, and everything goes with Destroy; failures on
// the route leave a dialog without resource items or none at all, never a leak.
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RouteFixture.h"

namespace {

// The host's books as text: suites held, scopes, tokens, prepared messages.
std::string BalanceText(const kxhost::Host& host) {
  std::string text;
  // One line for each row of the books, so two moments compare as strings and a failed comparison
  // shows the row that differs.
  for (const kxhost::Imbalance& row : host.Balance())
    text += row.what + " " + row.name + " " + std::to_string(row.count) + "\n";
  return text;
}

WindowClass ClassOf(WindowRef window) {
  WindowClass windowClass = 0;
  GetWindowClass(window, &windowClass);
  return windowClass;
}

}  // namespace

class ResourceRouteTest : public RouteFixture {};

TEST_F(ResourceRouteTest, TheReaderBuildsAHiddenModalDialogThatEndsWithItsDefaultButton) {
  // Has to come before the counts are taken, and before read is replaced, since it makes a dialog
  // itself. It also sets reads back to 0, so the 1 expected at the end stands for this dialog
  // alone.
  WarmUp();
  const Counts before = LiveCounts();
  const std::string balance = BalanceText(host());
  // The length of the record now is the index of the first message Create will add, so the
  // warm-up's own message is not counted.
  const std::size_t first = host().Messages().size();
  read = [this](ZEKResourceMessage& message) {
    // The record names the resource and hands over procedures that hold during the message.
    EXPECT_STREQ(message.typeName, ZEK_DIALOG_RESOURCE_FORMAT);
    EXPECT_EQ(message.plugin, Reader());
    EXPECT_EQ(message.id, kResourceID);
    const auto* procs = static_cast<const ZEKDialogResourceProcs*>(message.callbacks);
    const auto dialog = static_cast<ZEKDialogRef>(message.target);
    EXPECT_EQ(procs->initDialog(dialog, 0, "T"), 0);
    procs->placeWindow(dialog);
    // Setting all the bits has no effect that can be read back: getOptions still answers 0.
    procs->setOptions(dialog, 0xFFFFFFFF);
    EXPECT_EQ(procs->getOptions(dialog), 0u);
    EXPECT_FALSE(dialogs->IsVisible(dialog));
    return BuildItems(message);
  };
  const ZEKDialogRef dialog = Create();
  ASSERT_NE(dialog, nullptr);

  const auto messages = ResourceMessagesSince(first);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].selector, ZEK_READ_RESOURCE_SELECTOR);
  EXPECT_EQ(messages[0].to, Reader());
  EXPECT_EQ(messages[0].result, 0);
  ASSERT_TRUE(messages[0].resourceBefore.has_value());
  EXPECT_EQ(messages[0].resourceBefore->target, static_cast<void*>(dialog));
  EXPECT_EQ(messages[0].resourceBefore->id, kResourceID);
  EXPECT_NE(messages[0].resourceBefore->callbacks, nullptr);
  EXPECT_EQ(lastTarget, dialog);
  EXPECT_EQ(BalanceText(host()), balance) << "every message prepared is finished";

  const WindowRef window = dialogs->GetWindowRef(dialog);
  EXPECT_EQ(ClassOf(window), kMovableModalWindowClass);
  EXPECT_FALSE(IsWindowVisible(window));
  for (int32_t id : {kOK, kCancel, kBox, kGroup, kInside})
    EXPECT_NE(dialogs->GetItem(dialog, id), nullptr) << id;
  EXPECT_EQ(dialogs->GetUserData(dialog), kUserData);
  EXPECT_EQ(dialogs->GetPluginRef(dialog), Reader());

  // The click is only scripted here, while the window is still hidden; it plays once RunModal
  // handles events.
  Click(dialog, "OK");
  EXPECT_EQ(dialogs->RunModal(dialog), kOK);
  // The end of the run hides the window but keeps the dialog; Destroy is what brings the counts
  // back.
  EXPECT_FALSE(IsWindowVisible(window));
  dialogs->Destroy(dialog);
  EXPECT_EQ(LiveCounts(), before);
  EXPECT_EQ(BalanceText(host()), balance);
  EXPECT_EQ(reads, 1);
}

// What went wrong on the way to the reader, or in it.
struct RouteFailure {
  const char* what;
  // Prepares the route before Create is called; an empty function means there is nothing to
  // prepare.
  std::function<void(RouteFixture&)> before;
  RouteFixture::ReadProc reader;
  bool made;
  std::size_t messages;
};

// The last two rows remove the stored data and then the format, and nothing puts them back, so
// they have to stay behind the rows that need the reader to be asked.
TEST_F(ResourceRouteTest, RouteFailuresGiveADialogWithoutResourceItemsOrNoneAndNoLeak) {
  // Builds all the items first and then fails, with the code both in the record and as the answer,
  // so the row shows that finished items go too. The code is captured by value because the reader
  // outlives this call.
  const auto buildThen = [](KXErr code) {
    return [code](ZEKResourceMessage& message) {
      BuildItems(message);
      message.errorCode = code;
      message.errorDetail = 4;
      return code;
    };
  };
  const RouteFailure failures[] = {
      {"the reader answers an error",
       {},
       [](ZEKResourceMessage& message) {
         // An ordinary error costs the resource's items and leaves the dialog, whereas '!MEM' in
         // the next row costs the dialog as well.
         message.errorCode = kx::FourCCErr("bad!");
         return kx::FourCCErr("bad!");
       },
       true,
       1},
      {"the reader runs out of memory", {}, buildThen(kx::FourCCErr("!MEM")), false, 1},
      {"the reader destroys the dialog",
       {},
       [](ZEKResourceMessage& message) {
         BuildItems(message);
         // The target dies while its own message is still being handled, so Create has to answer
         // null and not the dead handle.
         Current().dialogs->Destroy(static_cast<ZEKDialogRef>(message.target));
         return KXErr{0};
       },
       false,
       1},
      {"no data is stored",
       [](RouteFixture& f) {
         // The key must match the one StartReader stored under, in all four parts; without data
         // the reader is not asked, hence 0 messages.
         EXPECT_EQ(
             f.resources->RemoveResourceData(kDescription, kFormatVersion,
                                             reinterpret_cast<uintptr_t>(f.Reader()), kResourceID),
             0);
       },
       {},
       true,
       0},
      {"no format is registered",
       [](RouteFixture& f) {
         EXPECT_EQ(f.resources->UnregisterFormat(ZEK_DIALOG_RESOURCE_FORMAT, kDescription,
                                                 kFormatVersion),
                   0);
       },
       {},
       true,
       0},
  };
  WarmUp();
  const Counts before = LiveCounts();
  for (const RouteFailure& failure : failures) {
    SCOPED_TRACE(failure.what);
    if (failure.before) failure.before(*this);
    read = failure.reader;
    reads = 0;
    const std::size_t first = host().Messages().size();
    const ZEKDialogRef dialog = Create();
    EXPECT_EQ(ResourceMessagesSince(first).size(), failure.messages);
    EXPECT_EQ(dialog != nullptr, failure.made);
    if (dialog != nullptr) {
      for (int32_t id : {kOK, kCancel, kBox, kGroup, kInside})
        EXPECT_EQ(dialogs->GetItem(dialog, id), nullptr) << id;
      dialogs->Destroy(dialog);
    }
    // Compared after each row against the same start, so a leak is first reported under the row
    // that caused it.
    EXPECT_EQ(LiveCounts(), before);
  }
}

// Readers that do what no reader should: the dialog comes, with what they made of it, and goes
// without a trace.
TEST_F(ResourceRouteTest, HostileReadersLeaveNoLeak) {
  int stranger = 0;
  // Static so that the readers can use it without a capture. It is set on each run of the test
  // because it points at a local variable, a real address that is no dialog's handle.
  static ZEKDialogRef foreign = nullptr;
  foreign = reinterpret_cast<ZEKDialogRef>(&stranger);
  struct Hostile {
    const char* what;
    ReadProc reader;
  };
  const Hostile readers[] = {
      {"an odd code with no error reported", [](ZEKResourceMessage&) { return KXErr{-1}; }},
      {"an error reported, 0 answered",
       [](ZEKResourceMessage& message) {
         message.errorCode = INT32_MIN;
         message.errorDetail = -1;
         return KXErr{0};
       }},
      {"a modal run of the dialog being read",
       [](ZEKResourceMessage& message) {
         const auto dialog = static_cast<ZEKDialogRef>(message.target);
         // The items are built first because Click looks up the OK button by its title. The run
         // then starts and ends inside the read message, and creation still goes on to return the
         // dialog.
         BuildItems(message);
         Current().Click(dialog, "OK");
         EXPECT_EQ(Current().dialogs->RunModal(dialog), kOK);
         return KXErr{0};
       }},
      {"10^4 items",
       [](ZEKResourceMessage& message) {
         const ZEKRect bounds{0, 0, 20, 60};
         // Ids 100 to 10099 make 10000 items and stay clear of the fixture's own item ids, the
         // highest of which is 11.
         for (int32_t id = 100; id < 10100; ++id) {
           Current().dialogs->CreateItem(static_cast<ZEKDialogRef>(message.target), id, kPushButton,
                                         &bounds, nullptr, 0, 0);
         }
         return KXErr{0};
       }},
      {"items asked of a foreign handle",
       [](ZEKResourceMessage&) {
         const ZEKRect bounds{0, 0, 20, 60};
         EXPECT_EQ(Current().dialogs->CreateItem(foreign, 1, kPushButton, &bounds, nullptr, 0, 0),
                   nullptr);
         return KXErr{0};
       }},
  };
  WarmUp();
  const Counts before = LiveCounts();
  for (const Hostile& hostile : readers) {
    SCOPED_TRACE(hostile.what);
    read = hostile.reader;
    const ZEKDialogRef dialog = Create();
    ASSERT_NE(dialog, nullptr);
    dialogs->Destroy(dialog);
    EXPECT_EQ(LiveCounts(), before);
  }
}

// A format whose owner never started: the host refuses the message, and the dialog comes without
// resource items.
TEST_F(ResourceRouteTest, AnOwnerNotStartedGetsNoMessageAndTheDialogHasNoResourceItems) {
  // The handler answers '!ran', so a message that did reach it would show that code in the host's
  // record instead of the host's own refusal, 'hPlg'.
  const KXPluginRef sleeper = host().AddPlugin(
      {"Sleeper", "Sleeper.plugin"},
      [](const char*, const char*, KXMessageData*) { return kx::FourCCErr("!ran"); });
  const ZEKResourceFormatRecord format{"Sleeper dialogs", 1, kx::FourCC("SLPR"), ".slpr", 0};
  ZEKResourceFormatRef registered = nullptr;
  ASSERT_EQ(resources->RegisterFormat(sleeper, ZEK_DIALOG_RESOURCE_FORMAT, &format, &registered),
            0);
  const unsigned char bytes[] = {1, 2, 3};
  ASSERT_EQ(resources->StoreResourceData("Sleeper dialogs", 1, reinterpret_cast<uintptr_t>(sleeper),
                                         kResourceID, bytes, sizeof bytes),
            0);
  const std::size_t first = host().Messages().size();
  const ZEKDialogRef dialog = dialogs->CreateRYXDialog(sleeper, "T", kResourceID, 0, nullptr, 0, 0);
  ASSERT_NE(dialog, nullptr);
  const auto messages = ResourceMessagesSince(first);
  // The number of messages is left open: the loop accepts an empty record, but a message that was
  // recorded must carry the host's refusal.
  for (const kxhost::MessageRecord& message : messages)
    EXPECT_EQ(message.result, kx::FourCCErr("hPlg"));
  EXPECT_EQ(dialogs->GetItem(dialog, kOK), nullptr);
  dialogs->Destroy(dialog);
  EXPECT_EQ(resources->UnregisterFormat(ZEK_DIALOG_RESOURCE_FORMAT, "Sleeper dialogs", 1), 0);
}

// Arguments no creator should pass: a dialog or none, no message to anyone but the resource's
// owner, a document window for styles past the table, and nothing left after Destroy.
TEST_F(ResourceRouteTest, BadCreationArgumentsGiveADialogOrNoneAndLeaveNothing) {
  const std::string longName(1024, 'n');
  int stranger = 0;
  const auto unknown = reinterpret_cast<KXPluginRef>(&stranger);
  struct Case {
    const char* what;
    KXPluginRef plugin;
    const char* name;
    int32_t id;
    int32_t style;
    bool withInit;
    std::optional<WindowClass> windowClass;  // none: null or a dialog may come
    // The reader is asked when it is the plug-in passed and the id is 2000, where its data is
    // stored; otherwise the count is 0.
    std::size_t messages;
  };
  const Case cases[] = {
      {"null plug-in", nullptr, "T", kResourceID, 0, true, std::nullopt, 0},
      {"unknown plug-in", unknown, "T", kResourceID, 0, true, std::nullopt, 0},
      {"null name", Reader(), nullptr, kResourceID, 0, true, kMovableModalWindowClass, 1},
      {"empty name", Reader(), "", kResourceID, 0, true, kMovableModalWindowClass, 1},
      {"1 KB name", Reader(), longName.c_str(), kResourceID, 0, true, kMovableModalWindowClass, 1},
      {"id INT32_MIN", Reader(), "T", INT32_MIN, 0, true, kMovableModalWindowClass, 0},
      {"id -1", Reader(), "T", -1, 0, true, kMovableModalWindowClass, 0},
      {"id 0", Reader(), "T", 0, 0, true, kMovableModalWindowClass, 0},
      {"style -1", Reader(), "T", kResourceID, -1, true, kDocumentWindowClass, 1},
      {"style 11", Reader(), "T", kResourceID, 11, true, kDocumentWindowClass, 1},
      {"style INT32_MAX", Reader(), "T", kResourceID, INT32_MAX, true, kDocumentWindowClass, 1},
      {"null init procedure", Reader(), "T", kResourceID, 0, false, kMovableModalWindowClass, 1},
  };
  // Static because the init procedure is a plain function pointer, so its lambda cannot capture a
  // local counter.
  static int inits = 0;
  const ZEKDialogInitProc init = [](ZEKDialogRef) -> KXErr {
    ++inits;
    return 0;
  };
  WarmUp();
  const Counts before = LiveCounts();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    inits = 0;
    const std::size_t first = host().Messages().size();
    const ZEKDialogRef dialog = dialogs->CreateRYXDialog(c.plugin, c.name, c.id, c.style,
                                                         c.withInit ? init : nullptr, 0, 0);
    EXPECT_EQ(ResourceMessagesSince(first).size(), c.messages);
    if (c.windowClass) {
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(ClassOf(dialogs->GetWindowRef(dialog)), *c.windowClass);
      EXPECT_EQ(inits, c.withInit ? 1 : 0);
      // The OK item stands for the whole resource: it exists exactly when the reader was asked, so
      // id -1 gives a dialog without it and style -1 one with it.
      EXPECT_EQ(dialogs->GetItem(dialog, kOK) != nullptr, c.messages == 1);
      EXPECT_STREQ(dialogs->GetDialogName(dialog), "");
      // The style is given back as passed in, even where the window fell back to the document
      // class: style 11 answers 11.
      EXPECT_EQ(dialogs->GetDialogStyle(dialog), c.style);
    }
    if (dialog != nullptr) {
      // An empty windowClass compares unequal, so the null and unknown plug-in rows skip the run.
      // A document window does not block, so RunModal comes back at once with 0 and needs no
      // scripted click.
      if (c.windowClass == kDocumentWindowClass) {
        EXPECT_EQ(dialogs->RunModal(dialog), 0);
      }
      dialogs->Destroy(dialog);
    }
    EXPECT_EQ(LiveCounts(), before);
  }
}
