// The custom resource search through the host: a client finds its dialog resources in the store,
// in files beside the plug-ins and in its resource fork, reads them through streams, and owners
// that deliver on request are asked by message and their answers cached.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <InProcessHostFixture.h>
#include <gtest/gtest.h>
#include <kx/ov_suites.h>
#include <kxhost/HostErrors.h>
#include <mac/MacMemory.h>
#include <mac/Resources.h>
#include <sim/Resources.h>
#include <zek/ZEKCustomResourceSuite.h>

#include "frame/ErrorCodes.h"
#include "frame/ZEKCachedResourceList.h"
#include "frame/ZEKString.h"

namespace {

constexpr const char* kFormat = ZEK_DIALOG_RESOURCE_FORMAT;
// Description and version together pick the format: stored bytes are kept under them and
// UnregisterFormat takes them, so Register, Store and the unregister calls have to agree on both.
constexpr const char* kDescription = "Demo dialogs";
constexpr uint32_t kVersion = 1;
constexpr uint32_t kType = kx::FourCC("ZDlg");

std::vector<uint8_t> Bytes(const std::string& text) {
  return {text.begin(), text.end()};
}

// The name is a Pascal string: byte 0 holds the length and the characters start at byte 1. A
// length of 0 gives an empty string, which the tests read as "no file".
std::string FileName(const ZEKResourceLocation& location) {
  return std::string(reinterpret_cast<const char*>(location.file.name + 1), location.file.name[0]);
}

class ResourceSearchTest : public InProcessHostFixture {
 protected:
  void AddClients(std::vector<KXPluginRef>& clients) override {
    demo_ = host().AddPlugin({"Demo", "Demo.bundle"},
                             [this](const char* caller, const char* selector, KXMessageData* m) {
                               return Answer(caller, selector, m);
                             });
    clients.push_back(demo_);
  }
  // The resource chain is recorded before Start(), so that BeforeFinish compares against the state
  // before the host ran. Both suites are acquired in the client's name and have to be released in
  // its name too.
  void SetUp() override {
    InProcessHostFixture::SetUp();
    chain_ = sim::ResourceChain();
    context_ = &Start();
    const void* suite = nullptr;
    ASSERT_EQ(host().Basic(demo_)->AcquireSuite(ZEK_CUSTOM_RESOURCE_SUITE, 3, &suite), 0);
    suite_ = static_cast<const ZEKCustomResourceSuite3*>(suite);
    ASSERT_EQ(host().Basic(demo_)->AcquireSuite(OV_DATA_FILTER_SUITE, 2, &suite), 0);
    filter_ = static_cast<const OVDataFilterSuite2*>(suite);
  }
  // Either suite can be null here: an ASSERT in SetUp may have stopped before it was acquired, or
  // a test gave it back itself and cleared the pointer.
  void BeforeFinish() override {
    if (suite_ != nullptr) host().Basic(demo_)->ReleaseSuite(ZEK_CUSTOM_RESOURCE_SUITE, 3);
    if (filter_ != nullptr) host().Basic(demo_)->ReleaseSuite(OV_DATA_FILTER_SUITE, 2);
    EXPECT_EQ(sim::ResourceChain(), chain_);
  }

  // How the client answers "ZEK Find Resource" and "ZEK Read Subresource": the word 0x1000 + id
  // with a 4-byte block, unless a test plants something else.
  KXErr Answer(const char* caller, const char* selector, KXMessageData* data) {
    // Messages from other callers are answered with 0 and not recorded, so the counts the tests
    // take from selectors_ are of resource messages alone.
    if (std::strcmp(caller, ZEK_RESOURCE_CALLER) != 0) return 0;
    auto* message = reinterpret_cast<ZEKResourceMessage*>(data);
    selectors_.emplace_back(selector);
    // The hook runs before the answer is filled in, so a test can change the registered formats in
    // mid-message and a block is still delivered afterwards.
    if (onMessage_) onMessage_(*message);
    if (answerWord_) {
      // Resource 5 is answered with 0x1005. The block comes from the host's allocator and is not
      // freed by the test; delivered_ keeps its address so that IsLive can tell whether the
      // receiver let it go.
      message->answer = 0x1000u + static_cast<uint32_t>(message->id);
      void* block = nullptr;
      EXPECT_EQ(host().Basic(demo_)->AllocateBlock(4, &block), 0);
      message->data = block;
      message->size = 4;
      delivered_.push_back(block);
    }
    // Both error fields are filled in on success as well, with code 0 unless a test sets another.
    // The fixed detail 7 lets a test recognise that it was passed on.
    message->errorCode = errorCode_;
    message->errorDetail = 7;
    return result_;
  }

