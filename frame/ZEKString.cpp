/*
 * Holds a text as 8-bit bytes with a script or as UTF-16 units, and edits, compares, converts and
 * copies it out in its current form. The setters fill one form and empty the other; an empty wide
 * buffer selects the narrow branch. Conversions of non-empty text run through ConvertWhole or
 * UnicodeEquals and CallConverter to the suite held by ZEKStringEnvironment, so a context offering
 * that suite must be attached first. Changes to the text drop the memo, which BuildMemo makes
 * again on demand.
 */
#include "frame/ZEKString.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <cwctype>
#include <limits>
#include <optional>
#include <type_traits>
#include <vector>

#include <mac/Script.h>

#include "frame/ErrorCodes.h"
#include "frame/GlosaStrings.h"
#include "frame/KXErrException.h"
#include "frame/ScriptUtilities.h"
#include "frame/UniStr.h"
#include "frame/ZEKStringEnvironment.h"

namespace {

// Context option under which UTF-16 units up to 511 do not count as high characters.
constexpr uint32_t kOptionLatinExtendedIsLow = 0x200000;

const char* OrEmpty(const char* text) {
  return text != nullptr ? text : "";
}
const char16_t* OrEmpty(const char16_t* text) {
  return text != nullptr ? text : u"";
}

bool IsSpace(char c) {
  // std::isspace is undefined for negative values other than EOF, which bytes above 127 become
  // where char is signed.
  return std::isspace(static_cast<unsigned char>(c)) != 0;
}
bool IsSpace(char16_t c) {
  return std::iswspace(static_cast<wint_t>(c)) != 0;
}

template <typename Char>
std::basic_string_view<Char> WithoutLeadingSpace(std::basic_string_view<Char> text) {
  std::size_t start = 0;
  while (start < text.size() && IsSpace(text[start]))
    ++start;
  return text.substr(start);
}

// Inexact comparison forgives white space only at the start: " ab" equals "ab", but "ab " does
// not.
template <typename Char>
bool SameText(std::basic_string_view<Char> a, std::basic_string_view<Char> b, bool exact) {
  return exact ? a == b : WithoutLeadingSpace(a) == WithoutLeadingSpace(b);
}

// The system script, asked of the platform once per attached context.
int16_t CachedSystemScript() {
  // An empty optional differs from every number, so the first call asks the platform even at
  // generation 0.
  static std::optional<uint32_t> generation;
  static int16_t script = smRoman;
  if (generation != ZEKStringEnvironment::Generation()) {
    script = GetSystemScript();
    generation = ZEKStringEnvironment::Generation();
  }
  return script;
}

const ZEKHostInitUnicodeSuite1& UnicodeSuite() {
  const ZEKHostInitUnicodeSuite1* suite = ZEKStringEnvironment::Unicode();
  if (suite == nullptr) throw Tessel::KXErrException(kErrSuiteNotFound);
  return *suite;
}

// A required procedure of the suite; a hole in the table counts as a missing suite.
template <typename Proc>
Proc Present(Proc proc) {
  if (proc == nullptr) throw Tessel::KXErrException(kErrSuiteNotFound);
  return proc;
}

// Host procedures take 32-bit counts; a longer text is refused with 'Parm' rather than silently
// cut by the cast.
uint32_t HostCount(std::size_t count) {
  if (count > std::numeric_limits<uint32_t>::max()) {
    throw Tessel::KXErrException(kErrParameter);
  }
  return static_cast<uint32_t>(count);
}

// Calls a conversion procedure; the count written back never exceeds the capacity given.
template <typename Proc, typename Source, typename Unit>
void CallConverter(Proc proc, const Source* text, uint32_t length, Unit* buffer, uint32_t* count,
                   int16_t script) {
  // A null text is accepted only with length 0. The count is required because it carries the
  // capacity in and the result out.
  if (count == nullptr || (text == nullptr && length != 0)) {
    throw Tessel::KXErrException(kErrParameter);
  }
  const uint32_t capacity = *count;
  Tessel::ThrowIfError(Present(proc)(text, length, buffer, count, script));
  // With a null buffer the count is the length needed, not units written, so it must stay
  // unclamped.
  if (buffer != nullptr) *count = std::min(*count, capacity);
}

template <typename Unit, typename Source>
using Converter = void (*)(const Source*, uint32_t, Unit*, uint32_t*, int16_t);

// Converts a whole text in two calls: the first learns the length, the second fills a buffer of
// exactly that length. Empty text needs no host.
template <typename Unit, typename Source>
std::basic_string<Unit> ConvertWhole(Converter<Unit, Source> convert,
                                     std::basic_string_view<Source> text, int16_t script) {
  std::basic_string<Unit> result;
  if (text.empty()) return result;
  const uint32_t length = HostCount(text.size());
  uint32_t needed = 0;
  convert(text.data(), length, nullptr, &needed, script);
  result.resize(needed);
  uint32_t written = needed;
  convert(text.data(), length, result.data(), &written, script);
  // The second call may write less than the first announced. It cannot report more, because
  // CallConverter limits the count to the capacity, so this only shrinks the text.
  result.resize(written);
  return result;
}

bool CanCopyOut(const void* buffer, int32_t n) {
  return buffer != nullptr && n > 0;
}

// Copies the text up to its first zero byte into n - 1 bytes, zero-fills the rest and drops a
// first byte of a double-byte character left at the end.
void CopyOutNarrow(std::string_view text, int16_t script, char* buffer, int32_t n) {
  const std::size_t size = static_cast<std::size_t>(n);
  // Without a zero byte, find gives npos and the limit decides. With n = 4, "abcdef" copies "abc"
  // and leaves one byte for the ending zero.
  const std::string_view copied = text.substr(0, std::min(text.find('\0'), size - 1));
  std::memcpy(buffer, copied.data(), copied.size());
  std::memset(buffer + copied.size(), 0, size - copied.size());
  // With n = 4 and the bytes 'a', 'b', first, second, the copy ends on the first half of the pair;
  // zeroing it leaves "ab".
  if (LeadByteTable(script).EndsInFirstByte(copied)) buffer[copied.size() - 1] = 0;
}

void CopyOutUnicode(const char16_t* text, char16_t* buffer, int32_t n) {
  // One unit is held back for the zero stored next, which ends the text even when the source fills
  // the rest.
  UniStrNCpy(buffer, text, n - 1);
  buffer[n - 1] = 0;
}

// A position equal to the length is valid and means the end, so inserting there appends. Checking
// here gives callers 'Parm' instead of the standard library's std::out_of_range.
std::size_t CheckedPosition(std::size_t position, std::size_t length) {
  if (position > length) throw Tessel::KXErrException(kErrParameter);
  return position;
}

}  // namespace

