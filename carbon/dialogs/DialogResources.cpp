/*
 * Reads 'DLOG', 'DITL' and 'CNTL' resources into plain structures. DialogResources::Load fetches
 * the dialog record first, because its template names the item list to fetch next. The parsers
 * step through raw bytes with a cursor in the order of the record layout and stop at the first
 * read that fails. WithBytes keeps the handle locked while a parser runs, and the parsers copy
 * what they return, so the results hold no pointer into a resource.
 */
#include "carbon/dialogs/DialogResources.h"

#include <algorithm>

#include <mac/Resources.h>

#include "carbon/windows/BigEndianCursor.h"
#include "carbon/windows/MacRect.h"
#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"

namespace {

constexpr ResType kDialogType = kx::FourCC("DLOG");
constexpr ResType kItemListType = kx::FourCC("DITL");
constexpr ResType kControlType = kx::FourCC("CNTL");
// Bounds, procID, visible, close box, their fill bytes and the refCon come before the list ID.
constexpr std::size_t kBeforeItemListID = 18 - 8;

// Tested before the ID is narrowed to 16 bits; otherwise 65664 would turn into 128 and load an
// unrelated resource.
bool FitsResourceID(int32_t id) {
  return id >= INT16_MIN && id <= INT16_MAX;
}

// The handle's bytes; an empty handle throws 'Parm'.
template <typename Use>
auto WithBytes(Handle handle, Use use) {
  // The handle itself must not be null, since it is dereferenced here; the test is for a handle
  // whose block is gone, as happens when a resource has been purged.
  if (*handle == nullptr) throw Tessel::KXErrException(kErrParameter);
  const Size size = GetHandleSize(handle);
  // The lock stops the Memory Manager from moving the block while use reads through the raw
  // pointer. Restoring the saved state, rather than unlocking, leaves a handle locked if it was
  // locked before.
  const SInt8 state = HGetState(handle);
  HLock(handle);
  auto result = use(reinterpret_cast<const unsigned char*>(*handle),
                    static_cast<std::size_t>(size > 0 ? size : 0));
  HSetState(handle, state);
  return result;
}

}  // namespace

std::optional<DialogTemplate> ParseDialogTemplate(const unsigned char* data, std::size_t size) {
  BigEndianCursor cursor(data, size);
  Rect bounds;
  int16_t itemListID = 0;
  unsigned char title[256];
  // The rectangle takes 8 bytes and the skip 10, so the item list ID is read at offset 18,
  // directly before the title.
  if (!cursor.ReadRect(bounds) || !cursor.Skip(kBeforeItemListID) || !cursor.ReadI16(itemListID) ||
      !cursor.ReadPascalString(title)) {
    return std::nullopt;
  }
  // title[0] is the length and the characters start at title + 1; passing the length keeps a NUL
  // inside the title from cutting it short.
  return DialogTemplate{ToZEKRect(bounds), itemListID,
                        std::string(reinterpret_cast<const char*>(title + 1), title[0])};
}

std::optional<ControlTemplate> ParseControlTemplate(const unsigned char* data, std::size_t size) {
  // Bounds, then the value, visible and a fill byte, then maximum, minimum and procID; the refCon
  // comes before the title.
  constexpr std::size_t kBoundsSize = 8;
  constexpr std::size_t kVisibleAndFill = 2;
  constexpr std::size_t kRefCon = 4;
  BigEndianCursor cursor(data, size);
  ControlTemplate control{};
  unsigned char title[256];
  // The fixed reads add up to 22 bytes (8 + 2 + 2 + 2 + 2 + 2 + 4), and the title's length byte
  // makes 23 the smallest record that parses.
  if (!cursor.Skip(kBoundsSize) || !cursor.ReadI16(control.value) ||
      !cursor.Skip(kVisibleAndFill) || !cursor.ReadI16(control.maximum) ||
      !cursor.ReadI16(control.minimum) || !cursor.ReadI16(control.procID) ||
      !cursor.Skip(kRefCon) || !cursor.ReadPascalString(title)) {
    return std::nullopt;
  }
  control.title.assign(reinterpret_cast<const char*>(title + 1), title[0]);
  return control;
}

