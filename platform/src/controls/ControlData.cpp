// Data tags, font style, properties, kind, command ID and the region of a part. Data of any tag
// and size is kept as bytes by (part, tag); 'font' is the font style record, and a static text's
// 'cfst' is its text.
#include <algorithm>
#include <cstring>

#include "controls/ControlDrawing.h"
#include "controls/ControlText.h"
#include "controls/ControlTracking.h"
#include "core/Arguments.h"
#include "core/FaultList.h"
#include "mac/MacErrors.h"
#include "qd/Region.h"

namespace controls {

namespace {

// Copies the bytes, so the caller's buffer is not needed afterwards. A null pointer is fine with
// size 0 and gives an empty vector.
std::vector<uint8_t> BytesOf(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  return {bytes, bytes + size};
}

// The part plays no role, so a static text answers this tag alike for each part. On any other kind
// the same tag is ordinary data.
bool IsTextTag(const OpaqueControlRef& control, ResType tag) {
  return control.kind == kControlKindStaticText && tag == kControlStaticTextCFStringTag;
}

// What the tag reads as: the font record, a new copy of a static text's text, or the bytes kept.
std::optional<std::vector<uint8_t>> Read(const OpaqueControlRef& control, ControlPartCode part,
                                         ResType tag, bool copyText) {
  // Tested first, so the font record answers for each control and part, without a look into data.
  if (tag == kControlFontStyleTag) return BytesOf(&control.font, sizeof control.font);
  if (IsTextTag(control, tag)) {
    // Without copyText the reference stays null but still has the right size, 8 bytes where
    // pointers take 8, so a size query creates no string.
    CFStringRef text = nullptr;
    if (copyText) {
      // The new string follows the Create rule: its reference travels out through GetControlData's
      // buffer, and the receiver has to release it.
      text = CFStringCreateWithCharacters(nullptr, control.title.data(),
                                          static_cast<CFIndex>(control.title.size()));
      // Callers turn this into errDataNotSupported, the same status as for a tag that was never
      // set.
      if (text == nullptr) return std::nullopt;
    }
    return BytesOf(&text, sizeof text);
  }
  // The key is the pair, so a tag set on part 1 is not found on part 2.
  const auto found = control.data.find({part, tag});
  if (found == control.data.end()) return std::nullopt;
  return found->second;
}

// The bytes of a property of a live control, or the status that says why there are none.
OSStatus FindProperty(ControlRef control, OSType creator, OSType tag, const char* api,
                      const std::vector<uint8_t>*& bytes) {
  const OpaqueControlRef* record = VerifyControl(control, api);
  if (record == nullptr) return errUnknownControl;
  const auto found = record->properties.find({creator, tag});
  if (found == record->properties.end()) return errControlPropertyNotFound;
  bytes = &found->second;
  return noErr;
}

// Fills the region with a single rectangle: the structure area for the structure part or no part,
// the bounds for the content part, and PartRect's answer for other parts. RectRgn comes last, so a
// failing call leaves the region as it was.
OSStatus Region(ControlRef inControl, ControlPartCode inPart, RgnHandle outRegion) {
  constexpr const char* kApi = "GetControlRegion";
  OpaqueControlRef* control = VerifyControl(inControl, kApi);
  if (control == nullptr) return errUnknownControl;
  if (qd::VerifyRegion(outRegion, kApi) == nullptr) return paramErr;
  std::optional<Rect> area;
  if (inPart == kControlStructureMetaPart || inPart == kControlNoPart) {
    area = StructureOf(*control);
  } else if (inPart == kControlContentMetaPart) {
    area = control->bounds;
  } else {
    area = PartRect(*control, inPart);
  }
  if (!area) return errInvalidPartCode;
  RectRgn(outRegion, &*area);
  return noErr;
}

}  // namespace

}  // namespace controls

// A variable that holds a function's address, unlike the other calls here, though it is called the
// same way. Its initialiser is a constant, so it is set before any dynamic initialiser runs.
OSStatus (*GetControlRegion)(ControlRef inControl, ControlPartCode inPart,
                             RgnHandle outRegion) = controls::Region;

