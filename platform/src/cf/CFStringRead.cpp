// Reading strings: length, characters, C strings, sizes.
#include <algorithm>
#include <cstring>
#include <limits>
#include <string>

#include "cf/CFString.h"
#include "core/MisuseLog.h"
#include "core/Verify.h"
#include "core/World.h"
#include "encodings/Encodings.h"

namespace cf {

// Gives the payload itself rather than a copy, so the result is only good while the string keeps
// its payload. Null means verification under the caller's API name failed, and each caller then
// returns its own empty answer.
OpaqueCFString::Payload* VerifyString(CFStringRef theString, const char* api) {
  OpaqueCFString* string = core::VerifyAs<OpaqueCFString>(theString, api);
  return string == nullptr ? nullptr : &*string->payload;
}

// An empty range at the very end passes: 5+0 is inside a text of length 5, while 5+1 and 6+0 are
// not.
bool CheckRange(CFStringRef theString, const OpaqueCFString::Payload& string, CFRange range,
                const char* api) {
  const auto length = static_cast<CFIndex>(string.text.size());
  // The length is compared with the room left after location instead of adding the two, since
  // location + length could overflow for a huge length. Testing location first keeps that
  // subtraction from going negative.
  if (range.location >= 0 && range.length >= 0 && range.location <= length &&
      range.length <= length - range.location) {
    return true;
  }
  core::ReportAbout(api, core::kBadArgument, *theString,
                    "range " + std::to_string(range.location) + "+" + std::to_string(range.length) +
                        " outside length " + std::to_string(length));
  return false;
}

std::u16string ToUTF16(const std::vector<UniChar>& text) {
  return {text.begin(), text.end()};
}

}  // namespace cf

namespace {

// The text as a C string in the encoding; nothing when a character does not map or the text
// holds a zero character.
std::optional<std::string> CStringOf(const std::vector<UniChar>& text, CFStringEncoding encoding) {
  if (!cf::IsByteEncoding(encoding)) return std::nullopt;
  // A C string ends at its first zero, so a text holding one would reach the caller cut short.
  if (std::find(text.begin(), text.end(), UniChar{0}) != text.end()) return std::nullopt;
  encodings::Encoded encoded = encodings::Encode(cf::ToUTF16(text), static_cast<int32_t>(encoding));
  // A single unmappable character rejects the whole text, so callers get an exact conversion or
  // none.
  if (encoded.unmappable != 0) return std::nullopt;
  return std::move(encoded.bytes);
}

}  // namespace

// Unlike CStringOf, this ignores the count of unmappable characters and accepts zero characters,
// so it always yields a string.
std::string cf::UTF8Of(const OpaqueCFString::Payload& string) {
  return encodings::Encode(cf::ToUTF16(string.text), encodings::kUTF8).bytes;
}

std::string OpaqueCFString::Summary() const {
  // The payload is optional, so a record without one is summarised as empty text, not as a pair of
  // quotes.
  if (!payload) return {};
  return '"' + cf::UTF8Of(*payload) + '"';
}

CFIndex CFStringGetLength(CFStringRef theString) {
  const OpaqueCFString::Payload* string = cf::VerifyString(theString, "CFStringGetLength");
  return string == nullptr ? 0 : static_cast<CFIndex>(string->text.size());
}

const UniChar* CFStringGetCharactersPtr(CFStringRef theString) {
  const OpaqueCFString::Payload* string = cf::VerifyString(theString, "CFStringGetCharactersPtr");
  // Direct access depends on a setting of the world. A null result can therefore occur for a good
  // string, and callers need CFStringGetCharacters as the fallback.
  if (string == nullptr || !core::TheWorld().cf.directPointers) return nullptr;
  return string->text.data();
}

void CFStringGetCharacters(CFStringRef theString, CFRange range, UniChar* buffer) {
  constexpr const char* kApi = "CFStringGetCharacters";
  const OpaqueCFString::Payload* string = cf::VerifyString(theString, kApi);
  if (string == nullptr || !cf::CheckRange(theString, *string, range, kApi)) return;
  // An empty range returns before the buffer test, so a null buffer with length 0 is not reported
  // as misuse.
  if (range.length == 0) return;
  if (buffer == nullptr) {
    core::ReportAbout(kApi, core::kBadArgument, *theString, "null buffer");
    return;
  }
  std::copy_n(string->text.begin() + range.location, range.length, buffer);
}

