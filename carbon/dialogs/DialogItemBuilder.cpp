/*
 * Turns the parsed records of a 'DITL' into live items of a dialog. BuildDialogItems walks the
 * records and derives the IDs, BuildDialogItem chooses an item type from a record's kind, and the
 * small builders create the item through the dialog before setting its text, picture or style. A
 * control record takes a longer way: its data gives a resource ID, the ID a 'CNTL' template, and
 * the template's procID a definition row whose bits decide which setters run. A null item at any
 * stage is passed up and ends the walk, while the items made before it stay in the dialog.
 */
#include "carbon/dialogs/DialogItemBuilder.h"

#include <algorithm>
#include <string>

#include "carbon/dialogs/ControlDefinitions.h"
#include "carbon/items/MacTextCheckBox.h"
#include "carbon/items/ZEKPictureStatic.h"
#include "model/dialogs/ItemTypeNames.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKItem.h"
#include "model/lists/ZEKList.h"

namespace {

constexpr int32_t kUserItemStyle = 4;
// Edit text bounds grow by this much on each side before the item is made: a top of 10 becomes 7
// and a bottom of 26 becomes 29.
constexpr int32_t kEditTextOutset = 3;

// Item data up to its first NUL, as the item's text.
ZEKString TextOf(const std::vector<uint8_t>& data) {
  // Data without a NUL is taken whole, because find then returns the end; empty data gives an
  // empty text.
  const std::string text(data.begin(), std::find(data.begin(), data.end(), 0));
  return ZEKString(text.c_str());
}

// The first two data bytes, big-endian; nothing with fewer.
std::optional<int16_t> ResourceIDOf(const std::vector<uint8_t>& data) {
  if (data.size() < 2) return std::nullopt;
  // Bytes 01 80 give 384 and FF FF give -1; bytes after the second are ignored.
  return static_cast<int16_t>((data[0] << 8) | data[1]);
}

// Callers compute in 32 bits and clamp here, so an edge of 32766 moved out by 3 stops at 32767
// instead of wrapping to a negative coordinate.
int16_t Saturated(int32_t value) {
  return static_cast<int16_t>(std::clamp<int32_t>(value, INT16_MIN, INT16_MAX));
}

ZEKRect Outset(const ZEKRect& r, int32_t by) {
  return {Saturated(r.top - by), Saturated(r.left - by), Saturated(r.bottom + by),
          Saturated(r.right + by)};
}

// The builders below make their items through this one call; options stay 0 except for controls,
// which pass those of their definition row.
ZEKItem* Create(ZEKDialog& dialog, int32_t id, const char* typeName, const ZEKRect& bounds,
                uint32_t options = 0) {
  return dialog.CreateItem(id, typeName, bounds, {}, 0, options);
}

ZEKItem* BuildUserItem(ZEKDialog& dialog, int32_t id, const ZEKRect& bounds) {
  ZEKItem* item = Create(dialog, id, ZEKItemType::kFrame, bounds);
  if (item != nullptr) item->SetItemStyle(kUserItemStyle);
  return item;
}

ZEKItem* BuildTextItem(ZEKDialog& dialog, int32_t id, const char* typeName, const ZEKRect& bounds,
                       const std::vector<uint8_t>& data) {
  ZEKItem* item = Create(dialog, id, typeName, bounds);
  if (item != nullptr) item->SetText(TextOf(data));
  return item;
}

ZEKItem* BuildPicture(ZEKDialog& dialog, int32_t id, const DialogItemRecord& record) {
  const std::optional<int16_t> pictureID = ResourceIDOf(record.data);
  // Leaving before Create means that a record without a full ID adds no item to the dialog.
  if (!pictureID) return nullptr;
  ZEKItem* item = Create(dialog, id, ZEKPictureStatic::kTypeName, record.bounds);
  if (item != nullptr) item->SetPictureID(ZEKItem::PictureKind::kNormal, *pictureID, nullptr);
  return item;
}

// The set-up after creation, in its order: text, list, style, justification, pictures, values.
void SetUpControl(ZEKDialog& dialog, ZEKItem& item, const ControlDefinition& row,
                  const ControlTemplate& control) {
  using Kind = ZEKItem::PictureKind;
  // The low three bits of the procID are the variation, so procID 10 gives variation 2.
  const int32_t variation = control.procID & 7;
  item.SetText(ZEKString(control.title.c_str()));
  // An item with a list fills it from the list resource the control's minimum names.
  if (ZEKList* list = item.GetList()) list->LoadFromResource(nullptr, control.minimum, nullptr);
  // The same item becomes both the default item and the default button, which the dialog holds as
  // two separate IDs.
  if ((row.setup & ControlDefinition::kDefaultButton) != 0) {
    dialog.SetDefaultItemID(item.GetID());
    dialog.SetDefaultButtonID(item.GetID());
  }
  if (row.TakesStyle(variation)) item.SetItemStyle(variation);
  // The control's value doubles as the justification here; anything outside 0 to 2 leaves the
  // item's own setting alone.
  if ((row.setup & ControlDefinition::kJustification) != 0 && control.value >= 0 &&
      control.value <= 2) {
    item.SetJustify(control.value);
  }
  if ((row.setup & ControlDefinition::kPictures) != 0) {
    item.SetPictureID(Kind::kNormal, control.value, nullptr);
    // Minimum and maximum serve as picture IDs here, with 0 meaning the normal picture: value 200,
    // minimum 0 and maximum 202 give 200 for normal, 200 for selected and 202 for disabled.
    item.SetPictureID(Kind::kSelected, control.minimum != 0 ? control.minimum : control.value,
                      nullptr);
    item.SetPictureID(Kind::kDisabled, control.maximum != 0 ? control.maximum : control.value,
                      nullptr);
  }
  if ((row.setup & ControlDefinition::kValues) != 0) {
    item.SetIntValue(control.value);
    item.SetIntMin(control.minimum);
    item.SetIntMax(control.maximum);
  }
}

// The ID, the template and the definition row are looked up in turn, and a failed lookup returns
// null before anything is created in the dialog.
ZEKItem* BuildControl(ZEKDialog& dialog, int32_t id, const DialogItemRecord& record) {
  const std::optional<int16_t> controlID = ResourceIDOf(record.data);
  if (!controlID) return nullptr;
  const std::optional<ControlTemplate> control = LoadControlTemplate(*controlID);
  if (!control) return nullptr;
  const ControlDefinition* row = FindControlDefinition(control->procID);
  if (row == nullptr) return nullptr;
  // A registered item type named by the title: the title is not its text.
  if (row->typeName == nullptr) return Create(dialog, id, control->title.c_str(), record.bounds);
  ZEKItem* item = Create(dialog, id, row->typeName, record.bounds, row->options);
  if (item != nullptr) SetUpControl(dialog, *item, *row, *control);
  return item;
}

}  // namespace

