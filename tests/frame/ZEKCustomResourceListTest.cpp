/*
 * Exercises a list of custom resource formats: registering and removing them, finding them by key
 * or by address, and finding resource data through them. A format is identified by name,
 * description and version, while its data lies in the context's resource store under description,
 * version, owner and ID. FindResource joins the two, going from a type name to the formats
 * registered under it and from there to the stored bytes. A test must therefore use the same
 * description and version in Add and in Store for the data to be found. SetUp starts the context
 * first, because the store belongs to it.
 */
#include <cstdint>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "ZEKContextFixture.h"
#include "frame/ErrorCodes.h"
#include "frame/ZEKCustomResourceList.h"

namespace {

constexpr const char* kDialogFormat = ZEK_DIALOG_RESOURCE_FORMAT;
constexpr const char* kDescription = "Dialogs";

class ZEKCustomResourceListTest : public ZEKContextFixture {
 protected:
  void SetUp() override {
    // The base class goes first, since Start needs the host that it prepares.
    ZEKContextFixture::SetUp();
    context_ = &Start();
  }

  // Fixes the owner and resource type, so that the tests vary mainly the parts that identify a
  // format. The new record is handed back through the last-but-one parameter when that is not
  // null.
  KXErr Add(const char* name, const char* description, uint32_t version, uint32_t flags = 0,
            ZEKCustomResource** format = nullptr, const char* extension = ".zdr") {
    return list_.AddFormat(plugin(), 0, name, description, version, kx::FourCC("ZDlg"), extension,
                           flags, format);
  }
  // Writes straight into the context's store without going through the list, so data can be placed
  // whether or not a matching format is registered.
  void Store(const char* description, uint32_t version, KXPluginRef owner, int32_t id,
             const std::string& bytes) {
    ASSERT_TRUE(context_->GetResourceStore().Insert(
        {description, static_cast<int32_t>(version), reinterpret_cast<uintptr_t>(owner),
         static_cast<uint32_t>(id)},
        bytes.data(), static_cast<uint32_t>(bytes.size())));
  }

  ZEKContext* context_ = nullptr;
  ZEKCustomResourceList list_;
};

TEST_F(ZEKCustomResourceListTest, AFormatIsItsNameDescriptionAndVersion) {
  ZEKCustomResource* first = nullptr;
  ASSERT_EQ(Add(kDialogFormat, kDescription, 1, 0, &first), kErrNone);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->owner, plugin());
  EXPECT_STREQ(first->name.Get(), kDialogFormat);
  EXPECT_STREQ(first->extension, ".zdr");
  EXPECT_EQ(first->type, kx::FourCC("ZDlg"));

  // Repeats all three parts of the key and is refused. The three calls that follow change one part
  // each and are accepted, which gives the count of 4.
  EXPECT_EQ(Add(kDialogFormat, kDescription, 1), kErrNotUnique);
  ZEKCustomResource* second = nullptr;
  EXPECT_EQ(Add(kDialogFormat, kDescription, 2, 0, &second), kErrNone);
  EXPECT_EQ(Add(kDialogFormat, "Other dialogs", 1), kErrNone);
  EXPECT_EQ(Add("ZEK List Resource", kDescription, 1), kErrNone);
  EXPECT_EQ(list_.Count(), 4);
  EXPECT_EQ(list_.FindFormat(kDialogFormat, kDescription, 1), first);
  EXPECT_EQ(list_.FindFormat(kDialogFormat, kDescription, 2), second);
  // Descriptions are compared with case, so "dialogs" does not find "Dialogs".
  EXPECT_EQ(list_.FindFormat(kDialogFormat, "dialogs", 1), nullptr);

  EXPECT_EQ(list_.RemoveFormat(kDialogFormat, kDescription, 1), kErrNone);
  EXPECT_EQ(list_.RemoveFormat(kDialogFormat, kDescription, 1), kErrNotFound);
  EXPECT_EQ(list_.FindFormat(kDialogFormat, kDescription, 1), nullptr);
  // Removal frees the key, so the same three parts can be registered again without a uniqueness
  // error.
  EXPECT_EQ(Add(kDialogFormat, kDescription, 1), kErrNone);
}

