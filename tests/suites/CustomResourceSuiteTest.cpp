// The custom resource suite through the host: a reader plug-in registers a format, stores its
// data, is found by it, and answers "ZEK Read Resource" as a test tells it to.
#include <cstdint>
#include <cstring>
#include <new>
#include <set>
#include <string>

#include <InProcessHostFixture.h>
#include <gtest/gtest.h>
#include <zek/ZEKCustomResourceSuite.h>

#include "SuiteLayout.h"
#include "frame/ErrorCodes.h"
#include "frame/ZEKCustomResourceList.h"
#include "suites/resources/CustomResourceSuite.h"

namespace {

// Exercises format registration, stored resource data and the read message, partly through the
// suite's entries and partly through ZEKCustomResourceList::SendResourceMessage. reader_ registers
// a format under kFormat with a description and version, and those two also key the lookups and
// the stored data. Read() sends the message, the host calls Answer(), and the test inspects the
// returned code, the context's last load error and the host's message log. Tests steer the answer
// by setting result_ and errorCode_ before they call Read().
constexpr const char* kFormat = ZEK_DIALOG_RESOURCE_FORMAT;
constexpr uint32_t kVersion = 1;
constexpr ZEKResourceFormatRecord kRecord{"Test dialogs", kVersion, kx::FourCC("TDlg"), ".tdlg", 0};
constexpr ZEKResourceFormatKey kKey{"Test dialogs", kVersion};

class CustomResourceSuiteTest : public InProcessHostFixture {
 protected:
  void AddClients(std::vector<KXPluginRef>& clients) override {
    reader_ = host().AddPlugin({"Reader", "Reader.plugin"},
                               [this](const char* caller, const char* selector, KXMessageData* m) {
                                 return Answer(caller, selector, m);
                               });
    clients.push_back(reader_);
  }
  void SetUp() override {
    InProcessHostFixture::SetUp();
    context_ = &Start();
    for (int32_t version : {1, 2, 3}) {
      const void* suite = nullptr;
      ASSERT_EQ(host().Basic(reader_)->AcquireSuite(ZEK_CUSTOM_RESOURCE_SUITE, version, &suite), 0);
      // Recorded only after a successful acquire, so BeforeFinish releases exactly the versions
      // that are held.
      suites_[version] = suite;
    }
    suite_ = static_cast<const ZEKCustomResourceSuite3*>(suites_.at(3));
  }
  void BeforeFinish() override {
    for (const auto& [version, suite] : suites_)
      host().Basic(reader_)->ReleaseSuite(ZEK_CUSTOM_RESOURCE_SUITE, version);
  }

  // The reader's answer to resource messages: the planted error, result and answer word.
  KXErr Answer(const char* caller, const char* selector, KXMessageData* data) {
    // Just the resource messages are counted, so startup traffic does not disturb messages_.
    if (std::strcmp(caller, ZEK_RESOURCE_CALLER) != 0) return 0;
    ++messages_;
    auto* message = reinterpret_cast<ZEKResourceMessage*>(data);
    EXPECT_STREQ(selector, ZEK_READ_RESOURCE_SELECTOR);
    // The error fields and the return value are set independently, so a test can fail the call
    // with or without an error code. The fixed detail 17 shows that the answer's fields were read
    // back.
    message->errorCode = errorCode_;
    message->errorDetail = 17;
    return result_;
  }

  ZEKResourceFormatRef Register() {
    ZEKResourceFormatRef format = nullptr;
    EXPECT_EQ(suite_->RegisterFormat(reader_, kFormat, &kRecord, &format), 0);
    return format;
  }
  KXErr Read(ZEKResourceFormatRef format, void* target, const void* callbacks) {
    // Goes past the suite table to the list's own function, so the format handle is cast back to
    // the object type that function takes.
    return ZEKCustomResourceList::SendResourceMessage(
        reinterpret_cast<const ZEKCustomResource*>(format), reader_, kFormat, 2000, "Prefs", target,
        callbacks, ZEK_READ_RESOURCE_SELECTOR);
  }
  // Every prepared message was finished.
  bool MessagesBalanced() {
    for (const kxhost::Imbalance& imbalance : host().Balance())
      if (imbalance.what == "message") return false;
    return true;
  }
  std::pair<int32_t, int32_t> LastLoadError() const {
    int32_t code = 0, detail = 0;
    context_->GetLastLoadError(code, detail);
    return {code, detail};
  }

