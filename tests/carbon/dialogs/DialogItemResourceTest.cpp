// Items from a plug-in's 'DLOG', 'DITL' and 'CNTL' resources: the dialog's own items, item
// groups, every control definition, and resources cut or lying about their sizes.
#include <cstdint>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include <sim/Resources.h>

#include "ModalFixture.h"
#include "carbon/dialogs/DialogItemBuilder.h"
#include "carbon/items/MacPopupList.h"
#include "carbon/items/ZEKItemGroup.h"
#include "carbon/items/ZEKPictureCheckBox.h"
#include "carbon/items/ZEKPicturePushButton.h"
#include "carbon/items/ZEKPictureRadioButton.h"
#include "carbon/items/ZEKPictureStatic.h"
#include "carbon/items/ZEKPopupControl.h"
#include "carbon/items/ZEKPopupMenu.h"
#include "carbon/items/ZEKSpinEditPopup.h"
#include "frame/PluginResourceScope.h"
#include "model/lists/ZEKList.h"

namespace {

// Feeds resource bytes made by the sim helpers to the dialog code and checks the items that come
// out. The bytes go into the client's resource file, and a test then reaches them through
// ZEKDialog::Create or RunModal, through CreateItemGroupFromResource, or one control at a time
// through BuildDialogItem. Two plain tests need no host and hand raw bytes straight to
// ParseDialogItems and ParseControlTemplate. The class of the dialogs made depends on the factory
// set last, so a test that needs its own class sets it before it makes a dialog. Load failures are
// read back as a code and a detail from the context's last load error.
constexpr ResType kDialogType = kx::FourCC("DLOG");
constexpr ResType kItemListType = kx::FourCC("DITL");
constexpr ResType kControlType = kx::FourCC("CNTL");
// The code recorded when a list's item cannot be made. The detail beside it is the ID the item
// would have had: 5 in a dialog's own list, 745 for the fifth record of group 740.
constexpr KXErr kItemNotMade = kx::FourCCErr("!itm");
// The high bit of a record's kind byte. The parser takes it off into a flag of its own, so
// kButtonItemKind | kDisabled is read back as kButtonItemKind with disabled set.
constexpr uint8_t kDisabled = 0x80;
// In Rect order: top, left, bottom, right. A group made from such a 'DLOG' reports these numbers
// unchanged, which is where the 360 for the right edge in later checks comes from.
constexpr Rect kDialogBounds{50, 60, 250, 360};

// The dialog of the first test: every classic kind this system makes, the static's data of odd
// length 5, and item 5 from 'CNTL' 128 (procID 4: the default button).
std::vector<sim::DialogItem> SampleItems() {
  // The order is the numbering: the first record becomes item 1, or group ID + 1 in a group. The
  // fifth needs 'CNTL' 128, which is not added here; a test that leaves it out gets a list that
  // fails at that position.
  return {sim::TextItem(kStaticTextItemKind, {10, 10, 26, 60}, "Name:"),
          sim::TextItem(kButtonItemKind | kDisabled, {160, 200, 180, 260}, "OK"),
          sim::TextItem(kCheckBoxItemKind, {40, 10, 56, 120}, "Remember"),
          sim::TextItem(kEditTextItemKind, {10, 70, 26, 200}, "Anon"),
          sim::ResourceItem(kControlItemKind, {160, 120, 180, 190}, 128),
          sim::TextItem(kUserItemKind, {70, 10, 150, 290}, "")};
}

// The defaults 1, 3 and 9 all differ, so a value, minimum or maximum that lands in the wrong place
// shows in the result. For picture controls the same three fields carry the normal, selected and
// disabled picture.
sim::ControlTemplateFields Control(int16_t procID, std::string title, int16_t value = 1,
                                   int16_t minimum = 3, int16_t maximum = 9) {
  return {{0, 0, 20, 80}, value, minimum, maximum, procID, std::move(title), std::nullopt};
}

// What ZEKDialog::SetFactory takes for a test dialog class.
template <typename Dialog>
ZEKDialog* MakeDialog(KXPluginRef plugin, int32_t id, int32_t style, ZEKDialog::InitProc init,
                      uintptr_t userData, uint32_t options) {
  // New casts what the factory makes to RecordingMacDialog without a check, so a Dialog used with
  // it must derive from that class.
  return new Dialog(plugin, id, style, init, userData, options);
}

// The pair is the one recorded last, not the outcome of the call just made. A test that expects
// (0, 0) therefore resets it first with RecordLoadError.
std::pair<int32_t, int32_t> LoadError() {
  int32_t code = 0, detail = 0;
  ZEKContext::Get()->GetLastLoadError(code, detail);
  return {code, detail};
}

// A dialog that keeps what its items' failure would throw away: its own init answers 0 and keeps
// the result.
class KeepingDialog : public RecordingMacDialog {
 public:
  using RecordingMacDialog::RecordingMacDialog;
  // Create throws the code that a failing init answers. Answering 0 here makes it return the
  // dialog instead, so a test can look at the items made before the failure and read the real
  // result from initResult.
  KXErr DefaultInit() override {
    initResult = RecordingMacDialog::DefaultInit();
    return 0;
  }
  KXErr initResult = 0;
};

class DialogItemResourceTest : public ModalFixture {
 protected:
  // StartWith needs the host from the base set-up, so it comes second. It also installs the
  // RecordingMacDialog factory again for each test, which replaces the one an earlier test may
  // have set.
  void SetUp() override {
    ModalFixture::SetUp();
    StartWith();
  }
  // Uses one ID for both resources: the 'DLOG' names the 'DITL' of the same number. A test that
  // wants a 'DLOG' naming an absent list adds the template by itself, as 730 does with 731.
  void AddDialog(int16_t id, const std::vector<sim::DialogItem>& items) {
    AddResource(kDialogType, id, sim::DialogTemplate(kDialogBounds, id, "Sample"));
    AddResource(kItemListType, id, sim::DialogItemList(items));
  }
  void AddControl(int16_t id, const sim::ControlTemplateFields& fields) {
    AddResource(kControlType, id, sim::ControlTemplate(fields));
  }
};

TEST_F(DialogItemResourceTest, ModalDialogGetsItsItemsAndEndsOnOK) {
  AddDialog(700, SampleItems());
  AddControl(128, Control(4, "Save"));
  struct Expected {
    const char* type;
    const char* text;
    ZEKRect bounds;
  };
  // Indexed by item ID minus one. The bounds are those of the list except for the edit field,
  // which grows by 3 on each side: {10, 70, 26, 200} becomes {7, 67, 29, 203}. The user item comes
  // out as a frame with no text.
  const Expected expected[] = {
      {ZEKItemType::kTextStatic, "Name:", {10, 10, 26, 60}},
      {ZEKItemType::kTextPushButton, "OK", {160, 200, 180, 260}},
      {"ZEK Text Check Box Type", "Remember", {40, 10, 56, 120}},
      {ZEKItemType::kTextEdit, "Anon", {7, 67, 29, 203}},
      {ZEKItemType::kTextPushButton, "Save", {160, 120, 180, 190}},
      {ZEKItemType::kFrame, "", {70, 10, 150, 290}},
  };
  // Holds the checks and the click that ends the run. RunModal gets only a pointer to it as user
  // data, so it has to outlive that call. A failed ASSERT_NE returns from this lambda alone, and
  // the click is then never queued.
  Build build = [&](ZEKDialog& dialog) {
    for (int32_t id = 1; id <= 6; ++id) {
      SCOPED_TRACE(id);
      const ZEKItem* item = dialog.GetItem(id);
      ASSERT_NE(item, nullptr);
      const Expected& e = expected[id - 1];
      EXPECT_STREQ(item->GetItemType(), e.type);
      EXPECT_STREQ(item->GetText().NarrowData(), e.text);
      const ZEKRect bounds = item->GetBoundsRect();
      EXPECT_EQ(std::vector<int>({bounds.top, bounds.left, bounds.bottom, bounds.right}),
                std::vector<int>({e.bounds.top, e.bounds.left, e.bounds.bottom, e.bounds.right}));
    }
    EXPECT_TRUE(dialog.GetItem(2)->IsEnabled());
    EXPECT_EQ(dialog.GetItem(6)->GetItemStyle(), 4);
    // Both IDs come from the control with procID 4. The plain "OK" button of item 2 does not
    // become the default, though it comes first in the list.
    EXPECT_EQ(dialog.GetDefaultItemID(), 5);
    EXPECT_EQ(dialog.GetDefaultButtonID(), 5);
    EXPECT_STREQ(dialog.GetText().NarrowData(), "Sample");
    // The OK button, though disabled in the list, takes the click that ends the run.
    dialog.SetCancelItemID(2);
    sim::Input().Click(GlobalCenter(*dialog.GetItem(2)));
  };
  // The result is the ID of the item that ended the run: 2, the button clicked, and not 5, the
  // default one.
  EXPECT_EQ(MacDialog::RunModal(client(), "Sample", 700, kModalStyle, &BuildItems,
                                reinterpret_cast<uintptr_t>(&build), 0),
            2);
  // The scripted click must have been used up, so the run ended through it and not in some other
  // way.
  EXPECT_EQ(sim::PendingSteps(), 0u);
}

// Icon and picture items and the picture controls are the picture kinds, with the pictures and
// styles their resources give.
TEST_F(DialogItemResourceTest, PictureItemsAndControlsBecomeThePictureKinds) {
  AddDialog(720, {sim::ResourceItem(kIconItemKind, {10, 10, 42, 42}, 300),
                  sim::ResourceItem(kPictureItemKind, {10, 50, 60, 150}, 301),
                  sim::ResourceItem(kControlItemKind, {70, 10, 100, 40}, 130),
                  sim::ResourceItem(kControlItemKind, {70, 50, 100, 80}, 131),
                  sim::ResourceItem(kControlItemKind, {70, 90, 100, 120}, 132),
                  sim::ResourceItem(kControlItemKind, {70, 130, 100, 160}, 133)});
  // A procID is the definition times 16 plus the variation, so 1020 * 16 + 1 is definition 1020,
  // variation 1. Value, minimum and maximum name the normal, selected and disabled pictures, and a
  // 0 in the last two falls back to the normal one: 430, 0, 432 reads as 430, 430, 432.
  AddControl(130, Control(1020 * 16 + 1, "", 400, 401, 402));
  AddControl(131, Control(1021 * 16, "", 410, 0, 0));
  AddControl(132, Control(1022 * 16, "", 420, 421, 0));
  AddControl(133, Control(1023 * 16 + 1, "", 430, 0, 432));
  // The icon and picture items have only a normal picture, and their other two stay 0. The
  // fallback to the normal picture applies to the pictures of controls alone, as the 420, 421, 420
  // row shows for the same kind of item.
  const struct {
    bool (*isKind)(ZEKItem*);
    int32_t style;
    int32_t normal, selected, disabled;
  } expected[] = {
      {[](ZEKItem* i) { return dynamic_cast<ZEKPictureStatic*>(i) != nullptr; }, 0, 300, 0, 0},
      {[](ZEKItem* i) { return dynamic_cast<ZEKPictureStatic*>(i) != nullptr; }, 0, 301, 0, 0},
      {[](ZEKItem* i) { return dynamic_cast<ZEKPicturePushButton*>(i) != nullptr; }, 1, 400, 401,
       402},
      {[](ZEKItem* i) { return dynamic_cast<ZEKPictureRadioButton*>(i) != nullptr; }, 0, 410, 410,
       410},
      {[](ZEKItem* i) { return dynamic_cast<ZEKPictureStatic*>(i) != nullptr; }, 0, 420, 421, 420},
      {[](ZEKItem* i) { return dynamic_cast<ZEKPictureCheckBox*>(i) != nullptr; }, 1, 430, 430,
       432},
  };
  ZEKDialog* dialog = ZEKDialog::Create(client(), "Pictures", 720, kDocumentStyle, {}, 0, 0);
  ASSERT_NE(dialog, nullptr);
  for (int32_t id = 1; id <= 6; ++id) {
    SCOPED_TRACE(id);
    ZEKItem* item = dialog->GetItem(id);
    ASSERT_NE(item, nullptr);
    const auto& e = expected[id - 1];
    EXPECT_TRUE(e.isKind(item)) << item->GetItemType();
    EXPECT_EQ(item->GetItemStyle(), e.style);
    std::vector<int32_t> ids;
    for (const auto kind : {ZEKItem::PictureKind::kNormal, ZEKItem::PictureKind::kSelected,
                            ZEKItem::PictureKind::kDisabled}) {
      // Starts at -1, which no row expects, so a getter that leaves the variable alone fails the
      // comparison and is not taken for picture 0.
      int32_t picture = -1;
      const char* name = nullptr;
      item->GetPictureID(kind, picture, name);
      ids.push_back(picture);
    }
    EXPECT_EQ(ids, std::vector<int32_t>({e.normal, e.selected, e.disabled}));
  }
}

// A control whose 'CNTL' is missing ends the list: the earlier items stay, the failure names
// its position.
TEST_F(DialogItemResourceTest, MissingControlEndsTheListAndKeepsTheEarlierItems) {
  // No 'CNTL' 128 is added, so the fifth record fails. The sixth is a user item that needs no
  // resource; that it is absent too shows the builder stops at the failure and does not skip over
  // it.
  AddDialog(710, SampleItems());
  ZEKDialog::SetFactory(&MakeDialog<KeepingDialog>);
  auto* dialog = static_cast<KeepingDialog*>(ZEKDialog::Create(client(), "Cut", 710, 1, {}, 0, 0));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->initResult, kItemNotMade);
  EXPECT_EQ(LoadError(), std::make_pair(kItemNotMade, 5));
  for (int32_t id = 1; id <= 4; ++id)
    EXPECT_NE(dialog->GetItem(id), nullptr) << id;
  EXPECT_EQ(dialog->GetItem(5), nullptr);
  EXPECT_EQ(dialog->GetItem(6), nullptr);

