// Data forks of the files in mapped folders: information, reads from the mark with short reads
// told apart, closing, and FSRefs that lead to URLs and providers. Only plain files are served.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <mac/CoreFoundation.h>
#include <mac/CoreGraphics.h>
#include <mac/Files.h>
#include <mac/MacErrors.h>
#include <sim/Files.h>
#include <sim_gtest.h>

#include "PNGBytes.h"

namespace {

// The volume and folder numbers are just the key under which the host folder is mapped;
// specifications must carry the same pair to reach it.
constexpr SInt16 kVolume = -1;
constexpr SInt32 kFolder = 2;

class ForkReadTest : public sim::SimTest {
 protected:
  // The folder holds one plain file, a subfolder and a link to the file, so refusals can be told
  // from missing names. It is filled before it is mapped.
  void SetUp() override {
    SimTest::SetUp();
    folder_ = sim::FileRoot() / "plug-ins";
    std::filesystem::create_directories(folder_ / "sub");
    Write("note.txt", "abcdef");
    std::filesystem::create_symlink(folder_ / "note.txt", folder_ / "link");
    sim::MapFolder(kVolume, kFolder, folder_);
  }

  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
  }

  // Builds the specification by hand, with no check that the file exists. The name goes behind its
  // length byte and must not exceed the field's 63 bytes.
  static FSSpec Spec(const std::string& name, SInt32 folder = kFolder) {
    FSSpec spec{};
    spec.vRefNum = kVolume;
    spec.parID = folder;
    spec.name[0] = static_cast<unsigned char>(name.size());
    name.copy(reinterpret_cast<char*>(spec.name + 1), name.size());
    return spec;
  }

  // The block stores a pointer to the name inside spec, hence the non-const reference: spec must
  // outlive the block. The same fields serve both the information and the open call.
  static HParamBlockRec Block(FSSpec& spec) {
    HParamBlockRec pb{};
    pb.fileParam.ioNamePtr = spec.name;
    pb.fileParam.ioVRefNum = spec.vRefNum;
    pb.fileParam.ioDirID = spec.parID;
    return pb;
  }

  std::filesystem::path folder_;
};

TEST_F(ForkReadTest, ReadsTheDataForkFromTheMark) {
  FSSpec spec = Spec("note.txt");
  HParamBlockRec info = Block(spec);
  ASSERT_EQ(PBHGetFInfoSync(&info), noErr);
  EXPECT_EQ(info.fileParam.ioResult, noErr);
  EXPECT_EQ(info.fileParam.ioFlLgLen, 6);
  // Six bytes occupy one whole 512-byte block, so physical and logical lengths differ.
  EXPECT_EQ(info.fileParam.ioFlPyLen, 512);
  EXPECT_EQ(info.fileParam.ioFlRLgLen, 0);

  HParamBlockRec open = Block(spec);
  open.ioParam.ioPermssn = fsRdPerm;
  ASSERT_EQ(PBHOpenDFSync(&open), noErr);
  const SInt16 refNum = open.ioParam.ioRefNum;
  EXPECT_EQ(sim::OpenFileCount(), 1u);
  char buffer[8] = {};
  // The count is the number of bytes wanted on entry and the number delivered on return, so it is
  // set again before each read.
  SInt32 count = 4;
  EXPECT_EQ(FSRead(refNum, &count, buffer), noErr);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(std::string(buffer, 4), "abcd");
  count = 4;
  // Only 2 of the 4 bytes are left after the mark; they are delivered even though the result is an
  // error.
  EXPECT_EQ(FSRead(refNum, &count, buffer), eofErr);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(std::string(buffer, 2), "ef");
  count = -1;
  EXPECT_EQ(FSRead(refNum, &count, buffer), paramErr);
  EXPECT_EQ(FSClose(refNum), noErr);
  EXPECT_EQ(sim::OpenFileCount(), 0u);
  count = 1;
  // After closing, the number is stale for both reading and closing again.
  EXPECT_EQ(FSRead(refNum, &count, buffer), rfNumErr);
  EXPECT_EQ(FSClose(refNum), rfNumErr);
}

TEST_F(ForkReadTest, OnlyPlainFilesOfMappedFoldersAreFound) {
  const struct {
    const char* name;
    FSSpec spec;
  } cases[] = {
      {"missing", Spec("missing")},
      {"parent", Spec("..")},
      {"separator", Spec("sub/x")},
      {"folder", Spec("sub")},
      {"link", Spec("link")},
      {"empty", Spec("")},
      {"unmapped folder", Spec("note.txt", kFolder + 1)},
  };
  // Each case is copied because the table is const while Block needs a specification it can point
  // into for writing.
  for (auto c : cases) {
    HParamBlockRec info = Block(c.spec);
    EXPECT_EQ(PBHGetFInfoSync(&info), fnfErr) << c.name;
    EXPECT_EQ(info.fileParam.ioResult, fnfErr) << c.name;
    HParamBlockRec open = Block(c.spec);
    EXPECT_EQ(PBHOpenDFSync(&open), fnfErr) << c.name;
  }
  // The subfolder is absent from this shorter list because a reference to a folder can be made,
  // though its data fork cannot be opened.
  FSRef ref{};
  for (const FSSpec& spec : {Spec("missing"), Spec("link")})
    EXPECT_EQ(FSpMakeFSRef(&spec, &ref), fnfErr);
  // A specification's name holds 63 bytes whatever its length byte claims.
  FSSpec overlong = Spec(std::string(63, 'n'));
  Write(std::string(63, 'n'), "63");
  // Without the limit, a length of 255 would read past the name field; with it, the 63-byte name
  // still finds the file just written.
  overlong.name[0] = 255;
  EXPECT_EQ(FSpMakeFSRef(&overlong, &ref), noErr);
  EXPECT_EQ(sim::OpenFileCount(), 0u);
}

TEST_F(ForkReadTest, FileReferencesLeadToProvidersOfTheFilesBytes) {
  // Three pixels of 3 bytes in one row need the 9 zero bytes; the width of 3 is what the decoded
  // image is checked for.
  const std::vector<uint8_t> png = png_bytes::Encode({3, 1, 8, 2, std::vector<uint8_t>(9, 0)});
  Write("icon.png", std::string(png.begin(), png.end()));
  const FSSpec spec = Spec("icon.png");
  FSRef ref{};
  ASSERT_EQ(FSpMakeFSRef(&spec, &ref), noErr);
  CFURLRef url = CFURLCreateFromFSRef(nullptr, &ref);
  ASSERT_NE(url, nullptr);
  CGDataProviderRef provider = CGDataProviderCreateWithURL(url);
  ASSERT_NE(provider, nullptr);
  CGImageRef image =
      CGImageCreateWithPNGDataProvider(provider, nullptr, false, kCGRenderingIntentDefault);
  EXPECT_EQ(CGImageGetWidth(image), 3u);
  // Image, provider and URL each come from a Create call, so the test owns a reference to each and
  // releases it.
  CGImageRelease(image);
  CGDataProviderRelease(provider);
  CFRelease(url);

  // A folder's URL is a directory's: no provider reads it.
  const FSSpec folder = Spec("sub");
  ASSERT_EQ(FSpMakeFSRef(&folder, &ref), noErr);
  url = CFURLCreateFromFSRef(nullptr, &ref);
  // A null provider leaves only the URL to release.
  EXPECT_EQ(CGDataProviderCreateWithURL(url), nullptr);
  CFRelease(url);
}

}  // namespace
