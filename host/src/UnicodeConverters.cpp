/*
 * Offers text and font conversion as plain C functions whose state lives in a C++ object. The
 * entries carry no context argument, so Forward sends each call to the instance in newest, once
 * its entryGate has let it through. A new instance takes over from the one before and its
 * destructor puts that one back, so instances must be destroyed in reverse order. ToUnicode and
 * FromUnicode serve a sizing call with a null buffer and a filling call with a real one; Answer
 * settles both.
 */
#include <kxhost/UnicodeConverters.h>

#include <algorithm>
#include <string_view>
#include <type_traits>

#include <encodings/Encodings.h>
#include <kxhost/HostErrors.h>

namespace kxhost {

namespace {

// Null while no instance exists; the entries then answer kErrUnimplemented.
UnicodeConverters* newest = nullptr;

// type_identity_t keeps the arguments out of deduction, so Args comes from the member pointer
// alone and the arguments convert to its types.
template <typename... Args>
KXErr Forward(UnicodeProc proc, KXErr (UnicodeConverters::*member)(Args...),
              std::type_identity_t<Args>... args) {
  UnicodeConverters* converters = newest;
  if (!converters) return kErrUnimplemented;
  try {
    if (converters->entryGate)
      if (KXErr refused = converters->entryGate(proc)) return refused;
    return (converters->*member)(args...);
  } catch (...) {
    // Callers come in through C function pointers, so an exception from the gate, a conversion or
    // fontRule ends here as an error code.
    return kErrUnimplemented;
  }
}

KXErr ToUnicodeEntry(const char* text, uint32_t length, ZEKUniChar* buffer, uint32_t* count,
                     int16_t script) {
  return Forward(UnicodeProc::kToUnicode, &UnicodeConverters::ToUnicode, text, length, buffer,
                 count, script);
}

KXErr FromUnicodeEntry(const ZEKUniChar* text, uint32_t length, char* buffer, uint32_t* count,
                       int16_t script) {
  return Forward(UnicodeProc::kFromUnicode, &UnicodeConverters::FromUnicode, text, length, buffer,
                 count, script);
}

KXErr BestScriptEntry(const ZEKUniChar* text, int16_t defaultScript, int16_t* script) {
  return Forward(UnicodeProc::kBestScript, &UnicodeConverters::BestScript, text, defaultScript,
                 script);
}

KXErr AdjustFontEntry(int16_t script, int32_t fontCode, ZEKFontRecord* font) {
  return Forward(UnicodeProc::kAdjustFont, &UnicodeConverters::AdjustFont, script, fontCode, font);
}

// Units before the first terminator, reading no further than length.
template <typename Unit>
std::size_t BoundedLength(const Unit* text, uint32_t length) {
  // The units a, b, 0, c with length 4 give 2; without a terminator the result is length itself.
  return static_cast<std::size_t>(std::find(text, text + length, Unit{0}) - text);
}

// A length or capacity beyond the cap (which also catches negative values read as signed), or a
// length without text.
bool BadCounts(const void* text, uint32_t length, const void* buffer, uint32_t capacity) {
  // Capacity is judged only with a buffer, so a sizing call may leave any value in count.
  return length > UnicodeConverters::kMaxLength ||
         (buffer && capacity > UnicodeConverters::kMaxLength) || (!text && length);
}

// The second half of the two-call protocol: the count needed, or what fits written out.
// A length that ran past the source's terminator was clamped and answers 'hArg'.
template <typename Unit>
KXErr Answer(std::basic_string_view<Unit> converted, std::size_t fits, Unit* buffer,
             uint32_t* count, bool clamped) {
  // With 10 units converted and room for 6, a filling call copies 6, sets count to 6 and answers
  // kErrBuffer, while a sizing call sets 10 and answers 0. A clamped length overrides either
  // answer, but buffer and count are still written.
  if (buffer) std::copy_n(converted.data(), fits, buffer);
  *count = static_cast<uint32_t>(buffer ? fits : converted.size());
  if (clamped) return kErrArgument;
  return buffer && fits < converted.size() ? kErrBuffer : 0;
}

}  // namespace

// The entries are given by position, so their order must match the fields of
// ZEKHostInitUnicodeSuite1. previous_ has to read newest before the body overwrites it.
UnicodeConverters::UnicodeConverters()
    : table_{&ToUnicodeEntry, &FromUnicodeEntry, &BestScriptEntry, &AdjustFontEntry},
      previous_(newest) {
  newest = this;
}

UnicodeConverters::~UnicodeConverters() {
  newest = previous_;
}

const ZEKHostInitUnicodeSuite1* UnicodeConverters::Table() const {
  return &table_;
}

void UnicodeConverters::SetBestScriptAvailable(bool available) {
  // Edits the table in place, so a plug-in that already holds it sees the slot vanish or return.
  table_.BestScript = available ? &BestScriptEntry : nullptr;
}

KXErr UnicodeConverters::ToUnicode(const char* text, uint32_t length, ZEKUniChar* buffer,
                                   uint32_t* count, int16_t script) {
  // Counted before the checks, so refused calls are included.
  ++(buffer ? counts_.toUnicodeFilling : counts_.toUnicodeSizing);
  if (!count) return kErrArgument;
  // count carries the capacity in and the result out, so it is read before being zeroed. The zero
  // is what a refused call leaves behind.
  uint32_t capacity = *count;
  *count = 0;
  if (BadCounts(text, length, buffer, capacity)) return kErrArgument;
  std::size_t usable = text ? BoundedLength(text, length) : 0;
  encodings::Decoded decoded = encodings::Decode({text, usable}, script);
  // Counting on the filling call alone keeps a sizing call for the same text from doubling the
  // number.
  if (buffer) counts_.unmappable += static_cast<int>(decoded.unmappable);
  std::u16string_view converted = decoded.text;
  return Answer(converted, std::min<std::size_t>(capacity, converted.size()), buffer, count,
                usable < length);
}

KXErr UnicodeConverters::FromUnicode(const ZEKUniChar* text, uint32_t length, char* buffer,
                                     uint32_t* count, int16_t script) {
  ++(buffer ? counts_.fromUnicodeFilling : counts_.fromUnicodeSizing);
  if (!count) return kErrArgument;
  uint32_t capacity = *count;
  *count = 0;
  if (BadCounts(text, length, buffer, capacity)) return kErrArgument;
  std::size_t usable = text ? BoundedLength(text, length) : 0;
  encodings::Encoded encoded = encodings::Encode({text, usable}, script);
  if (buffer) counts_.unmappable += static_cast<int>(encoded.unmappable);
  std::string_view converted = encoded.bytes;
  // Whole characters only: a double-byte character never loses its trail byte.
  std::size_t fits = 0;
  // With capacity 4 and characters of 1, 2 and 2 bytes, fits goes to 1, then 3, and stops because
  // 3 + 2 exceeds 4.
  while (fits < converted.size()) {
    std::size_t width =
        encodings::IsLeadByte(script, static_cast<uint8_t>(converted[fits])) ? 2 : 1;
    if (fits + width > capacity) break;
    fits += width;
  }
  // A lead byte at the very end counts as 2 and would put fits one past the text; the minimum
  // takes that back.
  return Answer(converted, std::min(fits, converted.size()), buffer, count, usable < length);
}

KXErr UnicodeConverters::BestScript(const ZEKUniChar* text, int16_t defaultScript,
                                    int16_t* script) {
  ++counts_.bestScript;
  if (!text || !script) return kErrArgument;
  std::size_t length = BoundedLength(text, kMaxLength);
  // There is no length argument, so the scan gives up at kMaxLength. The longest text accepted has
  // kMaxLength - 1 units before its terminator.
  if (length == kMaxLength) return kErrArgument;
  std::u16string_view units(text, length);
  // MacRoman is tried first, so plain ASCII gets it even when defaultScript is Japanese.
  if (encodings::CanEncode(units, encodings::kMacRoman))
    *script = static_cast<int16_t>(encodings::kMacRoman);
  else if (encodings::CanEncode(units, encodings::kJapanese))
    *script = static_cast<int16_t>(encodings::kJapanese);
  else
    *script = defaultScript;
  return 0;
}

KXErr UnicodeConverters::AdjustFont(int16_t script, int32_t fontCode, ZEKFontRecord* font) {
  ++counts_.adjustFont;
  if (!font) return kErrArgument;
  // Without a rule the font stays as it came and the call still succeeds.
  if (fontRule) fontRule(script, fontCode, *font);
  return 0;
}

}  // namespace kxhost
