// Making strings from characters, C strings, bytes and Pascal strings.
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "cf/CFString.h"
#include "core/FaultList.h"
#include "core/MisuseLog.h"
#include "core/World.h"
#include "encodings/Encodings.h"

namespace cf {

// UTF-16 is kept out because its units contain zero bytes, as in "A", which would end a C string
// early.
bool IsByteEncoding(CFStringEncoding encoding) {
  return encoding != kCFStringEncodingUnicode &&
         encodings::IsKnownEncoding(static_cast<int32_t>(encoding));
}

}  // namespace cf

namespace {

std::vector<UniChar> ToUniChars(std::u16string_view text) {
  return {text.begin(), text.end()};
}

// The registry takes over the record, and its initial retain count of 1 is the caller's reference.
OpaqueCFString* NewString(std::vector<UniChar> text) {
  auto& registry = core::TheWorld().Objects(OpaqueCFString::kKind);
  return registry.Add(std::make_unique<OpaqueCFString>(std::move(text)));
}

CFStringRef NewStringFromBytes(std::string_view bytes, CFStringEncoding encoding) {
  if (!encodings::IsKnownEncoding(static_cast<int32_t>(encoding))) return nullptr;
  const encodings::Decoded decoded = encodings::Decode(bytes, static_cast<int32_t>(encoding));
  // All or nothing: a single undecodable piece gives null, never a shortened string.
  if (decoded.unmappable != 0) return nullptr;
  return NewString(ToUniChars(decoded.text));
}

// A leading byte-order mark, in either order, sets the order of the UTF-16 units after it.
std::string WithoutByteOrderMark(std::string_view bytes) {
  constexpr char16_t kByteOrderMark = 0xFEFF;
  constexpr char16_t kSwappedMark = 0xFFFE;
  std::string units(bytes);
  // Too short to hold a mark, so the bytes go back unchanged.
  if (units.size() < 2) return units;
  char16_t first;
  // Copied out because the bytes need not be aligned for a 16-bit read. The value comes out in the
  // machine's order, so a swapped mark means that the units after it are swapped too.
  std::memcpy(&first, units.data(), sizeof first);
  if (first != kByteOrderMark && first != kSwappedMark) return units;
  units.erase(0, 2);
  if (first == kSwappedMark) {
    // On a little-endian machine the bytes FE FF 00 41 read as the swapped mark; the mark is
    // dropped and 00 41 becomes 41 00, the letter A. An odd last byte is left where it is.
    for (std::size_t i = 0; i + 1 < units.size(); i += 2) {
      std::swap(units[i], units[i + 1]);
    }
  }
  return units;
}

}  // namespace

CFStringRef CFStringCreateWithCharacters(CFAllocatorRef alloc, const UniChar* chars,
                                         CFIndex numChars) {
  if (core::InjectedFailure(sim::Api::CFStringCreateWithCharacters)) return nullptr;
  if (!cf::AllocatorIsDefault(alloc, "CFStringCreateWithCharacters")) return nullptr;
  if (numChars < 0 || (chars == nullptr && numChars > 0)) return nullptr;
  // A count of zero gives an empty string, whether or not chars is null.
  return NewString(numChars == 0 ? std::vector<UniChar>{}
                                 : std::vector<UniChar>(chars, chars + numChars));
}

CFStringRef CFStringCreateWithCString(CFAllocatorRef alloc, const char* cStr,
                                      CFStringEncoding encoding) {
  if (core::InjectedFailure(sim::Api::CFStringCreateWithCString)) return nullptr;
  if (!cf::AllocatorIsDefault(alloc, "CFStringCreateWithCString")) return nullptr;
  if (cStr == nullptr || !cf::IsByteEncoding(encoding)) return nullptr;
  // The view is measured up to the first zero byte, so cStr must be terminated.
  return NewStringFromBytes(cStr, encoding);
}

CFStringRef CFStringCreateWithBytes(CFAllocatorRef alloc, const UInt8* bytes, CFIndex numBytes,
                                    CFStringEncoding encoding, Boolean isExternalRepresentation) {
  if (core::InjectedFailure(sim::Api::CFStringCreateWithBytes)) return nullptr;
  if (!cf::AllocatorIsDefault(alloc, "CFStringCreateWithBytes")) return nullptr;
  if (numBytes < 0 || (bytes == nullptr && numBytes > 0)) return nullptr;
  // The length comes from numBytes, so zero bytes inside the data are kept. A null pointer with a
  // zero count becomes an empty view.
  const std::string_view view = numBytes == 0
                                    ? std::string_view{}
                                    : std::string_view(reinterpret_cast<const char*>(bytes),
                                                       static_cast<std::size_t>(numBytes));
  // Only external UTF-16 has its mark looked for; otherwise the bytes go to the decoder as they
  // are. The stripped copy is a temporary that lives until the call returns, long enough for the
  // view taken of it.
  if (encoding == kCFStringEncodingUnicode && isExternalRepresentation) {
    return NewStringFromBytes(WithoutByteOrderMark(view), encoding);
  }
  return NewStringFromBytes(view, encoding);
}

CFStringRef CFStringCreateWithPascalString(CFAllocatorRef alloc, ConstStr255Param pStr,
                                           CFStringEncoding encoding) {
  if (core::InjectedFailure(sim::Api::CFStringCreateWithPascalString)) return nullptr;
  if (!cf::AllocatorIsDefault(alloc, "CFStringCreateWithPascalString")) return nullptr;
  if (pStr == nullptr || !cf::IsByteEncoding(encoding)) return nullptr;
  // The first byte is the length, 0 to 255, and the text starts after it: 3, a, b, c gives "abc".
  // No terminator is needed.
  return NewStringFromBytes(std::string_view(reinterpret_cast<const char*>(pStr + 1), pStr[0]),
                            encoding);
}

CFMutableStringRef CFStringCreateMutableCopy(CFAllocatorRef alloc, CFIndex maxLength,
                                             CFStringRef theString) {
  constexpr const char* kApi = "CFStringCreateMutableCopy";
  // Only a maxLength of 0 is accepted; another value gives null without a misuse report.
  if (!cf::AllocatorIsDefault(alloc, kApi) || maxLength != 0) return nullptr;
  const OpaqueCFString::Payload* string = cf::VerifyString(theString, kApi);
  if (string == nullptr) return nullptr;
  // Only the text is copied. The new record starts with no cached C strings, so pointers handed
  // out for the original still belong to the original.
  return NewString(string->text);
}

// Equal text gives the same pointer on each call, and the caller owns no reference that it must
// release.
CFStringRef CFStringMakeConstantString(const char* cStr) {
  if (cStr == nullptr) return nullptr;
  // Never destroyed: constants outlive every world and the statics that cache them.
  static auto* constants = new std::map<std::string, OpaqueCFString*, std::less<>>;
  const std::string_view text(cStr);
  // The transparent std::less<> lets the view be looked up without building a std::string first.
  if (const auto found = constants->find(text); found != constants->end()) return found->second;
  auto* constant = new OpaqueCFString(ToUniChars(encodings::Decode(text, encodings::kUTF8).text));
  core::AddImmortal(constant);
  // The key is a copy of the text, so the map does not depend on cStr after the call.
  constants->emplace(std::string(text), constant);
  return constant;
}
