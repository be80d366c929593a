// Every operation of a toolkit item handle over the four item types: what it keeps on the item,
// the rectangles, texts, fonts and numbers it converts, and the fixed answers of what the
// toolkit does not offer.
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sim/sim.h>

#include "ToolkitDialogTest.h"
#include "ToolkitFakeItems.h"
#include "frame/ErrorCodes.h"
#include "toolkit/backend/RYXItemColors.h"
#include "toolkit/core/ryx_FontStyleTable.h"
#include "toolkit/core/ryx_Keys.h"
#include "toolkit/core/ryx_Pane.h"

namespace {

using ::testing::ThrowsMessage;
using ZEKSpace::ItemRefTarget;
using ZEKSpace::RYXWindowAdapter;

void NotifyProc(ZEKItemRef, ZEKNotifierRef) {}
void DestroyProc(ZEKItemRef) {}

// Looks the index up in the toolkit's own table, so expectations name style keys instead of fixed
// numbers.
uint32_t FontIndexOf(std::vector<RYX::ID> keys) {
  uint32_t index = 0;
  RYX::GetFontStyleIndex(keys, index);
  return index;
}

class ItemOperationsTest : public ToolkitDialogTest {
 protected:
  void SetUp() override {
    ToolkitDialogTest::SetUp();
    dialog_ = &Dialog(1);
    // Puts the window away from the screen's corner, so mixing up window and screen coordinates
    // would change the results.
    dialog_->SetBoundsRect({100, 100, 400, 500});
  }
  // Gives every item id 5, so tests work with the returned reference and not with a search. The
  // bounds run top, left, bottom, right: the default is 20 high and 100 wide.
  ItemRefTarget& Make(const char* type, ZEKRect bounds = {20, 30, 40, 130}) {
    return Item(*dialog_, 5, type, bounds);
  }
  RYXWindowAdapter* dialog_ = nullptr;
};

TEST_F(ItemOperationsTest, EveryTypeAnswersTheFixedValuesOfWhatItDoesNotOffer) {
  // Answers are int64_t so that one table can hold flags, numbers and pointer checks; a pointer is
  // reduced to whether it is non-null.
  struct Case {
    const char* what;
    std::function<int64_t(ItemRefTarget&)> call;
    int64_t answer;
  };
  const Case cases[] = {
      {"DefaultTrack", [](ItemRefTarget& i) { return i.DefaultTrack(nullptr); }, 0},
      {"GetMask",
       [](ItemRefTarget& i) {
         // Where there is a setter it is called first with a value other than the answer, which
         // shows that the value is dropped and not merely unset.
         i.SetMask(3);
         return i.GetMask();
       },
       0},
      {"GetModelObject", [](ItemRefTarget& i) { return i.GetModelObject() != nullptr; }, 0},
      {"GetList", [](ItemRefTarget& i) { return i.GetList() != nullptr; }, 0},
      {"GetHierarchyList", [](ItemRefTarget& i) { return i.GetHierarchyList() != nullptr; }, 0},
      {"IsActive",
       [](ItemRefTarget& i) {
         i.Activate(true);
         return i.IsActive();
       },
       0},
      {"SetCursorID", [](ItemRefTarget& i) { return i.SetCursorID(0, 1); }, 0},
      {"GetMaxTextLength",
       [](ItemRefTarget& i) {
         i.SetMaxTextLength(9);
         return i.GetMaxTextLength();
       },
       0},
      {"GetJustify",
       [](ItemRefTarget& i) {
         // Justification and units answer -1 here, not 0 like the rest, so a caller can tell this
         // answer from a setting of 0.
         i.SetJustify(1);
         return i.GetJustify();
       },
       -1},
      {"GetUnits",
       [](ItemRefTarget& i) {
         i.SetUnits(2);
         return i.GetUnits();
       },
       -1},
      {"GetAllowMath",
       [](ItemRefTarget& i) {
         i.SetAllowMath(true);
         return i.GetAllowMath();
       },
       0},
      {"GetLastParseFlag", [](ItemRefTarget& i) { return i.GetLastParseFlag(); }, 0},
      {"GetItemStyle",
       [](ItemRefTarget& i) {
         i.SetItemStyle(1);
         return i.GetItemStyle();
       },
       0},
      {"GetChildItem", [](ItemRefTarget& i) { return i.GetChildItem(1) != nullptr; }, 0},
      {"GetPrecision",
       [](ItemRefTarget& i) {
         i.SetPrecision(3);
         return i.GetPrecision();
       },
       0},
      {"GetIntValue",
       [](ItemRefTarget& i) {
         i.SetIntValue(3);
         return i.GetIntValue();
       },
       0},
      {"GetFixedValue",
       [](ItemRefTarget& i) {
         i.SetFixedValue(65536);
         return i.GetFixedValue();
       },
       0},
      {"GetIntMax",
       [](ItemRefTarget& i) {
         i.SetIntMax(70);
         return i.GetIntMax();
       },
       0},
      {"GetFixedMin",
       [](ItemRefTarget& i) {
         i.SetFixedMin(3 * 65536);
         return i.GetFixedMin();
       },
       0},
      {"GetTipStringLength",
       [](ItemRefTarget& i) {
         i.SetTipString("tip");
         return i.GetTipStringLength();
       },
       0},
      {"IsTipEnabled",
       [](ItemRefTarget& i) {
         i.SetTipEnabled(true);
         return i.IsTipEnabled();
       },
       0},
      {"GetOwnerDialog", [](ItemRefTarget& i) { return i.GetOwnerDialog() != nullptr; }, 0},
      {"IsRollover",
       [](ItemRefTarget& i) {
         i.SetRollover(true);
         return i.IsRollover();
       },
       0},
      {"GetEditFlag",
       [](ItemRefTarget& i) {
         i.SetEditFlag(true);
         return i.GetEditFlag();
       },
       0},
      {"GetPicture", [](ItemRefTarget& i) { return i.GetPicture() != nullptr; }, 0},
      {"GetModelItem", [](ItemRefTarget& i) { return i.GetModelItem() != nullptr; }, 0},
      {"GetAttachedHandle",
       [](ItemRefTarget& i) {
         // Shows that the setter is accepted; the value checked belongs to GetAttachedHandle.
         i.SetSkipClipboardDefault(true);
         return i.GetAttachedHandle() != nullptr;
       },
       0},
      {"GetDrawProc", [](ItemRefTarget& i) { return i.GetDrawProc() != nullptr; }, 0},
  };
  for (const char* type : {kButtonType, kCheckBoxType, kPictureCheckType, kGroupType}) {
    ItemRefTarget& item = Make(type);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(type) + ": " + c.what);
      EXPECT_EQ(c.call(item), c.answer);
    }
    // Both outputs start with known contents, because the call must leave them as they are and not
    // clear them.
    int32_t id = 7;
    const char* name = "kept";
    item.GetPictureID(id, name);
    EXPECT_EQ(id, 7);
    EXPECT_STREQ(name, "kept");
    dialog_->DestroyItem(item);
  }
}