  // KeepingDialog would swallow the failure, so the usual class goes back in before the check that
  // Create throws the same code.
  ZEKDialog::SetFactory(&RecordingMacDialog::Make);
  EXPECT_EQ(CreateError(1, 710), kItemNotMade);
}

TEST_F(DialogItemResourceTest, GroupsFromResourcesAreHiddenAndNumberedFromTheirID) {
  AddDialog(720, SampleItems());
  AddControl(128, Control(4, "Save"));
  // Making a group has to bring the client's resource file into the search chain and take it out
  // again. The chain is compared at the end, after the failing cases too, so an early return that
  // leaves the file in place is caught.
  const std::vector<SInt16> chain = sim::ResourceChain();
  RecordingMacDialog* dialog = New(kDocumentStyle);
  auto* group = static_cast<ZEKItemGroup*>(dialog->CreateItemGroupFromResource(720, 0x1234, 0x10));
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->GetID(), 720);
  EXPECT_FALSE(group->IsVisible());
  EXPECT_EQ(group->GetUserData(), 0x1234u);
  EXPECT_EQ(group->GetOptions(), 0x10u);
  const ZEKRect bounds = group->GetBoundsRect();
  EXPECT_EQ(std::vector<int>({bounds.top, bounds.left, bounds.bottom, bounds.right}),
            std::vector<int>({50, 60, 250, 360}));
  ASSERT_EQ(group->GetMembers().Count(), 6);
  // A member's ID is the group's ID plus its position, here 721 to 726. The default button follows
  // the same rule: the fifth record with procID 4 makes it 725.
  for (int32_t position = 1; position <= 6; ++position) {
    const ZEKItem* item = dialog->GetItem(720 + position);
    ASSERT_NE(item, nullptr) << position;
    EXPECT_EQ(item->GetGroup(), group) << position;
    EXPECT_FALSE(item->IsVisible()) << position;
  }
  EXPECT_EQ(dialog->GetDefaultButtonID(), 725);

  // Missing or unnamable resources leave the group empty and hidden; a missing 'CNTL' ends the
  // members.
  AddResource(kDialogType, 730, sim::DialogTemplate(kDialogBounds, 731, "x"));
  // Items 741 to 744 need no 'CNTL' and are made. With 128 removed on the next line the fifth
  // fails, which gives the detail 745 and the four members of the last case.
  AddDialog(740, SampleItems());
  host().ResourceFile(client()).Remove(kControlType, 128);
  // Resource IDs have 16 bits, so INT32_MAX and -40000 cannot name a resource. Cut to 16 bits they
  // would become -1 and 25536 and might find a wrong one; the error must report the full number.
  // The group is made in each case and keeps the ID asked for.
  const struct {
    int32_t id;
    std::pair<int32_t, int32_t> error;
    int32_t members;
  } cases[] = {
      {9999, {kx::FourCCErr("DLOG"), 9999}, 0},
      {730, {kx::FourCCErr("DITL"), 731}, 0},
      {INT32_MAX, {kx::FourCCErr("DLOG"), INT32_MAX}, 0},
      {-40000, {kx::FourCCErr("DLOG"), -40000}, 0},
      {740, {kItemNotMade, 745}, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    auto* empty = static_cast<ZEKItemGroup*>(dialog->CreateItemGroupFromResource(c.id, 0, 0));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GetID(), c.id);
    EXPECT_FALSE(empty->IsVisible());
    EXPECT_EQ(empty->GetMembers().Count(), c.members);
    EXPECT_EQ(LoadError(), c.error);
  }
  EXPECT_EQ(sim::ResourceChain(), chain);
}

