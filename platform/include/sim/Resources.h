// Test fixtures of the Resource Manager: resource files, the chain, and writers of the formats
// the stand-in knows. All data is big-endian.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mac/MacTypes.h"

namespace sim {

// Fills a resource file. A builder of an earlier world does nothing.
class ResourceFileBuilder {
 public:
  SInt16 RefNum() const { return refNum_; }
  // Adds the resource, or replaces the one of that type and ID; a handle of the replaced one
  // that was given out reads empty from then on.
  ResourceFileBuilder& Add(ResType type, SInt16 id, std::vector<uint8_t> bytes,
                           std::string name = {});
  ResourceFileBuilder& Remove(ResType type, SInt16 id);

 private:
  friend ResourceFileBuilder AddResourceFile(std::string name);
  friend ResourceFileBuilder SystemResourceFile();
  ResourceFileBuilder(uint64_t world, SInt16 refNum) : world_(world), refNum_(refNum) {}

  uint64_t world_;
  SInt16 refNum_;
};

// Opens a new empty file on top of the chain and makes it current, as opening a file does.
ResourceFileBuilder AddResourceFile(std::string name);
// The system file, at the bottom of every chain. It starts with 'KCHR' 0 (the US layout),
// 'CURS' 1 to 4 (I-beam, cross, plus, watch) and 'itl0' 0 ('.' and ',').
ResourceFileBuilder SystemResourceFile();

// The files a search passes: the current file first, down to the system file.
std::vector<SInt16> ResourceChain();
// Makes the chain exactly these files with the first one current, as a host that swaps chains
// does. False, changing nothing, unless every file is open, appears once and the system file
// comes last. Files left out stay open for a later chain.
bool SetResourceChain(const std::vector<SInt16>& files);

// The ResLoad state, and every value SetResLoad was given in this world, oldest first.
bool ResLoad();
const std::vector<bool>& ResLoadChanges();

// 'DLOG': bounds, procID 5, visible, close box, refCon 0, the item list's ID and the title (cut
// at 255 bytes): 21 bytes and the title.
std::vector<uint8_t> DialogTemplate(Rect bounds, int16_t itemListID, std::string_view title);

// 'ALRT': bounds, the item list's ID and the stages word: 12 bytes.
std::vector<uint8_t> AlertTemplate(Rect bounds, int16_t itemListID, uint16_t stages = 0);

// One record of a 'DITL': the kind's byte (bit 7 = disabled) and its data. A claimed length
// makes the record lie about its data: more claimed than written runs past the end.
struct DialogItem {
  Rect bounds{};
  uint8_t type = 0;
  std::vector<uint8_t> data;
  std::optional<uint8_t> claimedLength;
};
// Items with text data (user items, buttons, check boxes, radios, statics, edits and any other
// kind), with a control's 'CNTL' ID, or with an icon's or picture's ID.
DialogItem TextItem(uint8_t type, Rect bounds, std::string_view text);
DialogItem ResourceItem(uint8_t type, Rect bounds, int16_t resourceID);
// 'DITL': the count minus one as i16, then each record (reserved u32, bounds, type, data length,
// data, a pad byte after odd data). A claimed count stands for the count minus one; without
// padLast the last record's pad byte is left out.
std::vector<uint8_t> DialogItemList(const std::vector<DialogItem>& items,
                                    std::optional<int16_t> claimedCountMinusOne = std::nullopt,
                                    bool padLast = true);

// 'CNTL': bounds, value, visible, a fill byte, maximum, minimum, procID, refCon 0 and the title
// (cut at 255 bytes): 23 bytes and the title. A claimed title length may exceed the title.
struct ControlTemplateFields {
  Rect bounds{};
  int16_t value = 0;
  int16_t minimum = 0;
  int16_t maximum = 0;
  int16_t procID = 0;
  std::string title;
  std::optional<uint8_t> claimedTitleLength;
};
std::vector<uint8_t> ControlTemplate(const ControlTemplateFields& fields);

// 'MENU': the ID, width, height, procID, a filler word, the enable flags (bit 0 the title, bit i
// item i), the title, then per item its text, icon, key, mark and style bytes, and a closing
// empty text. Texts are cut at 255 bytes; a claimed title length may exceed the title, and
// without closed the closing byte is left out.
struct MenuItemTemplate {
  std::string text;
  uint8_t icon = 0;
  uint8_t key = 0;
  uint8_t mark = 0;
  uint8_t style = 0;
};
struct MenuTemplateFields {
  int16_t id = 0;
  int16_t width = 0;
  int16_t height = 0;
  int16_t procID = 0;
  uint32_t enableFlags = 0xFFFFFFFF;
  std::string title;
  std::vector<MenuItemTemplate> items;
  std::optional<uint8_t> claimedTitleLength;
  bool closed = true;
};
std::vector<uint8_t> MenuTemplate(const MenuTemplateFields& fields);

// 'STR#': a u16 count, then Pascal strings (each cut at 255 bytes). A claimed count makes the
// list lie about its length.
std::vector<uint8_t> StrList(const std::vector<std::string>& strings,
                             std::optional<uint16_t> claimedCount = std::nullopt);
// 'CURS': 16 u16 rows of image bits, 16 u16 rows of mask bits (most significant bit leftmost),
// then the hot spot as i16 v and h: 68 bytes.
std::vector<uint8_t> Cursor(const std::array<uint16_t, 16>& data,
                            const std::array<uint16_t, 16>& mask, Point hotSpot);
// 'itl0': byte 0 the decimal separator, byte 1 the thousands separator.
std::vector<uint8_t> Itl0(char decimalSeparator, char thousandsSeparator);
// 'ppat', the stand-in's own format read by GetPixPat: 8 pattern bytes (one row each, most
// significant bit leftmost), then the colour of the set bits as u16 red, green and blue: 14
// bytes.
std::vector<uint8_t> PixPatBytes(const std::array<uint8_t, 8>& pattern, uint16_t red,
                                 uint16_t green, uint16_t blue);

// 'PICT': the size word and the frame (10 bytes), then dataBytes zero bytes of drawing.
std::vector<uint8_t> PictureResource(Rect frame, std::size_t dataBytes = 0);
// 'cicn' as far as the stand-in reads it: a pixel map's base address, row bytes and bounds,
// padded to the pixel map's 50 bytes.
std::vector<uint8_t> ColorIconResource(Rect bounds);

}  // namespace sim
