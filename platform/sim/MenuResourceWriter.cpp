// The writer of 'MENU' resources, with the lies a hostile one may tell.
#include "core/BigEndianWriter.h"
#include "sim/Resources.h"

namespace sim {

std::vector<uint8_t> MenuTemplate(const MenuTemplateFields& fields) {
  core::BigEndianWriter writer;
  for (const int16_t value : {fields.id, fields.width, fields.height, fields.procID, int16_t{0}})
    writer.U16(static_cast<uint16_t>(value));
  writer.U32(fields.enableFlags);
  writer.PascalString(fields.title, fields.claimedTitleLength);
  for (const MenuItemTemplate& item : fields.items)
    writer.PascalString(item.text).U8(item.icon).U8(item.key).U8(item.mark).U8(item.style);
  if (fields.closed) writer.U8(0);
  return writer.Take();
}

}  // namespace sim