// Every control definition, on a kind that records what it is asked in order.
class RecordingKind : public TestModelItem {
 public:
  using TestModelItem::TestModelItem;
  void Invalidate() override {}
  // The setters below only write to the log and do not call the base class, so the item keeps no
  // text, style or value. What the builder asked for can be read from Log alone.
  void SetText(const ZEKString& text) override { Record(std::string("text ") + text.NarrowData()); }
  void SetItemStyle(int32_t style) override { Record("style " + std::to_string(style)); }
  void SetJustify(int32_t justify) override { Record("justify " + std::to_string(justify)); }
  // Writes the kind as its number, so "picture 1 3" is the selected picture with ID 3. The
  // expected logs have no " named", so the builder must pass a null name for pictures given by ID.
  void SetPictureID(PictureKind kind, int32_t id, const char* name) override {
    Record("picture " + std::to_string(static_cast<int>(kind)) + " " + std::to_string(id) +
           (name != nullptr ? " named" : ""));
  }
  void SetIntValue(int32_t value) override { Record("value " + std::to_string(value)); }
  void SetIntMin(int32_t value) override { Record("min " + std::to_string(value)); }
  void SetIntMax(int32_t value) override { Record("max " + std::to_string(value)); }
};

// Makes the recording kind under every type name.
class RecordingKindDialog : public RecordingMacDialog {
 public:
  using RecordingMacDialog::RecordingMacDialog;