TEST_F(ItemOperationsTest, WordsIdsAndProceduresAreKept) {
  ItemRefTarget& item = Make(kButtonType);
  EXPECT_EQ(item.GetUserData(), 0u);
  // Uses all 64 bits, so a word squeezed through 32 bits anywhere would come back changed.
  item.SetUserData(0x123456789ABCDEF0);
  EXPECT_EQ(item.GetUserData(), 0x123456789ABCDEF0u);
  // The user data word is the one handed to callbacks, while the notifier data below is a separate
  // word.
  EXPECT_EQ(item.GetCallbackUserData(), 0x123456789ABCDEF0u);
  item.SetNotifierData(0xFEDCBA9876543210);
  EXPECT_EQ(item.GetNotifierData(), 0xFEDCBA9876543210u);
  item.SetNotifyProc(&NotifyProc);
  item.SetDestroyProc(&DestroyProc);
  EXPECT_EQ(item.GetNotifyProc(), &NotifyProc);
  EXPECT_EQ(item.GetDestroyProc(), &DestroyProc);
  EXPECT_EQ(item.GetDialog(), ZEKSpace::HandleOf(dialog_));
  EXPECT_EQ(item.GetPluginRef(), nullptr);
  EXPECT_EQ(item.GetWindowRef(), dialog_->GetWindowRef());
  EXPECT_EQ(item.GetToolkitItem()->GetWindow(), dialog_->GetRYXWindow());
  for (const int32_t id : {0, -7, 1, -1, INT32_MIN, INT32_MAX}) {
    SCOPED_TRACE(id);
    const ZEKItemRef made = dialog_->CreateItem(id, kButtonType, {}, nullptr, 0, 0);
    // Of these ids only -7 is not kept and reads back as 0; other negative ids and both ends of
    // the range stay as given.
    EXPECT_EQ(ZEKSpace::VerifyItemRef(made)->GetID(), id == -7 ? 0 : id);
  }
}

