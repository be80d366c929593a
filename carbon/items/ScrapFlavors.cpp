/*
 * Reads the current scrap through calls that throw on failure; the scrap reference is fetched anew
 * for each query rather than kept.
 */
#include "carbon/items/ScrapFlavors.h"

#include <algorithm>
#include <vector>

#include "carbon/windows/OSStatusException.h"

ScrapRef GetCurrentScrapChecked() {
  ScrapRef scrap = nullptr;
  ThrowIfOSStatus(GetCurrentScrap(&scrap));
  return scrap;
}

Size GetScrapFlavorSizeChecked(ScrapFlavorType type) {
  Size size = 0;
  ThrowIfOSStatus(GetScrapFlavorSize(GetCurrentScrapChecked(), type, &size));
  return size;
}

bool ScrapHasFlavor(ScrapFlavorType type) {
  ScrapRef scrap = GetCurrentScrapChecked();
  UInt32 count = 0;
  ThrowIfOSStatus(GetScrapFlavorCount(scrap, &count));
  std::vector<ScrapFlavorInfo> infos(count);
  if (count != 0) ThrowIfOSStatus(GetScrapFlavorInfoList(scrap, &count, infos.data()));
  // The second call may change count, so the list is cut to what was delivered but never grown
  // past what was allocated.
  infos.resize(std::min<std::size_t>(count, infos.size()));
  return std::any_of(infos.begin(), infos.end(),
                     [type](const ScrapFlavorInfo& info) { return info.flavorType == type; });
}

std::string ReadScrapFlavor(ScrapFlavorType type) {
  ScrapRef scrap = GetCurrentScrapChecked();
  const Size size = std::max<Size>(GetScrapFlavorSizeChecked(type), 0);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  Size read = size;
  ThrowIfOSStatus(GetScrapFlavorData(scrap, type, &read, bytes.data()));
  // The call reports the actual size in read. With a size of 10, a read of 7 leaves 7 bytes, and
  // one of 12 leaves 10.
  bytes.resize(static_cast<std::size_t>(std::clamp<Size>(read, 0, size)));
  return bytes;
}