 protected:
  // Registers the requested name just before making the item, so no name can fail as unknown and
  // the test sees which name the builder chose. The factory is static and the same name comes back
  // in several rows, so registering a name twice has to work.
  ZEKItem* NewItem(const ZEKItemFactory::Arguments& a) override {
    static ZEKItemFactory everyName;
    everyName.Register(a.typeName, [](const ZEKItemFactory::Arguments& made) -> ZEKItem* {
      return new RecordingKind(made);
    });
    return everyName.Make(a);
  }
};

std::string Joined(const std::vector<std::string>& log) {
  std::string joined;
  for (const std::string& entry : log)
    joined += (joined.empty() ? "" : ", ") + entry;
  return joined;
}

TEST_F(DialogItemResourceTest, EveryControlDefinitionMakesItsTypeAndSetsUpInOrder) {
  ZEKDialog::SetFactory(&MakeDialog<RecordingKindDialog>);
  ZEKDialog* dialog = New(kDocumentStyle);
  const std::string text = "text T";
  const std::string values = "value 1, min 3, max 9";
  const std::string pictures = "picture 0 1, picture 1 3, picture 2 9";
  const std::string styled = text + ", style ";
  const std::string justified = ", justify 1";
  // A log lists the calls in order: text, then style, then justification or pictures, then the
  // values. Some definitions take the justification from the control's value: 1072 * 16 gives
  // "justify 1" for 1, but makes no such call for 3 or -1. Definition 1090 uses the title itself
  // as the type name, so "T" becomes the type and no text is set.
  const struct {
    int32_t procID;
    const char* type;  // null: no item
    std::string log;
    int16_t value = 1, minimum = 3, maximum = 9;
    uint32_t options = 0;
  } cases[] = {
      {0, "ZEK Text Push Button Type", text},
      {1, "ZEK Text Check Box Type", text},
      {2, "ZEK Text Radio Button Type", text},
      {3, nullptr, ""},
      {4, "ZEK Text Push Button Type", text},
      {5, nullptr, ""},
      {6, nullptr, ""},
      {7, nullptr, ""},
      {16 + 3, "ZEK Scrollbar Type", text + ", " + values},
      {16, "ZEK Scrollbar Type", text + ", value 5, min 0, max 10", 5, 0, 10},
      {5 * 16, "ZEK Progress Bar Type", text + ", " + values},
      {7 * 16, "ZEK Chasing Arrows Type", text},
      {63 * 16, "ZEK Popup List Type", text},
      {1000 * 16 + 4, "ZEK Frame Type", styled + "4"},
      {1000 * 16 + 5, "ZEK Frame Type", text},
      {1010 * 16, "ZEK List Box Type", text},
      {1010 * 16 + 1, "ZEK List Box Type", styled + "1"},
      {1011 * 16 + 2, "ZEK Hierarchy List Box Type", styled + "2"},
      {16321, "ZEK Picture Push Button Type", styled + "1, " + pictures},
      {16322, "ZEK Picture Push Button Type", text + ", " + pictures},
      {16320, "ZEK Picture Push Button Type",
       styled + "0, picture 0 200, picture 1 200, picture 2 200", 200, 0, 0},
      {1021 * 16, "ZEK Picture Radio Button Type", styled + "0, " + pictures},
      {1022 * 16 + 1, "ZEK Picture Static Type", text + ", " + pictures},
      {1023 * 16 + 1, "ZEK Picture Check Box Button Type", styled + "1, " + pictures},
      {1030 * 16, "ZEK Popup Menu Type", text},
      {1031 * 16, "ZEK Popup List Type", text},
      {1040 * 16, "ZEK Resize Type", text},
      {1045 * 16, "ZEK Dial Type", text + ", " + values},
      {1050 * 16, "ZEK Slider Type", text + ", " + values},
      {1055 * 16, "ZEK Popup Control Type", text + justified + ", " + values},
      {1056 * 16, "ZEK Popup Control Button Type", text + justified + ", " + values},
      {1057 * 16, "ZEK Popup Spin Edit Control Type", text + justified + ", " + values},
      {1060 * 16 + 1, "ZEK Spin Edit Type", styled + "1" + justified},
      {1060 * 16 + 2, "ZEK Spin Edit Type", text + justified},
      {1061 * 16 + 4, "ZEK Spin Edit Popup Type", styled + "4" + justified},
      {1062 * 16, "ZEK Spin Edit Popup Type", styled + "0" + justified},
      {1070 * 16 + 2, "ZEK Text Edit Type", styled + "2" + justified},
      {1070 * 16 + 1, "ZEK Text Edit Type", text + justified},
      {1071 * 16, "ZEK Text Edit Popup Type", styled + "0" + justified},
      {1072 * 16, "ZEK Text Static Type", text + justified},
      {1073 * 16, "ZEK Text Edit Multi Line Type", text + justified},
      {1074 * 16, "ZEK Text Static Multi Line Type", text + justified},
      {1075 * 16 + 1, "ZEK Text Edit Popup Type", text + justified},
      {1072 * 16, "ZEK Text Static Type", text, 3},
      {1072 * 16, "ZEK Text Static Type", text, -1},
      {1080 * 16, "ZEK User Type", text},
      {1090 * 16, "T", ""},
      {1100 * 16, "ZEK Text Edit Type", text + justified, 1, 3, 9, 4},
      {1200 * 16, "ZEK Password Text Edit Type", text},
      {2 * 16, nullptr, ""},
      {1001 * 16, nullptr, ""},
      {-16, nullptr, ""},
      {-1, nullptr, ""},
  };
  // BuildDialogItem is called directly, without the group or dialog code that would open the
  // client's resource file. The scope does this for the 'CNTL' lookups of the whole loop.
  const PluginResourceScope scope(client());
  int32_t id = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.procID);
    // The ID moves on only when a row made an item, so a row without one leaves its resource to be
    // replaced by the next. ProcID 3 and then 4 both use 1004, which is why the control with
    // variation 4 ends up as item 4.
    const auto resourceID = static_cast<int16_t>(1000 + id);
    host().ResourceFile(client()).Add(
        kControlType, resourceID,
        sim::ControlTemplate(
            Control(static_cast<int16_t>(c.procID), "T", c.value, c.minimum, c.maximum)));
    // A record built by hand: bounds, kind, disabled flag and data. A control's data is its 'CNTL'
    // ID with the high byte first, so 1001 is 0x03, 0xE9.
    const DialogItemRecord control{
        {0, 0, 20, 80},
        kControlItemKind,
        false,
        {static_cast<uint8_t>(resourceID >> 8), static_cast<uint8_t>(resourceID)}};
    ZEKItem* item = BuildDialogItem(*dialog, control, id);
    if (c.type == nullptr) {
      EXPECT_EQ(item, nullptr);
      continue;
    }
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetID(), id);
    EXPECT_STREQ(item->GetItemType(), c.type);
    EXPECT_EQ(item->GetOptions(), c.options);
    EXPECT_EQ(Joined(static_cast<RecordingKind*>(item)->Log()), c.log);
    ++id;
  }
  // Only variation 4 of definition 0 made the default item and button: the fourth item.
  EXPECT_EQ(dialog->GetDefaultItemID(), 4);
  EXPECT_EQ(dialog->GetDefaultButtonID(), 4);
}