  KXPluginRef reader_ = nullptr;
  ZEKContext* context_ = nullptr;
  std::map<int32_t, const void*> suites_;
  const ZEKCustomResourceSuite3* suite_ = nullptr;
  int32_t messages_ = 0;
  KXErr result_ = 0;
  int32_t errorCode_ = 0;
};

TEST_F(CustomResourceSuiteTest, PublishedBlocksMatchTheGoldenLayout) {
  const auto layout = ReadSuiteLayout("custom_resource_suite_layout.txt");
  ASSERT_EQ(layout.size(), 3u);
  const std::map<int32_t, std::pair<const void*, std::size_t>> tables = {
      {1, {&kZEKCustomResourceSuite1, sizeof kZEKCustomResourceSuite1}},
      {2, {&kZEKCustomResourceSuite2, sizeof kZEKCustomResourceSuite2}},
      {3, {&kZEKCustomResourceSuite3, sizeof kZEKCustomResourceSuite3}}};
  for (const auto& [version, table] : tables) {
    SCOPED_TRACE(version);
    const auto& names = layout.at(version);
    const auto slots = host().PublishedSlots(ZEK_CUSTOM_RESOURCE_SUITE, version);
    // The two size checks stop the test before names[i] or memcmp could run past the shorter side.
    ASSERT_EQ(slots.size(), names.size());
    ASSERT_EQ(slots.size_bytes(), table.second);
    EXPECT_EQ(suites_.at(version), static_cast<const void*>(slots.data()));
    EXPECT_EQ(std::memcmp(slots.data(), table.first, slots.size_bytes()), 0);
    for (std::size_t i = 0; i < slots.size(); ++i)
      EXPECT_EQ(EntryNameOf(ZEKSpace::kCustomResourceSuiteSlots, slots[i]), names[i]) << i;
  }
}

TEST_F(CustomResourceSuiteTest, TheReservedEntriesAreNotImplemented) {
  const auto* v1 = static_cast<const ZEKCustomResourceSuite1*>(suites_.at(1));
  for (auto entry : {v1->Unimplemented5, v1->Unimplemented6, v1->Unimplemented7, v1->Unimplemented8,
                     v1->Unimplemented9})
    EXPECT_EQ(entry(), kErrUnimplemented);
}

TEST_F(CustomResourceSuiteTest, BeforeAnyRegistrationNothingIsFound) {
  EXPECT_EQ(suite_->UnregisterFormat(kFormat, kKey.description, kVersion), kErrNotFound);
  // Its own address gives format a non-null value, so the null below proves that a failed lookup
  // clears the output.
  ZEKResourceFormatRef format = reinterpret_cast<ZEKResourceFormatRef>(&format);
  EXPECT_EQ(suite_->LookupFormat(kFormat, &kKey, &format), kErrNotFound);
  EXPECT_EQ(format, nullptr);
  ZEKResourceLocation location;
  // Filled with 0xA5 bytes, so a null data pointer afterwards was written by FindResource.
  std::memset(&location, 0xA5, sizeof location);
  EXPECT_EQ(suite_->FindResource(reader_, kFormat, 2000, nullptr, &location), kErrResourceNotFound);
  EXPECT_EQ(location.data, nullptr);
  // None of the failed calls above creates the context's list.
  EXPECT_EQ(context_->GetCustomResourceList(), nullptr);
}

TEST_F(CustomResourceSuiteTest, FormatsRegisterLookUpAndUnregister) {
  const ZEKResourceFormatRef format = Register();
  ASSERT_NE(format, nullptr);
  ZEKResourceFormatRef again = nullptr;
  EXPECT_EQ(suite_->RegisterFormat(reader_, kFormat, &kRecord, &again), kErrNotUnique);
  ZEKResourceFormatRef found = nullptr;
  EXPECT_EQ(suite_->LookupFormat(kFormat, &kKey, &found), 0);
  EXPECT_EQ(found, format);
  EXPECT_EQ(suite_->UnregisterFormat(kFormat, kKey.description, kVersion), 0);
  EXPECT_EQ(suite_->UnregisterFormat(kFormat, kKey.description, kVersion), kErrNotFound);
  EXPECT_EQ(suite_->LookupFormat(kFormat, &kKey, &found), kErrNotFound);
  // Once removed, the same record can be registered again; uniqueness concerns the formats
  // registered at the moment.
  EXPECT_NE(Register(), nullptr);
}

TEST_F(CustomResourceSuiteTest, BadRegistrationsAndLookupsAreRefused) {
  // 68 characters are too many for a description, and the eight of ".abcdefg" below are too many
  // for an extension; the five of ".tdlg" in kRecord are accepted.
  const std::string tooLong(68, 'x');
  const ZEKResourceFormatRecord longDescription{tooLong.c_str(), 1, 0, "", 0};
  const ZEKResourceFormatRecord longExtension{"d", 1, 0, ".abcdefg", 0};
  const ZEKResourceFormatRecord noDescription{nullptr, 1, 0, "", 0};
  ZEKResourceFormatRef format = nullptr;
  struct Case {
    KXPluginRef plugin;
    const char* name;
    const ZEKResourceFormatRecord* record;
    ZEKResourceFormatRef* out;
    KXErr expected;
  };
  // Each row spoils one argument. A null output pointer gives kErrParameter, the other rows
  // kErrToolkitParameter.
  const Case cases[] = {
      {reader_, kFormat, nullptr, &format, kErrToolkitParameter},
      {reader_, kFormat, &noDescription, &format, kErrToolkitParameter},
      {reader_, kFormat, &longDescription, &format, kErrToolkitParameter},
      {reader_, kFormat, &longExtension, &format, kErrToolkitParameter},
      {reader_, nullptr, &kRecord, &format, kErrToolkitParameter},
      {nullptr, kFormat, &kRecord, &format, kErrToolkitParameter},
      {reader_, kFormat, &kRecord, nullptr, kErrParameter},
  };
  for (const Case& c : cases) {
    // Reset for each row to a non-null value, so a refusal must itself clear the output; the last
    // row has no output to inspect.
    format = reinterpret_cast<ZEKResourceFormatRef>(&format);
    EXPECT_EQ(suite_->RegisterFormat(c.plugin, c.name, c.record, c.out), c.expected)
        << (&c - cases);
    if (c.out != nullptr) {
      EXPECT_EQ(format, nullptr) << (&c - cases);
    }
  }
  // None of the refused rows left a format behind. A null name is merely not found, while a null
  // key or output pointer is a parameter error.
  EXPECT_EQ(suite_->LookupFormat(kFormat, &kKey, &format), kErrNotFound);
  EXPECT_EQ(suite_->LookupFormat(kFormat, nullptr, &format), kErrParameter);
  EXPECT_EQ(suite_->LookupFormat(kFormat, &kKey, nullptr), kErrParameter);
  EXPECT_EQ(suite_->LookupFormat(nullptr, &kKey, &format), kErrNotFound);
}

TEST_F(CustomResourceSuiteTest, StoredDataIsFoundUnderTheFormatsKey) {
  const ZEKResourceFormatRef format = Register();
  // The owner's plug-in reference, as an integer, is part of the data's key; FindResource below is
  // given reader_ itself.
  const auto id2 = reinterpret_cast<uintptr_t>(reader_);
  const char* description = kRecord.description;
  EXPECT_EQ(suite_->StoreResourceData(description, kVersion, id2, 2000, "first", 5), 0);
  // The second store under the same key is refused and does not replace the first, as the five
  // bytes found below show.
  EXPECT_EQ(suite_->StoreResourceData(description, kVersion, id2, 2000, "second", 6),
            kErrNotUnique);
  // Empty data is accepted by the store but not reported as found, so 2001 ends up among the
  // absent ids beside the two whose stores are refused.
  EXPECT_EQ(suite_->StoreResourceData(description, kVersion, id2, 2001, "", 0), 0);
  EXPECT_EQ(suite_->StoreResourceData(nullptr, kVersion, id2, 2002, "x", 1), kErrParameter);
  EXPECT_EQ(suite_->StoreResourceData(description, kVersion, id2, 2003, nullptr, 5), kErrParameter);
  EXPECT_EQ(suite_->RemoveResourceData(nullptr, kVersion, id2, 2000), kErrParameter);

  ZEKResourceLocation location{};
  ASSERT_EQ(suite_->FindResource(reader_, kFormat, 2000, "Prefs", &location), 0);
  ASSERT_EQ(location.size, 5u);
  EXPECT_EQ(std::string(static_cast<const char*>(location.data), 5), "first");
  // The location may be null when just the presence of the resource matters.
  EXPECT_EQ(suite_->FindResource(reader_, kFormat, 2000, nullptr, nullptr), 0);
  for (int32_t absent : {2001, 2002, 2003})
    EXPECT_EQ(suite_->FindResource(reader_, kFormat, absent, nullptr, &location),
              kErrResourceNotFound)
        << absent;

  EXPECT_EQ(suite_->RemoveResourceData(description, kVersion, id2, 2000), 0);
  EXPECT_EQ(suite_->FindResource(reader_, kFormat, 2000, nullptr, nullptr), kErrResourceNotFound);
  EXPECT_NE(format, nullptr);
}

TEST_F(CustomResourceSuiteTest, TheOwnerReadsOnceAndItsErrorIsKept) {
  const ZEKResourceFormatRef format = Register();
  const KXErr kOwnError = kx::FourCCErr("oops");
  struct Case {
    KXErr result;
    int32_t errorCode;
    KXErr expected;
  };
  // A non-zero result fails the read whether or not an error code came with it. In the last row
  // the context keeps error code 0, not the result.
  const Case cases[] = {{0, 0, kErrNone},
                        {1, kOwnError, kErrResourceMessageFailed},
                        {kOwnError, 0, kErrResourceMessageFailed}};
  for (const Case& c : cases) {
    result_ = c.result;
    errorCode_ = c.errorCode;
    messages_ = 0;
    // Reset to (-1, -1) so that values left by the previous row cannot pass for this one's.
    context_->SetLastLoadError(-1, -1);
    EXPECT_EQ(Read(format, nullptr, nullptr), c.expected) << c.result;
    EXPECT_EQ(messages_, 1);
    EXPECT_EQ(LastLoadError(), std::make_pair(c.errorCode, 17));
  }
  result_ = 1;
  // This error code surfaces as std::bad_alloc. The load error is still recorded and the prepared
  // message still finished, as the checks after the throw confirm.
  errorCode_ = kErrListOutOfMemory;
  EXPECT_THROW(Read(format, nullptr, nullptr), std::bad_alloc);
  EXPECT_EQ(LastLoadError(), std::make_pair(kErrListOutOfMemory, 17));
  EXPECT_TRUE(MessagesBalanced());
}

TEST_F(CustomResourceSuiteTest, TheHostRecordsTheWholeMessage) {
  const ZEKResourceFormatRef format = Register();
  ZEKDialogResourceProcs procs{};
  int target = 0;
  errorCode_ = kx::FourCCErr("oops");
  result_ = 1;
  // Startup messages are already in the log, so the new one is confirmed by the count and then
  // taken from the back.
  const std::size_t before = host().Messages().size();
  Read(format, &target, &procs);
  ASSERT_EQ(host().Messages().size(), before + 1);
  const kxhost::MessageRecord& record = host().Messages().back();
  EXPECT_EQ(record.to, reader_);
  EXPECT_EQ(record.caller, ZEK_RESOURCE_CALLER);
  EXPECT_EQ(record.selector, ZEK_READ_RESOURCE_SELECTOR);
  ASSERT_TRUE(record.resourceBefore && record.resourceAfter);
  // This copy dates from before the plug-in ran, so errorCode is still 0; the answer's code and
  // detail appear in resourceAfter.
  const ZEKResourceMessage& sent = *record.resourceBefore;
  EXPECT_EQ(sent.header.check, KX_MESSAGE_CHECK);
  EXPECT_EQ(sent.header.self, reader_);
  EXPECT_EQ(sent.format, format);
  EXPECT_STREQ(sent.typeName, kFormat);
  EXPECT_EQ(sent.plugin, reader_);
  EXPECT_EQ(sent.id, 2000);
  EXPECT_STREQ(sent.name, "Prefs");
  EXPECT_EQ(sent.errorCode, 0);
  EXPECT_EQ(sent.target, &target);
  EXPECT_EQ(sent.callbacks, &procs);
  EXPECT_EQ(sent.answer, 0u);
  EXPECT_EQ(sent.reserved, 0u);
  EXPECT_EQ(sent.data, nullptr);
  EXPECT_EQ(sent.size, 0u);
  EXPECT_EQ(record.resourceAfter->errorCode, errorCode_);
  EXPECT_EQ(record.resourceAfter->errorDetail, 17);
  EXPECT_EQ(record.result, 1);
  EXPECT_FALSE(host().Messages().front().resourceBefore);  // "Startup" is no resource message
}

TEST_F(CustomResourceSuiteTest, ANullFormatOrAnOwnerNotStartedGetsNoMessage) {
  const std::size_t before = host().Messages().size();
  EXPECT_EQ(Read(nullptr, nullptr, nullptr), kErrResourceMessageFailed);
  EXPECT_EQ(host().Messages().size(), before);

  // Added after SetUp started the host, so this plug-in has not been started; its handler would
  // count a message of any kind.
  const KXPluginRef idle = host().AddPlugin({"Idle", "Idle.plugin"}, [this](auto...) {
    ++messages_;
    return KXErr{0};
  });
  ZEKResourceFormatRef format = nullptr;
  ASSERT_EQ(suite_->RegisterFormat(idle, kFormat, &kRecord, &format), 0);
  context_->SetLastLoadError(-1, -1);
  // The format belongs to idle although Read() passes reader_, so it is the owner's state that
  // decides: 'hPlg' comes back and the load error goes from (-1, -1) to zeros.
  EXPECT_EQ(Read(format, nullptr, nullptr), kx::FourCCErr("hPlg"));
  EXPECT_EQ(messages_, 0);
  EXPECT_EQ(LastLoadError(), std::make_pair(0, 0));
  EXPECT_TRUE(MessagesBalanced());
}

}  // namespace
