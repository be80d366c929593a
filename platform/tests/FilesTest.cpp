/*
 * Tests finding the frameworks folder, building URLs from it and loading a bundle, all against a
 * folder tree on the host's disk. LoadFramework chains these steps, and the tests use it to check
 * success, failure at each step and leak counts. The last test drives world resets itself, to show
 * which root folders are deleted with their world.
 */
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <string>

#include <mac/CoreFoundation.h>
#include <mac/Files.h>
#include <mac/Gestalt.h>
#include <mac/MacErrors.h>
#include <mac/MacWindows.h>
#include <sim_gtest.h>

namespace {

// A four-byte parID at offset 2 needs two-byte packing; natural alignment would move it to 4.
static_assert(offsetof(FSSpec, parID) == 2 && offsetof(FSSpec, name) == 6);

// The caller owns the string and must release it.
CFStringRef String(const char* text) {
  return CFStringCreateWithCString(nullptr, text, kCFStringEncodingUTF8);
}

// The frameworks folder's URL, or null.
CFURLRef FrameworksURL() {
  FSRef folder;
  if (FSFindFolder(kOnAppropriateDisk, kFrameworksFolderType, true, &folder) != noErr) {
    return nullptr;
  }
  return CFURLCreateFromFSRef(nullptr, &folder);
}

// What a caller does to load a framework: find the folder, append the name, make the bundle,
// load it. Null, with every URL released, when a step fails.
CFBundleRef LoadFramework(const char* name) {
  CFURLRef folder = FrameworksURL();
  if (folder == nullptr) return nullptr;
  CFStringRef component = String(name);
  CFURLRef url = CFURLCreateCopyAppendingPathComponent(nullptr, folder, component, false);
  // Neither input is needed after the URL is made, so releasing both before the null check covers
  // success and failure alike.
  CFRelease(component);
  CFRelease(folder);
  if (url == nullptr) return nullptr;
  CFBundleRef bundle = CFBundleCreate(nullptr, url);
  CFRelease(url);
  // A bundle that will not load is released here, so a null result leaves the caller nothing to
  // release.
  if (bundle != nullptr && !CFBundleLoadExecutable(bundle)) {
    CFRelease(bundle);
    return nullptr;
  }
  return bundle;
}

class FilesTest : public sim::SimTest {};

TEST_F(FilesTest, OnlyTheStandInsCarbonFrameworkLoads) {
  std::filesystem::create_directories(sim::FileRoot() / "System/Frameworks/Other.framework");
  CFBundleRef carbon = LoadFramework("Carbon.framework");
  ASSERT_NE(carbon, nullptr);
  EXPECT_EQ(LoadFramework("Other.framework"), nullptr);  // exists, but is not the stand-in's
  EXPECT_EQ(LoadFramework("Missing.framework"), nullptr);
  // Only the structure-port lookup is exported, and only from 10.1 on.
  for (const SInt32 version : {0x1000, 0x1010, 0x1020}) {
    // The version changes while the bundle stays loaded, so each lookup must go by the current
    // version, not the one at load time.
    sim::SetSystemVersion(version);
    for (const char* name : {"GetWindowStructurePort", "GetCWMgrPort", "NoSuchFunction"}) {
      CFStringRef functionName = String(name);
      // Of the nine combinations two give a pointer: GetWindowStructurePort at 0x1010 and at
      // 0x1020.
      const bool exported = version >= 0x1010 && std::string(name) == "GetWindowStructurePort";
      EXPECT_EQ(CFBundleGetFunctionPointerForName(carbon, functionName),
                exported ? reinterpret_cast<void*>(&GetWindowStructurePort) : nullptr)
          << name << " at " << std::hex << version;
      CFRelease(functionName);
    }
  }
  CFRelease(carbon);
}

TEST_F(FilesTest, FSFindFolderKnowsTheFrameworksFolder) {
  FSRef untouched;
  // A fill pattern makes any write by a failing call visible, and later serves as a reference that
  // names no folder.
  std::memset(untouched.hidden, 0x5A, sizeof untouched.hidden);
  FSRef ref = untouched;
  EXPECT_EQ(FSFindFolder(-32768, kFrameworksFolderType, true, &ref), fnfErr);
  EXPECT_EQ(FSFindFolder(kOnAppropriateDisk, FourCC("pref"), true, &ref), fnfErr);
  EXPECT_EQ(std::memcmp(&ref, &untouched, sizeof ref), 0);
  EXPECT_EQ(FSFindFolder(kOnAppropriateDisk, kFrameworksFolderType, true, nullptr), paramErr);

  // With the folder gone, the create flag decides: false reports fnfErr, true makes the folder
  // again and fills ref.
  std::filesystem::remove_all(sim::FileRoot() / "System/Frameworks");
  EXPECT_EQ(FSFindFolder(kOnAppropriateDisk, kFrameworksFolderType, false, &ref), fnfErr);
  EXPECT_EQ(FSFindFolder(kOnAppropriateDisk, kFrameworksFolderType, true, &ref), noErr);
  EXPECT_TRUE(std::filesystem::is_directory(sim::FileRoot() / "System/Frameworks"));

  EXPECT_EQ(CFURLCreateFromFSRef(nullptr, &untouched), nullptr);
  EXPECT_EQ(CFURLCreateFromFSRef(nullptr, nullptr), nullptr);
  sim::Reset();
  EXPECT_EQ(CFURLCreateFromFSRef(nullptr, &ref), nullptr);  // names a folder of another world
}

TEST_F(FilesTest, NoComponentLeavesItsFolder) {
  CFURLRef folder = FrameworksURL();
  ASSERT_NE(folder, nullptr);
  // The length is passed explicitly because a C string would end at the embedded null and become a
  // plain "a".
  const UniChar withNul[] = {'a', 0, 'b'};
  CFStringRef names[] = {String(""),   String("."),
                         String(".."), String("a/b"),
                         String("/"),  CFStringCreateWithCharacters(nullptr, withNul, 3)};
  for (CFStringRef name : names) {
    EXPECT_EQ(CFURLCreateCopyAppendingPathComponent(nullptr, folder, name, true), nullptr);
    CFRelease(name);
  }
  // Two leading dots alone do not make a name the parent folder, so this one must be accepted.
  CFStringRef dots = String("..a");
  CFURLRef fine = CFURLCreateCopyAppendingPathComponent(nullptr, folder, dots, true);
  EXPECT_NE(fine, nullptr);
  CFRelease(dots);
  CFRelease(fine);
  CFRelease(folder);
}

TEST_F(FilesTest, EveryStepFailsOnDemand) {
  // Listed in the order LoadFramework reaches them, so each later fault leaves more objects that
  // must already be released or be cleaned up.
  const sim::Api steps[] = {sim::Api::FSFindFolder, sim::Api::CFURLCreateFromFSRef,
                            sim::Api::CFURLCreateCopyAppendingPathComponent,
                            sim::Api::CFBundleCreate, sim::Api::CFBundleLoadExecutable};
  for (const sim::Api step : steps) {
    sim::Fail(step);
    EXPECT_EQ(LoadFramework("Carbon.framework"), nullptr) << sim::ApiName(step);
    EXPECT_TRUE(sim::CheckClean().empty()) << sim::ApiName(step);  // nothing left behind
  }
  sim::Fail(sim::Api::FSFindFolder).With(-35);
  FSRef ref;
  EXPECT_EQ(FSFindFolder(kOnAppropriateDisk, kFrameworksFolderType, true, &ref), -35);
}

TEST_F(FilesTest, URLsAndBundlesAreCountedAndReported) {
  CFURLRef folder = FrameworksURL();
  CFBundleRef bundle = LoadFramework("Carbon.framework");
  // LoadFramework made two more URLs on its way but released both, so only the folder's URL is
  // still live.
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::CFURL), 1u);
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::CFBundle), 1u);
  {
    sim::ExpectMisuse leaks("CheckClean", "leak");
    // Reporting a leak does not free the object, so both references are still released below.
    sim::CheckClean();
    ASSERT_EQ(leaks.Caught().size(), 2u);
    EXPECT_EQ(leaks.Caught()[0].detail, "System/Frameworks");  // relative: no temporary path
    EXPECT_EQ(leaks.Caught()[1].detail, "System/Frameworks/Carbon.framework");
  }
  CFRelease(folder);
  CFRelease(bundle);
  {
    sim::ExpectMisuse stale("CFBundleLoadExecutable", "use after dispose");
    EXPECT_FALSE(CFBundleLoadExecutable(bundle));
  }
}

