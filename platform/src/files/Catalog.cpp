// The catalogue's folder look-up: by volume and directory ID, over the folders a test entered.
#include <algorithm>
#include <cstring>

#include "core/Arguments.h"
#include "core/FaultList.h"
#include "core/World.h"
#include "mac/Files.h"
#include "mac/MacErrors.h"

namespace {

constexpr SInt16 kByDirectoryID = -1;
constexpr char kApi[] = "PBGetCatInfoSync";

}  // namespace

OSErr PBGetCatInfoSync(CInfoPBPtr paramBlock) {
  // Comes before the argument checks, so an injected failure is answered even for a null parameter
  // block.
  if (const std::optional<int32_t> injected =
          core::InjectedFailure(sim::Api::PBGetCatInfoSync, dirNFErr)) {
    return static_cast<OSErr>(*injected);
  }
  if (!core::Given(paramBlock, kApi)) return paramErr;
  DirInfo& info = paramBlock->dirInfo;
  // Only look-up by directory ID is answered; any other index gets paramErr with the block
  // unchanged.
  if (info.ioFDirIndex != kByDirectoryID) return paramErr;
  const sim::CatalogFolder* folder =
      core::TheWorld().files.FindFolder(info.ioVRefNum, info.ioDrDirID);
  if (folder == nullptr) return dirNFErr;
  if (info.ioNamePtr != nullptr) {
    // The name goes out as a Pascal string: a length byte, then the characters with no terminator.
    // Str63 leaves room for 63, so a 70-byte name is cut to its first 63 bytes. The caller's
    // buffer must hold a full Str63.
    const std::size_t length = std::min<std::size_t>(folder->name.size(), sizeof(Str63) - 1);
    info.ioNamePtr[0] = static_cast<unsigned char>(length);
    std::memcpy(info.ioNamePtr + 1, folder->name.data(), length);
  }
  info.ioVRefNum = folder->volume;
  info.ioDrParID = folder->parentID;
  return noErr;
}