TEST_F(ItemOperationsTest, StatesGoToTheToolkitItem) {
  ItemRefTarget& item = Make(kCheckBoxType);
  // Visibility is asked with the window open, so the answers below depend on the item's own state.
  dialog_->Show(true);
  EXPECT_TRUE(item.IsVisible());
  item.Show(false);
  EXPECT_FALSE(item.IsVisible());
  item.Show(true);
  EXPECT_TRUE(item.IsEnabled());
  item.Enable(false);
  EXPECT_FALSE(item.IsEnabled());
  // Asked of the control itself, to show that disabling went through and is not just a flag in the
  // adapter.
  EXPECT_FALSE(item.GetToolkitItem()->IsActive());
}

TEST_F(ItemOperationsTest, RectanglesAreInWindowCoordinates) {
  struct Case {
    ZEKRect given;
    ZEKRect bounds;
  };
  // Empty and inverted rectangles, such as bottom 40 above top 50, come back without being put in
  // order. The last one is 65534 high, more than a 16-bit height could hold.
  const Case cases[] = {{{20, 30, 40, 130}, {20, 30, 40, 130}},
                        {{0, 0, 0, 0}, {0, 0, 0, 0}},
                        {{50, 90, 40, 10}, {50, 90, 40, 10}},
                        {{-32767, -32767, 32767, 32767}, {-32767, -32767, 32767, 32767}}};
  for (const Case& c : cases) {
    ItemRefTarget& item = Make(kButtonType, c.given);
    EXPECT_EQ(item.GetBoundsRect(), c.bounds);
    dialog_->DestroyItem(item);
  }
  ItemRefTarget& item = Make(kButtonType);
  EXPECT_EQ(item.GetLocalRect(), (ZEKRect{0, 0, 20, 100}));
  // Setting the local rectangle to its own value must not move the item, so the corner is neither
  // lost nor added twice.
  item.SetLocalRect(item.GetLocalRect());
  EXPECT_EQ(item.GetBoundsRect(), (ZEKRect{20, 30, 40, 130}));
  // Offsets from the present corner at top 20 and left 30: 5 and 10 give 25 and 40, and 15 and 50
  // give 35 and 80.
  item.SetLocalRect({5, 10, 15, 50});
  EXPECT_EQ(item.GetBoundsRect(), (ZEKRect{25, 40, 35, 80})) << "relative to the corner";
  // The horizontal position comes first: left becomes 60 and top 70, and the size of 10 by 40 is
  // kept.
  item.Move(60, 70);
  EXPECT_EQ(item.GetBoundsRect(), (ZEKRect{70, 60, 80, 100}));
  // Size has no effect on these items, so the bounds stay as Move left them.
  item.Size(500, 500);
  EXPECT_EQ(item.GetBoundsRect(), (ZEKRect{70, 60, 80, 100}));
  item.SetBoundsRect({1, 2, 3, 4});
  EXPECT_EQ(item.GetBoundsRect(), (ZEKRect{1, 2, 3, 4}));

  ZEKPoint point{0, 0};
  // Finds out where the item's corner is on the screen. The rectangle is then checked against this
  // point, so the test needs no knowledge of the window's frame.
  item.LocalToScreenPoint(point);
  ZEKRect rect{0, 0, 10, 20};
  item.LocalToScreenRect(rect);
  EXPECT_EQ(rect, (ZEKRect{point.v, point.h, static_cast<int16_t>(point.v + 10),
                           static_cast<int16_t>(point.h + 20)}));
  item.ScreenToLocalRect(rect);
  EXPECT_EQ(rect, (ZEKRect{0, 0, 10, 20}));
  item.ScreenToLocalPoint(point);
  EXPECT_EQ(point.v, 0);
  EXPECT_EQ(point.h, 0);
}

