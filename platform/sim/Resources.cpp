/*
 * Builds resource files in the current world, exposes the search chain and load flag, and encodes
 * single resources. A ResourceFileBuilder carries the generation of its world and a file reference
 * number, and its chained edits are silently dropped once that world is replaced. The encoders
 * return plain bytes of the type that Add takes.
 */
#include "sim/Resources.h"

#include "core/World.h"
#include "resources/ResourceFormats.h"
#include "resources/ResourceMap.h"

namespace sim {

ResourceFileBuilder& ResourceFileBuilder::Add(ResType type, SInt16 id, std::vector<uint8_t> bytes,
                                              std::string name) {
  // A reference number alone does not tell which world it came from; without this check an old
  // builder could change a file in a newer world.
  if (world_ == core::TheWorld().Generation()) {
    resources::PutResource(refNum_, {type, id}, std::move(bytes), std::move(name));
  }
  return *this;
}

ResourceFileBuilder& ResourceFileBuilder::Remove(ResType type, SInt16 id) {
  if (world_ == core::TheWorld().Generation()) resources::RemoveResource(refNum_, {type, id});
  return *this;
}

ResourceFileBuilder AddResourceFile(std::string name) {
  return {core::TheWorld().Generation(), resources::AddFile(std::move(name))};
}

ResourceFileBuilder SystemResourceFile() {
  // Unlike AddResourceFile, this adds no file: the builder is pointed at kSystemResFile.
  return {core::TheWorld().Generation(), kSystemResFile};
}

std::vector<SInt16> ResourceChain() {
  return resources::SearchPath();
}

bool SetResourceChain(const std::vector<SInt16>& files) {
  return resources::SetSearchPath(files);
}

bool ResLoad() {
  return resources::State().resLoad;
}

const std::vector<bool>& ResLoadChanges() {
  // The caller gets the live log and must copy it to compare before and after.
  return resources::State().resLoadChanges;
}

std::vector<uint8_t> StrList(const std::vector<std::string>& strings,
                             std::optional<uint16_t> claimedCount) {
  return resources::WriteStrList(strings, claimedCount);
}

std::vector<uint8_t> Cursor(const std::array<uint16_t, 16>& data,
                            const std::array<uint16_t, 16>& mask, Point hotSpot) {
  return resources::WriteCursor({data, mask, hotSpot.v, hotSpot.h});
}

std::vector<uint8_t> Itl0(char decimalSeparator, char thousandsSeparator) {
  return resources::WriteItl0(decimalSeparator, thousandsSeparator);
}

std::vector<uint8_t> PixPatBytes(const std::array<uint8_t, 8>& pattern, uint16_t red,
                                 uint16_t green, uint16_t blue) {
  return resources::WritePixPat({pattern, red, green, blue});
}

}  // namespace sim
