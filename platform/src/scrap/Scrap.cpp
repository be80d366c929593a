// The Scrap Manager: one clipboard of ordered flavours, each put once.
#include <algorithm>
#include <cstring>

#include "core/Records.h"
#include "core/Verify.h"
#include "mac/MacErrors.h"
#include "scrap/ScrapRecord.h"

namespace scrap {

// Later calls return the same record until ClearCurrent replaces it.
OpaqueScrapRef& Current() {
  ScrapState& state = core::TheWorld().scrap;
  if (state.current == nullptr) state.current = core::AddRecord(std::make_unique<OpaqueScrapRef>());
  return *state.current;
}

OpaqueScrapRef& ClearCurrent() {
  ScrapState& state = core::TheWorld().scrap;
  // The old record is retired first and its replacement made at once, so the state isn't left
  // pointing at a retired record.
  if (state.current != nullptr) core::DisposeRecord(*state.current);
  state.current = core::AddRecord(std::make_unique<OpaqueScrapRef>());
  return *state.current;
}

namespace {

// The result points into the flavour vector, so it holds only until a flavour is added or the
// record is cleared.
OpaqueScrapRef::Flavor* FindFlavor(OpaqueScrapRef& scrap, ScrapFlavorType type) {
  auto found = std::find_if(scrap.flavors.begin(), scrap.flavors.end(),
                            [type](const OpaqueScrapRef::Flavor& f) { return f.type == type; });
  return found == scrap.flavors.end() ? nullptr : &*found;
}

}  // namespace

}  // namespace scrap

OSStatus GetCurrentScrap(ScrapRef* scrap) {
  if (scrap == nullptr) return paramErr;
  *scrap = &scrap::Current();
  return noErr;
}

OSStatus ClearCurrentScrap() {
  // Callers must ask for the current scrap again afterwards, since their old reference names the
  // retired record.
  scrap::ClearCurrent();
  return noErr;
}

OSStatus GetScrapFlavorCount(ScrapRef scrap, UInt32* infoCount) {
  OpaqueScrapRef* record = core::VerifyAs<OpaqueScrapRef>(scrap, "GetScrapFlavorCount");
  if (record == nullptr || infoCount == nullptr) return paramErr;
  *infoCount = static_cast<UInt32>(record->flavors.size());
  return noErr;
}

OSStatus GetScrapFlavorInfoList(ScrapRef scrap, UInt32* infoCount, ScrapFlavorInfo info[]) {
  OpaqueScrapRef* record = core::VerifyAs<OpaqueScrapRef>(scrap, "GetScrapFlavorInfoList");
  // A null array is accepted with a capacity of 0, which then simply reports 0 entries.
  if (record == nullptr || infoCount == nullptr || (info == nullptr && *infoCount > 0))
    return paramErr;
  // The count is the array's capacity on entry and the number of entries filled on return. With
  // three flavours, a capacity of 2 gives 2 and a capacity of 5 gives 3.
  const UInt32 filled = std::min<UInt32>(*infoCount, static_cast<UInt32>(record->flavors.size()));
  for (UInt32 i = 0; i < filled; ++i)
    info[i] = {record->flavors[i].type, record->flavors[i].flags};
  *infoCount = filled;
  return noErr;
}

OSStatus GetScrapFlavorSize(ScrapRef scrap, ScrapFlavorType flavorType, Size* byteCount) {
  OpaqueScrapRef* record = core::VerifyAs<OpaqueScrapRef>(scrap, "GetScrapFlavorSize");
  if (record == nullptr || byteCount == nullptr) return paramErr;
  // The full size is reported, so a caller can allocate a buffer before asking for the data.
  const OpaqueScrapRef::Flavor* flavor = scrap::FindFlavor(*record, flavorType);
  if (flavor == nullptr) return noTypeErr;
  *byteCount = static_cast<Size>(flavor->bytes.size());
  return noErr;
}

OSStatus GetScrapFlavorData(ScrapRef scrap, ScrapFlavorType flavorType, Size* byteCount,
                            void* destination) {
  OpaqueScrapRef* record = core::VerifyAs<OpaqueScrapRef>(scrap, "GetScrapFlavorData");
  // The negative check has to precede the cast below, which would turn -1 into a huge capacity. A
  // null destination is fine as long as no bytes are asked for.
  if (record == nullptr || byteCount == nullptr || *byteCount < 0 ||
      (destination == nullptr && *byteCount > 0))
    return paramErr;
  const OpaqueScrapRef::Flavor* flavor = scrap::FindFlavor(*record, flavorType);
  if (flavor == nullptr) return noTypeErr;
  // A short buffer gets the start of the data and no error: 4 bytes of room for a 10-byte flavour
  // copies 4 and reports 4.
  const std::size_t copied = std::min(static_cast<std::size_t>(*byteCount), flavor->bytes.size());
  // The destination may be null when nothing is copied, and memcpy must not be given a null
  // pointer.
  if (copied > 0) std::memcpy(destination, flavor->bytes.data(), copied);
  *byteCount = static_cast<Size>(copied);
  return noErr;
}

// A flavour is put once per clearing: a second put of the same type is refused.
OSStatus PutScrapFlavor(ScrapRef scrap, ScrapFlavorType flavorType, ScrapFlavorFlags flags,
                        Size flavorSize, const void* flavorData) {
  OpaqueScrapRef* record = core::VerifyAs<OpaqueScrapRef>(scrap, "PutScrapFlavor");
  // An empty flavour may come with null data. It still counts as put, so its type is then taken.
  if (record == nullptr || flavorSize < 0 || (flavorData == nullptr && flavorSize > 0) ||
      scrap::FindFlavor(*record, flavorType) != nullptr)
    return paramErr;
  const char* bytes = static_cast<const char*>(flavorData);
  // The bytes are copied, so the caller may reuse its buffer. The empty case is kept apart so that
  // no string is built from a null pointer.
  record->flavors.push_back(
      {flavorType, flags, flavorSize > 0 ? std::string(bytes, bytes + flavorSize) : std::string()});
  return noErr;
}
