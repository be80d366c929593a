// The open-file dialog's filter over any file name and extension list, in a Japanese world so
// that double-byte names and lists are met: the name is read no further than its length byte
// says (and no further than the 63 bytes a file record holds), and what is listed follows the
// filter's rules.
//
// Header: the record's name length byte, the item's flags (bit 0 folder, bit 1 of a listed type,
// bit 2 not a file record, bit 3 unreadable), the type count (signed). Then the record's 63 name
// bytes and the extension list (up to its first zero byte).
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <mac/AppleEvents.h>
#include <mac/Files.h>
#include <mac/Navigation.h>

#include "FuzzWorld.h"
#include "carbon/dialogs/FileTypeFilter.h"

namespace {

constexpr int16_t kJapanese = 1;
constexpr uint8_t kFolder = 0x01;
constexpr uint8_t kListedType = 0x02;
constexpr uint8_t kNotAFileRecord = 0x04;
constexpr uint8_t kUnreadable = 0x08;
constexpr OSType kListed = FourCC("TEXT");
constexpr std::size_t kNameBytes = sizeof(Str63) - 1;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!ReadyStringWorld(kJapanese) || size > 8192) return 0;
  FuzzBytes in(data, size);
  const uint8_t claimedLength = in.Byte();
  const uint8_t flags = in.Byte();
  const auto count = static_cast<int16_t>(static_cast<int8_t>(in.Byte()));
  const std::string nameBytes = in.Take(kNameBytes);
  const std::string list = in.Rest();

  const std::vector<OSType> types(std::max<int16_t>(count, 0), kListed);
  const FileTypeFilter filter(types.data(), count, list.c_str());

  // The name alone, in a block of exactly its size.
  const std::string shown = nameBytes.substr(0, claimedLength);
  std::string pascal(1, static_cast<char>(shown.size()));
  pascal += shown;
  const auto exact = ExactBlock(pascal.data(), pascal.size());
  const bool byExtension = filter.MatchesExtension(reinterpret_cast<unsigned char*>(exact.get()));
  if (byExtension) {
    const std::size_t dot = shown.rfind('.');
    Require(dot != std::string::npos && dot + 1 < shown.size());
    Require(list.find('.') != std::string::npos);
  }

  // The same name in a file record whose length byte may claim more than it holds.
  FSSpec spec{-100, 2, {}};
  spec.name[0] = claimedLength;
  std::memcpy(spec.name + 1, nameBytes.data(), nameBytes.size());
  AEDesc item{};
  const DescType descriptorType = (flags & kNotAFileRecord) != 0 ? FourCC("alis") : typeFSS;
  Require(AECreateDesc(descriptorType, &spec, sizeof spec, &item) == noErr);
  AEDesc offered = item;
  if ((flags & kUnreadable) != 0) offered.dataHandle = nullptr;
  NavFileOrFolderInfo info{};
  info.isFolder = (flags & kFolder) != 0;
  info.fileAndFolder.fileInfo.finderInfo.fdType = (flags & kListedType) != 0 ? kListed : 0;
  const bool listed = NavFileObjectFilter(&offered, &info, const_cast<FileTypeFilter*>(&filter),
                                          kNavFilteringBrowserList) != 0;
  const bool always = !filter.HasEntries() || descriptorType != typeFSS || info.isFolder ||
                      ((flags & kListedType) != 0 && count > 0);
  if (always) Require(listed);
  if (!always && (flags & kUnreadable) != 0) Require(!listed);
  if (!always && (flags & kUnreadable) == 0) Require(listed == byExtension);
  AEDisposeDesc(&item);
  return 0;
}
