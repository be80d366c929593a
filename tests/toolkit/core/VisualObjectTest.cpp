// Visual objects' property words and live set, and the process-wide string table.
#include <cstdint>
#include <memory>

#include <gtest/gtest.h>

#include "tests/toolkit/core/ToolkitDoubles.h"
#include "toolkit/core/ryx_InvalidID.h"
#include "toolkit/core/ryx_Keys.h"
#include "toolkit/core/ryx_StringTable.h"

namespace {

using RYX::Keys::ItemItemID;
using RYX::Keys::ItemUserData;

TEST(VisualObjectTest, PropertiesAreAbsentUntilStoredAndKeepTheLastWord) {
  TestVisualObject object;
  // A value no property holds, so that a failed lookup that writes to it would show.
  uintptr_t value = 77;
  EXPECT_FALSE(object.GetProperty(ItemUserData(), value));
  EXPECT_EQ(value, 77u) << "left as the caller set it";
  EXPECT_EQ(RYX::TryGetPropertyWord(object, ItemUserData()), std::nullopt);

  // All bits are set, so a word cut to fewer bits on its way through the store would not compare
  // equal.
  const uintptr_t pointerSized = ~uintptr_t{0};
  object.SetProperty(ItemUserData(), 1);
  object.SetProperty(ItemUserData(), pointerSized);
  object.SetProperty(ItemItemID(), 0);
  EXPECT_TRUE(object.GetProperty(ItemUserData(), value));
  EXPECT_EQ(value, pointerSized);
  // A stored 0 is a value, unlike the nullopt of a property that was never set.
  EXPECT_EQ(RYX::TryGetPropertyWord(object, ItemItemID()), 0u);
  EXPECT_FALSE(object.GetProperty(RYX::Keys::ItemNotifierData(), value));
  EXPECT_EQ(value, pointerSized);
}

TEST(VisualObjectTest, TheLiveSetHoldsExactlyTheLivingObjects) {
  // Only differences from this count are checked, so objects that other code keeps alive do no
  // harm.
  const std::size_t before = RYX::VisualObject::LiveCount();
  auto item = std::make_unique<TestItem>();
  const void* address = item.get();
  // IsLive goes by address, so the lookups below work only if the visual object base comes first
  // in the item; TestItem names it before the dispatcher for that reason.
  EXPECT_EQ(static_cast<const void*>(static_cast<RYX::VisualObject*>(item.get())), address)
      << "the visual object is at the object's address";
  EXPECT_TRUE(RYX::VisualObject::IsLive(address));
  EXPECT_EQ(RYX::VisualObject::LiveCount(), before + 1);
  // The dispatcher base's address is inside the object, but is not a visual object's.
  EXPECT_FALSE(RYX::VisualObject::IsLive(static_cast<RYX::EventDispatcher*>(item.get())));
  // From here on the address is only looked up, never followed.
  item.reset();
  EXPECT_FALSE(RYX::VisualObject::IsLive(address));
  EXPECT_FALSE(RYX::VisualObject::IsLive(nullptr));
  EXPECT_EQ(RYX::VisualObject::LiveCount(), before);
}

TEST(StringTableTest, TextsAreStoredUnderTheirKeysOnly) {
  // Nothing fills the table before the back end does.
  EXPECT_FALSE(RYX::StringTable::HasString(RYX::Keys::EditCut()));
  // Preset to show that a failed lookup leaves the caller's text alone.
  RYX::WideString text = U"unchanged";
  // Caught by hand, not with EXPECT_THROW, to read the message as well.
  try {
    RYX::StringTable::GetString(RYX::Keys::EditCut(), text);
    ADD_FAILURE() << "no InvalidID";
  } catch (const RYX::InvalidID& e) {
    EXPECT_STREQ(e.what(), "Invalid ID: Edit_Cut");
  }
  EXPECT_EQ(text, U"unchanged");

  // A key of the test's own, because the table belongs to the whole process and the entry stays
  // after the test.
  const RYX::ID key("StringTableTest/Units");
  RYX::StringTable::SetString(key, U"first");
  // The second text replaces the first, and its last character, beyond 0xFFFF, must come back as
  // one unit.
  RYX::StringTable::SetString(key, U"pt \U0001F600");
  EXPECT_TRUE(RYX::StringTable::HasString(key));
  RYX::StringTable::GetString(key, text);
  EXPECT_EQ(text, U"pt \U0001F600");
}

}  // namespace