TEST_F(ItemOperationsTest, TextsRoundTripAndAGroupKeepsNone) {
  ItemRefTarget& button = Make(kButtonType);
  std::string narrow;
  // Covers the 224 byte values from 0x20 to 0xFF and leaves out 0, which would end the string
  // early.
  for (int byte = 0x20; byte <= 0xFF; ++byte)
    narrow.push_back(static_cast<char>(byte));
  button.SetText(narrow.c_str());
  EXPECT_EQ(button.GetTextLength(), 224);
  std::vector<char> back(300, 'x');
  button.GetText(back.data(), static_cast<int32_t>(back.size()));
  EXPECT_EQ(std::string(back.data()), narrow);
  char three[3] = {'x', 'x', 'x'};
  // The length includes the terminator, so a buffer of 3 gets the first two characters, a space
  // and an exclamation mark.
  button.GetText(three, 3);
  EXPECT_STREQ(three, " !");

  // Seven UTF-16 units: the emoji takes two, and the last is half a pair on its own. Lengths count
  // units, and the text is kept without being repaired.
  const std::u16string wide = u"OK \u00e9\U0001F600\xDC00";
  button.SetTextW(wide.c_str());
  EXPECT_EQ(button.GetTextLength(), static_cast<int32_t>(wide.size()));
  std::vector<char16_t> units(32, u'x');
  button.GetTextW(units.data(), static_cast<int32_t>(units.size()));
  EXPECT_EQ(std::u16string(units.data()), wide);
  // One more than a 16-bit length can hold; cut to 16 bits it would read as 0.
  const std::u16string big(65536, u'a');
  button.SetTextW(big.c_str());
  EXPECT_EQ(button.GetTextLength(), 65536);
  // With no room at all, not even a terminator may be written.
  for (const int32_t length : {0, -1}) {
    char16_t untouched[1] = {u'x'};
    button.GetTextW(untouched, length);
    EXPECT_EQ(untouched[0], u'x');
  }

  ItemRefTarget& group = Make(kGroupType);
  group.SetText("ignored");
  EXPECT_EQ(group.GetTextLength(), 0);
  // A group has no text but must still end the buffer, so the caller reads an empty string and not
  // old contents.
  char empty[4] = {'x', 'x', 'x', 'x'};
  group.GetText(empty, 4);
  EXPECT_STREQ(empty, "");
  EXPECT_EQ(std::string(Make(kPictureCheckType).GetItemType()),
            "ZEK Picture Check Box Button Type");
}

// The stand-in's controls draw in one font whatever the style; an item that keeps the index
// shows what the handle asked for.
class FontRecordingItem final : public FakeItem {
 public:
  using FakeItem::FakeItem;
  void SetFontStyle(uint32_t index) override { fontStyle = index; }
  // Starts at 99, so the first check fails if no style is ever sent.
  uint32_t fontStyle = 99;
};

