#include "sim/Scrap.h"

#include "scrap/ScrapRecord.h"

namespace sim {

// Another application put these on the clipboard: a new clipboard with a new reference.
void SetScrap(std::vector<ScrapFlavor> flavors) {
  OpaqueScrapRef& scrap = scrap::ClearCurrent();
  for (ScrapFlavor& flavor : flavors)
    scrap.flavors.push_back({flavor.type, flavor.flags, std::move(flavor.bytes)});
}

std::vector<ScrapFlavor> Scrap() {
  std::vector<ScrapFlavor> flavors;
  for (const OpaqueScrapRef::Flavor& flavor : scrap::Current().flavors)
    flavors.push_back({flavor.type, flavor.bytes, flavor.flags});
  return flavors;
}

}  // namespace sim