// The popup and spin-edit controls, each as its own kind; a list kind fills its list from the
// 'MENU' its control's minimum names.
constexpr int16_t kUnitsMenuID = 128;

// The three entries are what the 3s in kPopupRows count. Adding or removing one here means
// changing those rows too.
std::vector<uint8_t> UnitsMenu() {
  sim::MenuTemplateFields menu;
  menu.id = kUnitsMenuID;
  menu.items = {{"pt"}, {"in"}, {"mm"}};
  return sim::MenuTemplate(menu);
}

struct PopupRow {
  int16_t procID;
  bool (*isKind)(ZEKItem*);
  int32_t entries;  // in the item's list
};

template <typename Kind>
bool Is(ZEKItem* item) {
  // Also accepts classes derived from Kind, so it fits only where no other row's kind is a
  // subclass.
  return dynamic_cast<Kind*>(item) != nullptr;
}
// The spin-edit family derive from each other: the class itself.
template <typename Kind>
bool IsExactly(ZEKItem* item) {
  // Compares the dynamic type, so a derived class does not pass. The null test has to come first,
  // because typeid on a dereferenced null pointer throws std::bad_typeid.
  return item != nullptr && typeid(*item) == typeid(Kind);
}

// Used by two tests, one that builds each row alone and one that puts them all in a group.
// Definition 1055 has the type name "ZEK Popup Control Type" but makes ZEKPopupEditControl, while
// ZEKPopupControl belongs to 1056.
const PopupRow kPopupRows[] = {
    {63 * 16, &Is<MacPopupList>, 3},
    {1030 * 16, &Is<ZEKPopupMenu>, 3},
    {1031 * 16, &Is<MacPopupList>, 3},
    {1055 * 16, &IsExactly<ZEKPopupEditControl>, 0},
    {1056 * 16, &IsExactly<ZEKPopupControl>, 0},
    {1057 * 16, &IsExactly<ZEKPopupSpinEditControl>, 0},
    {1060 * 16, &IsExactly<ZEKSpinEdit>, 0},
    {1061 * 16, &IsExactly<ZEKSpinEditPopup>, 3},
    {1062 * 16, &IsExactly<ZEKSpinEditPopup>, 3},
    {1071 * 16, &IsExactly<ZEKTextEditPopup>, 3},
    {1075 * 16, &IsExactly<ZEKTextEditPopup>, 3},
};

// Gives 0 both for an item without a list and for one whose list is empty, so a 0 in the table
// does not tell the two apart.
int32_t EntriesOf(ZEKItem& item) {
  const ZEKList* list = item.GetList();
  return list != nullptr ? list->CountEntries() : 0;
}

TEST_F(DialogItemResourceTest, PopupAndSpinEditControlsBecomeTheirKinds) {
  // The menu has to be in the file before the controls are built, since the entries are counted
  // right after each item is made. Each control names it through its minimum, kUnitsMenuID.
  AddResource(kx::FourCC("MENU"), kUnitsMenuID, UnitsMenu());
  RecordingMacDialog* dialog = New(kDocumentStyle);
  const PluginResourceScope scope(client());
  int32_t id = 1;
  for (const PopupRow& row : kPopupRows) {
    SCOPED_TRACE(row.procID / 16);
    const auto resourceID = static_cast<int16_t>(1000 + id);
    host().ResourceFile(client()).Add(
        kControlType, resourceID,
        sim::ControlTemplate(Control(row.procID, "", 1, kUnitsMenuID, 9)));
    const DialogItemRecord control{
        {0, 0, 20, 120},
        kControlItemKind,
        false,
        {static_cast<uint8_t>(resourceID >> 8), static_cast<uint8_t>(resourceID)}};
    ZEKItem* item = BuildDialogItem(*dialog, control, id++);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(row.isKind(item)) << item->GetItemType();
    EXPECT_EQ(EntriesOf(*item), row.entries);
  }
}