// The converted bytes are kept in the payload's cache, one entry per encoding, because the
// returned pointer must outlive this call.
const char* CFStringGetCStringPtr(CFStringRef theString, CFStringEncoding encoding) {
  OpaqueCFString::Payload* string = cf::VerifyString(theString, "CFStringGetCStringPtr");
  if (string == nullptr || !core::TheWorld().cf.directPointers) return nullptr;
  auto cached = string->cStrings.find(encoding);
  if (cached == string->cStrings.end()) {
    // A failed conversion is stored as an empty optional, so later calls with that encoding return
    // null without converting again.
    cached = string->cStrings.emplace(encoding, CStringOf(string->text, encoding)).first;
  }
  return cached->second ? cached->second->c_str() : nullptr;
}

Boolean CFStringGetCString(CFStringRef theString, char* buffer, CFIndex bufferSize,
                           CFStringEncoding encoding) {
  const OpaqueCFString::Payload* string = cf::VerifyString(theString, "CFStringGetCString");
  if (string == nullptr || buffer == nullptr || bufferSize <= 0) return false;
  const std::optional<std::string> bytes = CStringOf(string->text, encoding);
  // The size test leaves a byte for the terminator: 5 bytes of text fit a buffer of 6 but not one
  // of 5. On failure the buffer is left untouched.
  if (!bytes || static_cast<CFIndex>(bytes->size()) >= bufferSize) return false;
  // The extra byte copied is the terminating zero that c_str() guarantees.
  std::memcpy(buffer, bytes->c_str(), bytes->size() + 1);
  return true;
}

Boolean CFStringGetPascalString(CFStringRef theString, StringPtr buffer, CFIndex bufferSize,
                                CFStringEncoding encoding) {
  constexpr std::size_t kMaxPascalLength = 255;
  const OpaqueCFString::Payload* string = cf::VerifyString(theString, "CFStringGetPascalString");
  if (string == nullptr || buffer == nullptr || bufferSize <= 0) return false;
  const std::optional<std::string> bytes = CStringOf(string->text, encoding);
  // One byte goes to the length prefix, so 5 bytes of text need a buffer of 6. That prefix is a
  // single byte, hence the separate limit of 255 whatever the buffer size.
  if (!bytes || bytes->size() > kMaxPascalLength ||
      static_cast<CFIndex>(bytes->size()) >= bufferSize) {
    return false;
  }
  buffer[0] = static_cast<unsigned char>(bytes->size());
  std::memcpy(buffer + 1, bytes->data(), bytes->size());
  return true;
}

CFIndex CFStringGetMaximumSizeForEncoding(CFIndex length, CFStringEncoding encoding) {
  if (length < 0 || !encodings::IsKnownEncoding(static_cast<int32_t>(encoding))) return kCFNotFound;
  const auto perUnit =
      static_cast<CFIndex>(encodings::MaxBytesPerUnit(static_cast<int32_t>(encoding)));
  // Dividing the maximum first detects a product that would overflow before it is computed. The
  // division needs perUnit to be nonzero.
  if (length > std::numeric_limits<CFIndex>::max() / perUnit) return kCFNotFound;
  // The result counts text bytes only: 10 units at 3 bytes each give 30. A buffer for
  // CFStringGetCString needs one more for the terminator.
  return length * perUnit;
}

Boolean CFStringIsEncodingAvailable(CFStringEncoding encoding) {
  return encodings::IsKnownEncoding(static_cast<int32_t>(encoding));
}

CFStringEncoding CFStringGetSystemEncoding() {
  const ScriptCode script = core::TheWorld().Config().systemScript;
  // Only a double-byte script's code is passed on as the encoding; every other script is answered
  // with MacRoman.
  return encodings::IsDoubleByteScript(script) ? static_cast<CFStringEncoding>(script)
                                               : kCFStringEncodingMacRoman;
}
