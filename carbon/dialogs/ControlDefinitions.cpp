/*
 * Maps the procID of a control to a constant table row that names the item type to create and the
 * set-up it needs. FindControlDefinition splits the number and scans the table from the top, and
 * the first row that fits wins. The result points into static storage, so it stays valid and is
 * not to be freed. TakesStyle then tells from the row whether a variation is also the item's
 * style.
 */
#include "carbon/dialogs/ControlDefinitions.h"

#include <iterator>

#include "carbon/items/MacTextCheckBox.h"
#include "carbon/items/MacTextStatic.h"
#include "model/dialogs/ItemTypeNames.h"

namespace {

using Style = ControlDefinition::StyleWhen;
constexpr uint8_t kJustify = ControlDefinition::kJustification;
constexpr uint8_t kPictures = ControlDefinition::kPictures;
constexpr uint8_t kValues = ControlDefinition::kValues;
constexpr uint8_t kDefault = ControlDefinition::kDefaultButton;
// A text edit made of definition 1100 is created with this option.
constexpr uint32_t kOptionsOf1100 = 4;

// The values follow the member order of ControlDefinition, so moving a member there means changing
// the rows here. Definition 0 has a row for each variation it supports, and variations 3, 5, 6 and
// 7 find nothing. Definitions 1070 and 1100 make the same item type, but only 1100 carries
// options.
constexpr ControlDefinition kDefinitions[] = {
    {0, 0, ZEKItemType::kTextPushButton, 0, Style::kNever, 0},
    {0, 1, MacTextCheckBox::kTypeName, 0, Style::kNever, 0},
    {0, 2, ZEKItemType::kTextRadioButton, 0, Style::kNever, 0},
    {0, 4, ZEKItemType::kTextPushButton, kDefault, Style::kNever, 0},
    {1, -1, "ZEK Scrollbar Type", kValues, Style::kNever, 0},
    {5, -1, "ZEK Progress Bar Type", kValues, Style::kNever, 0},
    {7, -1, "ZEK Chasing Arrows Type", 0, Style::kNever, 0},
    {63, -1, "ZEK Popup List Type", 0, Style::kNever, 0},
    {1000, -1, ZEKItemType::kFrame, 0, Style::kUpTo4, 0},
    {1010, -1, ZEKItemType::kListBox, 0, Style::kAbove0, 0},
    {1011, -1, ZEKItemType::kHierarchyListBox, 0, Style::kAbove0, 0},
    {1020, -1, "ZEK Picture Push Button Type", kPictures, Style::k0Or1, 0},
    {1021, -1, ZEKItemType::kPictureRadioButton, kPictures, Style::k0Or1, 0},
    {1022, -1, "ZEK Picture Static Type", kPictures, Style::kNever, 0},
    {1023, -1, "ZEK Picture Check Box Button Type", kPictures, Style::k0Or1, 0},
    {1030, -1, "ZEK Popup Menu Type", 0, Style::kNever, 0},
    {1031, -1, "ZEK Popup List Type", 0, Style::kNever, 0},
    {1040, -1, ZEKItemType::kResize, 0, Style::kNever, 0},
    {1045, -1, "ZEK Dial Type", kValues, Style::kNever, 0},
    {1050, -1, "ZEK Slider Type", kValues, Style::kNever, 0},
    {1055, -1, "ZEK Popup Control Type", kJustify | kValues, Style::kNever, 0},
    {1056, -1, "ZEK Popup Control Button Type", kJustify | kValues, Style::kNever, 0},
    {1057, -1, "ZEK Popup Spin Edit Control Type", kJustify | kValues, Style::kNever, 0},
    {1060, -1, "ZEK Spin Edit Type", kJustify, Style::k0Or1, 0},
    {1061, -1, "ZEK Spin Edit Popup Type", kJustify, Style::k0Or4, 0},
    {1062, -1, "ZEK Spin Edit Popup Type", kJustify, Style::k0Or4, 0},
    {1070, -1, ZEKItemType::kTextEdit, kJustify, Style::k0Or2, 0},
    {1071, -1, "ZEK Text Edit Popup Type", kJustify, Style::k0Or2, 0},
    {1072, -1, ZEKItemType::kTextStatic, kJustify, Style::kNever, 0},
    {1073, -1, ZEKItemType::kTextEditMultiLine, kJustify, Style::kNever, 0},
    {1074, -1, MacTextStaticMultiLine::kTypeName, kJustify, Style::kNever, 0},
    {1075, -1, "ZEK Text Edit Popup Type", kJustify, Style::k0Or2, 0},
    {1080, -1, ZEKItemType::kUser, 0, Style::kNever, 0},
    {1090, -1, nullptr, 0, Style::kNever, 0},
    {1100, -1, ZEKItemType::kTextEdit, kJustify, Style::kNever, kOptionsOf1100},
    {1200, -1, ZEKItemType::kPasswordTextEdit, 0, Style::kNever, 0},
};

}  // namespace

// For variations of 0 to 7, kUpTo4 refuses 5 to 7. It checks no lower bound, so a negative value
// would pass.
bool ControlDefinition::TakesStyle(int32_t v) const {
  switch (style) {
    case StyleWhen::kNever:
      return false;
    case StyleWhen::kUpTo4:
      return v <= 4;
    case StyleWhen::kAbove0:
      return v > 0;
    case StyleWhen::k0Or1:
      return v == 0 || v == 1;
    case StyleWhen::k0Or2:
      return v == 0 || v == 2;
    case StyleWhen::k0Or4:
      return v == 0 || v == 4;
  }
  // Reached only by a value outside the enumerators. The switch has no default label, so a
  // compiler can warn when a new enumerator lacks a case.
  return false;
}

// For example, 17122 gives definition 17122 / 16 = 1070 and variation 17122 & 7 = 2: the text edit
// row, whose k0Or2 takes 2 as the style.
const ControlDefinition* FindControlDefinition(int32_t procID) {
  // Division rounds towards zero, so without this test -8 would give definition 0, variation 0,
  // and find the push button.
  if (procID < 0) return nullptr;
  const int32_t definitionID = procID / 16;
  // The mask drops bit 3, so procID 9 finds the same check box row as procID 1.
  const int32_t variation = procID & 7;
  for (const ControlDefinition& row : kDefinitions) {
    if (row.definitionID == definitionID && (row.variation < 0 || row.variation == variation)) {
      return &row;
    }
  }
  return nullptr;
}
