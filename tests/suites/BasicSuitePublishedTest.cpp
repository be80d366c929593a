// "ZEK Basic Suite" 2 to 8 as a client acquires them from the host: every version's table, as its
// C declaration walks it, names the golden entries slot by slot.
#include <cstdint>
#include <string>
#include <vector>

#include <InProcessHostFixture.h>
#include <gtest/gtest.h>

#include "BasicSuiteCClient.h"
#include "HeldSuites.h"
#include "SuiteLayout.h"
#include "suites/BasicSuite.h"

namespace {

class BasicSuitePublishedTest : public InProcessHostFixture {
 protected:
  void AddClients(std::vector<KXPluginRef>& clients) override { client_ = AddQuietClient(clients); }
  void SetUp() override {
    InProcessHostFixture::SetUp();
    Start();
    for (int32_t version = 2; version <= 8; ++version)
      suites_.push_back(held_.Acquire<void>(host(), client_, ZEK_BASIC_SUITE, version));
  }
  void BeforeFinish() override { held_.ReleaseAll(host(), client_); }

  const void* Suite(int32_t version) const { return suites_.at(version - 2); }

  KXPluginRef client_ = nullptr;
  HeldSuites held_;
  std::vector<const void*> suites_;
};

TEST_F(BasicSuitePublishedTest, EveryVersionNamesTheGoldenEntriesSlotBySlot) {
  const auto golden = ReadSuiteLayout("basic_suite_layout.txt");
  ASSERT_EQ(golden.size(), 7u);
  for (const auto& [version, names] : golden) {
    SCOPED_TRACE(version);
    std::vector<KXProc> slots(names.size() + 1);
    ASSERT_EQ(BasicSuiteSlotsSeenByC(version, Suite(version), slots.data(), slots.size()),
              names.size());
    const auto published = host().PublishedSlots(ZEK_BASIC_SUITE, version);
    ASSERT_EQ(published.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
      EXPECT_EQ(slots[i], published[i]) << "slot " << i;
      EXPECT_EQ(EntryNameOf(ZEKSpace::kBasicSuiteSlots, slots[i]), names[i]) << "slot " << i;
    }
  }
  const void* missing = nullptr;
  for (int32_t version : {1, 9})
    EXPECT_NE(host().Basic(client_)->AcquireSuite(ZEK_BASIC_SUITE, version, &missing), 0);
}

// The slots where versions move or replace an entry, which old clients are known to call.
TEST_F(BasicSuitePublishedTest, TheMovedSlotsHoldTheirEntries) {
  const struct {
    int32_t version;
    std::size_t index;
    KXProc entry;
  } known[] = {
      {2, 10, reinterpret_cast<KXProc>(&ZEKBasicSuite_GetFileDialogOld)},
      {3, 10, reinterpret_cast<KXProc>(&ZEKBasicSuite_GetFileDialog)},
      {4, 12, reinterpret_cast<KXProc>(&ZEKBasicSuite_PutFileDialogOld)},
      {5, 12, reinterpret_cast<KXProc>(&ZEKBasicSuite_PutFileDialog)},
      {4, 35, reinterpret_cast<KXProc>(&ZEKBasicSuite_YesNoAlert)},
      {6, 38, reinterpret_cast<KXProc>(&ZEKBasicSuite_ErrorAlert)},
      {8, 54, reinterpret_cast<KXProc>(&ZEKBasicSuite_TranslateGlosaString)},
  };
  for (const auto& k : known) {
    EXPECT_EQ(host().PublishedSlots(ZEK_BASIC_SUITE, k.version)[k.index], k.entry)
        << "v" << k.version << "[" << k.index << "]";
  }
}

// Every version makes a menu list, refuses to pop it up over no dialog, and destroys it.
TEST_F(BasicSuitePublishedTest, TheMenuListEntriesWorkInEveryVersion) {
  for (int32_t version = 4; version <= 8; ++version) {
    KXErr answers[3] = {};
    BasicSuiteMenuListAnswersSeenByC(version, Suite(version), answers);
    EXPECT_EQ(answers[0], 0) << version;
    EXPECT_EQ(answers[1], ZEK_BASIC_ERR_PARM) << version;
    EXPECT_EQ(answers[2], 0) << version;
  }
}

}  // namespace
