/*
 * Checks how dialogs are created: the window each style gets, the bounds and title taken from
 * resources or defaults, and the errors when creation fails. Most cases start a simulated host,
 * add DLOG and DITL resources as needed, and then either take the dialog from New or the error
 * from CreateError. A failed creation is also checked for the resource type and ID it leaves as
 * the last load error, and for leaving no dialog in the global list. The template parser is tested
 * on plain bytes, without a host.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include <mac/MacErrors.h>
#include <mac/MacWindows.h>
#include <mac/Resources.h>

#include "DialogFixture.h"
#include "carbon/dialogs/DialogResources.h"
#include "carbon/dialogs/DialogWindowHandlers.h"
#include "carbon/windows/PaletteDefinitionData.h"
#include "carbon/windows/WindowLayer.h"
#include "model/dialogs/ZEKItem.h"

namespace {

using DialogCreationTest = DialogFixture;

constexpr WindowAttributes kStandard = kWindowStandardHandlerAttribute;
constexpr WindowAttributes kClose = kWindowCloseBoxAttribute;
constexpr WindowAttributes kGrowZoom = kWindowResizableAttribute | kWindowFullZoomAttribute;

// One row gives a style and the start options, followed by what the finished window has to look
// like.
struct StyleCase {
  int32_t style;
  uint32_t options;
  int16_t kind;
  WindowClass windowClass;
  WindowAttributes attributes;
  // Whether the window carries a palette definition block. Option 0x1000 takes it away from styles
  // 2, 4 and 13, while style 6 keeps it.
  bool custom;
  // Whether the window's reference constant holds the dialog's address. Where it does not, the
  // constant has to be zero.
  bool refConIsDialog;
  // The count that InstallDialogWindowHandlers returns, which tells the handler tables apart: 12
  // for the full one, 3 for style 6 and 0 for style 0x10000.
  ItemCount handlers;
  bool resizeItem;
};

// Appearance 1.1.4 (the world's default) gives style 10 its resizable movable-modal procID.
constexpr StyleCase kStyleCases[] = {
    {0, 0, 1001, kMovableModalWindowClass, kStandard, false, true, 12, false},
    {1, 0, 1001, kModalWindowClass, kStandard, false, true, 12, false},
    {2, 0, 1000, kFloatingWindowClass, kStandard | kClose, true, false, 12, false},
    {2, 0x1000, 1000, kFloatingWindowClass, kStandard | kClose, false, false, 12, false},
    {4, 0, 1000, kFloatingWindowClass, kStandard | kClose | kGrowZoom, true, false, 12, true},
    {4, 0x1000, 1000, kFloatingWindowClass, kStandard | kClose | kGrowZoom, false, false, 12, true},
    {6, 0, 1002, kUtilityWindowClass, kStandard, true, false, 3, false},
    {6, 0x1000, 1002, kUtilityWindowClass, kStandard, true, false, 3, false},
    {9, 0, 1002, kUtilityWindowClass, kStandard, true, false, 12, false},
    {10, 0, 1001, kMovableModalWindowClass, kStandard | kWindowResizableAttribute, false, true, 12,
     true},
    {13, 0, 1000, kFloatingWindowClass, kStandard | kClose, true, false, 12, false},
    {13, 0x1000, 1000, kFloatingWindowClass, kStandard | kClose, false, false, 12, false},
    {0x10000, 0, 8, kDocumentWindowClass, kStandard | kClose | kWindowResizableAttribute, false,
     false, 0, false},
    {99, 0x1000, 8, kDocumentWindowClass, kStandard | kClose | kWindowResizableAttribute, false,
     false, 12, false},
};

TEST_F(DialogCreationTest, EachStyleGetsItsWindowHandlersAndSystemItems) {
  for (const StyleCase& c : kStyleCases) {
    SCOPED_TRACE(testing::Message() << "style " << c.style << " options " << c.options);
    // Options are given when the host starts, so each row needs a fresh world. It also keeps one
    // row's windows out of the next.
    Restart();
    StartWith(c.options);
    RecordingMacDialog* dialog = New(c.style);
    ASSERT_NE(dialog, nullptr);
    WindowRef window = dialog->GetWindowRef();
    ASSERT_NE(window, nullptr);
    WindowClass windowClass = 0;
    WindowAttributes attributes = 0;
    EXPECT_EQ(GetWindowClass(window, &windowClass), noErr);
    EXPECT_EQ(GetWindowAttributes(window, &attributes), noErr);
    EXPECT_EQ(GetWindowKind(window), c.kind);
    EXPECT_EQ(windowClass, c.windowClass);
    EXPECT_EQ(attributes, c.attributes);
    EXPECT_EQ(GetPaletteDefinitionBlock(window) != nullptr, c.custom);
    EXPECT_EQ(GetWRefCon(window), c.refConIsDialog ? reinterpret_cast<SRefCon>(dialog) : 0);
    // A second install answers the table the style takes.
    EXPECT_EQ(InstallDialogWindowHandlers(*dialog), c.handlers);
    EXPECT_EQ(dialog->GetItem(-5), nullptr);
    EXPECT_EQ(dialog->GetItem(-6) != nullptr, c.resizeItem);
    // Holds for both outcomes, since the two calls have to agree on null when the style has no
    // resize item.
    EXPECT_EQ(dialog->GetResizeItem(), dialog->GetItem(-6));
  }
}

TEST_F(DialogCreationTest, ResizablePaletteWithoutResourcesUsesTheDefaults) {
  StartWith();
  RecordingMacDialog* dialog = New(kResizablePaletteStyle);
  WindowRef window = dialog->GetWindowRef();
  Rect content;
  GetWindowContentBounds(window, content);
  EXPECT_EQ(content.top, 10);
  EXPECT_EQ(content.left, 10);
  EXPECT_EQ(content.right - content.left, 206);
  EXPECT_EQ(content.bottom - content.top, 100);
  ZEKString expected;
  // Without a DLOG the title comes from string 6 of list -4100, and both the window and the
  // dialog's own text have to show it.
  ZEKContext::Get()->GetIndexString(nullptr, -4100, 6, expected);
  ZEKString title;
  dialog->GetWindowTitle(title);
  EXPECT_FALSE(title != expected);
  EXPECT_FALSE(dialog->GetText() != expected);
  ASSERT_EQ(dialog->GetItemList().Count(), 1);
  ZEKItem* resize = dialog->GetItem(-6);
  ASSERT_NE(resize, nullptr);
  // The qualified call skips any override and asks the base class for the item's own state.
  EXPECT_TRUE(resize->ZEKBase::IsVisible());
  // The box is 15 by 15 pixels in the bottom right corner of the 206 by 100 content: 206 - 15 =
  // 191 and 100 - 15 = 85.
  const ZEKRect box = resize->GetBoundsRect();
  EXPECT_EQ(box.top, 85);
  EXPECT_EQ(box.left, 191);
  EXPECT_EQ(box.bottom, 100);
  EXPECT_EQ(box.right, 206);
}

// A document style in the modal group: a modal window of procID 0, for which there is no class.
class ModalDocumentDialog : public RecordingMacDialog {
 public:
  ModalDocumentDialog(KXPluginRef plugin, int32_t id, int32_t style, InitProc init,
                      uintptr_t userData, uint32_t options)
      : RecordingMacDialog(plugin, id, style, init, userData, options) {
    // Set in the constructor, so the dialog already counts as modal when its window is made.
    SetModalKind(true);
  }
  static ZEKDialog* Make(KXPluginRef plugin, int32_t id, int32_t style, InitProc init,
                         uintptr_t userData, uint32_t options) {
    return new ModalDocumentDialog(plugin, id, style, init, userData, options);
  }
};

TEST_F(DialogCreationTest, ModalKindWithoutAClassGivesOutOfMemory) {
  StartWith();
  // From here on dialogs are made by this factory, so CreateError builds the modal variant. Style
  // 99 is one that otherwise gets a document window.
  ZEKDialog::SetFactory(&ModalDocumentDialog::Make);
  EXPECT_EQ(CreateError(99, 0), kx::FourCCErr("!MEM"));
  EXPECT_EQ(LastLoadError(), std::make_pair(kx::FourCCErr("!MEM"), 0));
  EXPECT_EQ(ZEKDialogList::Global().Count(), 0);
}

TEST_F(DialogCreationTest, ResourceFailuresAreReportedWithTheirIDs) {
  StartWith();
  EXPECT_EQ(CreateError(kPaletteStyle, 300), kx::FourCCErr("DLOG"));
  EXPECT_EQ(LastLoadError(), std::make_pair(kx::FourCCErr("DLOG"), 300));

  // This DLOG exists but names item list 302, which does not. The error then carries the type and
  // ID of the missing list, not those of the dialog.
  AddResource(kx::FourCC("DLOG"), 301, DialogRecord(40, 40, 140, 240, 302, "Hello"));
  EXPECT_EQ(CreateError(kPaletteStyle, 301), kx::FourCCErr("DITL"));
  EXPECT_EQ(LastLoadError(), std::make_pair(kx::FourCCErr("DITL"), 302));

  // IDs outside 16 bits never name a resource.
  for (int32_t id : {32768, -32769, INT32_MIN, INT32_MAX}) {
    EXPECT_EQ(CreateError(kPaletteStyle, id), kx::FourCCErr("DLOG")) << id;
    EXPECT_EQ(LastLoadError(), std::make_pair(kx::FourCCErr("DLOG"), id));
  }
  EXPECT_EQ(ZEKDialogList::Global().Count(), 0);
}

TEST_F(DialogCreationTest, DialogResourceGivesBoundsAndTitle) {
  StartWith();
  // The numbers are top, left, bottom and right, then the item list's ID. The width is therefore
  // 270 - 70 = 200.
  AddResource(kx::FourCC("DLOG"), 400, DialogRecord(60, 70, 160, 270, 401, "From resource"));
  AddResource(kx::FourCC("DITL"), 401, EmptyItemList());
  RecordingMacDialog* dialog = New(kPaletteStyle, 400);
  ASSERT_NE(dialog, nullptr);
  Rect content;
  GetWindowContentBounds(dialog->GetWindowRef(), content);
  EXPECT_EQ(content.top, 60);
  EXPECT_EQ(content.right - content.left, 200);
  EXPECT_STREQ(dialog->GetText().NarrowData(), "From resource");
}

TEST_F(DialogCreationTest, EmptyDialogHandleIsAParameterError) {
  StartWith();
  AddResource(kx::FourCC("DLOG"), 500, DialogRecord(60, 70, 160, 270, 501, "x"));
  // With loading off, the Resource Manager still finds the DLOG but hands back an empty handle.
  // That differs from a missing resource and so gives a parameter error instead of a DLOG one.
  SetResLoad(false);
  const KXErr error = CreateError(kPaletteStyle, 500);
  // The switch is global, so it is turned back on before the check.
  SetResLoad(true);
  EXPECT_EQ(error, kx::FourCCErr("Parm"));
}

TEST(DialogTemplateTest, CutRecordsCountAsMissingAndTitlesAreClamped) {
  const std::vector<uint8_t> record = DialogRecord(1, 2, 3, 4, 77, "Title");
  // Every prefix of the record is parsed, from no bytes up to the whole.
  for (std::size_t size = 0; size <= record.size(); ++size) {
    SCOPED_TRACE(size);
    const auto parsed = ParseDialogTemplate(record.data(), size);
    // The fixed part takes 20 bytes and the title's length byte one more, so 21 is the least that
    // parses. With 23 bytes the length still says 5 but only "Ti" is there, and the title is cut
    // to that.
    ASSERT_EQ(parsed.has_value(), size >= 21);
    if (!parsed) continue;
    EXPECT_EQ(parsed->itemListID, 77);
    EXPECT_EQ(parsed->bounds.right, 4);
    EXPECT_EQ(parsed->title, std::string("Title").substr(0, size - 21));
  }
  EXPECT_EQ(CountDialogItems(nullptr, 0), 0);
  const uint8_t one[] = {0x00};
  EXPECT_EQ(CountDialogItems(one, 1), 0);
  const uint8_t three[] = {0x00, 0x02};
  // An item list stores its count less one in two big-endian bytes, so 0x0002 means three items.
  // Fewer than two bytes count as no items.
  EXPECT_EQ(CountDialogItems(three, 2), 3);
}

TEST_F(DialogCreationTest, InvertedAndExtremeBoundsMakeAWindowOfNoNegativeSize) {
  StartWith();
  AddResource(kx::FourCC("DITL"), 601, EmptyItemList());
  struct Case {
    int16_t top, left, bottom, right;
  };
  // DLOG and DITL IDs are separate, so the second case can use DLOG 601 beside the shared DITL
  // 601.
  int16_t id = 600;
  // Small windows at the coordinate limits: a window's pixels follow its size.
  for (const Case& c : {Case{100, 100, 50, 40}, Case{32760, 32760, 32767, 32767},
                        Case{-32768, -32768, -32760, -32760}}) {
    SCOPED_TRACE(id);
    AddResource(kx::FourCC("DLOG"), id, DialogRecord(c.top, c.left, c.bottom, c.right, 601, "x"));
    RecordingMacDialog* dialog = New(kPaletteStyle, id++);
    ASSERT_NE(dialog, nullptr);
    // The first case is inverted, with a width of 40 - 100 = -60, and has to end up at zero or
    // more.
    const ZEKRect local = dialog->GetLocalRect();
    EXPECT_GE(local.right - local.left, 0);
    EXPECT_GE(local.bottom - local.top, 0);
    // Inverted bounds given later take the same path: the width of 100 - 300 and the height of 100
    // - 200 both become 0.
    dialog->SetBoundsRect({200, 300, 100, 100});
    const ZEKRect after = dialog->GetLocalRect();
    EXPECT_EQ(after.right - after.left, 0);
    EXPECT_EQ(after.bottom - after.top, 0);
    // A move past the limit saturates instead of wrapping.
    dialog->SetBoundsRect({32767, 32767, 32767, 32767});
    // A coordinate that wrapped past 32767 would come out negative.
    EXPECT_GE(dialog->GetBoundsRect().left, 0);
  }
}

}  // namespace