// Uses no fixture, so it calls sim::Reset itself to begin and end worlds.
TEST(FileRootTest, ATemporaryRootGoesWithItsWorldAndAConfiguredOneStays) {
  sim::Reset();
  const std::filesystem::path temporary = sim::FileRoot();
  EXPECT_TRUE(std::filesystem::is_directory(temporary / "System/Frameworks/Carbon.framework"));
  EXPECT_EQ(sim::FileRoot(), temporary);

  // mkdtemp replaces the trailing X characters in place, so the string must be writable and
  // afterwards holds the real path.
  std::string chosen = "/tmp/standin-files-test-XXXXXX";
  ASSERT_NE(mkdtemp(chosen.data()), nullptr);
  sim::WorldConfig config;
  config.fileRoot = chosen;
  sim::Reset(config);
  EXPECT_FALSE(std::filesystem::exists(temporary));
  EXPECT_EQ(sim::FileRoot(), chosen);
  EXPECT_TRUE(std::filesystem::is_directory(sim::FileRoot() / "System/Frameworks"));
  // Leaves the world that uses the chosen folder before checking that it survived; the test then
  // deletes it itself.
  sim::Reset();
  EXPECT_TRUE(std::filesystem::exists(chosen));
  std::filesystem::remove_all(chosen);
}

}  // namespace