// A group from a 'DITL' of popups and spin edits: hidden, numbered from its id, every member its
// kind; a second group of the same resource gets members of its own.
TEST_F(DialogItemResourceTest, GroupsFromResourcesTakePopupsAndSpinEdits) {
  AddResource(kx::FourCC("MENU"), kUnitsMenuID, UnitsMenu());
  std::vector<sim::DialogItem> items{sim::TextItem(kStaticTextItemKind, {10, 10, 26, 60}, "Size:")};
  // Row i gets 'CNTL' 200 + i and a strip 20 high, 22 below the one before. The static text comes
  // first in the list, so row i is the record at position i + 2.
  for (int16_t i = 0; i < static_cast<int16_t>(std::size(kPopupRows)); ++i) {
    const auto top = static_cast<int16_t>(30 + 22 * i);
    items.push_back(sim::ResourceItem(kControlItemKind,
                                      {top, 10, static_cast<int16_t>(top + 20), 130},
                                      static_cast<int16_t>(200 + i)));
    AddControl(static_cast<int16_t>(200 + i),
               Control(kPopupRows[i].procID, "", 1, kUnitsMenuID, 9));
  }
  AddDialog(760, items);
  RecordingMacDialog* dialog = New(kDocumentStyle);
  const int32_t count = static_cast<int32_t>(items.size());
  ZEKItem* groups[2] = {};
  for (ZEKItem*& made : groups) {
    made = dialog->CreateItemGroupFromResource(760, 0, 0);
    ASSERT_NE(made, nullptr);
    auto* group = static_cast<ZEKItemGroup*>(made);
    EXPECT_FALSE(group->IsVisible());
    ASSERT_EQ(group->GetMembers().Count(), count);
  }
  // Members come newest first: the last record's item leads.
  for (ZEKItem* made : groups) {
    // Both groups have the ID 760 and the same member IDs, 761 and up, so a lookup by ID could not
    // tell their members apart. The members are therefore taken from each group's own list and
    // checked for their owner.
    const ZEKItemList& members = static_cast<ZEKItemGroup*>(made)->GetMembers();
    for (int32_t position = 1; position <= count; ++position) {
      SCOPED_TRACE(position);
      // Turns a position into an index of the newest-first list: with 12 members, position 1 is at
      // index 11 and position 12 at index 0.
      auto* item = static_cast<ZEKItem*>(*members.ElementAddress(count - position));
      EXPECT_EQ(item->GetID(), 760 + position);
      EXPECT_EQ(item->GetGroup(), made);
      EXPECT_FALSE(item->IsVisible());
      if (position == 1) continue;
      const PopupRow& row = kPopupRows[position - 2];
      EXPECT_TRUE(row.isKind(item)) << item->GetItemType();
      EXPECT_EQ(EntriesOf(*item), row.entries);
    }
  }
  // Showing one group leaves the other's members hidden.
  groups[1]->Show(true);
  const ZEKItemList& first = static_cast<ZEKItemGroup*>(groups[0])->GetMembers();
  for (int32_t i = 0; i < first.Count(); ++i)
    EXPECT_FALSE(static_cast<ZEKItem*>(*first.ElementAddress(i))->IsVisible()) << i;
}

// An item list cut at every length: the group takes the whole records and no more, and nothing
// is read past the data.
TEST_F(DialogItemResourceTest, GroupsFromCutItemListsTakeTheWholeRecords) {
  const std::vector<uint8_t> whole = sim::DialogItemList(SampleItems());
  AddControl(128, Control(4, "Save"));
  RecordingMacDialog* dialog = New(kDocumentStyle);
  // Starts at 0, an empty 'DITL', and ends with the whole list. The expected number of members
  // comes from ParseDialogItems on the same bytes, so this checks that the builder agrees with the
  // parser; the parser's own numbers are checked in DialogItemRecordsTest.
  for (std::size_t size = 0; size <= whole.size(); ++size) {
    SCOPED_TRACE(size);
    const std::vector<uint8_t> cut(whole.begin(),
                                   whole.begin() + static_cast<std::ptrdiff_t>(size));
    const auto id = static_cast<int16_t>(800 + size);
    AddResource(kDialogType, id, sim::DialogTemplate(kDialogBounds, id, "Cut"));
    AddResource(kItemListType, id, cut);
    auto* group = static_cast<ZEKItemGroup*>(dialog->CreateItemGroupFromResource(id, 0, 0));
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(group->IsVisible());
    const std::size_t records = ParseDialogItems(cut.data(), cut.size()).records.size();
    EXPECT_EQ(static_cast<std::size_t>(group->GetMembers().Count()), records);
    // The IDs of neighbouring rounds overlap: the first member of group 800 has the ID 801, and so
    // has the next group. Destroying the group frees them before the next round.
    group->Destroy();
  }
}

// A member that destroys another while the group shows them: the rest are shown, nothing
// reaches the destroyed one.
constexpr const char* kDestroyingType = "Test Destroying Show Type";

class DestroyingOnShow : public TestModelItem {
 public:
  using TestModelItem::TestModelItem;
  void Invalidate() override {}
  // Acts only on showing, so hiding the item leaves its neighbour alone. The victim has the next
  // lower ID, which in a newest-first member list is the element right after this one.
  void Show(bool show) override {
    TestModelItem::Show(show);
    if (!show) return;
    if (ZEKItem* victim = GetParentDialog()->GetItem(GetID() - 1)) victim->Destroy();
  }
};

TEST_F(DialogItemResourceTest, AMemberDestroyedWhileTheGroupShowsIsSkipped) {
  ZEKItemFactory::Model().Register(
      kDestroyingType,
      [](const ZEKItemFactory::Arguments& a) -> ZEKItem* { return new DestroyingOnShow(a); });
  // Definition 1090 takes the type name from the title, so this control makes a DestroyingOnShow
  // under the name registered just above.
  AddControl(300, {{0, 0, 20, 80}, 0, 0, 0, 1090 * 16, kDestroyingType, std::nullopt});
  AddDialog(770, {sim::TextItem(kStaticTextItemKind, {10, 10, 26, 60}, "A"),
                  sim::ResourceItem(kControlItemKind, {30, 10, 50, 90}, 300),
                  sim::TextItem(kStaticTextItemKind, {60, 10, 76, 60}, "C")});
  RecordingMacDialog* dialog = New(kDocumentStyle);
  auto* group = static_cast<ZEKItemGroup*>(dialog->CreateItemGroupFromResource(770, 0, 0));
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->GetMembers().Count(), 3);
  // Item 772 destroys 771 while the group is still going through its members. The member count
  // drops from 3 to 2, and 772 and 773 must both end up visible.
  group->Show(true);
  EXPECT_EQ(dialog->GetItem(771), nullptr);
  EXPECT_EQ(group->GetMembers().Count(), 2);
  EXPECT_TRUE(dialog->GetItem(772)->IsVisible());
  EXPECT_TRUE(dialog->GetItem(773)->IsVisible());
  EXPECT_TRUE(group->IsVisible());
}

}  // namespace

