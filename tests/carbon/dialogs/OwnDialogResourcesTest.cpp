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
    // Get1Resource searches only the current resource file, so the scope has to be in place before
    // the call. A missing resource gives an empty vector, which the tests use to tell absent from
    // present.
    const PluginResourceScope own(plugin());
    const Handle h = Get1Resource(type, id);
    if (h == nullptr) return {};
    // The bytes are copied out before ReleaseResource, which gives up the handle's memory.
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
  // Each of these dialogs must name the item list that has its own ID.
  for (const int16_t id : {int16_t{1003}, int16_t{1010}}) {
    const std::vector<uint8_t> dialog = Own(kDialogType, id);
    const std::optional<DialogTemplate> parsed = ParseDialogTemplate(dialog.data(), dialog.size());
    ASSERT_TRUE(parsed.has_value()) << id;
    EXPECT_EQ(parsed->itemListID, id);
  }
  EXPECT_EQ(ItemKindsOf(1003), (std::vector<uint8_t>{kButtonItemKind, kStaticTextItemKind,
                                                     kStaticTextItemKind, kStaticTextItemKind}));
  // Because a missing resource also reads as no bytes, the list is first shown to exist and only
  // then to count zero items.
  const std::vector<uint8_t> empty = Own(kItemListType, 1010);
  EXPECT_FALSE(empty.empty());
  EXPECT_EQ(CountDialogItems(empty.data(), empty.size()), 0);
  EXPECT_EQ(Own(kAlertType, 1005).size(), 12u);
  EXPECT_EQ(ItemKindsOf(1005),
            (std::vector<uint8_t>{kButtonItemKind, kIconItemKind, kStaticTextItemKind}));

  // Stays open to the end of the test, so that CautionAlert looks for its resources with the
  // dialog manager's file current.
  const PluginResourceScope own(plugin());
  // A Pascal string: the first byte, 5, is the length of Hello.
  const unsigned char message[] = "\x05Hello";
  ParamText(message, nullptr, nullptr, nullptr);
  // The answer is set beforehand because CautionAlert returns only once the alert is dismissed;
  // item 1 is the OK button.
  sim::AnswerAlert(1);
  EXPECT_EQ(CautionAlert(1005, nullptr), 1);
  ASSERT_EQ(sim::Alerts().size(), 1u);
  // The alert's one static text shows the first ParamText string, so the substitution reached it.
  EXPECT_EQ(sim::Alerts()[0].statics, std::vector<std::string>{"Hello"});
  EXPECT_EQ(sim::Alerts()[0].defaultButton.text, "OK");
}

// The change-language dialog: OK, Cancel, the label, twelve empty statics and the popup list of
// the languages. Icons and controls carry their resource ID as data, disabled or not.
TEST_F(OwnDialogResourcesTest, TheChangeLanguageDialogHasItsPopupListAsItemSixteen) {
  StartWith();
  const std::vector<uint8_t> dialog = Own(kDialogType, 1020);
  const std::optional<DialogTemplate> parsed = ParseDialogTemplate(dialog.data(), dialog.size());
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(parsed->itemListID, 1020);
  const std::vector<uint8_t> bytes = Own(kItemListType, 1020);
  const DialogItemRecords items = ParseDialogItems(bytes.data(), bytes.size());
  ASSERT_EQ(items.records.size(), 16u);
  EXPECT_EQ(items.records[0].kind, kButtonItemKind);
  EXPECT_EQ(items.records[1].kind, kButtonItemKind);
  // Records count from 0 while dialog items count from 1: records 2 to 14 are items 3 to 15, the
  // label and the twelve empty statics.
  for (std::size_t i = 2; i < 15; ++i)
    EXPECT_EQ(items.records[i].kind, kStaticTextItemKind) << i;
  // Starts at 3 to leave out the label, which has text. The others must have no text and a
  // rectangle of zero width and height.
  for (std::size_t i = 3; i < 15; ++i) {
    const ZEKRect& r = items.records[i].bounds;
    EXPECT_TRUE(items.records[i].data.empty() && r.top == r.bottom && r.left == r.right) << i;
  }
  EXPECT_EQ(items.records[15].kind, kControlItemKind);
  // The ID is stored high byte first: 0x03 * 256 + 0xFC is 768 + 252, or 1020, the control
  // template loaded below.
  EXPECT_EQ(items.records[15].data, (std::vector<uint8_t>{0x03, 0xFC}));
  const PluginResourceScope own(plugin());
  // The control template is looked up through the current resource file, hence the scope opened
  // just before.
  const std::optional<ControlTemplate> control = LoadControlTemplate(1020);
  ASSERT_TRUE(control.has_value());
  EXPECT_EQ(control->procID, 1008);
  EXPECT_EQ(control->minimum, -16100);

  const std::vector<uint8_t> alert = Own(kItemListType, 1005);
  const DialogItemRecords alertItems = ParseDialogItems(alert.data(), alert.size());
  ASSERT_EQ(alertItems.records.size(), 3u);
  // The caution alert's icon is the disabled counterpart to the popup: its data must still be read
  // as a two-byte ID, here 2.
  EXPECT_TRUE(alertItems.records[1].disabled);
  EXPECT_EQ(alertItems.records[1].data, (std::vector<uint8_t>{0x00, 0x02}));
}

// The resource goes into the file before StartWith, since starting is what adds the manager's own.
// The choice is made for each resource, not for the file as a whole: dialog 1003 keeps the bytes
// put in here, while item list 1003, which the test did not supply, is still added.
TEST_F(OwnDialogResourcesTest, AResourceTheFileHoldsAlreadyStays) {
  const std::vector<uint8_t> mine = DialogRecord(0, 0, 50, 50, 1003, "Mine");
  host().ResourceFile(plugin()).Add(kDialogType, 1003, mine);
  StartWith();
  EXPECT_EQ(Own(kDialogType, 1003), mine);
  EXPECT_FALSE(Own(kItemListType, 1003).empty());
}

}  // namespace