// The script has no default in the class, so the other constructors delegate here to have it set
// before they store a text.
ZEKString::ZEKString() : script_(DefaultScript()) {}

ZEKString::ZEKString(const char* text) : ZEKString() {
  SetText(text, DefaultScript());
}

ZEKString::ZEKString(const char* text, int16_t script) : ZEKString() {
  SetText(text, script);
}

ZEKString::ZEKString(const char16_t* text) : ZEKString() {
  SetUnicode(text);
}

ZEKString& ZEKString::SetText(const char* text, int16_t script) {
  if (text == nullptr) {
    Clear();
    return *this;
  }
  text8_ = text;
  script_ = script;
  // Emptying the wide text is what makes the value narrow, even when the new 8-bit text is itself
  // empty.
  text16_.clear();
  DropMemo();
  return *this;
}

ZEKString& ZEKString::SetUnicode(const char16_t* text) {
  if (text == nullptr) {
    // Unlike setting a text, clearing also resets the Unicode flag.
    Clear();
    return *this;
  }
  return AdoptUnicode(text);
}

// The text comes by value, so it is already a separate copy when the old buffers are emptied. An
// empty text leaves the string narrow and empty, in the default script.
ZEKString& ZEKString::AdoptUnicode(std::u16string text) {
  text8_.clear();
  script_ = DefaultScript();
  text16_ = std::move(text);
  DropMemo();
  return *this;
}

void ZEKString::Clear() {
  text8_.clear();
  text16_.clear();
  script_ = DefaultScript();
  unicodeFlag_ = false;
  DropMemo();
}