namespace {

// The size is passed apart from the vector so that a test can cut the data short without copying
// it. It must not be larger than the vector.
DialogItemRecords Parse(const std::vector<uint8_t>& bytes, std::size_t size) {
  return ParseDialogItems(bytes.data(), size);
}

TEST(DialogItemRecordsTest, ListsThatLieOrStopShortGiveTheWholeRecordsOnly) {
  const std::vector<uint8_t> two =
      sim::DialogItemList({sim::TextItem(kStaticTextItemKind, {1, 2, 3, 4}, "Name:"),
                           sim::TextItem(kButtonItemKind | kDisabled, {5, 6, 7, 8}, "OK")});
  // Cut at every length: the first record needs 2 + 19 bytes, the second 20 + 16.
  for (std::size_t size = 0; size <= two.size(); ++size) {
    SCOPED_TRACE(size);
    const DialogItemRecords items = Parse(two, size);
    // The count is what the list claims and is known from its first 2 bytes; the records are those
    // that are really there. The first is complete at 21 bytes without its pad byte, and the
    // second at 2 + 20 + 16 = 38.
    EXPECT_EQ(items.count, size >= 2 ? 2 : 0);
    EXPECT_EQ(items.records.size(), size >= 38 ? 2u : size >= 21 ? 1u : 0u);
  }
  const DialogItemRecords whole = Parse(two, two.size());
  EXPECT_EQ(whole.records[0].data, (std::vector<uint8_t>{'N', 'a', 'm', 'e', ':'}));
  EXPECT_EQ(whole.records[1].kind, kButtonItemKind);
  EXPECT_TRUE(whole.records[1].disabled);
  EXPECT_EQ(whole.records[1].bounds.right, 8);

  sim::DialogItem lying = sim::TextItem(kStaticTextItemKind, {}, "abc");
  lying.claimedLength = 200;
  // The list stores its count minus one, so 32766 claims 32767 records. The resize fills up with
  // zeros, and a record without data takes 14 bytes, so 2 + 14 + 14 = 30 bytes hold just two.
  std::vector<uint8_t> thirty = sim::DialogItemList({}, 32766);
  thirty.resize(30);
  // A negative count is taken as 0, while a count that is too large is reported as claimed. A
  // record whose data runs past the end is dropped whole, but a final pad byte that is left out
  // costs nothing.
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
    int32_t count;
    std::size_t records;
  } cases[] = {
      {"count -1", sim::DialogItemList({}), 0, 0},
      {"count -2", sim::DialogItemList({}, -3), 0, 0},
      {"32767 in 30 bytes", thirty, 32767, 2},
      {"data past the end", sim::DialogItemList({lying}), 1, 0},
      {"no final pad",
       sim::DialogItemList({sim::TextItem(kStaticTextItemKind, {}, "odd")}, {}, false), 1, 1},
  };
  for (const auto& c : cases) {
    const DialogItemRecords items = Parse(c.bytes, c.bytes.size());
    EXPECT_EQ(items.count, c.count) << c.what;
    EXPECT_EQ(items.records.size(), c.records) << c.what;
  }
  // Null data gives an empty result whatever the size says, so the pointer has to be tested before
  // the count is read.
  EXPECT_EQ(ParseDialogItems(nullptr, 10).count, 0);
}

TEST(ControlTemplateTest, CutRecordsAreMissingAndTitlesAreClamped) {
  sim::ControlTemplateFields fields = Control(16321, "Knob", 200, -1, 7);
  const std::vector<uint8_t> bytes = sim::ControlTemplate(fields);
  for (std::size_t size = 0; size <= bytes.size(); ++size) {
    SCOPED_TRACE(size);
    const std::optional<ControlTemplate> control = ParseControlTemplate(bytes.data(), size);
    // A control needs its 22 fixed bytes and the title's length byte, so 22 bytes give nothing and
    // 23 give a control with an empty title.
    ASSERT_EQ(control.has_value(), size >= 23);
    if (!control) continue;
    // The title is cut to the bytes that are left: at a size of 25 it is "Kn", although the length
    // byte still says 4.
    EXPECT_EQ(control->title, std::string("Knob").substr(0, size - 23));
    EXPECT_EQ(
        std::vector<int>({control->value, control->minimum, control->maximum, control->procID}),
        std::vector<int>({200, -1, 7, 16321}));
  }
  fields.title = "abc";
  fields.claimedTitleLength = 255;
  const std::vector<uint8_t> lying = sim::ControlTemplate(fields);
  EXPECT_EQ(ParseControlTemplate(lying.data(), lying.size())->title, "abc");
}