TEST_F(ItemOperationsTest, FontCodesChooseFontStylesAndReadBackAsGiven) {
  using RYX::Keys::StyleBoldFont;
  using RYX::Keys::StyleItalicFont;
  using RYX::Keys::StyleLargeFont;
  using RYX::Keys::StyleMonospaceFont;
  using RYX::Keys::StyleSmallFont;
  // The position in this list is the font code, from 0 to 12. Code 0 has no keys, so its index is
  // that of an empty list.
  const std::vector<std::vector<RYX::ID>> styles = {
      {},
      {StyleLargeFont()},
      {StyleSmallFont()},
      {StyleLargeFont(), StyleItalicFont()},
      {StyleSmallFont(), StyleItalicFont()},
      {StyleLargeFont(), StyleBoldFont()},
      {StyleSmallFont(), StyleBoldFont()},
      {StyleLargeFont(), StyleBoldFont(), StyleItalicFont()},
      {StyleSmallFont(), StyleBoldFont(), StyleItalicFont()},
      {StyleLargeFont(), StyleMonospaceFont()},
      {StyleLargeFont(), StyleItalicFont(), StyleMonospaceFont()},
      {StyleLargeFont(), StyleBoldFont(), StyleMonospaceFont()},
      {StyleLargeFont(), StyleBoldFont(), StyleItalicFont(), StyleMonospaceFont()},
  };
  auto* item = new FontRecordingItem(dialog_->GetRYXWindow()->GetContentPane(), "item");
  // The registry takes over the adapter and hands back a plain pointer, which the test must not
  // delete.
  auto* adapter = ZEKSpace::RYXItemAdapterRegistry::Instance().Add(
      item, std::make_unique<ZEKSpace::RYXItemAdapter>(item));
  ZEKSpace::InitializeItemAdapter(*adapter, *item, 1, 0);
  // A new item gets the large font's index while its code reads 0; SetFont(0) in the loop asks for
  // the empty list's index instead.
  EXPECT_EQ(item->fontStyle, FontIndexOf({StyleLargeFont()}));
  EXPECT_EQ(adapter->GetFont(), 0) << "the large font, code 0";
  for (int32_t code = 0; code <= 12; ++code) {
    SCOPED_TRACE(code);
    adapter->SetFont(code);
    EXPECT_EQ(item->fontStyle, FontIndexOf(styles[static_cast<std::size_t>(code)]));
    EXPECT_EQ(adapter->GetFont(), code);
  }
  for (const int32_t code : {13, -1, INT32_MIN}) {
    SCOPED_TRACE(code);
    // Sets large bold first, so the code out of range must really replace a style and not just
    // leave the default in place.
    adapter->SetFont(5);
    adapter->SetFont(code);
    EXPECT_EQ(item->fontStyle, FontIndexOf({}));
    // The code is remembered as given even when the style falls back, so a caller reads back what
    // it set.
    EXPECT_EQ(adapter->GetFont(), code);
  }
}

// An item type with integer limits, as sliders have: the base turns the other forms into them.
class LimitedAdapter final : public ZEKSpace::RYXItemAdapter {
 public:
  using RYXItemAdapter::RYXItemAdapter;
  void SetIntMin(int32_t value) override { min = value; }
  int32_t GetIntMin() override { return min; }
  void SetIntMax(int32_t value) override { max = value; }
  int32_t GetIntMax() override { return max; }
  // Public, so a test can see what a conversion stored and can also plant a value to be read in
  // the other forms.
  int32_t min = 0;
  int32_t max = 0;
};

