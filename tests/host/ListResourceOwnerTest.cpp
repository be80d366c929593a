// The "ZEK List Resource" owner client against the loaded dialog manager: its lists are stored
// through the custom resource suite at its start, and a read of its format finds them and hands
// them to its filler, with a list or a tree level as the target; what it cannot serve gets its
// error, other formats pass it by.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <ListResourceOwner.h>
#include <gtest/gtest.h>

#include "HostFixture.h"

namespace {

// Checks the list resource owner in two ways: its text codec alone, then reads sent as messages to
// its plug-in in a running host. Both fixtures build the owner in SetUp, hand it resources and
// only then start the host. The filler passed to the owner records each call in filled_, so a test
// can compare the target, the decoded entries and the answer of the read. The first fixture has a
// list as the target, the second a tree level.
constexpr int32_t kStored = 2000;
constexpr int32_t kMalformed = 2001;
constexpr KXErr kFillerError = kx::FourCCErr("fill");

// The entries sit at the edges of the text form: the lowest 32-bit id, an empty text, and a text
// with its own tab. Since a tab also separates id and text, the last one survives only if decoding
// splits at the first tab.
const std::vector<ListResourceEntry> kFruits = {
    {1, "Apple"},
    {std::numeric_limits<int32_t>::min(), "$$$/Fruit/Banana=Banana"},
    {0, ""},
    {7, "Cherry\twith a tab"}};

TEST(ListResourceFormat, EncodesAndRejects) {
  EXPECT_EQ(DecodeListResource(EncodeListResource(kFruits)), kFruits);
  EXPECT_EQ(DecodeListResource(""), std::vector<ListResourceEntry>{});
  // In order: no final newline, a space where the tab belongs, an id that is no number, an empty
  // id, and an id above the 32-bit maximum of 2147483647.
  for (const char* bad : {"1\tApple", "1 Apple\n", "x\tApple\n", "\tApple\n", "99999999999\tA\n"})
    EXPECT_FALSE(DecodeListResource(bad).has_value()) << bad;
}

class ListResourceOwnerTest : public kxhost::HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    // The answer is read from fillerAnswer_ at each call, so a test can change it between reads
    // without building a new owner.
    owner_.emplace(host(), [this](ZEKListRef list, const std::vector<ListResourceEntry>& entries) {
      filled_.push_back({list, entries});
      return fillerAnswer_;
    });
    owner_->Store(kStored, kFruits);
    // StoreBytes bypasses the encoder; this line has no tab, so the resource is found but cannot
    // be decoded.
    owner_->StoreBytes(kMalformed, "no id\n");
    ASSERT_EQ(host().StartAll(), 0);
  }

  // The answer to a read of the owner's own resource of the id into the list.
  KXErr Read(int32_t id, ZEKListRef list, const char* typeName = ListResourceOwner::kFormat) {
    ZEKResourceMessage record{};
    record.typeName = typeName;
    record.plugin = owner_->Plugin();
    record.id = id;
    record.name = "Fruits";
    record.target = list;
    return host().Send(owner_->Plugin(), ZEK_RESOURCE_CALLER, ZEK_READ_RESOURCE_SELECTOR,
                       &record.header);
  }

  struct Fill {
    ZEKListRef list;
    std::vector<ListResourceEntry> entries;
  };
  // Optional because the owner takes the host in its constructor, which has to wait until the base
  // SetUp has run.
  std::optional<ListResourceOwner> owner_;
  std::vector<Fill> filled_;
  KXErr fillerAnswer_ = 0;
  int listObject_ = 0;
  // A handle that is only compared, never dereferenced here: the address of a member gives it a
  // distinct value that is not null.
  const ZEKListRef list_ = reinterpret_cast<ZEKListRef>(&listObject_);
};

