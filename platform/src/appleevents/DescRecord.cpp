// Descriptors: the records behind their data handles and the descriptor calls.
#include "appleevents/DescRecord.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

#include "core/Arguments.h"
#include "core/FaultList.h"
#include "core/Records.h"
#include "core/Verify.h"
#include "mac/CarbonEvents.h"
#include "mac/MacErrors.h"

namespace appleevents {

DescRecord::DescRecord(std::vector<uint8_t> bytes, std::vector<DescItem> items)
    : Object(kKind), bytes_(std::move(bytes)), items_(std::move(items)) {
  // Points into the buffer of bytes_, so any code that changes bytes_ must set it again. A record
  // without bytes, as every list is, has null here.
  master_ = bytes_.empty() ? nullptr : bytes_.data();
}

// The record object itself remains after this. The pointer is cleared with the bytes so that it
// cannot lead to their old buffer.
void DescRecord::DropPayload() {
  bytes_ = {};
  items_ = {};
  master_ = nullptr;
}

// The items decide the wording, so an empty list reads as "0 bytes".
std::string DescRecord::Summary() const {
  return items_.empty() ? std::to_string(bytes_.size()) + " bytes"
                        : std::to_string(items_.size()) + " items";
}

namespace {

// The record store owns the new record, and the returned AEDesc holds only a type and a reference.
// Copying the struct therefore shares the record instead of duplicating it.
AEDesc Add(DescType type, std::vector<uint8_t> bytes, std::vector<DescItem> items) {
  DescRecord* record =
      core::AddRecord(std::make_unique<DescRecord>(std::move(bytes), std::move(items)));
  return {type, reinterpret_cast<AEDataStorage>(const_cast<void*>(record->Reference()))};
}

}  // namespace

AEDesc MakeDesc(DescType type, std::span<const uint8_t> bytes) {
  return Add(type, {bytes.begin(), bytes.end()}, {});
}

AEDesc MakeList(std::vector<DescItem> items) {
  return Add(typeAEList, {}, std::move(items));
}

DescRecord* VerifyDesc(const AEDesc& desc, const char* api, const char* disposedWhat) {
  const sim::ObjectKind kinds[] = {DescRecord::kKind};
  return static_cast<DescRecord*>(core::Verify(desc.dataHandle, kinds, api, disposedWhat));
}

}  // namespace appleevents

OSErr AECreateDesc(DescType typeCode, const void* dataPtr, Size dataSize, AEDesc* result) {
  constexpr const char* kApi = "AECreateDesc";
  if (!core::Given(result, kApi)) return paramErr;
  // A null pointer is allowed when the size is 0, which makes an empty descriptor. Negative sizes
  // must stop here, since the cast to size_t below would turn them into huge counts.
  if (dataSize < 0 || (dataSize > 0 && !core::Given(dataPtr, kApi))) return paramErr;
  if (const auto injected = core::InjectedFailure(sim::Api::AECreateDesc, memFullErr)) {
    return static_cast<OSErr>(*injected);
  }
  const auto* bytes = static_cast<const uint8_t*>(dataPtr);
  *result = appleevents::MakeDesc(typeCode, {bytes, static_cast<std::size_t>(dataSize)});
  return noErr;
}

OSErr AEDisposeDesc(AEDesc* theAEDesc) {
  constexpr const char* kApi = "AEDisposeDesc";
  if (!core::Given(theAEDesc, kApi)) return paramErr;
  // A null handle has nothing to dispose and still succeeds. The struct is reset at the end, so a
  // second call on it is accepted, but another copy of the struct keeps the old handle and goes
  // through the double-dispose check.
  if (theAEDesc->dataHandle != nullptr) {
    appleevents::DescRecord* record =
        appleevents::VerifyDesc(*theAEDesc, kApi, core::kDoubleDispose);
    if (record == nullptr) return paramErr;
    core::DisposeRecord(*record);
  }
  *theAEDesc = {typeNull, nullptr};
  return noErr;
}

OSErr AEGetNthPtr(const AEDescList* theAEDescList, long index, DescType desiredType,
                  AEKeyword* theAEKeyword, DescType* typeCode, void* dataPtr, Size maximumSize,
                  Size* actualSize) {
  constexpr const char* kApi = "AEGetNthPtr";
  if (!core::Given(theAEDescList, kApi)) return paramErr;
  if (maximumSize < 0 || (maximumSize > 0 && !core::Given(dataPtr, kApi))) return paramErr;
  const appleevents::DescRecord* list = appleevents::VerifyDesc(*theAEDescList, kApi);
  if (list == nullptr) return paramErr;
  // Tested after the record is verified, so a bad handle gives paramErr whatever its type field
  // says.
  if (theAEDescList->descriptorType != typeAEList) return errAEWrongDataType;
  if (const auto injected = core::InjectedFailure(sim::Api::AEGetNthPtr, errAEDescNotFound)) {
    return static_cast<OSErr>(*injected);
  }
  const std::vector<appleevents::DescItem>& items = list->Items();
  // Indexes start at 1: in a list of 3, index 1 reads items[0] and index 4 is not found. Testing
  // for less than 1 first keeps negative values away from the unsigned cast.
  if (index < 1 || static_cast<std::size_t>(index) > items.size()) return errAEDescNotFound;
  const appleevents::DescItem& item = items[static_cast<std::size_t>(index - 1)];
  // Nothing is converted between types: the caller must name the item's exact type or pass the
  // wild card.
  if (desiredType != typeWildCard && desiredType != item.type) {
    return static_cast<OSErr>(errAECoercionFail);
  }
  // Items in a plain list carry no keyword, so the wild card stands in for one. The outputs are
  // written only from here on, after every check has passed.
  if (theAEKeyword != nullptr) *theAEKeyword = typeWildCard;
  if (typeCode != nullptr) *typeCode = item.type;
  // The copy is cut to the caller's buffer but actualSize tells the full length: a 10-byte item
  // with maximumSize 4 copies 4 bytes and reports 10. A maximumSize of 0 with a null buffer just
  // asks for the size.
  const std::size_t copied = std::min(item.bytes.size(), static_cast<std::size_t>(maximumSize));
  if (copied > 0) std::memcpy(dataPtr, item.bytes.data(), copied);
  if (actualSize != nullptr) *actualSize = static_cast<Size>(item.bytes.size());
  return noErr;
}