TEST_F(ItemOperationsTest, LimitsConvertThroughTheirIntegerFormSaturated) {
  auto* item = new FakeItem(dialog_->GetRYXWindow()->GetContentPane(), "slider");
  // The plain pointer is kept because the registry takes ownership below, and the test still needs
  // the concrete type.
  auto* limited = new LimitedAdapter(item);
  ZEKSpace::RYXItemAdapterRegistry::Instance().Add(
      item, std::unique_ptr<ZEKSpace::RYXItemAdapter>(limited));
  const float inf = std::numeric_limits<float>::infinity();
  struct FloatCase {
    float given;
    int32_t stored;
  };
  // Fractions are cut towards zero, so -2.7 gives -2, and NaN gives 0. Infinities and 1e30 stop at
  // the ends of the range, since a plain cast of such a value to an integer is undefined in C++.
  for (const FloatCase& c : {FloatCase{-2.7f, -2}, FloatCase{2.7f, 2}, FloatCase{std::nanf(""), 0},
                             FloatCase{inf, INT32_MAX}, FloatCase{-inf, INT32_MIN},
                             FloatCase{1e30f, INT32_MAX}, FloatCase{-1e30f, INT32_MIN}}) {
    SCOPED_TRACE(c.given);
    limited->SetFloatMin(c.given);
    EXPECT_EQ(limited->min, c.stored);
    limited->SetFloatMax(c.given);
    EXPECT_EQ(limited->max, c.stored);
  }
  struct FixedCase {
    ZEKFixed given;
    int32_t stored;
  };
  // Fixed values carry 16 fraction bits. The second case is just below -3 and must give -3, where
  // rounding down would give -4; 65535 is just under 1 and gives 0.
  for (const FixedCase& c :
       {FixedCase{100 * 65536, 100}, FixedCase{-3 * 65536 - 1, -3}, FixedCase{65535, 0},
        FixedCase{INT32_MIN, -32768}, FixedCase{INT32_MAX, 32767}}) {
    SCOPED_TRACE(c.given);
    limited->SetFixedMax(c.given);
    EXPECT_EQ(limited->max, c.stored);
  }
  struct ReadCase {
    int32_t stored;
    ZEKFixed fixed;
    float floating;
  };
  // 40000 * 65536 is 2621440000, beyond the int32_t maximum of 2147483647, so the fixed form stops
  // at the limit while the float form still gives 40000.
  for (const ReadCase& c :
       {ReadCase{100, 100 * 65536, 100.0f}, ReadCase{-2, -2 * 65536, -2.0f},
        ReadCase{40000, INT32_MAX, 40000.0f}, ReadCase{-40000, INT32_MIN, -40000.0f}}) {
    SCOPED_TRACE(c.stored);
    limited->min = c.stored;
    limited->max = c.stored;
    EXPECT_EQ(limited->GetFixedMin(), c.fixed);
    EXPECT_EQ(limited->GetFixedMax(), c.fixed);
    EXPECT_EQ(limited->GetFloatMin(), c.floating);
    EXPECT_EQ(limited->GetFloatMax(), c.floating);
  }
  ItemRefTarget& button = Make(kButtonType);
  // A button does not override the integer form, so the converted value has nowhere to go and 0
  // comes back.
  button.SetFloatMin(5.0f);
  EXPECT_EQ(button.GetFloatMin(), 0.0f) << "items without limits keep none";
}

TEST_F(ItemOperationsTest, CheckBoxesAreBooleansAndTextCheckBoxesMayBeUnknown) {
  for (const char* type : {kCheckBoxType, kPictureCheckType}) {
    SCOPED_TRACE(type);
    ItemRefTarget& box = Make(type);
    EXPECT_FALSE(box.GetBooleanValue());
    box.SetBooleanValue(true);
    EXPECT_TRUE(box.GetBooleanValue());
    box.SetBooleanValue(false);
    EXPECT_FALSE(box.GetBooleanValue());
  }
  ItemRefTarget& box = Make(kCheckBoxType);
  EXPECT_TRUE(box.IsKnown());
  box.SetBooleanValue(true);
  // Going unknown saves the present value, true, and shows the mixed state, which reads as false.
  box.SetKnown(false);
  EXPECT_FALSE(box.IsKnown());
  EXPECT_FALSE(box.GetBooleanValue()) << "mixed reads as false";
  // A second call while already unknown must not save again, or it would replace the saved true
  // with the false of the mixed state.
  box.SetKnown(false);
  box.SetKnown(true);
  EXPECT_TRUE(box.GetBooleanValue()) << "the first saved value came back";
  box.SetKnown(false);
  // Setting a value ends the unknown state without any call to SetKnown.
  box.SetBooleanValue(false);
  EXPECT_TRUE(box.IsKnown()) << "a value shows again";
  EXPECT_FALSE(Make(kPictureCheckType).IsKnown()) << "only text check boxes keep the state";
}