  ZEKResourceFormatRef Register(uint32_t flags = 0, const char* extension = ".zdr",
                                const char* description = kDescription) {
    const ZEKResourceFormatRecord record{description, kVersion, kType, extension, flags};
    ZEKResourceFormatRef format = nullptr;
    EXPECT_EQ(suite_->RegisterFormat(demo_, kFormat, &record, &format), 0);
    return format;
  }
  KXErr Store(int32_t id, const std::string& bytes) {
    return suite_->StoreResourceData(kDescription, kVersion, reinterpret_cast<uintptr_t>(demo_),
                                     static_cast<uint32_t>(id), bytes.data(),
                                     static_cast<uint32_t>(bytes.size()));
  }
  // Whether a location is passed matters for delivered formats: without one the owner gets the
  // find message and its answer is cached; with one, an uncached resource is asked for as a
  // subresource and not kept.
  KXErr Find(int32_t id, const char* name = nullptr, ZEKResourceLocation* location = nullptr) {
    return suite_->FindResource(demo_, kFormat, id, name, location);
  }
  // The whole stream as the host's data filter reads it, then closed through the suite.
  std::string ReadAndClose(ZEKResourceStream stream) {
    // The suite's stream is the host's stream under another type, so the data filter can read it
    // directly. Closing still goes through the suite.
    const auto handle = reinterpret_cast<OVStream>(stream);
    uint32_t size = 0;
    // Seeking to -1 moves to the end, which makes the following Tell give the size. Without the
    // seek back to 0 the read would start behind the last byte.
    EXPECT_EQ(filter_->Seek(handle, -1), 0);
    EXPECT_EQ(filter_->Tell(handle, &size), 0);
    EXPECT_EQ(filter_->Seek(handle, 0), 0);
    std::string bytes(size, '\0');
    EXPECT_EQ(filter_->Read(handle, size, bytes.data()), 0);
    EXPECT_EQ(suite_->CloseResourceStream(stream), 0);
    return bytes;
  }
  // Opens a stream on the resource and reads it; what made the stream goes into source.
  std::string ReadResource(ZEKResourceFormatRef format, int32_t id, kxhost::StreamSource& source) {
    ZEKResourceStream stream = nullptr;
    EXPECT_EQ(suite_->OpenResourceStream(format, demo_, id, nullptr, &stream), 0);
    // A text that no test expects makes the caller's comparison fail, where going on would read
    // from a null stream.
    if (stream == nullptr) return "<no stream>";
    // The newest entry in the host's list is the stream just opened, so nothing else may open one
    // between the two calls.
    source = host().Streams().back().source;
    EXPECT_EQ(host().Streams().back().attached, 1);
    return ReadAndClose(stream);
  }
  // Blocks are compared by address alone, so a later allocation at the same address would count as
  // live. The answer is most telling right after the call that should have freed the block.
  bool IsLive(const void* block) {
    const auto blocks = host().Allocations();
    return std::any_of(blocks.begin(), blocks.end(),
                       [block](const kxhost::Allocation& a) { return a.block == block; });
  }
  // A context without a cache list counts as 0, the same as an empty list.
  std::size_t CachedCount() const {
    const ZEKCachedResourceList* cache = context_->GetCachedResourceList();
    return cache != nullptr ? cache->Count() : 0;
  }