// A change redraws the control; its old area goes to the next update first, so a default ring
// that goes away is erased.
OSErr SetControlData(ControlRef inControl, ControlPartCode inPart, ResType inTagName, Size inSize,
                     const void* inData) {
  constexpr const char* kApi = "SetControlData";
  OpaqueControlRef* control = controls::VerifyControl(inControl, kApi);
  if (control == nullptr) return errUnknownControl;
  // inSize is signed, and a negative one must be turned away before the cast below, where -1 would
  // become a huge size. Null data passes only with size 0.
  if (inSize < 0 || (inSize > 0 && !core::Given(inData, kApi))) return paramErr;
  const std::size_t size = static_cast<std::size_t>(inSize);
  if (inTagName == kControlFontStyleTag) {
    // The size must match exactly because the whole record is read through the pointer. A match
    // also means the size is above 0, so inData was checked for null above.
    if (size != sizeof(ControlFontStyleRec)) return paramErr;
    return SetControlFontStyle(inControl, static_cast<const ControlFontStyleRec*>(inData));
  }
  controls::InvalidateArea(*control);
  if (controls::IsTextTag(*control, inTagName)) {
    if (size != sizeof(CFStringRef)) return paramErr;
    CFStringRef text = nullptr;
    // inData points at a string reference, not at characters. memcpy reads it whatever the
    // alignment of the caller's buffer.
    std::memcpy(&text, inData, sizeof text);
    // Only the title is updated; a later read builds a new string from it instead of returning
    // this reference.
    control->title = controls::UnitsOf(text);
  } else {
    // Replaces earlier bytes for this part and tag as a whole, even when the sizes differ.
    control->data[{inPart, inTagName}] = controls::BytesOf(inData, size);
  }
  controls::DrawIfShown(*control);
  return noErr;
}

OSErr GetControlData(ControlRef inControl, ControlPartCode inPart, ResType inTagName,
                     Size inBufferSize, void* inBuffer, Size* outActualSize) {
  OpaqueControlRef* control = controls::VerifyControl(inControl, "GetControlData");
  if (control == nullptr) return errUnknownControl;
  if (inBufferSize < 0) return paramErr;
  // A null buffer asks for the size only, so no string is created that nobody would receive.
  const auto bytes = controls::Read(*control, inPart, inTagName, inBuffer != nullptr);
  if (!bytes) return errDataNotSupported;
  if (inBuffer != nullptr) {
    // Too small a buffer is not an error: with 12 bytes kept and room for 4, 4 are copied and
    // outActualSize gets 12. The caller has to compare the two to notice the cut.
    const std::size_t count = std::min(bytes->size(), static_cast<std::size_t>(inBufferSize));
    std::copy_n(bytes->begin(), count, static_cast<uint8_t*>(inBuffer));
  }
  if (outActualSize != nullptr) *outActualSize = static_cast<Size>(bytes->size());
  return noErr;
}

OSErr GetControlDataSize(ControlRef inControl, ControlPartCode inPart, ResType inTagName,
                         Size* outMaxSize) {
  constexpr const char* kApi = "GetControlDataSize";
  OpaqueControlRef* control = controls::VerifyControl(inControl, kApi);
  if (control == nullptr) return errUnknownControl;
  if (!core::Given(outMaxSize, kApi)) return paramErr;
  // The false keeps Read from creating a string when only the size is wanted.
  const auto bytes = controls::Read(*control, inPart, inTagName, false);
  if (!bytes) return errDataNotSupported;
  *outMaxSize = static_cast<Size>(bytes->size());
  return noErr;
}

// The record is kept whole; its flags say which fields the drawing uses.
OSErr SetControlFontStyle(ControlRef inControl, const ControlFontStyleRec* inStyle) {
  constexpr const char* kApi = "SetControlFontStyle";
  OpaqueControlRef* control = controls::VerifyControl(inControl, kApi);
  if (control == nullptr) return errUnknownControl;
  if (!core::Given(inStyle, kApi)) return paramErr;
  control->font = *inStyle;
  controls::DrawIfShown(*control);
  return noErr;
}

