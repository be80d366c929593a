// Event parameters of any size. Only QDPoint and HIPoint, and SInt32, UInt32 and SInt16, convert;
// a value that does not fit the asked integer type does not convert. A typeEventRef parameter
// retains its event, and a parameter of a CF type its object, until it is replaced or its holder
// goes.
#include "events/EventParameters.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include "core/Arguments.h"
#include "mac/MacErrors.h"

namespace events {

namespace {

// HIPoint's layout: two CGFloats.
struct HIPointValue {
  double x;
  double y;
};

template <class T>
std::vector<uint8_t> BytesOf(const T& value) {
  std::vector<uint8_t> bytes(sizeof(T));
  std::memcpy(bytes.data(), &value, sizeof(T));
  return bytes;
}

template <class T>
T ValueOf(const std::vector<uint8_t>& bytes) {
  T value;
  std::memcpy(&value, bytes.data(), sizeof(T));
  return value;
}

SInt16 PixelOf(double coordinate) {
  if (!(coordinate > -32768.0)) return -32768;  // NaN as well
  if (coordinate >= 32767.0) return 32767;
  return static_cast<SInt16>(std::floor(coordinate));
}

// An integer parameter's value, when the type is one of the integer types and the size fits it.
std::optional<int64_t> IntegerOf(const OpaqueEventRef::Parameter& parameter) {
  const std::size_t size = parameter.bytes.size();
  if (parameter.type == typeSInt16 && size == sizeof(SInt16)) {
    return ValueOf<SInt16>(parameter.bytes);
  }
  if (parameter.type == typeSInt32 && size == sizeof(SInt32)) {
    return ValueOf<SInt32>(parameter.bytes);
  }
  if (parameter.type == typeUInt32 && size == sizeof(UInt32)) {
    return ValueOf<UInt32>(parameter.bytes);
  }
  return std::nullopt;
}

template <class T>
std::optional<std::vector<uint8_t>> IntegerAs(int64_t value) {
  if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) {
    return std::nullopt;
  }
  return BytesOf(static_cast<T>(value));
}

// The parameter's bytes as the desired type, or nothing when it does not convert.
std::optional<std::vector<uint8_t>> Converted(const OpaqueEventRef::Parameter& parameter,
                                              EventParamType desired) {
  if (parameter.type == desired) return parameter.bytes;
  const std::size_t size = parameter.bytes.size();
  if (parameter.type == typeQDPoint && desired == typeHIPoint && size == sizeof(Point)) {
    const auto point = ValueOf<Point>(parameter.bytes);
    return BytesOf(HIPointValue{double(point.h), double(point.v)});
  }
  if (parameter.type == typeHIPoint && desired == typeQDPoint && size == sizeof(HIPointValue)) {
    const auto point = ValueOf<HIPointValue>(parameter.bytes);
    return BytesOf(Point{PixelOf(point.y), PixelOf(point.x)});
  }
  const std::optional<int64_t> integer = IntegerOf(parameter);
  if (!integer) return std::nullopt;
  if (desired == typeSInt16) return IntegerAs<SInt16>(*integer);
  if (desired == typeSInt32) return IntegerAs<SInt32>(*integer);
  if (desired == typeUInt32) return IntegerAs<UInt32>(*integer);
  return std::nullopt;
}

bool HoldsCFObject(EventParamType type) {
  return type == typeCFStringRef || type == typeCFMutableArrayRef || type == typeCFTypeRef;
}

// The event or CF object a parameter holds, or null for a parameter that holds none.
void* HeldReference(const OpaqueEventRef::Parameter& parameter) {
  const bool holds = parameter.type == typeEventRef || HoldsCFObject(parameter.type);
  if (!holds || parameter.bytes.size() != sizeof(void*)) return nullptr;
  return ValueOf<void*>(parameter.bytes);
}

// False when the parameter's reference could not be retained (a bad one, reported).
bool RetainHeld(const OpaqueEventRef::Parameter& parameter) {
  void* held = HeldReference(parameter);
  if (held == nullptr) return true;
  if (parameter.type == typeEventRef) return RetainEvent(static_cast<EventRef>(held)) != nullptr;
  return CFRetain(held) != nullptr;
}

void ReleaseHeld(const OpaqueEventRef::Parameter& parameter) {
  void* held = HeldReference(parameter);
  if (held == nullptr) return;
  if (parameter.type == typeEventRef) {
    ReleaseEvent(static_cast<EventRef>(held));
  } else {
    CFRelease(held);
  }
}

}  // namespace

std::string CodeText(UInt32 code) {
  std::string text = "'";
  for (int shift = 24; shift >= 0; shift -= 8) {
    const char c = static_cast<char>((code >> shift) & 0xFF);
    text += c >= 0x20 && c < 0x7F ? c : '?';
  }
  return text + "'";
}

void ReleaseHeldReferences(OpaqueEventRef& event) {
  // Taken out first: a nested event may be this event's last holder of another.
  auto parameters = std::move(event.parameters);
  event.parameters.clear();
  for (const auto& [name, parameter] : parameters)
    ReleaseHeld(parameter);
}

}  // namespace events

OSStatus SetEventParameter(EventRef inEvent, EventParamName inName, EventParamType inType,
                           UInt32 inSize, const void* inDataPtr) {
  constexpr const char* kApi = "SetEventParameter";
  OpaqueEventRef* event = events::VerifyEvent(inEvent, kApi);
  if (event == nullptr) return paramErr;
  if (inSize > 0 && !core::Given(inDataPtr, kApi)) return paramErr;
  const auto* bytes = static_cast<const uint8_t*>(inDataPtr);
  OpaqueEventRef::Parameter parameter{inType, std::vector<uint8_t>(bytes, bytes + inSize)};
  if (!events::RetainHeld(parameter)) return paramErr;
  std::optional<OpaqueEventRef::Parameter> replaced;
  if (auto old = event->parameters.find(inName); old != event->parameters.end()) {
    replaced = std::move(old->second);
  }
  event->parameters[inName] = std::move(parameter);
  if (replaced) events::ReleaseHeld(*replaced);
  return noErr;
}

OSStatus GetEventParameter(EventRef inEvent, EventParamName inName, EventParamType inDesiredType,
                           EventParamType* outActualType, UInt32 inBufferSize,
                           UInt32* outActualSize, void* outData) {
  constexpr const char* kApi = "GetEventParameter";
  const OpaqueEventRef* event = events::VerifyEvent(inEvent, kApi);
  if (event == nullptr) return paramErr;
  const auto found = event->parameters.find(inName);
  if (found == event->parameters.end()) return eventParameterNotFoundErr;
  const std::optional<std::vector<uint8_t>> data = events::Converted(found->second, inDesiredType);
  if (!data) return errAECoercionFail;
  if (outActualType != nullptr) *outActualType = inDesiredType;
  if (outActualSize != nullptr) *outActualSize = static_cast<UInt32>(data->size());
  // An empty parameter has no bytes to copy (and memcpy may not be given its null data).
  if (outData != nullptr && !data->empty()) {
    std::memcpy(outData, data->data(), std::min<std::size_t>(inBufferSize, data->size()));
  }
  return noErr;
}
