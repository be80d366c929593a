// The file names a resource is looked for under, the searches the icon loaders use, and the
// system's own formats registered through its suite acquired back.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <zek/ZEKCustomResourceSuite.h>

#include <AboutBoxScript.h>

#include "ZEKContextFixture.h"
#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"
#include "frame/ZEKCustomResourceList.h"
#include "frame/ZEKResourceFileSearch.h"
#include "frame/ZEKResourceFormat.h"

namespace {

using Names = std::vector<std::string>;

// The expected lists are compared whole, so the order of the names counts as well as their text. A
// plug-in file gives at most one name and a resource name at most two, with the plug-in's name
// ahead.
TEST(ResourceFileCandidatesTest, NamesFollowThePluginFileTheResourceNameTheIdAndTheLanguage) {
  struct Case {
    const char* pluginFile;
    int32_t id;
    const char* name;
    const char* language;
    const char* extension;
    Names expected;
  };
  // In the plug-in's name an id of 0 is left out, while a resource name is tried first without the
  // id and then with it, even when it is 0: Prefs with id 0 and de gives Prefsde.zdr, then
  // Prefs0de.zdr. A missing dot is added to the extension. A base such as Demo.plugin or a.b,
  // which already has a suffix, gets no extension, but one ending in .bundle does. With one or
  // four letters after the dot, or with no extension, the list is empty.
  const Case cases[] = {
      {"Demo.bundle", 1000, nullptr, "en_US", ".glx", {"Demo.bundle1000en_US.glx"}},
      {"Demo.plugin", 1000, nullptr, "en_US", ".glx", {"Demo.plugin1000en_US"}},
      {"Demo.bundle", 0, nullptr, nullptr, "zdr", {"Demo.bundle.zdr"}},
      {"Demo", 5, "Prefs", nullptr, ".zdr", {"Demo5.zdr", "Prefs.zdr", "Prefs5.zdr"}},
      {nullptr, 0, "Prefs", "de", ".zdr", {"Prefsde.zdr", "Prefs0de.zdr"}},
      {nullptr, -1, "a.b", nullptr, ".zdr", {"a.b", "a.b-1"}},
      {nullptr, 3, "x.bundle", nullptr, ".png", {"x.bundle.png", "x.bundle3.png"}},
      {"X.plugin", 0, nullptr, nullptr, ".glx", {}},                // the plug-in itself
      {"X.plugin", 0, "x.PLUGIN", nullptr, ".glx", {"x.PLUGIN0"}},  // ignoring case
      {"Demo.bundle", 1, "n", nullptr, ".z", {}},
      {"Demo.bundle", 1, "n", nullptr, ".zdre", {}},
      {"Demo.bundle", 1, "n", nullptr, nullptr, {}},
      {"Demo.bundle", INT32_MIN, nullptr, nullptr, ".zdr", {"Demo.bundle-2147483648.zdr"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ResourceFileCandidates(c.pluginFile, c.id, c.name, c.language, c.extension),
              c.expected)
        << (&c - cases);
  }
}

class IconSourceTest : public ZEKContextFixture {
 protected:
  // Keeps the ref of the added client, which the tests use both as the owner of stored icons and
  // as the plug-in to search.
  void AddClients(std::vector<KXPluginRef>& clients) override {
    client_ = AddQuietClient(clients, {"Icons", "Icons.bundle"});
  }
  void SetUp() override {
    ZEKContextFixture::SetUp();
    context_ = &Start();
  }

  KXPluginRef client_ = nullptr;
  ZEKContext* context_ = nullptr;
};

TEST_F(IconSourceTest, StoredIconsAreFoundUnderTheirOwnKey) {
  // The plug-in ref itself serves as the pointer-sized id2 of the key, so the same name, index and
  // id under another plug-in is another entry.
  const auto owner = reinterpret_cast<uintptr_t>(client_);
  ASSERT_TRUE(context_->GetResourceStore().Insert({"ZEK PNG Icons", 1, owner, 300}, "png", 3));
  ASSERT_TRUE(context_->GetResourceStore().Insert({"ZEK PNG Icons", 1, owner, 301}, nullptr, 0));
  struct Case {
    KXPluginRef plugin;
    const char* name;
    int32_t index;
    int32_t id;
    bool expected;
  };
  // The rows change one part of the key at a time. The lower-case name fails because key names are
  // compared byte for byte.
  const Case cases[] = {
      {client_, "ZEK PNG Icons", 1, 300, true},  {client_, "ZEK PNG Icons", 2, 300, false},
      {client_, "ZEK PNG Icons", 1, 301, false},  // empty counts as absent
      {nullptr, "ZEK PNG Icons", 1, 300, false}, {client_, "zek png icons", 1, 300, false},
      {client_, nullptr, 1, 300, false}};
  for (const Case& c : cases) {
    ZEKResourceLocation location{};
    // A stale size that a failed search has to overwrite with 0.
    location.size = 99;
    EXPECT_EQ(ZEKCustomResourceList::FindStoredResource(c.plugin, c.name, c.index, c.id, &location),
              c.expected)
        << (&c - cases);
    EXPECT_EQ(location.size, c.expected ? 3u : 0u) << (&c - cases);
  }
}

TEST_F(IconSourceTest, PNGsAreFilesBesideThePluginOrForkResources) {
  const uint32_t kPNGI = kx::FourCC("PNGI");
  host().Files().Add("", "Icons.bundle300.png", "file");
  // The fork resource has both an id and a name, so id 301 finds it without a name, and the name
  // Tool finds it even when asked for with id 302.
  host().ResourceFile(client_).Add(kPNGI, 301, {1}, "Tool");
  struct Case {
    int32_t id;
    const char* name;
    const char* file;  // null: found in the fork; "": not found
  };
  // The last row puts a path in front of the base name of a file that exists, and it must still
  // find nothing.
  const Case cases[] = {{300, nullptr, "Icons.bundle300.png"},
                        {301, nullptr, nullptr},
                        {302, "Tool", nullptr},
                        {302, nullptr, ""},
                        {303, "../Icons.bundle300", ""}};
  for (const Case& c : cases) {
    ZEKResourceLocation location{};
    const bool found = ZEKCustomResourceList::FindPNGSource(client_, kPNGI, ".png", c.id, c.name,
                                                            false, &location);
    // The file name is a Pascal string: its first byte is the length and the text follows. A
    // zeroed location therefore reads as an empty name.
    const std::string file(reinterpret_cast<const char*>(location.file.name + 1),
                           location.file.name[0]);
    const bool inFork = c.file == nullptr;
    EXPECT_EQ(found, inFork || c.file[0] != '\0') << (&c - cases);
    // A fork result sets the plug-in and leaves the file name empty, and a file result does the
    // opposite, so the two kinds can be told apart.
    EXPECT_EQ(location.plugin, inFork ? client_ : nullptr) << (&c - cases);
    EXPECT_EQ(file, inFork ? "" : c.file) << (&c - cases);
  }
}

TEST_F(IconSourceTest, TheSystemRegistersItsOwnFormatsThroughItsSuite) {
  ZEKResourceFormat format("ZEK Test Resource", "Own texts", 2, kx::FourCC("OwnT"), ".own", 1);
  format.Register();
  ZEKCustomResourceList* list = context_->GetCustomResourceList();
  ASSERT_NE(list, nullptr);
  const ZEKCustomResource* record = list->FindFormat("ZEK Test Resource", "Own texts", 2);
  ASSERT_NE(record, nullptr);
  // The format's ref is the address of the list's own record, so the two pointers can be compared
  // directly.
  EXPECT_EQ(static_cast<const void*>(format.GetFormatRef()), record);
  EXPECT_EQ(record->owner, plugin());
  EXPECT_STREQ(record->extension, ".own");
  EXPECT_EQ(record->flags, 1u);
  try {
    // The second call must throw; the failure line below it runs only if it returns.
    format.Register();
    ADD_FAILURE() << "registered twice";
  } catch (const Tessel::KXErrException& e) {
    EXPECT_EQ(e.Code(), kErrNotUnique);
  }
  format.Unregister();
  EXPECT_EQ(list->FindFormat("ZEK Test Resource", "Own texts", 2), nullptr);
  EXPECT_EQ(format.GetFormatRef(), nullptr);
  format.Unregister();  // answered '!Fnd', ignored

  // The extension has 8 characters with its dot. The names are those of the format just removed,
  // so a clash cannot be what makes this registration fail.
  ZEKResourceFormat tooLong("ZEK Test Resource", "Own texts", 2, 0, ".toolong", 0);
  try {
    tooLong.Register();
    ADD_FAILURE() << "an extension over 7 characters registered";
  } catch (const Tessel::KXErrException& e) {
    EXPECT_EQ(e.Code(), kErrToolkitParameter);
  }
  // The suite is held once after all the calls above, not once for each call.
  EXPECT_EQ(Held(ZEK_CUSTOM_RESOURCE_SUITE, 2), 1);
  ScriptAboutBoxClosing();
  host().About(plugin());  // the end of a message gives the suite back
  EXPECT_EQ(Held(ZEK_CUSTOM_RESOURCE_SUITE, 2), 0);
}

}  // namespace
