// Test fixtures of the Resource Manager: resource files, the chain, and writers of the formats
// the stand-in knows. All data is big-endian.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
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

}  // namespace sim
