// The file area and the suites over it: "KX Files Suite" v3/v4 lists, "KX Plug-ins Suite" entries
// 8 and 22, and "OV Data Filter Suite" streams over files, memory and resources.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <kx/ov_suites.h>
#include <mac/Files.h>
#include <mac/MacErrors.h>

#include "HostTest.h"

using kxhost::FileArea;
using kxhost::HostCall;
using kxhost::kErrArgument;
using kxhost::kErrEndOfFile;
using kxhost::kErrFileNotFound;
using kxhost::kErrPlugin;
using kxhost::kErrResourceNotFound;
using kxhost::StreamSource;
using kxhost::ViolationKind;

namespace {

constexpr uint32_t kGDCT = kx::FourCC("GDCT");

// Builds a spec whose name is a Pascal string, with the length in name[0] and the characters from
// name[1]. The length byte is passed separately so that a test can make it disagree with the text,
// such as 255 over 63 characters.
FSSpec SpecOf(int32_t parID, const std::string& name, unsigned char lengthByte) {
  FSSpec spec{};
  spec.vRefNum = FileArea::kVolume;
  spec.parID = parID;
  spec.name[0] = lengthByte;
  // The field has room for 63 characters after the length byte, so longer text is cut here. The
  // length byte is not adjusted to match.
  std::memcpy(spec.name + 1, name.data(), std::min<std::size_t>(name.size(), 63));
  return spec;
}

FSSpec SpecOf(int32_t parID, const std::string& name) {
  return SpecOf(parID, name, static_cast<unsigned char>(name.size()));
}

// Takes as many characters as the length byte says, so that byte must be at most 63.
std::string NameOf(const FSSpec& spec) {
  return {reinterpret_cast<const char*>(spec.name + 1), spec.name[0]};
}

// Adding the client also puts Client.plugin into the file area, which is why the expected lists
// include a file that no test adds by hand.
class FileSuitesTest : public HostTest {
 protected:
  void SetUp() override {
    client = AddQuiet("Client");
    filter = Acquire<OVDataFilterSuite2>(client, OV_DATA_FILTER_SUITE, 2);
  }

  // Every file a new list gives, in order, disposing of the list.
  std::vector<std::string> Listed(const KXFilesSuite3* files) {
    KXFileList list = nullptr;
    EXPECT_EQ(files->NewFileList(nullptr, &list), 0);
    std::vector<std::string> names = Drain(files, list);
    EXPECT_EQ(files->DisposeFileList(list), 0);
    return names;
  }

  // Walks the list to its end and gives each file as folder ID and name, such as 2:Client.plugin
  // for a file in the plug-in folder. The list stays open, and disposing of it is up to the
  // caller.
  std::vector<std::string> Drain(const KXFilesSuite3* files, KXFileList list) {
    std::vector<std::string> names;
    for (;;) {
      // Seeded non-null on each pass, so the loop ends only when NextFile itself writes null.
      KXFileRef file = reinterpret_cast<KXFileRef>(&names);
      EXPECT_EQ(files->NextFile(list, &file), 0);
      if (!file) return names;
      FSSpec spec{};
      EXPECT_EQ(files->GetFileSpec(file, &spec), 0);
      EXPECT_EQ(int16_t{spec.vRefNum}, FileArea::kVolume);
      names.push_back(std::to_string(spec.parID) + ":" + NameOf(spec));
    }
  }

  // The whole stream as the system reads it: its size from the end, then size + 1 bytes from 0
  // into a zeroed buffer.
  std::string ReadWhole(OVStream stream) {
    char probe = 'p';
    // An offset of -1 means the end of the stream. Repeating it must leave the position there
    // instead of stepping back.
    EXPECT_EQ(filter->Seek(stream, -1), 0);
    EXPECT_EQ(filter->Seek(stream, -1), 0);
    EXPECT_EQ(filter->Read(stream, 1, &probe), 0);
    EXPECT_EQ(probe, 'p');  // nothing is left at the end
    uint32_t size = 0;
    EXPECT_EQ(filter->Tell(stream, &size), 0);
    EXPECT_EQ(filter->Seek(stream, 0), 0);
    // Room for the content, one byte that must stay zero and one guard byte. For the two bytes of
    // "gd" the buffer has 4: the read asks for 3 and copies 2, so index 2 stays zero and index 3
    // stays 'x'.
    std::vector<char> buffer(size + 2, 0);
    buffer[size + 1] = 'x';
    EXPECT_EQ(filter->Read(stream, size + 1, buffer.data()), 0);
    EXPECT_EQ(buffer[size], '\0');
    EXPECT_EQ(buffer[size + 1], 'x');  // only what is there is copied
    return {buffer.data(), size};
  }

