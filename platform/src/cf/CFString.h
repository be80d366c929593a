// The record behind a CFStringRef.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cf/CFObject.h"

struct OpaqueCFString final : cf::CFObject {
  static constexpr sim::ObjectKind kKind = sim::ObjectKind::CFString;

  struct Payload {
    std::vector<UniChar> text;
    // What CFStringGetCStringPtr handed out, per encoding (nothing when the text has no C string
    // in it); kept so the pointers stay valid as long as the string.
    std::map<CFStringEncoding, std::optional<std::string>> cStrings;
  };

  explicit OpaqueCFString(std::vector<UniChar> text)
      : CFObject(kKind), payload(Payload{std::move(text), {}}) {}

  void DropPayload() override { payload.reset(); }
  std::string Summary() const override;

  std::optional<Payload> payload;
};

namespace cf {

// Encodings that strings are made from and read into as 8-bit or UTF-8 bytes (not UTF-16).
bool IsByteEncoding(CFStringEncoding encoding);

std::string UTF8Of(const OpaqueCFString::Payload& string);

// The text of the live string behind a reference; misuse of api otherwise.
OpaqueCFString::Payload* VerifyString(CFStringRef theString, const char* api);

// Whether the range lies within the string's length; misuse of api otherwise.
bool CheckRange(CFStringRef theString, const OpaqueCFString::Payload& string, CFRange range,
                const char* api);

std::u16string ToUTF16(const std::vector<UniChar>& text);

}  // namespace cf