bool ZEKString::IsLocalizationKey() const {
  // Only the 8-bit text is examined; for a wide string that is the empty text.
  return ZEKSpace::StartsWithLocalizationPrefix(text8_.c_str());
}

bool ZEKString::IsSpaceAt(std::size_t index) const {
  if (IsNarrow()) return index < text8_.size() && IsSpace(text8_[index]);
  return index < text16_.size() && IsSpace(text16_[index]);
}

bool ZEKString::HasHighCharacters() const {
  if (IsNarrow()) return LeadByteTable(script_).ContainsFirstByte(text8_);
  const bool latinExtendedIsLow =
      (ZEKStringEnvironment::Options() & kOptionLatinExtendedIsLow) != 0;
  // The unit 233 is high against 127 but not against 511; 512 is high against both.
  const char16_t highest = latinExtendedIsLow ? 511 : 127;
  return std::any_of(text16_.begin(), text16_.end(),
                     [highest](char16_t unit) { return unit > highest; });
}

// The callback must compile for both string types, since the form is known only at run time. An
// edit that empties the wide text turns the string narrow, so the next edit acts on bytes.
template <typename Edit>
ZEKString& ZEKString::EditCurrent(Edit edit) {
  DropMemo();
  if (IsNarrow()) {
    edit(text8_);
  } else {
    edit(text16_);
  }
  return *this;
}

// A negative length changes nothing, and a length past the end pads the text with zero characters.
// When a cut to 3 bytes would end on the first byte of a pair, 2 are kept.
ZEKString& ZEKString::Truncate(int32_t length) {
  if (length < 0) return *this;
  auto size = static_cast<std::size_t>(length);
  // Only a cut inside the text can split a character.
  if (IsNarrow() && size > 0 && size <= text8_.size() &&
      LeadByteTable(script_).EndsInFirstByte(std::string_view(text8_).substr(0, size))) {
    --size;
  }
  return EditCurrent([size](auto& text) { text.resize(size); });
}

ZEKString& ZEKString::Wipe() {
  return EditCurrent([](auto& text) {
    // Growing to the capacity does not reallocate, and it brings units left beyond the present end
    // within reach of the loop.
    text.resize(text.capacity());
    // Through a volatile pointer: stores just before freeing are otherwise dropped as dead.
    volatile auto* unit = text.data();
    for (std::size_t i = 0; i < text.size(); ++i)
      unit[i] = 0;
    text.clear();
  });
}

ZEKString& ZEKString::InsertChars(std::size_t position, std::size_t count, int32_t character) {
  return EditCurrent([&](auto& text) {
    using Unit = typename std::remove_reference_t<decltype(text)>::value_type;
    // The cast keeps only what fits the current form: 0x141 goes into a wide text whole but into a
    // narrow one as the byte 0x41. An empty string counts as narrow.
    text.insert(CheckedPosition(position, text.size()), count, static_cast<Unit>(character));
  });
}

ZEKString& ZEKString::Erase(std::size_t position, std::size_t count) {
  return EditCurrent(
      [&](auto& text) { text.erase(CheckedPosition(position, text.size()), count); });
}

ZEKString& ZEKString::Replace(std::size_t position, std::size_t count, const ZEKString& other) {
  // For a wide string an empty operand also counts as the same form: its empty wide text is used
  // directly, so deleting by replacement needs no host.
  const bool sameForm = IsNarrow() ? other.IsNarrow() : other.IsNarrowEmpty();
  // A conversion needs the host; without it the string stays as it is.
  if (!sameForm && !HasUnicodeSuite()) return *this;
  CheckedPosition(position, Length());
  DropMemo();
  if (IsNarrow()) {
    // The operand is converted into this string's script, so the result stays in one script. The
    // conversion finishes before the replacement begins; if it throws, the text is unchanged.
    text8_.replace(position, count, sameForm ? other.text8_ : Narrowed(other.text16_, script_));
  } else {
    text16_.replace(position, count,
                    sameForm ? other.text16_ : Widened(other.text8_, other.script_));
  }
  return *this;
}

void ZEKString::GetUnicode(char16_t* buffer, int32_t n) const {
  if (!CanCopyOut(buffer, n)) return;
  if (!IsNarrow()) {
    CopyOutUnicode(text16_.c_str(), buffer, n);
  } else {
    CopyOutUnicode(Widened(text8_, script_).c_str(), buffer, n);
  }
}

