// Window properties of any size, by (creator, tag). A short buffer gets the first bytes.
#include <algorithm>
#include <cstring>

#include "core/Arguments.h"
#include "mac/MacErrors.h"
#include "window/WindowRecord.h"

namespace {

// The stored bytes of a property, or null when the window has none.
const std::vector<uint8_t>* Find(const OpaqueWindowPtr& window, PropertyCreator creator,
                                 PropertyTag tag) {
  // Creator and tag together form the key, so two creators can use the same tag without meeting.
  const auto found = window.properties.find({creator, tag});
  return found == window.properties.end() ? nullptr : &found->second;
}

}  // namespace

OSStatus SetWindowProperty(WindowRef window, PropertyCreator propertyCreator,
                           PropertyTag propertyTag, UInt32 propertySize,
                           const void* propertyBuffer) {
  constexpr const char* kApi = "SetWindowProperty";
  OpaqueWindowPtr* record = window::VerifyWindow(window, kApi);
  if (record == nullptr) return errInvalidWindowRef;
  // A null buffer is accepted with a size of 0, which stores an empty property. That differs from
  // having none: it is found later, with size 0.
  if (propertySize > 0 && !core::Given(propertyBuffer, kApi)) return paramErr;
  const auto* bytes = static_cast<const uint8_t*>(propertyBuffer);
  // The bytes are copied, so the caller's buffer may go afterwards. A value already under the key
  // is replaced whole, including its length.
  record->properties[{propertyCreator, propertyTag}].assign(bytes, bytes + propertySize);
  return noErr;
}

OSStatus GetWindowProperty(WindowRef window, PropertyCreator propertyCreator,
                           PropertyTag propertyTag, UInt32 bufferSize, UInt32* actualSize,
                           void* propertyBuffer) {
  constexpr const char* kApi = "GetWindowProperty";
  const OpaqueWindowPtr* record = window::VerifyWindow(window, kApi);
  if (record == nullptr) return errInvalidWindowRef;
  if (bufferSize > 0 && !core::Given(propertyBuffer, kApi)) return paramErr;
  const std::vector<uint8_t>* bytes = Find(*record, propertyCreator, propertyTag);
  // A property that is not found leaves both the size and the buffer as they were.
  if (bytes == nullptr) return errWindowPropertyNotFound;
  // Reports the stored size, not the number of bytes copied. With 10 bytes stored and a buffer of
  // 4, the caller gets 4 bytes, a size of 10 and noErr, so comparing the two sizes is how to
  // notice a cut value.
  if (actualSize != nullptr) *actualSize = static_cast<UInt32>(bytes->size());
  // An empty vector may have a null data pointer, and memcpy must not be given one even for 0
  // bytes.
  if (!bytes->empty() && bufferSize > 0) {
    std::memcpy(propertyBuffer, bytes->data(), std::min<std::size_t>(bufferSize, bytes->size()));
  }
  return noErr;
}

// Lets a caller size its buffer before GetWindowProperty; unlike there, the size pointer is
// required.
OSStatus GetWindowPropertySize(WindowRef window, PropertyCreator creator, PropertyTag tag,
                               UInt32* size) {
  constexpr const char* kApi = "GetWindowPropertySize";
  const OpaqueWindowPtr* record = window::VerifyWindow(window, kApi);
  if (record == nullptr) return errInvalidWindowRef;
  if (!core::Given(size, kApi)) return paramErr;
  const std::vector<uint8_t>* bytes = Find(*record, creator, tag);
  if (bytes == nullptr) return errWindowPropertyNotFound;
  *size = static_cast<UInt32>(bytes->size());
  return noErr;
}

OSStatus RemoveWindowProperty(WindowRef window, PropertyCreator propertyCreator,
                              PropertyTag propertyTag) {
  OpaqueWindowPtr* record = window::VerifyWindow(window, "RemoveWindowProperty");
  if (record == nullptr) return errInvalidWindowRef;
  // Erasing by key returns how many entries went, 0 or 1, so no separate search is needed.
  return record->properties.erase({propertyCreator, propertyTag}) == 0 ? errWindowPropertyNotFound
                                                                       : noErr;
}
