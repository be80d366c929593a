/*
 * Keeps one reference to a Core Foundation string, or none, through construction, copying,
 * reassignment and destruction, and converts between that string and wide text. Incoming text is
 * turned into UTF-16 units and then into a new string. Outgoing text is read back as units through
 * Get, where a missing string counts as empty, so readers need no null check of their own.
 */
#include "toolkit/core/ryx_CFStringHolder.h"

#include <string>

#include "frame/WideStrings.h"

namespace RYX {
namespace {

// Empty input yields null, not an empty string object, so the holder then holds none. The units
// are copied because char16_t and UniChar are distinct types, and a pointer to one does not
// convert to the other.
CFStringRef CreateString(const char16_t* units, std::size_t count) {
  if (units == nullptr || count == 0) return nullptr;
  const std::vector<UniChar> copy(units, units + count);
  return CFStringCreateWithCharacters(kCFAllocatorDefault, copy.data(),
                                      static_cast<CFIndex>(copy.size()));
}

CFStringRef CreateString(const WideString& text) {
  std::u16string units;
  ZEKSpace::CopyWideToUniString(text, units);
  return CreateString(units.data(), units.size());
}

CFStringRef Retained(CFStringRef string) {
  if (string != nullptr) CFRetain(string);
  return string;
}

}  // namespace

CFStringHolder::CFStringHolder(const WideString& text) : string_(CreateString(text)) {}

CFStringHolder::CFStringHolder(const char16_t* units, std::size_t count)
    : string_(CreateString(units, count)) {}

CFStringHolder::CFStringHolder(CFStringRef string) : string_(Retained(string)) {}

CFStringHolder::CFStringHolder(const CFStringHolder& other) : string_(Retained(other.string_)) {}

CFStringHolder& CFStringHolder::operator=(const CFStringHolder& other) {
  Assign(other.string_);
  return *this;
}

CFStringHolder::~CFStringHolder() {
  if (string_ != nullptr) CFRelease(string_);
}

void CFStringHolder::Assign(CFStringRef string) {
  // Retained first, so assigning the held string keeps it.
  const CFStringRef old = string_;
  string_ = Retained(string);
  if (old != nullptr) CFRelease(old);
}

// For a different string the old reference is released and the new one is stored with its count
// unchanged. The caller must own a reference, since the holder will release it later.
void CFStringHolder::Adopt(CFStringRef string) {
  if (string == string_) {
    // The caller's reference is one more than the holder needs.
    if (string != nullptr) CFRelease(string);
    return;
  }
  if (string_ != nullptr) CFRelease(string_);
  string_ = string;
}

CFStringRef CFStringHolder::Get() const noexcept {
  return string_ != nullptr ? string_ : CFSTR("");
}

bool CFStringHolder::IsEmpty() const {
  return string_ == nullptr || CFStringGetLength(string_) == 0;
}

void CFStringHolder::GetCharacters(std::vector<UniChar>& units) const {
  const CFIndex length = CFStringGetLength(Get());
  units.resize(static_cast<std::size_t>(length));
  // A length above 0 can come only from a held string, so string_ is not null here.
  if (length > 0) CFStringGetCharacters(string_, CFRangeMake(0, length), units.data());
}

void CFStringHolder::ToWideString(WideString& wide) const {
  std::vector<UniChar> units;
  GetCharacters(units);
  // A surrogate pair stays two wide characters: U+1F600 arrives as 0xD83D and 0xDE00.
  wide.assign(units.begin(), units.end());
}

}  // namespace RYX