TEST_F(ListResourceOwnerTest, AReadOfTheFormatFillsThroughTheFiller) {
  const struct {
    const char* what;
    int32_t id;
    ZEKListRef list;
    KXErr fillerAnswer;
    KXErr expected;
    // Whether the filler must have been called. It is true for the filler's own error as well,
    // since that error can only come from a call.
    bool fills;
  } cases[] = {
      {"stored", kStored, list_, 0, 0, true},
      {"the filler's error", kStored, list_, kFillerError, kFillerError, true},
      {"not stored", kStored + 5, list_, 0, ListResourceOwner::kBadResource, false},
      {"not of the format", kMalformed, list_, 0, ListResourceOwner::kBadResource, false},
      {"no list", kStored, nullptr, 0, ListResourceOwner::kBadResource, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    filled_.clear();
    fillerAnswer_ = c.fillerAnswer;
    EXPECT_EQ(Read(c.id, c.list), c.expected);
    // An assertion, because the checks below index filled_[0].
    ASSERT_EQ(filled_.size(), c.fills ? 1u : 0u);
    if (c.fills) {
      EXPECT_EQ(filled_[0].list, list_);
      EXPECT_EQ(filled_[0].entries, kFruits);
    }
    // Refused reads are logged too, so the newest record belongs to this case even when nothing
    // was filled; after the loop the log holds one record for each case.
    const ListResourceOwner::Message& seen = owner_->Messages().back();
    EXPECT_EQ(seen.list, c.list);
    EXPECT_EQ(seen.id, c.id);
    EXPECT_EQ(seen.plugin, owner_->Plugin());
    EXPECT_EQ(seen.name, "Fruits");
  }
  EXPECT_EQ(owner_->Messages().size(), std::size(cases));
}

TEST_F(ListResourceOwnerTest, OtherFormatsAndMessagesPassBy) {
  // A foreign or null format name answers 0 instead of an error, and the read reaches neither the
  // message log nor the filler.
  EXPECT_EQ(Read(kStored, list_, "ZEK Dialog Resource"), 0);
  EXPECT_EQ(Read(kStored, list_, nullptr), 0);
  ZEKResourceMessage record{};
  record.typeName = ListResourceOwner::kFormat;
  record.target = list_;
  // The format is the owner's own here, so only the selector makes it pass the message by.
  EXPECT_EQ(host().Send(owner_->Plugin(), ZEK_RESOURCE_CALLER, ZEK_RELOAD_RESOURCE_SELECTOR,
                        &record.header),
            0);
  EXPECT_TRUE(owner_->Messages().empty());
  EXPECT_TRUE(filled_.empty());
}

// An owner made with a level filler reads into tree levels.
class LevelResourceOwnerTest : public kxhost::HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    // The filler's first parameter type is what makes this owner treat the target as a level.
    owner_.emplace(
        host(), [this](ZEKHierarchyListRef level, const std::vector<ListResourceEntry>& entries) {
          filled_.emplace_back(level, entries);
          return KXErr{0};
        });
    owner_->Store(kStored, kFruits);
    ASSERT_EQ(host().StartAll(), 0);
  }

  KXErr Read(ZEKHierarchyListRef level) {
    ZEKResourceMessage record{};
    record.typeName = ListResourceOwner::kFormat;
    record.plugin = owner_->Plugin();
    record.id = kStored;
    record.target = level;
    return host().Send(owner_->Plugin(), ZEK_RESOURCE_CALLER, ZEK_READ_RESOURCE_SELECTOR,
                       &record.header);
  }

  std::optional<ListResourceOwner> owner_;
  std::vector<std::pair<ZEKHierarchyListRef, std::vector<ListResourceEntry>>> filled_;
};

TEST_F(LevelResourceOwnerTest, FillsTheLevelItIsGiven) {
  int levelObject = 0;
  const auto level = reinterpret_cast<ZEKHierarchyListRef>(&levelObject);
  EXPECT_EQ(Read(level), 0);
  ASSERT_EQ(filled_.size(), 1u);
  EXPECT_EQ(filled_[0].first, level);
  EXPECT_EQ(filled_[0].second, kFruits);
  const ListResourceOwner::Message& seen = owner_->Messages().back();
  EXPECT_EQ(seen.level, level);
  // The message has a single target pointer; this owner reports it as the level and leaves the
  // list null.
  EXPECT_EQ(seen.list, nullptr);
  EXPECT_EQ(Read(nullptr), ListResourceOwner::kBadResource);
  EXPECT_EQ(filled_.size(), 1u);
}

}  // namespace