// Never converts: a narrow string yields an empty text here, where GetUnicode would widen it.
void ZEKString::CopyUnicode(char16_t* buffer, int32_t n) const {
  if (CanCopyOut(buffer, n)) CopyOutUnicode(text16_.c_str(), buffer, n);
}

void ZEKString::GetCString(char* buffer, int32_t n) const {
  if (!CanCopyOut(buffer, n)) return;
  if (IsNarrow()) {
    CopyOutNarrow(text8_, script_, buffer, n);
    return;
  }
  // The cut is checked in the script the text was converted in.
  const int16_t best = GetBestScript(text16_.c_str());
  CopyOutNarrow(Narrowed(text16_, best), best, buffer, n);
}

namespace {

// Memo states: which parts are built, and the Unicode suite they were built with.
constexpr uint8_t kMemoCString = 1;
// The folded form is made from the C string, so it is never present without it.
constexpr uint8_t kMemoFolded = 2;
// Recorded only for wide text, whose C string depends on the host; narrow text gives the same memo
// with or without the suite.
constexpr uint8_t kMemoWithUnicodeSuite = 4;
constexpr int32_t kMemoSize = 256;
uint64_t gMemoBuilds = 0;

}  // namespace

void ZEKString::BuildMemo(uint8_t state) const {
  const uint8_t suite = IsNarrow() || !HasUnicodeSuite() ? 0 : kMemoWithUnicodeSuite;
  // If the suite has come or gone since the memo of a wide text was made, both parts are
  // discarded. Without a suite the rebuild then throws in GetCString, leaving the state at 0.
  if ((memoState_ & kMemoWithUnicodeSuite) != suite) memoState_ = 0;
  if ((memoState_ & state) == state) return;
  if ((memoState_ & kMemoCString) == 0) {
    char buffer[kMemoSize];
    GetCString(buffer, kMemoSize);
    memo_.assign(buffer);
    memo_.push_back('\0');
    ++gMemoBuilds;
  }
  if ((state & kMemoFolded) != 0 && (memoState_ & kMemoFolded) == 0) {
    // The folded copy goes behind the separating zero: "Ab" is first stored as "Ab", 0 and then
    // becomes "Ab", 0, "ab". Only bytes from 'A' to 'Z' change, so both parts have the same
    // length.
    const std::size_t length = memo_.find('\0');
    memo_.resize(length + 1);
    for (std::size_t i = 0; i < length; ++i) {
      const auto byte = static_cast<unsigned char>(memo_[i]);
      memo_.push_back(byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte + ('a' - 'A'))
                                                 : static_cast<char>(byte));
    }
  }
  // Set last, so an exception while building never marks a part as ready.
  memoState_ = static_cast<uint8_t>(memoState_ | state | kMemoCString | suite);
}

// The view points into the memo. A first call to MemoFoldedCString appends to that buffer and may
// move it, so take this view again afterwards.
std::string_view ZEKString::MemoCString() const {
  BuildMemo(kMemoCString);
  return std::string_view(memo_.c_str());
}

std::string_view ZEKString::MemoFoldedCString() const {
  BuildMemo(kMemoFolded);
  const std::size_t length = memo_.find('\0');
  return std::string_view(memo_).substr(length + 1);
}

uint64_t ZEKString::MemoBuilds() {
  return gMemoBuilds;
}

// Never converts: a wide string fills the buffer with zeros, where GetCString would narrow it.
void ZEKString::CopyNarrow(char* buffer, int32_t n) const {
  if (CanCopyOut(buffer, n)) CopyOutNarrow(text8_, script_, buffer, n);
}

// Mixed forms are compared as UTF-16, widening the narrow side in its own script. Two narrow texts
// are compared byte for byte without regard to their scripts.
bool ZEKString::Equals(const ZEKString& a, const ZEKString& b, bool exact) {
  if (a.IsNarrow() && b.IsNarrow()) return SameText<char>(a.text8_, b.text8_, exact);
  if (a.IsNarrow()) return UnicodeEquals(a.text8_, a.script_, b.text16_, exact);
  if (b.IsNarrow()) return UnicodeEquals(b.text8_, b.script_, a.text16_, exact);
  return SameText<char16_t>(a.text16_, b.text16_, exact);
}

