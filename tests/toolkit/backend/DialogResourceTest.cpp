// Toolkit dialogs in the host: the dialog resource message as the reader meets it (the procedure
// record for the message, words that refuse bad handles quietly, the reload), and the dialogs
// still open when the dialog manager shuts down.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>
#include <kx/zek_host_abi.h>
#include <sim/sim.h>

#include "handles/Verify.h"
#include "tests/toolkit/route/RouteFixture.h"
#include "toolkit/backend/AdapterTimerTable.h"
#include "toolkit/backend/RYXWindowAdapter.h"
#include "toolkit/core/ryx_EventDispatcher.h"

namespace {

// Exercises toolkit dialogs through the host's own calls, from the resource message to the
// shutdown. The read hook runs while Create builds the dialog, so a test sets it first and gets
// results back through captured variables. Later checks go through the dialogs and items
// procedures or the adapter behind the handle. Shutting the host down turns the toolkit's dispatch
// and timers off for the whole process, which TearDown undoes after the base has finished with the
// host.
class DialogResourceTest : public RouteFixture {
 protected:
  // A test that shut the dialog manager down leaves the toolkit's dispatch and timers on again.
  void TearDown() override {
    // The base goes first: a host shutdown during its teardown would turn both off again after
    // they had been restored.
    RouteFixture::TearDown();
    RYX::EventDispatcher::EnableDispatchForTesting();
    ZEKSpace::AdapterTimerTable::ReopenForTesting();
  }
};

TEST_F(DialogResourceTest, TheProceduresServeTheMessagesDialogAndRefuseOthersQuietly) {
  // Starts at a value that is not the expected answer, as init does, so the test fails if the hook
  // is not run.
  uint32_t options = 99;
  KXErr init = -1;
  // Its address serves as a handle that was never issued. The final check that it is still 0 shows
  // that no call wrote through it.
  int foreign = 0;
  read = [&](ZEKResourceMessage& message) {
    const auto dialog = static_cast<ZEKDialogRef>(message.target);
    const auto& procs = *static_cast<const ZEKDialogResourceProcs*>(message.callbacks);
    init = procs.initDialog(dialog, 3, "name");
    procs.placeWindow(dialog);
    procs.setOptions(dialog, 5);
    // Reads 0 right after 5 was set, because the toolkit dialog drops the options.
    options = procs.getOptions(dialog);
    const auto bogus = reinterpret_cast<ZEKDialogRef>(&foreign);
    procs.placeWindow(nullptr);
    procs.placeWindow(bogus);
    procs.setOptions(bogus, 1);
    EXPECT_EQ(procs.getOptions(nullptr), 0u);
    EXPECT_EQ(procs.getOptions(bogus), 0u);
    // Passes the message on to the usual item builder, so the dialog is completed as in the other
    // tests.
    return BuildItems(message);
  };
  const ZEKDialogRef dialog = Create(1);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(init, 0) << "the toolkit makes its window itself";
  EXPECT_EQ(options, 0u) << "a toolkit dialog keeps no option bits";
  EXPECT_EQ(dialogs->GetDialogStyle(dialog), 1);
  EXPECT_EQ(foreign, 0);
  dialogs->Destroy(dialog);
}

TEST_F(DialogResourceTest, AReloadAsksTheOwnerAgainWithoutTheCreatingWords) {
  const ZEKDialogRef dialog = Create(1);
  ASSERT_NE(dialog, nullptr);
  auto* adapter = dynamic_cast<ZEKSpace::RYXWindowAdapter*>(ZEKSpace::VerifyDialogRef(dialog));
  ASSERT_NE(adapter, nullptr);
  EXPECT_TRUE(adapter->LoadDialogResource(Reader(), kResourceID, "T", true));
  // The newest message is the one that the reload has just caused; earlier ones belong to the
  // creation.
  const kxhost::MessageRecord reload = ResourceMessages().back();
  EXPECT_EQ(reload.selector, ZEK_RELOAD_RESOURCE_SELECTOR);
  ASSERT_TRUE(reload.resourceBefore.has_value());
  EXPECT_EQ(reload.resourceBefore->target, dialog);
  EXPECT_FALSE(adapter->LoadDialogResource(Reader(), kResourceID + 1, "T", true))
      << "no such resource";
  EXPECT_FALSE(adapter->LoadDialogResource(Creator(), kResourceID, "T", false))
      << "nothing stored for that plug-in";
  dialogs->Destroy(dialog);
}

TEST_F(DialogResourceTest, EightBitTextsGoThroughTheHostsConversion) {
  const ZEKDialogRef dialog = Create(1);
  ASSERT_NE(dialog, nullptr);
  const ZEKItemRef box = dialogs->GetItem(dialog, kBox);
  // Byte 8E becomes U+00E9 and byte A5 becomes U+2022 in the wide text; reading the narrow text
  // turns them back into the same bytes.
  items->SetText(box, "Caf\x8E \xA5");
  char16_t wide[16] = {};
  items->GetTextW(box, wide, 16);
  EXPECT_EQ(std::u16string(wide), u"Caf\u00e9 \u2022") << "MacRoman on a Roman system";
  char narrow[16] = {};
  items->GetText(box, narrow, 16);
  EXPECT_STREQ(narrow, "Caf\x8E \xA5");
  // The literal is split after 8E because the letter f is a hexadecimal digit and would otherwise
  // be read as part of the escape.
  dialogs->SetText(dialog,
                   "\xC7Pr\x8E"
                   "f\xC8");
  dialogs->GetTextW(dialog, wide, 16);
  EXPECT_EQ(std::u16string(wide), u"\u00abPr\u00e9f\u00bb");
  dialogs->Destroy(dialog);
}

// Shared by both procedures below, which differ only in the handle type they accept.
int gDestroyProcs = 0;

void CountDestroy(ZEKDialogRef) {
  ++gDestroyProcs;
}

void CountItemDestroy(ZEKItemRef) {
  ++gDestroyProcs;
}

TEST_F(DialogResourceTest, DialogsStillOpenAtShutdownGoWithoutTheirProcedures) {
  const ZEKDialogRef dialog = Create(1);
  ASSERT_NE(dialog, nullptr);
  dialogs->SetDestroyProc(dialog, &CountDestroy);
  items->SetDestroyProc(dialogs->GetItem(dialog, kOK), &CountItemDestroy);
  dialogs->Show(dialog, 1);
  ASSERT_FALSE(sim::Windows().empty());
  // Cleared just before the shutdown, so what is counted afterwards comes from the shutdown alone.
  gDestroyProcs = 0;
  EXPECT_EQ(host().Shutdown(plugin()), 0);
  EXPECT_EQ(gDestroyProcs, 0);
  EXPECT_TRUE(sim::Windows().empty());
  // The handle is retired even though no procedure announced that the dialog was going.
  EXPECT_FALSE(ZEKSpace::LiveHandles::Contains(dialog));
}

}  // namespace