TEST_F(ItemOperationsTest, ColoursAreRefusedByTheseControls) {
  ItemRefTarget& button = Make(kButtonType);
  // The calls are wrapped in lambdas because the matcher makes them itself and catches the
  // exception. Each message names the refused call, so the four are told apart.
  EXPECT_THAT([&] { button.SetForeColor(1); },
              ThrowsMessage<std::runtime_error>("SetForeColor not supported on this item type"));
  EXPECT_THAT([&] { button.GetForeColor(); },
              ThrowsMessage<std::runtime_error>("GetForeColor not supported on this item type"));
  EXPECT_THAT([&] { button.SetBackColor(-1); },
              ThrowsMessage<std::runtime_error>("SetBackColor not supported on this item type"));
  EXPECT_THAT([&] { button.GetBackColor(); },
              ThrowsMessage<std::runtime_error>("GetBackColor not supported on this item type"));
}

TEST_F(ItemOperationsTest, ColoursConvertBetweenCodesPackedValuesAndRGB) {
  // The colour as an item is given it, the expected 16-bit channels, and the packed value made
  // from those channels.
  struct Case {
    uint32_t colour;
    RGBColor rgb;
    uint32_t back;
  };
  // Small numbers are codes, and larger ones hold red, green, blue and a last byte. A channel byte
  // is doubled, so 0x12 becomes 0x1212. The way back yields a packed value ending in FF, never the
  // code: code 11 returns as 0x5555CCFF, and the 00 at the end of 0x12345600 is not kept.
  const Case cases[] = {{0, {0, 0, 0}, 0x000000FF},
                        {1, {0xFFFF, 0xFFFF, 0xFFFF}, 0xFFFFFFFF},
                        {11, {0x5555, 0x5555, 0xCCCC}, 0x5555CCFF},
                        {16, {0xAAAA, 0, 0}, 0xAA0000FF},
                        {19, {0xC1C1, 0xC1C1, 0xC1C1}, 0xC1C1C1FF},
                        {0x12345600, {0x1212, 0x3434, 0x5656}, 0x123456FF},
                        {0xFFFFFFFF, {0xFFFF, 0xFFFF, 0xFFFF}, 0xFFFFFFFF}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.colour);
    const RGBColor rgb = ZEKSpace::ZEKItemColorToRGBColor(c.colour);
    EXPECT_EQ(rgb.red, c.rgb.red);
    EXPECT_EQ(rgb.green, c.rgb.green);
    EXPECT_EQ(rgb.blue, c.rgb.blue);
    EXPECT_EQ(ZEKSpace::RGBColorToZEKItemColor(rgb), c.back);
  }
  RGBColor highlight{};
  LMGetHiliteRGB(&highlight);
  // Code 2 follows the system's highlight colour, so it is compared with the live setting and not
  // with a constant.
  const RGBColor code2 = ZEKSpace::ZEKItemColorToRGBColor(2);
  EXPECT_EQ(code2.red, highlight.red);
  // The threshold is about half of the largest possible sum, 0x2FFFD. Channels of 0x5555 each add
  // up to 0xFFFF and count as dark, so code 3 must be white there; on a lighter highlight it is
  // black.
  const bool dark = uint32_t{highlight.red} + highlight.green + highlight.blue < 0x18000;
  EXPECT_EQ(ZEKSpace::ZEKItemColorToRGBColor(3).red, dark ? 0xFFFF : 0);
}

}  // namespace