bool ZEKString::EqualsText(const char* text, int16_t script, bool exact) const {
  const std::string_view narrow = OrEmpty(text);
  if (!IsNarrow()) return UnicodeEquals(narrow, script, text16_, exact);
  // Here, unlike in Equals, the script must match too: the same bytes in another script are not
  // equal.
  return script == script_ && SameText<char>(narrow, text8_, exact);
}

bool ZEKString::UnicodeEquals(const char* text, const char16_t* other, bool exact, int16_t script) {
  return UnicodeEquals(OrEmpty(text), script, OrEmpty(other), exact);
}

bool ZEKString::UnicodeEquals(std::string_view text, int16_t script, std::u16string_view other,
                              bool exact) {
  // One call, sized from the byte count: an 8-bit script takes at most one unit per byte.
  std::u16string converted;
  // Empty text skips the conversion, so comparing it works without a Unicode suite.
  if (!text.empty()) {
    uint32_t count = HostCount(text.size() + 1);
    converted.resize(count);
    ToUnicode(text.data(), HostCount(text.size()), converted.data(), &count, script);
    converted.resize(count);
  }
  return SameText<char16_t>(converted, other, exact);
}

std::u16string ZEKString::Widened(std::string_view text, int16_t script) {
  return ConvertWhole<char16_t, char>(&ToUnicode, text, script);
}

std::string ZEKString::Narrowed(std::u16string_view text, int16_t script) {
  return ConvertWhole<char, char16_t>(&FromUnicode, text, script);
}

// The system script applies unless a context is attached whose options force Roman input; the
// options are read on each call, so a change takes effect without a new context.
int16_t ZEKString::DefaultScript() {
  const int16_t system = CachedSystemScript();
  if (ZEKStringEnvironment::HasContext() &&
      IsRomanInputForced(ZEKStringEnvironment::Options(), system)) {
    return smRoman;
  }
  return system;
}

bool ZEKString::HasUnicodeSuite() {
  return ZEKStringEnvironment::Unicode() != nullptr;
}

// On entry the count is the buffer's capacity in units, on return the units written; a null buffer
// asks for the length needed.
void ZEKString::ToUnicode(const char* text, uint32_t length, char16_t* buffer, uint32_t* count,
                          int16_t script) {
  CallConverter(UnicodeSuite().ToUnicode, text, length, buffer, count, script);
}

void ZEKString::FromUnicode(const char16_t* text, uint32_t length, char* buffer, uint32_t* count,
                            int16_t script) {
  CallConverter(UnicodeSuite().FromUnicode, text, length, buffer, count, script);
}

int16_t ZEKString::GetBestScript(const char16_t* text) {
  const ZEKHostInitUnicodeSuite1& suite = UnicodeSuite();
  // Taken straight from the platform, so the forced Roman input that DefaultScript honours does
  // not affect this starting value.
  int16_t script = GetSystemScript();
  // The procedure may be missing or leave the preset code; either way the default stands.
  if (suite.BestScript != nullptr) {
    Tessel::ThrowIfError(suite.BestScript(OrEmpty(text), script, &script));
  }
  return script;
}

void ZEKString::UnicodeHostProc3(int16_t script, int32_t fontCode, ZEKFontRecord* record) {
  const ZEKHostInitUnicodeSuite1& suite = UnicodeSuite();
  if (record == nullptr) throw Tessel::KXErrException(kErrParameter);
  // This procedure is required: its absence throws like a missing suite, whereas GetBestScript
  // tolerates a missing one.
  Tessel::ThrowIfError(Present(suite.AdjustFont)(script, fontCode, record));
}

void ZEKString::CallUnicodeProc3ForText(const char16_t* text, int32_t fontCode, bool useRoman,
                                        ZEKFontRecord* record) {
  if (!HasUnicodeSuite()) return;
  // With Roman requested the text is not looked at, and the host is not asked for its best script.
  UnicodeHostProc3(useRoman ? smRoman : GetBestScript(text), fontCode, record);
}