OSStatus SetControlProperty(ControlRef control, OSType propertyCreator, OSType propertyTag,
                            UInt32 propertySize, const void* propertyData) {
  constexpr const char* kApi = "SetControlProperty";
  OpaqueControlRef* record = controls::VerifyControl(control, kApi);
  if (record == nullptr) return errUnknownControl;
  // Size 0 needs no data and stores an empty property, which later lookups find, unlike one that
  // was never set.
  if (propertySize > 0 && !core::Given(propertyData, kApi)) return paramErr;
  // Comes before the store, so a call made to fail keeps the property's old value.
  if (const auto failure = core::InjectedFailure(sim::Api::SetControlProperty, memFullErr)) {
    return *failure;
  }
  record->properties[{propertyCreator, propertyTag}] =
      controls::BytesOf(propertyData, propertySize);
  return noErr;
}

OSStatus GetControlProperty(ControlRef control, OSType propertyCreator, OSType propertyTag,
                            UInt32 bufferSize, UInt32* actualSize, void* propertyBuffer) {
  const std::vector<uint8_t>* found = nullptr;
  const OSStatus status =
      controls::FindProperty(control, propertyCreator, propertyTag, "GetControlProperty", found);
  if (status != noErr) return status;
  const std::vector<uint8_t>& bytes = *found;
  // Both outputs are optional. A 10-byte property read into a 4-byte buffer copies 4 bytes,
  // reports 10 and returns noErr, as GetControlData does.
  if (propertyBuffer != nullptr) {
    std::copy_n(bytes.begin(), std::min<std::size_t>(bytes.size(), bufferSize),
                static_cast<uint8_t*>(propertyBuffer));
  }
  if (actualSize != nullptr) *actualSize = static_cast<UInt32>(bytes.size());
  return noErr;
}

OSStatus GetControlPropertySize(ControlRef control, OSType propertyCreator, OSType propertyTag,
                                UInt32* size) {
  constexpr const char* kApi = "GetControlPropertySize";
  const std::vector<uint8_t>* found = nullptr;
  const OSStatus status =
      controls::FindProperty(control, propertyCreator, propertyTag, kApi, found);
  if (status != noErr) return status;
  // Checked after the search, so a missing property is reported ahead of a null size.
  if (!core::Given(size, kApi)) return paramErr;
  *size = static_cast<UInt32>(found->size());
  return noErr;
}

OSStatus RemoveControlProperty(ControlRef control, OSType propertyCreator, OSType propertyTag) {
  OpaqueControlRef* record = controls::VerifyControl(control, "RemoveControlProperty");
  if (record == nullptr) return errUnknownControl;
  // erase returns how many entries it removed, so removing the same property twice gives
  // errControlPropertyNotFound the second time.
  return record->properties.erase({propertyCreator, propertyTag}) == 0 ? errControlPropertyNotFound
                                                                       : noErr;
}

// The signature is the same for each control; only the kind tells them apart.
OSStatus GetControlKind(ControlRef inControl, ControlKind* outControlKind) {
  constexpr const char* kApi = "GetControlKind";
  OpaqueControlRef* control = controls::VerifyControl(inControl, kApi);
  if (control == nullptr) return errUnknownControl;
  if (!core::Given(outControlKind, kApi)) return paramErr;
  *outControlKind = {kControlKindSignatureApple, control->kind};
  return noErr;
}

// Just stores the number: there is no redraw, and other controls may carry the same ID.
OSStatus SetControlCommandID(ControlRef inControl, UInt32 inCommandID) {
  OpaqueControlRef* control = controls::VerifyControl(inControl, "SetControlCommandID");
  if (control == nullptr) return errUnknownControl;
  control->commandID = inCommandID;
  return noErr;
}

OSStatus GetControlCommandID(ControlRef inControl, UInt32* outCommandID) {
  constexpr const char* kApi = "GetControlCommandID";
  OpaqueControlRef* control = controls::VerifyControl(inControl, kApi);
  if (control == nullptr) return errUnknownControl;
  if (!core::Given(outCommandID, kApi)) return paramErr;
  *outCommandID = control->commandID;
  return noErr;
}
