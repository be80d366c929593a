/*
 * Decodes 'ALRT' and 'DITL' bytes front to back through a reader whose failed reads come back
 * empty. A cut 'ALRT' gives nothing at all, while a cut 'DITL' keeps the items read so far. Items
 * hold views of their data, not copies.
 */
#include "dialogs/AlertResources.h"

#include "core/BigEndianReader.h"

namespace dialogs {

namespace {

constexpr uint8_t kDisabledBit = 0x80;
constexpr std::size_t kReservedBytes = 4;
constexpr std::size_t kBoundsBytes = 8;

std::optional<Rect> ReadRect(core::BigEndianReader& reader) {
  const auto top = reader.S16();
  const auto left = reader.S16();
  const auto bottom = reader.S16();
  const auto right = reader.S16();
  if (!top || !left || !bottom || !right) return std::nullopt;
  return Rect{*top, *left, *bottom, *right};
}

}  // namespace

std::optional<AlertTemplate> ReadAlertTemplate(std::span<const uint8_t> bytes) {
  core::BigEndianReader reader(bytes);
  const std::optional<Rect> bounds = ReadRect(reader);
  const auto itemListID = reader.S16();
  const auto stages = reader.U16();
  // The stages are read only to require all 12 bytes; their value is not kept.
  if (!bounds || !itemListID || !stages) return std::nullopt;
  return AlertTemplate{*bounds, *itemListID};
}

std::vector<AlertItem> ReadAlertItems(std::span<const uint8_t> bytes) {
  core::BigEndianReader reader(bytes);
  const auto countMinusOne = reader.S16();
  if (!countMinusOne) return {};
  // Widened before adding, so 32767 gives 32768 without overflow; -1 gives an empty list.
  const int32_t count = int32_t{*countMinusOne} + 1;
  std::vector<AlertItem> items;
  while (static_cast<int32_t>(items.size()) < count) {
    if (!reader.Bytes(kReservedBytes + kBoundsBytes)) break;
    const auto kind = reader.U8();
    if (!kind) break;
    const auto data = reader.PascalString();
    if (!data) break;
    // A disabled button, 0x84, becomes 4 and so matches kButtonItem.
    items.push_back({static_cast<uint8_t>(*kind & ~kDisabledBit), *data});
    // The result is ignored, so a last item without its pad byte still counts.
    if (data->size() % 2 != 0) reader.U8();
  }
  return items;
}

}  // namespace dialogs