ZEKItem* BuildDialogItem(ZEKDialog& dialog, const DialogItemRecord& record, int32_t id) {
  switch (record.kind) {
    case kUserItemKind:
      return BuildUserItem(dialog, id, record.bounds);
    case kButtonItemKind:
      return BuildTextItem(dialog, id, ZEKItemType::kTextPushButton, record.bounds, record.data);
    case kCheckBoxItemKind:
      return BuildTextItem(dialog, id, MacTextCheckBox::kTypeName, record.bounds, record.data);
    case kRadioItemKind:
      return BuildTextItem(dialog, id, ZEKItemType::kTextRadioButton, record.bounds, record.data);
    case kControlItemKind:
      return BuildControl(dialog, id, record);
    case kStaticTextItemKind:
      return BuildTextItem(dialog, id, ZEKItemType::kTextStatic, record.bounds, record.data);
    case kEditTextItemKind:
      return BuildTextItem(dialog, id, ZEKItemType::kTextEdit,
                           Outset(record.bounds, kEditTextOutset), record.data);
    // Both kinds carry a resource ID as data, and both end up as a picture item using it as a
    // picture ID.
    case kIconItemKind:
    case kPictureItemKind:
      return BuildPicture(dialog, id, record);
    default:
      return nullptr;
  }
}

std::optional<int32_t> BuildDialogItems(ZEKDialog& dialog, const DialogItemRecords& items,
                                        int32_t base, const std::function<void(ZEKItem&)>& added) {
  for (int32_t position = 1; position <= items.count; ++position) {
    // The sum is made in 64 bits because base comes from the caller: INT32_MAX + 1 would overflow
    // as int32_t, but here it fails the range test and is reported as 2147483647.
    const int64_t id = int64_t{base} + position;
    const bool fits = id >= INT32_MIN && id <= INT32_MAX;
    const auto index = static_cast<std::size_t>(position - 1);
    // The count is what the list claims and may exceed the parsed records. With a count of 5,
    // three records and base 100, three items are built and 104 is returned.
    ZEKItem* item = fits && index < items.records.size()
                        ? BuildDialogItem(dialog, items.records[index], static_cast<int32_t>(id))
                        : nullptr;
    if (item == nullptr) return static_cast<int32_t>(std::clamp<int64_t>(id, INT32_MIN, INT32_MAX));
    added(*item);
  }
  return std::nullopt;
}