// Resources that are cut, lie or name kinds this system does not make: a failure at the item's
// position, the items before it made, never a read past the data.
TEST_F(DialogItemResourceTest, HostileResourcesFailAtTheirItem) {
  RecordingMacDialog* dialog = New(kDocumentStyle);
  sim::ControlTemplateFields lyingTitle = Control(0, "abc");
  lyingTitle.claimedTitleLength = 255;
  AddControl(200, lyingTitle);
  std::vector<uint8_t> cutControl = sim::ControlTemplate(Control(0, "Go"));
  // One byte short of the 23 a control needs, so the resource is found but cannot be parsed.
  cutControl.resize(22);
  AddResource(kControlType, 201, cutControl);
  AddControl(202, Control(-16, "negative"));
  const Rect widest{-32767, -32767, 32767, 32767};
  // The low seven bits of 0xFF are 127, so that case differs from the one before only in the
  // disabled flag. An ID takes two bytes, so the one-byte "x" names no control or picture. The
  // widest edit has to stay last, because the check after the loop looks at the last group made.
  const struct {
    const char* what;
    sim::DialogItem item;
    const char* text;  // null: the item fails
  } cases[] = {
      {"kind 1", sim::TextItem(1, {}, "x"), nullptr},
      {"kind 2", sim::TextItem(2, {}, "x"), nullptr},
      {"kind 3", sim::TextItem(3, {}, "x"), nullptr},
      {"kind 127", sim::TextItem(127, {}, "x"), nullptr},
      {"disabled kind 127", sim::TextItem(0xFF, {}, "x"), nullptr},
      {"control without an ID", sim::TextItem(kControlItemKind, {}, "x"), nullptr},
      {"picture without an ID", sim::TextItem(64, {}, "x"), nullptr},
      {"title of 255 in 3 bytes", sim::ResourceItem(kControlItemKind, {}, 200), "abc"},
      {"'CNTL' of 22 bytes", sim::ResourceItem(kControlItemKind, {}, 201), nullptr},
      {"negative procID", sim::ResourceItem(kControlItemKind, {}, 202), nullptr},
      {"text up to its NUL", sim::TextItem(kStaticTextItemKind, {}, std::string("ab\0cd", 5)),
       "ab"},
      {"widest edit", sim::TextItem(kEditTextItemKind, widest, "wide"), "wide"},
  };
  int16_t id = 800;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AddDialog(id, {sim::TextItem(kStaticTextItemKind, {}, "first"), c.item});
    auto* group = static_cast<ZEKItemGroup*>(dialog->CreateItemGroupFromResource(id, 0, 0));
    ASSERT_NE(group, nullptr);
    // The groups stay alive, and the one before this used IDs up to id + 1. The ID id + 2 is
    // therefore new in each round, and finding nothing there means that this record failed.
    ZEKItem* second = dialog->GetItem(id + 2);
    if (c.text == nullptr) {
      EXPECT_EQ(second, nullptr);
      EXPECT_EQ(LoadError(), std::make_pair(kItemNotMade, id + 2));
      EXPECT_EQ(group->GetMembers().Count(), 1);
    } else {
      ASSERT_NE(second, nullptr);
      EXPECT_STREQ(second->GetText().NarrowData(), c.text);
      EXPECT_EQ(group->GetMembers().Count(), 2);
    }
    ++id;
  }
  // The loop left id one past the last case. The edit field's margin of 3 would move the edges to
  // -32770 and 32770, so they are held at the 16-bit limits and do not wrap round.
  const ZEKRect wide = dialog->GetItem(id - 1 + 2)->GetBoundsRect();
  EXPECT_EQ(std::vector<int>({wide.top, wide.left, wide.bottom, wide.right}),
            std::vector<int>({-32768, -32768, 32767, 32767}));

  // 'DLOG' records cut at every length: under 21 bytes they are missing.
  const std::vector<uint8_t> record = sim::DialogTemplate(kDialogBounds, 850, "Cut");
  AddResource(kItemListType, 850, sim::DialogItemList({}));
  // A 'DLOG' has 20 fixed bytes and the title's length byte, hence the limit of 21. Below it the
  // group is still made, but with empty bounds and the 'DLOG' error. The error is reset in each
  // round because a load that succeeds is expected to leave (0, 0).
  for (std::size_t size = 0; size <= record.size(); ++size) {
    SCOPED_TRACE(size);
    AddResource(kDialogType, 851, {record.begin(), record.begin() + static_cast<long>(size)});
    DialogContext::RecordLoadError(0, 0);
    const ZEKItem* group = dialog->CreateItemGroupFromResource(851, 0, 0);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(LoadError(),
              size < 21 ? std::make_pair(kx::FourCCErr("DLOG"), 851) : std::make_pair(0, 0));
    EXPECT_EQ(group->GetBoundsRect().right, size < 21 ? 0 : 360);
  }
}

// Empty handles, as lookups with ResLoad off give them, are parameter errors: the 'DLOG', the
// 'DITL' after a loaded 'DLOG', the 'CNTL' after both.
TEST_F(DialogItemResourceTest, EmptyHandlesAreParameterErrors) {
  RecordingMacDialog* dialog = New(kDocumentStyle);
  AddDialog(900, {sim::ResourceItem(kControlItemKind, {}, 901)});
  AddControl(901, Control(0, "Go"));
  // The number of resources loaded beforehand. With loading off, one already in memory is still
  // found filled and the next comes back as an empty handle, so 0, 1 and 2 make the 'DLOG', the
  // 'DITL' and the 'CNTL' the one that fails.
  for (const std::size_t loaded : {0u, 1u, 2u}) {
    SCOPED_TRACE(loaded);
    {
      // The block closes this scope before the call under test, so the group code has to open the
      // client's file by itself.
      const PluginResourceScope scope(client());
      const ResType types[] = {kDialogType, kItemListType};
      for (std::size_t i = 0; i < loaded; ++i)
        ASSERT_NE(Get1Resource(types[i], 900), nullptr);
    }
    SetResLoad(false);
    try {
      dialog->CreateItemGroupFromResource(900, 0, 0);
      ADD_FAILURE() << "no exception";
    } catch (const Tessel::KXErrException& e) {
      EXPECT_EQ(e.Code(), kErrParameter);
    }
    // The setting is global to the Resource Manager, and left off it would spoil the preloading of
    // the next round. ADD_FAILURE does not leave the function, so this line is reached when no
    // exception came as well.
    SetResLoad(true);
  }
  // The empty 'CNTL' is filled by the next lookup that loads.
  ASSERT_NE(dialog->CreateItemGroupFromResource(900, 0, 0), nullptr);
  // Here 901 is the member's ID, 900 + 1. That its 'CNTL' has the same number is a coincidence.
  EXPECT_NE(dialog->GetItem(901), nullptr);
}

}  // namespace
