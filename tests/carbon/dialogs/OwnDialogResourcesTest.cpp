// The dialog manager's own dialog resources, put into its resource file when its context starts:
// what they hold, that a file holding one already keeps it, and that the caution alert reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <mac/Dialogs.h>
#include <mac/Resources.h>
#include <sim/sim.h>

#include "DialogFixture.h"
#include "carbon/dialogs/DialogResources.h"
#include "frame/PluginResourceScope.h"

namespace {

const ResType kDialogType = kx::FourCC("DLOG");
const ResType kItemListType = kx::FourCC("DITL");
const ResType kAlertType = kx::FourCC("ALRT");

class OwnDialogResourcesTest : public DialogFixture {
 protected:
  // The resource's bytes in the dialog manager's own file.
  std::vector<uint8_t> Own(ResType type, int16_t id) {
    const PluginResourceScope own(plugin());
    const Handle h = Get1Resource(type, id);
    if (h == nullptr) return {};
    std::vector<uint8_t> bytes(*h, *h + GetHandleSize(h));
    ReleaseResource(h);
    return bytes;
  }
  std::vector<uint8_t> ItemKindsOf(int16_t id) {
    const std::vector<uint8_t> bytes = Own(kItemListType, id);
    std::vector<uint8_t> kinds;
    for (const DialogItemRecord& item : ParseDialogItems(bytes.data(), bytes.size()).records)
      kinds.push_back(item.kind);
    return kinds;
  }
};

TEST_F(OwnDialogResourcesTest, TheAboutBoxTheTipWindowAndTheCautionAlertAreThere) {
  StartWith();
  for (const int16_t id : {int16_t{1003}, int16_t{1010}}) {
    const std::vector<uint8_t> dialog = Own(kDialogType, id);
    const std::optional<DialogTemplate> parsed = ParseDialogTemplate(dialog.data(), dialog.size());
    ASSERT_TRUE(parsed.has_value()) << id;
    EXPECT_EQ(parsed->itemListID, id);
  }
  EXPECT_EQ(ItemKindsOf(1003), (std::vector<uint8_t>{kButtonItemKind, kStaticTextItemKind,
                                                     kStaticTextItemKind, kStaticTextItemKind}));
  const std::vector<uint8_t> empty = Own(kItemListType, 1010);
  EXPECT_FALSE(empty.empty());
  EXPECT_EQ(CountDialogItems(empty.data(), empty.size()), 0);
  EXPECT_EQ(Own(kAlertType, 1005).size(), 12u);
  EXPECT_EQ(ItemKindsOf(1005),
            (std::vector<uint8_t>{kButtonItemKind, kIconItemKind, kStaticTextItemKind}));

  const PluginResourceScope own(plugin());
  const unsigned char message[] = "\x05Hello";
  ParamText(message, nullptr, nullptr, nullptr);
  sim::AnswerAlert(1);
  EXPECT_EQ(CautionAlert(1005, nullptr), 1);
  ASSERT_EQ(sim::Alerts().size(), 1u);
  EXPECT_EQ(sim::Alerts()[0].statics, std::vector<std::string>{"Hello"});
  EXPECT_EQ(sim::Alerts()[0].defaultButton.text, "OK");
}

TEST_F(OwnDialogResourcesTest, AResourceTheFileHoldsAlreadyStays) {
  const std::vector<uint8_t> mine = DialogRecord(0, 0, 50, 50, 1003, "Mine");
  host().ResourceFile(plugin()).Add(kDialogType, 1003, mine);
  StartWith();
  EXPECT_EQ(Own(kDialogType, 1003), mine);
  EXPECT_FALSE(Own(kItemListType, 1003).empty());
}

}  // namespace