TEST_F(ZEKCustomResourceListTest, RefusesWhatTheRecordCannotHold) {
  // A description of 67 characters is the longest accepted and one of 68 is refused.
  const std::string longest(67, 'd'), tooLong(68, 'd');
  struct Case {
    KXPluginRef owner;
    const char* name;
    const char* description;
    const char* extension;
    KXErr expected;
  };
  // Each case has its own description, so none can fail merely as a duplicate. The extension has a
  // limit too: ".abcdef" with 7 characters passes and ".abcdefg" with 8 does not.
  const Case cases[] = {
      {nullptr, kDialogFormat, "a", "", kErrToolkitParameter},
      {plugin(), nullptr, "b", "", kErrToolkitParameter},
      {plugin(), kDialogFormat, nullptr, "", kErrToolkitParameter},
      {plugin(), kDialogFormat, tooLong.c_str(), "", kErrToolkitParameter},
      {plugin(), kDialogFormat, "c", ".abcdefg", kErrToolkitParameter},
      {plugin(), kDialogFormat, longest.c_str(), ".abcdef", kErrNone},
      {plugin(), kDialogFormat, "e", nullptr, kErrNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description ? c.description : "null");
    EXPECT_EQ(list_.AddFormat(c.owner, 0, c.name, c.description, 1, 0, c.extension, 0, nullptr),
              c.expected);
  }
  // Only the last two cases are accepted, so a refused call must leave no record behind.
  EXPECT_EQ(list_.Count(), 2);
  // A null extension is allowed and stored as an empty string, so readers of the record need no
  // null check.
  EXPECT_STREQ(list_.FindFormat(kDialogFormat, "e", 1)->extension, "");
}

TEST_F(ZEKCustomResourceListTest, KnowsItsRecordsByAddressOnly) {
  ZEKCustomResource* format = nullptr;
  ASSERT_EQ(Add(kDialogFormat, kDescription, 1, 0, &format), kErrNone);
  // A real record that was never added to this list, so its address must not be recognised.
  ZEKCustomResource foreign;
  EXPECT_EQ(list_.FindByReference(format), format);
  EXPECT_EQ(list_.FindByReference(&foreign), nullptr);
  EXPECT_EQ(list_.FindByReference(nullptr), nullptr);
  list_.RemoveFormat(kDialogFormat, kDescription, 1);
  // After the removal the pointer serves only as an address to compare and must not be
  // dereferenced.
  EXPECT_EQ(list_.FindByReference(format), nullptr);
}

TEST_F(ZEKCustomResourceListTest, FindsDataStoredUnderAFormatAndFillsTheLocation) {
  ZEKCustomResource* delivered = nullptr;
  ZEKCustomResource* stored = nullptr;
  // Registered first and given bytes for the same owner and ID, so a search that ignored the
  // delivered flag would stop at this format instead of the stored one.
  ASSERT_EQ(Add(kDialogFormat, "Delivered", 1, ZEK_RESOURCE_FORMAT_DELIVERED, &delivered), 0);
  ASSERT_EQ(Add(kDialogFormat, kDescription, 3, 0, &stored), kErrNone);
  const KXPluginRef owner = plugin();
  Store("Delivered", 1, owner, 2000, "ignored");  // that format's owner answers on request
  Store(kDescription, 3, owner, 2000, "dialog bytes");
  Store(kDescription, 3, owner, 2001, "");

  ZEKResourceLocation location;
  // Filled with a non-zero pattern, so that a field FindResource fails to set can't pass for a
  // cleared one.
  std::memset(&location, 0xA5, sizeof location);
  EXPECT_EQ(list_.FindResource(owner, kDialogFormat, 2000, nullptr, &location).format, stored);
  EXPECT_EQ(location.plugin, nullptr);
  EXPECT_EQ(location.file.vRefNum, 0);
  EXPECT_EQ(location.file.name[0], 0);
  // The size is that of the stored text, 12 bytes, with no terminator counted.
  ASSERT_EQ(location.size, 12u);
  EXPECT_EQ(std::string(static_cast<const char*>(location.data), 12), "dialog bytes");
  // The location may be null when only the format is wanted, and passing a resource name does not
  // keep the ID from matching.
  EXPECT_EQ(list_.FindResource(owner, kDialogFormat, 2000, "named", nullptr).format, stored);

  struct Miss {
    KXPluginRef plugin;
    const char* typeName;
    int32_t id;
  };
  // Each row spoils one part of the successful lookup above: the data, the ID, the owner, a type
  // name that isn't registered and a null type name.
  const Miss misses[] = {{owner, kDialogFormat, 2001},  // empty data counts as absent
                         {owner, kDialogFormat, 1999},
                         {nullptr, kDialogFormat, 2000},
                         {owner, "ZEK List Resource", 2000},
                         {owner, nullptr, 2000}};
  for (const Miss& miss : misses) {
    // Filled again for every miss, because values cleared by the previous one would hide a
    // location left untouched.
    std::memset(&location, 0xA5, sizeof location);
    EXPECT_EQ(list_.FindResource(miss.plugin, miss.typeName, miss.id, nullptr, &location).format,
              nullptr)
        << miss.id;
    EXPECT_EQ(location.data, nullptr);
    EXPECT_EQ(location.size, 0u);
  }
}

}  // namespace