  KXPluginRef demo_ = nullptr;
  ZEKContext* context_ = nullptr;
  const ZEKCustomResourceSuite3* suite_ = nullptr;
  const OVDataFilterSuite2* filter_ = nullptr;
  std::vector<int16_t> chain_;
  std::vector<std::string> selectors_;
  // One entry for each message answered with a block, in order: when ids 1 to 10 are asked for in
  // turn, the block of id 5 is delivered_[4].
  std::vector<void*> delivered_;
  std::function<void(ZEKResourceMessage&)> onMessage_;
  bool answerWord_ = true;
  // This is what the handler returns, while errorCode_ travels inside the message; the failure
  // cases set both.
  KXErr result_ = 0;
  int32_t errorCode_ = 0;
};

TEST_F(ResourceSearchTest, TheStoreComesFirstThenTheFileThenTheFork) {
  const ZEKResourceFormatRef format = Register();
  ASSERT_EQ(Store(1000, "stored"), 0);
  // The file name is the plug-in's file name, the id and the extension run together:
  // "Demo.bundle", "1000" and ".zdr".
  host().Files().Add("", "Demo.bundle1000.zdr", "from the file");
  host().ResourceFile(demo_).Add(kType, 1000, Bytes("from the fork"));
  kxhost::StreamSource source{};

  ZEKResourceLocation location{};
  ASSERT_EQ(Find(1000, nullptr, &location), 0);
  EXPECT_EQ(location.size, 6u);
  EXPECT_EQ(ReadResource(format, 1000, source), "stored");
  EXPECT_EQ(source, kxhost::StreamSource::kMemory);

  ASSERT_EQ(
      suite_->RemoveResourceData(kDescription, kVersion, reinterpret_cast<uintptr_t>(demo_), 1000),
      0);
  ASSERT_EQ(Find(1000, nullptr, &location), 0);
  EXPECT_EQ(FileName(location), "Demo.bundle1000.zdr");
  // A resource found in a file is described by the file's name, with no pointer to its bytes; they
  // come through a stream.
  EXPECT_EQ(location.data, nullptr);
  EXPECT_EQ(ReadResource(format, 1000, source), "from the file");
  EXPECT_EQ(source, kxhost::StreamSource::kFile);

  host().Files().Remove("", "Demo.bundle1000.zdr");
  ASSERT_EQ(Find(1000, nullptr, &location), 0);
  EXPECT_EQ(location.plugin, demo_);
  // The same location held the file's name after the previous find, so an empty name here shows
  // that it does not survive into a fork result.
  EXPECT_EQ(location.file.name[0], 0);
  EXPECT_EQ(ReadResource(format, 1000, source), "from the fork");
  EXPECT_EQ(source, kxhost::StreamSource::kResource);

  host().ResourceFile(demo_).Remove(kType, 1000);
  EXPECT_EQ(Find(1000, nullptr, &location), kErrResourceNotFound);
  // The stream starts as a non-null value, so the null check below proves that a failed open
  // clears it.
  ZEKResourceStream stream = reinterpret_cast<ZEKResourceStream>(&location);
  EXPECT_EQ(suite_->OpenResourceStream(format, demo_, 1000, nullptr, &stream),
            kErrResourceNotFound);
  EXPECT_EQ(stream, nullptr);
}

TEST_F(ResourceSearchTest, AStreamKeepsStoredDataAliveUntilItIsClosed) {
  const ZEKResourceFormatRef format = Register();
  ASSERT_EQ(Store(1000, "pinned bytes"), 0);
  ZEKResourceStream stream = nullptr;
  ASSERT_EQ(suite_->OpenResourceStream(format, demo_, 1000, nullptr, &stream), 0);
  ASSERT_EQ(
      suite_->RemoveResourceData(kDescription, kVersion, reinterpret_cast<uintptr_t>(demo_), 1000),
      0);
  // The same id now has other bytes. A stream that went back to the store for them would read
  // "replacement".
  ASSERT_EQ(Store(1000, "replacement"), 0);
  EXPECT_EQ(ReadAndClose(stream), "pinned bytes");
  // One left open is closed at shutdown, before its data goes; teardown finds the host balanced.
  ASSERT_EQ(suite_->OpenResourceStream(format, demo_, 1000, nullptr, &stream), 0);
}

// Each row: the files beside the plug-ins, the format's extension and flags, the language code,
// the request, and the file found ("" for none).
TEST_F(ResourceSearchTest, FileCandidatesFollowThePluginFileTheNameTheIdAndTheLanguage) {
  const KXPluginRef tool = host().AddPlugin({"Tool", "Tool.plugin"}, [](auto...) { return 0; });
  ASSERT_EQ(host().Startup(tool), 0);
  const std::string code33(33, 'x');
  // 300 characters do not fit a Pascal string, whose length byte ends at 255. The last row expects
  // such a name to find nothing.
  const std::string longName(300, 'n');
  struct Case {
    std::vector<std::string> files;
    const char* extension;
    uint32_t flags;
    std::string language;
    KXPluginRef plugin;  // null: the client
    int32_t id;
    const char* name;
    std::string expected;
  };
  // With this flag the language code goes between id and extension, as in
  // "Demo.bundle1000en_US.zdr", and the file without a code is still found. Without the flag the
  // file with the code is not found.
  const uint32_t kLocalized = ZEK_RESOURCE_FORMAT_LOCALIZED;
  // An extension may come without its dot, but "zd" and ".zdre" match no file. Id 0 is left out
  // after the plug-in's name ("Demo.bundle.zdr") yet may follow a given name ("Prefs0.zdr"). A
  // given name is found with or without the id, or as it stands when it is "Prefs.old". ASCII case
  // does not matter. Names such as "/", ".." and "a/../b" find nothing, even with b.zdr present.
  const Case cases[] = {
      {{"Demo.bundle1000.zdr"}, ".zdr", 0, "", nullptr, 1000, nullptr, "Demo.bundle1000.zdr"},
      {{"Demo.bundle1000.zdr"}, "zdr", 0, "", nullptr, 1000, nullptr, "Demo.bundle1000.zdr"},
      {{"demo.BUNDLE1000.ZDR"}, ".zdr", 0, "", nullptr, 1000, nullptr, "demo.BUNDLE1000.ZDR"},
      {{"Demo.bundle.zdr"}, ".zdr", 0, "", nullptr, 0, nullptr, "Demo.bundle.zdr"},
      {{"Demo.bundle1000en_US.zdr"},
       ".zdr",
       kLocalized,
       "en_US",
       nullptr,
       1000,
       nullptr,
       "Demo.bundle1000en_US.zdr"},
      {{"Demo.bundle1000.zdr"},
       ".zdr",
       kLocalized,
       "en_US",
       nullptr,
       1000,
       nullptr,
       "Demo.bundle1000.zdr"},
      {{"Demo.bundle1000en_US.zdr"}, ".zdr", 0, "en_US", nullptr, 1000, nullptr, ""},
      {{"Demo.bundle1000" + code33 + ".zdr"},
       ".zdr",
       kLocalized,
       code33,
       nullptr,
       1000,
       nullptr,
       "Demo.bundle1000" + code33 + ".zdr"},
      {{"Prefs.zdr"}, ".zdr", 0, "", nullptr, 7, "Prefs", "Prefs.zdr"},
      {{"Prefs7.zdr"}, ".zdr", 0, "", nullptr, 7, "Prefs", "Prefs7.zdr"},
      {{"Prefs0.zdr"}, ".zdr", 0, "", nullptr, 0, "Prefs", "Prefs0.zdr"},
      {{"Prefs.old"}, ".zdr", 0, "", nullptr, 7, "Prefs.old", "Prefs.old"},
      {{"Demo.bundle1000.zd"}, "zd", 0, "", nullptr, 1000, nullptr, ""},
      {{"Demo.bundle1000.zdre"}, ".zdre", 0, "", nullptr, 1000, nullptr, ""},
      {{"Tool.plugin1000"}, ".zdr", 0, "", tool, 1000, nullptr, "Tool.plugin1000"},
      {{}, ".zdr", 0, "", tool, 0, nullptr, ""},  // Tool.plugin itself is no resource file
      {{"Demo.bundle1000.zdr", "demo.bundle1000.ZDR"},
       ".zdr",
       0,
       "",
       nullptr,
       1000,
       nullptr,
       "demo.bundle1000.ZDR"},
      {{"ab\x81.zdr"}, ".zdr", 0, "", nullptr, 5, "AB\x81", "ab\x81.zdr"},
      {{"x.zdr", "b.zdr"}, ".zdr", 0, "", nullptr, -1, "", ""},
      {{"x.zdr"}, ".zdr", 0, "", nullptr, 0, "/", ""},
      {{"x.zdr"}, ".zdr", 0, "", nullptr, 0, "..", ""},
      {{"b.zdr"}, ".zdr", 0, "", nullptr, INT32_MIN, "a/../b", ""},
      {{"x.zdr"}, ".zdr", 0, "", nullptr, 1, longName.c_str(), ""},
  };
  for (const Case& c : cases) {
    // The row number is added because several rows expect the empty string and could not be told
    // apart by it.
    SCOPED_TRACE(c.expected + " / " + std::to_string(&c - cases));
    for (const std::string& file : c.files)
      host().Files().Add("", file, "data");
    // The code is set for each row, also when empty, so that none carries over from the row
    // before.
    context_->SetLanguageCode(ZEKString(c.language.c_str()));
    Register(c.flags, c.extension);
    ZEKResourceLocation location{};
    // The format belongs to the client in each row; the plug-in passed here decides whose file
    // name the candidates start with.
    const KXPluginRef plugin = c.plugin != nullptr ? c.plugin : demo_;
    const KXErr found = suite_->FindResource(plugin, kFormat, c.id, c.name, &location);
    EXPECT_EQ(found, c.expected.empty() ? kErrResourceNotFound : kErrNone);
    EXPECT_EQ(FileName(location), c.expected);
    // Format and files are taken away again, so that the next row meets just its own.
    EXPECT_EQ(suite_->UnregisterFormat(kFormat, kDescription, kVersion), 0);
    for (const std::string& file : c.files)
      host().Files().Remove("", file);
  }
}

TEST_F(ResourceSearchTest, TheForkIsSearchedByIdThenByName) {
  const ZEKResourceFormatRef format = Register(0, ".z");  // no file candidates
  host().ResourceFile(demo_).Add(kType, 4464, Bytes("4464")).Add(kType, 12, Bytes("named"), "Find");
  host().ResourceFile(demo_).Add(kType, 13, Bytes("x"), "Other");
  struct Case {
    int32_t id;
    const char* name;
    KXErr expected;
  };
  const std::string longName(256, 'F');
  // 70000 is 65536 + 4464, so an id cut to 16 bits would wrongly find resource 4464. Names in the
  // fork are matched with their case, unlike file names: "Find" is there, "find" is not. The long
  // name has 256 characters, one more than a Pascal length byte can count; the byte would wrap to
  // 0.
  const Case cases[] = {{4464, nullptr, kErrNone},
                        {70000, nullptr, kErrResourceNotFound},
                        {-1, "Find", kErrNone},
                        {-1, "find", kErrResourceNotFound},
                        {-1, longName.c_str(), kErrResourceNotFound},
                        {INT32_MIN, nullptr, kErrResourceNotFound}};
  for (const Case& c : cases) {
    ZEKResourceLocation location{};
    EXPECT_EQ(Find(c.id, c.name, &location), c.expected) << c.id;
    EXPECT_EQ(location.plugin, c.expected == kErrNone ? demo_ : nullptr) << c.id;
  }
  kxhost::StreamSource source{};
  EXPECT_EQ(ReadResource(format, 4464, source), "4464");
  // Loading is on again: a resource not looked up before comes with its bytes.
  const std::vector<int16_t> chain = sim::ResourceChain();
  // Get1Resource looks in the current resource file alone, so the client's file is put in front
  // for this check.
  ASSERT_TRUE(sim::SetResourceChain(
      {host().ResourceFile(demo_).RefNum(), sim::SystemResourceFile().RefNum()}));
  // With loading off, a resource not yet in memory would come back as an empty handle. Size 1 is
  // the single byte "x".
  const Handle unseen = Get1Resource(kType, 13);
  ASSERT_NE(unseen, nullptr);
  EXPECT_EQ(GetHandleSize(unseen), 1);
  // BeforeFinish compares the chain with the one from before start-up, so the change has to be
  // undone.
  EXPECT_TRUE(sim::SetResourceChain(chain));
}

TEST_F(ResourceSearchTest, TheHostAnswersUpToTheCacheOfTenDeliveredResources) {
  const ZEKResourceFormatRef format = Register(ZEK_RESOURCE_FORMAT_DELIVERED);
  // Owners are asked just for resources that exist, so all twelve ids need an entry in the fork,
  // although its bytes are never what is delivered.
  for (int16_t id = 1; id <= 12; ++id)
    host().ResourceFile(demo_).Add(kType, id, Bytes("x"));
  for (int32_t id = 1; id <= 10; ++id)
    ASSERT_EQ(Find(id), 0) << id;
  EXPECT_EQ(selectors_.size(), 10u);
  EXPECT_TRUE(std::all_of(selectors_.begin(), selectors_.end(),
                          [](const std::string& s) { return s == ZEK_FIND_RESOURCE_SELECTOR; }));
  EXPECT_EQ(CachedCount(), 10u);

  ZEKResourceLocation location{};
  ASSERT_EQ(Find(5, nullptr, &location), 0);  // a hit: no message, and 5 goes to the front
  EXPECT_EQ(selectors_.size(), 10u);
  // Id 5 was the fifth message, so this is the very block the client handed over then, not a new
  // one.
  EXPECT_EQ(location.data, delivered_[4]);
  EXPECT_EQ(location.size, 4u);
  kxhost::StreamSource source{};
  EXPECT_EQ(ReadResource(format, 5, source).size(), 4u);
  EXPECT_EQ(source, kxhost::StreamSource::kMemory);

  ASSERT_EQ(Find(11), 0);  // the eleventh takes the last block's place
  // The block given up is that of id 10, though it was the newest of the ten; id 5, moved to the
  // front by the hit, stays.
  EXPECT_FALSE(IsLive(delivered_[9]));
  EXPECT_TRUE(IsLive(delivered_[4]));
  EXPECT_EQ(CachedCount(), 10u);
  ASSERT_EQ(Find(10), 0);
  // Ten messages for the first round, one for 11 and one more for 10, whose entry had gone to make
  // room.
  EXPECT_EQ(selectors_.size(), 12u);

  ASSERT_EQ(Find(12, nullptr, &location), 0);  // with a location: a subresource, not cached
  EXPECT_EQ(selectors_.back(), ZEK_READ_SUBRESOURCE_SELECTOR);
  // The block is already freed when FindResource returns, which is why the location carries no
  // pointer to it.
  EXPECT_FALSE(IsLive(delivered_.back()));
  EXPECT_EQ(location.data, nullptr);
  ZEKResourceStream stream = nullptr;
  const std::size_t streams = host().Streams().size();
  // Nothing was cached for 12, so there are no bytes to open a stream on, and the count below
  // shows that the host was not asked for one.
  EXPECT_EQ(suite_->OpenResourceStream(format, demo_, 12, nullptr, &stream), kErrResourceNotFound);
  EXPECT_EQ(host().Streams().size(), streams);

  EXPECT_EQ(suite_->UnregisterFormat(kFormat, kDescription, kVersion), 0);
  EXPECT_EQ(CachedCount(), 0u);
  // Unregistering frees what the cache still held; the blocks given up earlier are checked along
  // with them.
  for (const void* block : delivered_)
    EXPECT_FALSE(IsLive(block));
}

TEST_F(ResourceSearchTest, OwnersAreOnlyAskedForWhatExistsAndTheirErrorsCount) {
  Register(ZEK_RESOURCE_FORMAT_DELIVERED);
  host().ResourceFile(demo_).Add(kType, 1, Bytes("x"));
  EXPECT_EQ(Find(2), kErrResourceNotFound);  // no file, no fork resource: nobody is asked
  EXPECT_TRUE(selectors_.empty());

  // The owner is asked but leaves the answer as it came, which counts as not found even though it
  // returned 0.
  answerWord_ = false;
  EXPECT_EQ(Find(1), kErrResourceNotFound);
  answerWord_ = true;
  struct Case {
    KXErr result;
    int32_t errorCode;
    KXErr expected;
  };
  // An error code of the owner's own becomes the general message failure, while its out-of-memory
  // code is turned into kErrOutOfMemory. GetLastLoadError still gives the code as the owner set
  // it.
  const Case cases[] = {{1, kx::FourCCErr("oops"), kErrResourceMessageFailed},
                        {1, kErrListOutOfMemory, kErrOutOfMemory}};
  for (const Case& c : cases) {
    result_ = c.result;
    errorCode_ = c.errorCode;
    EXPECT_EQ(Find(1), c.expected);
    int32_t code = 0, detail = 0;
    context_->GetLastLoadError(code, detail);
    EXPECT_EQ(code, c.errorCode);
    EXPECT_EQ(detail, 7);
    // The failing owner has delivered a block all the same, and it must be freed rather than
    // leaked or cached.
    EXPECT_FALSE(IsLive(delivered_.back()));
  }
  EXPECT_EQ(CachedCount(), 0u);
}

TEST_F(ResourceSearchTest, AnOwnerNotStartedHasNothingAndOneThatUnregistersIsSafe) {
  // Unlike Tool above, this plug-in is added but not started. Its fork does hold resource 1, so a
  // missing resource is not what makes the search pass it by.
  const KXPluginRef idle = host().AddPlugin({"Idle", "Idle.plugin"}, [](auto...) { return 0; });
  const ZEKResourceFormatRecord record{"Idle dialogs", kVersion, kType, ".zdr",
                                       ZEK_RESOURCE_FORMAT_DELIVERED};
  ZEKResourceFormatRef idleFormat = nullptr;
  ASSERT_EQ(suite_->RegisterFormat(idle, kFormat, &record, &idleFormat), 0);
  Register(ZEK_RESOURCE_FORMAT_DELIVERED);
  host().ResourceFile(idle).Add(kType, 1, Bytes("x"));
  host().ResourceFile(demo_).Add(kType, 1, Bytes("x"));
  // The idle owner cannot be reached; the client answers next.
  ASSERT_EQ(Find(1), 0);
  EXPECT_EQ(selectors_.size(), 1u);
  ASSERT_EQ(suite_->UnregisterFormat(kFormat, "Idle dialogs", kVersion), 0);

  // An owner that drops its format, and registers another, while it answers.
  onMessage_ = [this](ZEKResourceMessage&) {
    EXPECT_EQ(suite_->UnregisterFormat(kFormat, kDescription, kVersion), 0);
    Register(ZEK_RESOURCE_FORMAT_DELIVERED, ".zdr", "Second dialogs");
  };
  // Unregistering drops the answer cached for the find above. The format is then registered
  // afresh, for the hook to remove in mid-message.
  EXPECT_EQ(suite_->UnregisterFormat(kFormat, kDescription, kVersion), 0);
  Register(ZEK_RESOURCE_FORMAT_DELIVERED);
  // The answer arrives for a format that no longer exists, so it is discarded and its block freed;
  // the format registered meanwhile is not tried in the same search.
  EXPECT_EQ(Find(1, "Prefs"), kErrResourceNotFound);
  EXPECT_FALSE(IsLive(delivered_.back()));
  // Left in place, the hook would try to unregister the first format again and its check would
  // fail, as that format is gone.
  onMessage_ = nullptr;
  EXPECT_EQ(Find(1, "Prefs"), 0);  // the second format's owner answers
  EXPECT_EQ(CachedCount(), 1u);
}

TEST_F(ResourceSearchTest, BadStreamRequestsAreRefused) {
  const ZEKResourceFormatRef format = Register();
  ASSERT_EQ(Store(1000, "stored"), 0);
  ZEKResourceStream stream = nullptr;
  EXPECT_EQ(suite_->OpenResourceStream(format, demo_, 1000, nullptr, nullptr), kErrParameter);
  int foreign = 0;
  // Two of these point to memory that is no format at all, so a reference has to be matched
  // against the registered formats before anything is read through it.
  for (ZEKResourceFormatRef bad : {static_cast<ZEKResourceFormatRef>(nullptr),
                                   reinterpret_cast<ZEKResourceFormatRef>(&foreign),
                                   reinterpret_cast<ZEKResourceFormatRef>(&stream)}) {
    // Reset to a non-null value each round, so that the null afterwards comes from this call.
    stream = reinterpret_cast<ZEKResourceStream>(&foreign);
    EXPECT_EQ(suite_->OpenResourceStream(bad, demo_, 1000, nullptr, &stream), kErrParameter);
    EXPECT_EQ(stream, nullptr);
  }
  EXPECT_EQ(suite_->CloseResourceStream(nullptr), kErrParameter);
  // Just the text "x" stands behind the claimed size of 4294967295 bytes, so the call has to fail
  // before it copies anything.
  EXPECT_EQ(suite_->StoreResourceData(kDescription, kVersion, 0, 1, "x", 0xFFFFFFFFu),
            kErrOutOfMemory);

  // Attaching comes after the host has opened the stream, so a failure there must close it again.
  // In the second injection the opening itself fails.
  host().Inject({kxhost::HostCall::kAttach, kxhost::Trigger::Nth(1), kxhost::kErrInjected});
  EXPECT_EQ(suite_->OpenResourceStream(format, demo_, 1000, nullptr, &stream),
            kxhost::kErrInjected);
  EXPECT_EQ(stream, nullptr);
  EXPECT_TRUE(host().Streams().back().closed);
  host().Inject({kxhost::HostCall::kOpenMemory, kxhost::Trigger::Nth(1), kxhost::kErrInjected});
  EXPECT_EQ(suite_->OpenResourceStream(format, demo_, 1000, nullptr, &stream),
            kxhost::kErrInjected);

  EXPECT_EQ(suite_->UnregisterFormat(kFormat, kDescription, kVersion), 0);
  // The reference was good until the format was unregistered; from then on it is refused like a
  // foreign one.
  EXPECT_EQ(suite_->OpenResourceStream(format, demo_, 1000, nullptr, &stream), kErrParameter);
}

TEST_F(ResourceSearchTest, WithoutTheDataFilterThereAreNoStreams) {
  const ZEKResourceFormatRef format = Register();
  ASSERT_EQ(Store(1000, "stored"), 0);
  host().Basic(demo_)->ReleaseSuite(OV_DATA_FILTER_SUITE, 2);
  // Cleared so that BeforeFinish does not release the suite a second time.
  filter_ = nullptr;
  host().Withhold(OV_DATA_FILTER_SUITE, 2);
  // The variable's own address serves as a non-null value for the failed open to clear.
  ZEKResourceStream stream = reinterpret_cast<ZEKResourceStream>(&stream);
  EXPECT_EQ(suite_->OpenResourceStream(format, demo_, 1000, nullptr, &stream),
            kErrResourceStreamSuiteMissing);
  EXPECT_EQ(stream, nullptr);
  // The failed open left the stream null, and null is refused as a bad parameter even with the
  // suite missing. A non-null stream gets as far as needing the suite.
  EXPECT_EQ(suite_->CloseResourceStream(stream), kErrParameter);
  EXPECT_EQ(suite_->CloseResourceStream(reinterpret_cast<ZEKResourceStream>(&stream)),
            kErrResourceStreamSuiteMissing);
}

}  // namespace
