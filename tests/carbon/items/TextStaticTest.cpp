// Text statics: a known value shown in its current format, nothing for an unknown one, and the
// text drawn by the justification; changing the default units of a kind shows its values again.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/ZEKContext.h"
#include "model/dialogs/ZEKDialogList.h"
#include "tests/carbon/items/TextItemFixture.h"

namespace {

// The tests watch text statics through the fixture's probe, which counts each SetText in textsSet,
// so a text shown again can be told from one left alone even when its characters are equal. The
// drawing test calls DefaultDraw directly with a recording drawer and reads back the fills, texts
// and colours. The units test changes the context's defaults and compares items that differ in
// kind, known state or dialog visibility.
constexpr int32_t kPlainUnits = 0;
constexpr int32_t kMillimetreUnits = 3;
constexpr int32_t kLengthKind = 101;
constexpr uint32_t kBackgroundColor = 5;
constexpr uint32_t kDisabledColor = 7;

// Records the colour code each text is drawn in; 0 before any code is set.
class ColorRecordingDrawer : public RecordingDrawer {
 public:
  using RecordingDrawer::RecordingDrawer;
  void SetColor(uint32_t code) override {
    lastCode_ = code;
    RecordingDrawer::SetColor(code);
  }
  void DrawText(const ZEKString& text, ZEKPoint point) override {
    // One colour is stored for each DrawText call, so textColors.front() belongs to the first text
    // drawn.
    textColors.push_back(lastCode_);
    RecordingDrawer::DrawText(text, point);
  }
  std::vector<uint32_t> textColors;

 private:
  uint32_t lastCode_ = 0;
};

class TextStaticTest : public TextItemFixture {
 protected:
  // Units 0 give bare numbers such as 3.14 and keep the item out of the length kind whose defaults
  // the last test changes.
  ProbeTextStatic& AddPlain(int32_t id) {
    ProbeTextStatic& item = AddStatic(id);
    item.SetUnits(kPlainUnits);
    return item;
  }
};

TEST_F(TextStaticTest, AKnownValueFollowsItsFormatAndAnUnknownOneShowsNothing) {
  ProbeTextStatic& item = AddPlain(1);
  item.SetPrecision(2);
  item.SetFloatValue(3.14159f);
  EXPECT_EQ(Narrow(item.GetText()), "3.14");

  // Counted after the first value is shown, so the checks below are relative: +1 for precision 3,
  // still +1 when it is repeated, +2 after SetShowUnits.
  const int before = item.textsSet;
  item.SetPrecision(3);
  EXPECT_EQ(Narrow(item.GetText()), "3.142");
  EXPECT_EQ(item.textsSet, before + 1);
  item.SetPrecision(3);
  EXPECT_EQ(item.textsSet, before + 1) << "the same precision shows nothing again";

  item.SetShowUnits(false);
  EXPECT_EQ(item.textsSet, before + 2) << "show-units shows the value again in any case";

  item.SetKnown(false);
  EXPECT_TRUE(item.GetText().IsEmpty());
  EXPECT_FALSE(item.IsKnown());
  item.SetPrecision(1);
  EXPECT_TRUE(item.GetText().IsEmpty()) << "an unknown value is not shown again";

  // Setting a value makes the item known again without SetKnown(true), and the precision of 1 set
  // while it was unknown applies now.
  item.SetFloatValue(2.5f);
  EXPECT_EQ(Narrow(item.GetText()), "2.5");
  EXPECT_TRUE(item.IsKnown());
}

TEST_F(TextStaticTest, DrawsItsTextByTheJustificationInTheEnabledColour) {
  struct Case {
    const char* name;
    bool visible;
    bool enabled;
    int32_t justify;
    std::size_t texts;
    bool inDisabledColour;
  };
  // The item lies at {40, 20, 60, 120} in the dialog; the expected fill has the same height of 20
  // and width of 100, but starts at the origin.
  const ZEKRect bounds{0, 0, 20, 100};
  const Case cases[] = {
      {"left", true, true, 0, 1, false},
      {"centred", true, true, 1, 1, false},
      {"right", true, true, 2, 1, false},
      {"justification 3 draws no text", true, true, 3, 0, false},
      {"disabled", true, false, 0, 1, true},
      {"invisible", false, true, 0, 0, false},
  };
  for (const Case& c : cases) {
    ProbeTextStatic& item = AddPlain(1);
    item.SetText(ZEKString("Label"));
    item.SetJustify(c.justify);
    item.Enable(c.enabled);
    item.SetVisible(c.visible);
    ColorRecordingDrawer drawer(bounds);
    item.DefaultDraw(&drawer);

    // The background is expected in all six cases, even for the invisible item and justification
    // 3; only the text is left out there.
    ASSERT_FALSE(drawer.fills.empty()) << c.name;
    EXPECT_EQ(drawer.fills.front(), bounds) << c.name;
    EXPECT_EQ(drawer.fillColors.front(), kBackgroundColor) << c.name;
    ASSERT_EQ(drawer.texts.size(), c.texts) << c.name;
    if (c.texts > 0) {
      EXPECT_EQ(drawer.texts.front().narrow, "Label") << c.name;
      EXPECT_EQ(drawer.textColors.front() == kDisabledColor, c.inDisabledColour) << c.name;
    }
    // Every round adds its item under id 1, so the old one goes before the next is made.
    item.Destroy();
  }
}

TEST_F(TextStaticTest, NewDefaultUnitsShowKnownValuesOfTheirKindInVisibleDialogsAgain) {
  ProbeTextStatic& known = AddStatic(1);
  known.SetUnits(kLengthKind);
  known.SetShowUnits(true);
  known.SetFloatValue(72.0f);
  ProbeTextStatic& unknown = AddStatic(2);
  unknown.SetUnits(kLengthKind);
  unknown.SetFloatValue(72.0f);
  // This has to follow SetFloatValue, which would mark the value known again.
  unknown.SetKnown(false);
  ProbeTextStatic& otherKind = AddPlain(3);
  otherKind.SetFloatValue(72.0f);

  ZEKDialog* hiddenDialog = ZEKDialog::Create(client(), "Hidden", 1001, 0, {}, 0, 0);
  hiddenDialog->SetVisible(false);
  auto* hidden = static_cast<ProbeTextStatic*>(
      hiddenDialog->CreateItem(1, kProbeStaticType, {0, 0, 20, 100}, {}, 0, 0));
  hidden->SetUnits(kLengthKind);
  hidden->SetFloatValue(72.0f);
  // A copy of the text, taken before the defaults change, to compare with afterwards.
  const std::string hiddenBefore = hidden->GetText().NarrowData();
  const int otherBefore = otherKind.textsSet;

  ZEKContext::Get()->SetDefaultUnits(kLengthKind, kMillimetreUnits);
  // 72 shows as 25.4mm, which is one inch, so the stored value counts 72 to the inch.
  EXPECT_EQ(Narrow(known.GetText()), "25.4mm");
  EXPECT_TRUE(known.IsKnown());
  EXPECT_TRUE(unknown.GetText().IsEmpty());
  // The count is compared because showing the value again in plain units would give the same text.
  EXPECT_EQ(otherKind.textsSet, otherBefore);
  EXPECT_EQ(hidden->GetText().NarrowData(), hiddenBefore);

  const int knownBefore = known.textsSet;
  ZEKContext::Get()->SetDefaultUnits(kLengthKind, kMillimetreUnits);
  EXPECT_EQ(known.textsSet, knownBefore) << "the same units change nothing";
}

}  // namespace
