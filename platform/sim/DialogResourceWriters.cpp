// The writers of the classic dialog resources ('DLOG', 'ALRT', 'DITL' and 'CNTL') and of the
// pictures and colour icons items show.
#include <algorithm>

#include "core/BigEndianWriter.h"
#include "sim/Resources.h"

namespace sim {

namespace {

// Writes the 8 bytes in QuickDraw's order, top, left, bottom, right, and returns the writer so
// that calls can be chained.
core::BigEndianWriter& WriteRect(core::BigEndianWriter& writer, const Rect& r) {
  for (const SInt16 value : {r.top, r.left, r.bottom, r.right})
    writer.U16(static_cast<uint16_t>(value));
  return writer;
}

std::vector<uint8_t> BytesOf(std::string_view text) {
  return {text.begin(), text.end()};
}

}  // namespace

std::vector<uint8_t> DialogTemplate(Rect bounds, int16_t itemListID, std::string_view title) {
  constexpr uint16_t kProcID = 5;
  core::BigEndianWriter writer;
  // After the bounds and window definition come the visible and go-away flags, each followed by a
  // filler byte, and a zero reference constant.
  WriteRect(writer, bounds).U16(kProcID).U8(1).U8(0).U8(1).U8(0).U32(0);
  return writer.U16(static_cast<uint16_t>(itemListID)).PascalString(title).Take();
}

std::vector<uint8_t> AlertTemplate(Rect bounds, int16_t itemListID, uint16_t stages) {
  core::BigEndianWriter writer;
  return WriteRect(writer, bounds).U16(static_cast<uint16_t>(itemListID)).U16(stages).Take();
}

DialogItem TextItem(uint8_t type, Rect bounds, std::string_view text) {
  // An item's length is stored in one byte, so longer text is cut to 255 bytes.
  return {bounds, type, BytesOf(text.substr(0, 255)), std::nullopt};
}

DialogItem ResourceItem(uint8_t type, Rect bounds, int16_t resourceID) {
  const auto id = static_cast<uint16_t>(resourceID);
  // The item's data is the resource ID, high byte first: 128 becomes 00 80 and -1 becomes FF FF.
  return {bounds, type, {static_cast<uint8_t>(id >> 8), static_cast<uint8_t>(id)}, std::nullopt};
}

// A claimed count or length replaces only the number written, never the data, so a test can build
// a list whose header disagrees with its contents.
std::vector<uint8_t> DialogItemList(const std::vector<DialogItem>& items,
                                    std::optional<int16_t> claimedCountMinusOne, bool padLast) {
  core::BigEndianWriter writer;
  // The format stores the count less one, so an empty list writes -1, which is FFFF.
  const auto countMinusOne = static_cast<int16_t>(static_cast<int32_t>(items.size()) - 1);
  writer.U16(static_cast<uint16_t>(claimedCountMinusOne.value_or(countMinusOne)));
  for (std::size_t i = 0; i < items.size(); ++i) {
    const DialogItem& item = items[i];
    const std::size_t length = std::min<std::size_t>(item.data.size(), 255);
    WriteRect(writer.U32(0), item.bounds).U8(item.type);
    writer.U8(item.claimedLength.value_or(static_cast<uint8_t>(length)));
    writer.Bytes({item.data.data(), length});
    // Items start on even offsets, so 5 bytes of data get one zero byte after them. The padding
    // follows the real length, not the claimed one, and the last item gets it only with padLast.
    if (length % 2 != 0 && (padLast || i + 1 < items.size())) writer.U8(0);
  }
  return writer.Take();
}

std::vector<uint8_t> ControlTemplate(const ControlTemplateFields& fields) {
  core::BigEndianWriter writer;
  WriteRect(writer, fields.bounds).U16(static_cast<uint16_t>(fields.value)).U8(1).U8(0);
  // The maximum precedes the minimum in this format.
  writer.U16(static_cast<uint16_t>(fields.maximum)).U16(static_cast<uint16_t>(fields.minimum));
  writer.U16(static_cast<uint16_t>(fields.procID)).U32(0);
  return writer.PascalString(fields.title, fields.claimedTitleLength).Take();
}

std::vector<uint8_t> PictureResource(Rect frame, std::size_t dataBytes) {
  core::BigEndianWriter writer;
  // The size field has 16 bits and stops at 0xFFFF, while the resource keeps its full length. The
  // 10 bytes are this field and the frame, so 4 data bytes give a size of 14.
  const std::size_t size = std::min<std::size_t>(10 + dataBytes, 0xFFFF);
  WriteRect(writer.U16(static_cast<uint16_t>(size)), frame);
  std::vector<uint8_t> bytes = writer.Take();
  bytes.resize(10 + dataBytes, 0);
  return bytes;
}

std::vector<uint8_t> ColorIconResource(Rect bounds) {
  constexpr std::size_t kPixMapBytes = 50;
  core::BigEndianWriter writer;
  // The high bit marks a pixel map rather than a bitmap; the rest is a row length of 2 bytes.
  // These 14 bytes are the only ones set before the zero fill to 50.
  WriteRect(writer.U32(0).U16(0x8000 | 2), bounds);
  std::vector<uint8_t> bytes = writer.Take();
  bytes.resize(kPixMapBytes, 0);
  return bytes;
}

}  // namespace sim