  KXPluginRef client = nullptr;
  const OVDataFilterSuite2* filter = nullptr;
};

// Each addition or removal raises the change count by 1: two additions give start + 2, then a
// removal and another addition give start + 4.
TEST_F(FileSuitesTest, FileListsAreSnapshotsAndTheChangeCountFollowsTheArea) {
  auto* files3 = Acquire<KXFilesSuite3>(client, KX_FILES_SUITE, 3);
  auto* files4 = Acquire<KXFilesSuite4>(client, KX_FILES_SUITE, 4);
  const uint32_t start = files4->GetChangeCount(0);
  host.Files().Add("", "Demo.bundle1000.zdr", "zdr");
  // The name has a byte above 0x7F and mixed case, and the list must give both back unchanged.
  host.Files().Add("Dictionaries", "\x83\x41mixedCASE.glx", "");
  EXPECT_EQ(files4->GetChangeCount(0), start + 2);

  KXFileList list = nullptr;
  ASSERT_EQ(files4->NewFileList(nullptr, &list), 0);
  host.Files().Remove("", "Demo.bundle1000.zdr");
  host.Files().Add("", "Late.txt", "");
  EXPECT_EQ(files4->GetChangeCount(0), start + 4);
  // The list was made before the changes; a new one sees them.
  const std::vector<std::string> before = {"2:Client.plugin", "2:Demo.bundle1000.zdr",
                                           "3:\x83\x41mixedCASE.glx"};
  // The list was made through version 4 and is read through version 3, so both tables work on the
  // same lists. The removed file still has a spec, because the list keeps its own entries.
  EXPECT_EQ(Drain(files3, list), before);
  // Asking again past the end is no error and keeps giving null.
  KXFileRef end = nullptr;
  EXPECT_EQ(files4->NextFile(list, &end), 0);
  EXPECT_EQ(end, nullptr);
  EXPECT_EQ(Listed(files3),
            (std::vector<std::string>{"2:Client.plugin", "2:Late.txt", "3:\x83\x41mixedCASE.glx"}));

  ASSERT_EQ(BalanceOf("file list").size(), 1u);
  EXPECT_EQ(files4->DisposeFileList(list), 0);
  EXPECT_TRUE(BalanceOf("file list").empty());
  // A disposed list is remembered, so a second disposal is recorded as released twice, and reading
  // from the list is refused too.
  EXPECT_EQ(files4->DisposeFileList(list), kErrArgument);
  EXPECT_TRUE(host.ExpectViolation(ViolationKind::kReleasedTwice));
  KXFileRef file = nullptr;
  EXPECT_EQ(files4->NextFile(list, &file), kErrArgument);
  EXPECT_EQ(files4->GetFileSpec(reinterpret_cast<KXFileRef>(&list), nullptr), kErrArgument);

  // Withholding affects later acquisitions: version 4 was acquired above, and from here on it is
  // reported as not found.
  host.Withhold(KX_FILES_SUITE, 4);
  const void* table = nullptr;
  EXPECT_EQ(host.Basic(client)->AcquireSuite(KX_FILES_SUITE, 4, &table), kxhost::kErrSuiteNotFound);
}

// PNG files beside the plug-ins, and in folders of their own, are the stand-in's files too.
TEST_F(FileSuitesTest, TheStandInReadsTheAreasFiles) {
  host.Files().Add("", "Logo.png", "beside");
  host.Files().Add("Icons", "Dial_1.png", "in a folder");
  // One spec is built by hand from the known plug-in folder ID. The other comes from the area,
  // because the test does not know the ID given to Icons.
  const struct {
    FSSpec spec;
    std::string bytes;
  } cases[] = {
      {SpecOf(FileArea::kPluginFolder, "Logo.png"), "beside"},
      {*host.Files().Spec("Icons", "Dial_1.png"), "in a folder"},
  };
  // Copied by value because ioNamePtr needs a writable pointer to the name, and the array is
  // const.
  for (auto c : cases) {
    HParamBlockRec pb{};
    pb.fileParam.ioNamePtr = c.spec.name;
    pb.fileParam.ioVRefNum = c.spec.vRefNum;
    pb.fileParam.ioDirID = c.spec.parID;
    // The same parameter block goes to both calls. This one fills in the file length and the open
    // adds the reference number, and the read below needs both.
    ASSERT_EQ(PBHGetFInfoSync(&pb), noErr) << c.bytes;
    EXPECT_EQ(pb.fileParam.ioFlLgLen, static_cast<SInt32>(c.bytes.size()));
    ASSERT_EQ(PBHOpenDFSync(&pb), noErr) << c.bytes;
    std::string read(c.bytes.size(), '\0');
    SInt32 count = pb.fileParam.ioFlLgLen;
    EXPECT_EQ(FSRead(pb.ioParam.ioRefNum, &count, read.data()), noErr);
    EXPECT_EQ(read, c.bytes);
    EXPECT_EQ(FSClose(pb.ioParam.ioRefNum), noErr);
  }
}

TEST_F(FileSuitesTest, TheAreaRefusesNamesThatLeaveItAndNeverFollowsLinks) {
  // Each name is empty, a dot entry, has a separator or a zero byte, or is one character over the
  // limit of 63. The explicit length of 3 keeps the zero byte, which would otherwise end the
  // string.
  for (const std::string& name : {std::string(), std::string("."), std::string(".."),
                                  std::string("a/b"), std::string("a\0b", 3), std::string(64, 'n')})
    EXPECT_THROW(host.Files().Add("", name, "x"), std::invalid_argument) << name;
  EXPECT_THROW(host.Files().Add("..", "x", "x"), std::invalid_argument);
  EXPECT_THROW(host.Files().Remove("", "absent"), std::out_of_range);

  const std::string longest(63, 'L');
  host.Files().Add("", longest, "63");
  host.Files().Add("", "x", std::vector<uint8_t>{'x'});
  host.Files().Add("", "link", "in the area");
  // The file lies next to the area's root, not inside it, and the process ID keeps test runs at
  // the same time from sharing it.
  const std::filesystem::path outside = std::filesystem::path(host.Files().Root()).parent_path() /
                                        ("kxhost-outside-" + std::to_string(::getpid()));
  std::ofstream(outside) << "outside";
  const std::filesystem::path link = std::filesystem::path(host.Files().Root()) / "link";
  // The area already knows the name link from the Add above. Swapping the file on disk for a
  // symlink means the name is still found, so the refusal has to come from the link itself.
  std::filesystem::remove(link);
  std::filesystem::create_symlink(outside, link);

  struct Case {
    const char* what;
    FSSpec spec;
    KXErr result;
  };
  // A spec that would otherwise open, so the volume alone explains the refusal.
  FSSpec otherVolume = SpecOf(FileArea::kPluginFolder, "x");
  otherVolume.vRefNum = 0;
  // Names must match in case, so "X" does not find "x". A length byte of 255 is treated as 63,
  // which is exactly the longest name, so that case opens.
  const Case cases[] = {
      {"a path up", SpecOf(FileArea::kPluginFolder, "../x"), kErrFileNotFound},
      {"empty", SpecOf(FileArea::kPluginFolder, ""), kErrFileNotFound},
      {"another volume", otherVolume, kErrFileNotFound},
      {"an unknown folder", SpecOf(99, "x"), kErrFileNotFound},
      {"another case", SpecOf(FileArea::kPluginFolder, "X"), kErrFileNotFound},
      {"a link", SpecOf(FileArea::kPluginFolder, "link"), kErrFileNotFound},
      {"a length byte past 63", SpecOf(FileArea::kPluginFolder, longest, 255), 0},
      {"a file", SpecOf(FileArea::kPluginFolder, "x"), 0},
  };
  for (const Case& c : cases) {
    // Seeded non-null so that a failed open has to clear it; the check below wants null exactly
    // when there is an error.
    OVStream stream = reinterpret_cast<OVStream>(&host);
    EXPECT_EQ(filter->OpenFile(&c.spec, "read", 0, 0, &stream), c.result) << c.what;
    EXPECT_EQ(stream == nullptr, c.result != 0) << c.what;
    if (stream) {
      EXPECT_EQ(filter->Close(stream, 0), 0);
    }
  }
  OVStream stream = nullptr;
  const FSSpec file = SpecOf(FileArea::kPluginFolder, "x");
  // A null spec is reported as a file not found, while a mode of "write" or a null mode is a bad
  // argument.
  EXPECT_EQ(filter->OpenFile(nullptr, "read", 0, 0, &stream), kErrFileNotFound);
  EXPECT_EQ(filter->OpenFile(&file, "write", 0, 0, &stream), kErrArgument);
  EXPECT_EQ(filter->OpenFile(&file, nullptr, 0, 0, &stream), kErrArgument);
  // The area does not own this file, so the test removes it itself.
  std::filesystem::remove(outside);
}

TEST_F(FileSuitesTest, StreamsReadWholeAndRecordWhichEntryMadeThem) {
  // The length of 13 counts 8 characters up to the newline, the zero byte and the 4 of "tail".
  // Without it the string would stop at the zero byte, and the test could not show that streams
  // read past one.
  host.Files().Add("", "Demo.bundleen_US.glx", std::string("$$$/A=b\n\0tail", 13));
  host.ResourceFile(client).Add(kGDCT, 0, {'g', 'd'}).Add(kGDCT, 7, {'n'}, "Named");
  // Kept for comparison after the resource streams are opened and read, which must leave the
  // current chain as it was.
  const std::vector<int16_t> chain = kxhost::Host::ResourceChainNow();

  const FSSpec spec = SpecOf(FileArea::kPluginFolder, "Demo.bundleen_US.glx");
  OVStream file = nullptr;
  ASSERT_EQ(filter->OpenFile(&spec, "read", 0, 0, &file), 0);
  EXPECT_EQ(filter->Attach(nullptr, file), 0);
  EXPECT_EQ(ReadWhole(file), std::string("$$$/A=b\n\0tail", 13));

  char memory[] = "in place";
  OVStream inPlace = nullptr;
  // The size of 8 leaves out the terminator, so the stream ends right after the text.
  ASSERT_EQ(filter->OpenMemory(memory, 8, &inPlace), 0);
  memory[0] = 'I';  // the stream reads the caller's bytes, not a copy
  EXPECT_EQ(ReadWhole(inPlace), "In place");

  OVStream byId = nullptr;
  OVStream byName = nullptr;
  OVStream missing = reinterpret_cast<OVStream>(&host);
  // ID 0 exists, so it wins over the name and the stream reads "gd". The next call passes 70000,
  // beyond any 16-bit resource ID, so the name decides and gives the "n" of ID 7. Where neither
  // matches, the open fails and clears the stream.
  ASSERT_EQ(filter->OpenResource(client, kGDCT, 0, "Named", &byId), 0);
  ASSERT_EQ(filter->OpenResource(client, kGDCT, 70000, "Named", &byName), 0);
  EXPECT_EQ(filter->OpenResource(client, kGDCT, 1, "Other", &missing), kErrResourceNotFound);
  EXPECT_EQ(missing, nullptr);
  EXPECT_EQ(filter->OpenResource(nullptr, kGDCT, 0, nullptr, &missing), kErrPlugin);
  EXPECT_EQ(ReadWhole(byId), "gd");
  EXPECT_EQ(ReadWhole(byName), "n");
  EXPECT_EQ(kxhost::Host::ResourceChainNow(), chain);

  // Seeks clamp; strict reads answer -39 on a short read, after copying what is there.
  char two[2] = {};
  EXPECT_EQ(filter->Seek(byId, 1000), 0);
  uint32_t at = 0;
  EXPECT_EQ(filter->Tell(byId, &at), 0);
  EXPECT_EQ(at, 2u);
  // Unlike -1, an offset of -5 goes to the start: the strict read of 2 bytes that follows
  // succeeds, and the stream has only 2.
  EXPECT_EQ(filter->Seek(byId, -5), 0);
  host.SetStrictShortReads(true);
  EXPECT_EQ(filter->Read(byId, 2, two), 0);
  EXPECT_EQ(filter->Seek(byId, 1), 0);
  // From position 1 only one of the two bytes asked for is left. The 'd' is copied first and the
  // error comes after it.
  EXPECT_EQ(filter->Read(byId, 2, two), kErrEndOfFile);
  EXPECT_EQ(two[0], 'd');
  EXPECT_EQ(filter->Read(byId, 1, nullptr), kErrArgument);
  EXPECT_EQ(filter->Tell(byId, nullptr), kErrArgument);

  // The four open streams make one entry with a count of 4, and the failed opens add nothing to
  // it.
  EXPECT_EQ(BalanceOf("stream").size(), 1u);
  EXPECT_EQ(BalanceOf("stream")[0].count, 4);
  for (OVStream stream : {file, inPlace, byId, byName})
    EXPECT_EQ(filter->Close(stream, 0), 0);
  EXPECT_TRUE(BalanceOf("stream").empty());
  EXPECT_EQ(filter->Close(file, 0), kErrArgument);
  EXPECT_TRUE(host.ExpectViolation(ViolationKind::kReleasedTwice));
  EXPECT_EQ(filter->Read(file, 1, two), kErrArgument);

  // The log lists successful opens in the order they were made and keeps them after closing, so it
  // can still be checked here.
  const std::vector<kxhost::StreamRecord>& log = host.Streams();
  ASSERT_EQ(log.size(), 4u);
  const StreamSource sources[] = {StreamSource::kFile, StreamSource::kMemory,
                                  StreamSource::kResource, StreamSource::kResource};
  for (std::size_t i = 0; i < log.size(); ++i) {
    EXPECT_EQ(log[i].source, sources[i]) << i;
    EXPECT_TRUE(log[i].closed) << i;
  }
  EXPECT_EQ(log[0].attached, 1);
  EXPECT_EQ(log[0].size, 13u);
}

TEST_F(FileSuitesTest, PluginsSuiteGivesEachPluginsFileAndName) {
  auto* plugins4 = Acquire<KXPluginsSuite4>(client, KX_PLUGINS_SUITE, 4);
  auto* plugins5 = Acquire<KXPluginsSuite5>(client, KX_PLUGINS_SUITE, 5);
  const KXPluginRef other = AddQuiet("Other");
  FSSpec spec{};
  // This plug-in was added after both tables were acquired, so the lookup must use the host's
  // current plug-ins.
  ASSERT_EQ(plugins4->GetPluginFileSpec(other, &spec), 0);
  EXPECT_EQ(int16_t{spec.vRefNum}, FileArea::kVolume);
  EXPECT_EQ(int32_t{spec.parID}, FileArea::kPluginFolder);
  EXPECT_EQ(NameOf(spec), "Other.plugin");
  OVStream stream = nullptr;
  // The spec leads to a file that really exists in the area, so it can be opened like any other.
  ASSERT_EQ(filter->OpenFile(&spec, "read", 0, 0, &stream), 0);
  EXPECT_EQ(filter->Close(stream, 0), 0);
  EXPECT_EQ(plugins5->GetPluginFileSpec(client, &spec), 0);
  EXPECT_EQ(NameOf(spec), "Client.plugin");

  const char* name = nullptr;
  ASSERT_EQ(plugins5->GetPluginName(other, &name), 0);
  EXPECT_STREQ(name, "Other");
  // The name still points to "Other" from the call above, so the null below shows that the refused
  // call cleared it.
  EXPECT_EQ(plugins5->GetPluginName(reinterpret_cast<KXPluginRef>(&spec), &name), kErrPlugin);
  EXPECT_EQ(name, nullptr);
  EXPECT_EQ(plugins4->GetPluginFileSpec(nullptr, &spec), kErrPlugin);
  EXPECT_EQ(plugins4->GetPluginFileSpec(client, nullptr), kErrArgument);
}

// Each injection strikes the first call of its entry. The error comes back as given, and the out
// pointer must be null so that a plug-in cannot go on to use a handle it did not get.
TEST_F(FileSuitesTest, EveryNewEntryCanBeFailed) {
  auto* files = Acquire<KXFilesSuite3>(client, KX_FILES_SUITE, 3);
  host.Inject({HostCall::kNewFileList, kxhost::Trigger::Nth(1), kxhost::kErrInjected});
  host.Inject({HostCall::kOpenMemory, kxhost::Trigger::Nth(1), kxhost::kErrInjected});
  KXFileList list = nullptr;
  EXPECT_EQ(files->NewFileList(nullptr, &list), kxhost::kErrInjected);
  EXPECT_EQ(list, nullptr);
  OVStream stream = nullptr;
  EXPECT_EQ(filter->OpenMemory("x", 1, &stream), kxhost::kErrInjected);
  EXPECT_EQ(stream, nullptr);
  // A call that was made to fail is still counted.
  EXPECT_EQ(host.Calls(HostCall::kOpenMemory), 1u);
  EXPECT_EQ(std::string(kxhost::ToString(HostCall::kGetDictionaryOwner)), "GetDictionaryOwner");
}

}  // namespace