std::optional<ControlTemplate> LoadControlTemplate(int16_t id) {
  const Handle control = GetResource(kControlType, id);
  if (control == nullptr) return std::nullopt;
  return WithBytes(control, ParseControlTemplate);
}

int32_t CountDialogItems(const unsigned char* data, std::size_t size) {
  BigEndianCursor cursor(data, size);
  // The list stores its count minus one: 4 means five items and -1 an empty list. Starting at -1
  // makes a failed read count as empty too.
  int16_t countMinusOne = -1;
  return cursor.ReadI16(countMinusOne) && countMinusOne >= 0 ? countMinusOne + 1 : 0;
}

DialogItemRecords ParseDialogItems(const unsigned char* data, std::size_t size) {
  // Four skipped bytes, 8 of bounds, the type and the data length.
  constexpr std::size_t kRecordHeader = 14;
  constexpr uint8_t kDisabledBit = 0x80;
  DialogItemRecords items{CountDialogItems(data, size), {}};
  BigEndianCursor cursor(data, size);
  // Steps over the count read above. The result can be ignored, because data too short for it gave
  // a count of 0 and the loop does not run.
  cursor.Skip(2);
  // A claimed count never reserves more records than the bytes could hold.
  items.records.reserve(std::min<std::size_t>(static_cast<std::size_t>(items.count),
                                              cursor.Remaining() / kRecordHeader));
  for (int32_t position = 1; position <= items.count; ++position) {
    Rect bounds;
    uint8_t type = 0;
    uint8_t length = 0;
    // A cut record ends the parse but leaves the claimed count as it is, so records can be shorter
    // than count; BuildDialogItems relies on that to report the first lost item.
    if (!cursor.Skip(4) || !cursor.ReadRect(bounds) || !cursor.ReadU8(type) ||
        !cursor.ReadU8(length) || cursor.Remaining() < length) {
      break;
    }
    const unsigned char* first = data + cursor.Offset();
    // A type byte of 0x88 becomes kind 8 with disabled set.
    items.records.push_back({ToZEKRect(bounds),
                             static_cast<uint8_t>(type & ~kDisabledBit),
                             (type & kDisabledBit) != 0,
                             {first, first + length}});
    cursor.Skip(length);
    // Records start at even offsets, so 5 data bytes are followed by one pad byte.
    cursor.AlignEven();
  }
  return items;
}

// Can be called again on the same object, since the earlier handles are released first. missingID
// follows the resource being looked for: the dialog's ID until the template is parsed, then the
// item list's, which it also holds after success.
KXErr DialogResources::Load(int32_t dialogID, int32_t& missingID) {
  Release();
  missingID = dialogID;
  if (!FitsResourceID(dialogID)) return kx::FourCCErr("DLOG");
  // Looks in the current resource file alone, unlike LoadControlTemplate, whose GetResource
  // searches the whole chain.
  dialog_ = Get1Resource(kDialogType, static_cast<ResID>(dialogID));
  if (dialog_ == nullptr) return kx::FourCCErr("DLOG");
  std::optional<DialogTemplate> parsed = WithBytes(dialog_, ParseDialogTemplate);
  if (!parsed) {
    Release();
    return kx::FourCCErr("DLOG");
  }
  template_ = std::move(*parsed);
  missingID = template_.itemListID;
  itemList_ = Get1Resource(kItemListType, template_.itemListID);
  if (itemList_ == nullptr) {
    Release();
    return kx::FourCCErr("DITL");
  }
  items_ = WithBytes(itemList_, ParseDialogItems);
  return kErrNone;
}

// Clearing the handles lets the destructor run after a failed Load or an explicit Release without
// releasing anything twice. The records are emptied, but template_ keeps its last value.
void DialogResources::Release() {
  if (itemList_ != nullptr) ReleaseResource(itemList_);
  if (dialog_ != nullptr) ReleaseResource(dialog_);
  itemList_ = nullptr;
  dialog_ = nullptr;
  items_ = {};
}
