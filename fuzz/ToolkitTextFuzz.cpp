// Plug-in text in the application's encoding, as the toolkit takes it in, and its way back out
// through the wide string: decoding never reads past the bytes or throws for an encoding the
// platform has, the UTF-16 copy keeps within its capacity and stays terminated, and a CF string
// made from the wide text reads back the same units.
//
// Header: the application's encoding (an index into kEncodings), the copy's capacity (signed
// byte). The rest is the text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include <mac/CoreFoundation.h>
#include <mac/Script.h>
#include <sim/sim.h>

#include "FuzzWorld.h"
#include "toolkit/core/ryx_CFStringHolder.h"
#include "toolkit/core/ryx_WideString.h"

namespace {

// The last one is unknown to Core Foundation.
constexpr TextEncoding kEncodings[] = {kCFStringEncodingMacRoman, kCFStringEncodingMacJapanese,
                                       kCFStringEncodingUTF8, kCFStringEncodingASCII, 0x7FFF};
constexpr char16_t kUntouched = 0xAAAA;
// The world keeps a record of every object it made, and decoding bad bytes makes many: a fresh
// world every few hundred inputs keeps runs fast.
constexpr int kInputsPerWorld = 200;

// Platform misuse is the toolkit's fault here.
void StartWorld() {
  sim::SetFailureHandler([](const sim::Misuse& misuse) {
    std::fprintf(stderr, "platform misuse: %s\n", sim::Describe(misuse).c_str());
    std::abort();
  });
  sim::Reset();
}

void CheckCopy(const RYX::WideString& wide, int32_t capacity) {
  const std::size_t room = static_cast<std::size_t>(std::max(capacity, 0));
  std::vector<char16_t> buffer(room + 1, kUntouched);
  const bool fitted = RYX::WideToUniCharBuffer(&wide, capacity, buffer.data());
  if (capacity < 1) {
    Require(!fitted && buffer[0] == kUntouched);
    return;
  }
  // Every character came from one UTF-16 unit, so each goes back as one unit.
  Require(fitted == (wide.size() < room));
  Require(buffer[room] == kUntouched);
  const std::size_t copied = std::min(wide.size(), room - 1);
  Require(buffer[copied] == 0);
  for (std::size_t i = 0; i < copied; ++i)
    Require(buffer[i] == wide[i]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static int inputs = kInputsPerWorld;
  if (++inputs > kInputsPerWorld) {
    StartWorld();
    inputs = 1;
  }
  if (size < 2) return 0;
  const TextEncoding encoding = kEncodings[data[0] % std::size(kEncodings)];
  const auto capacity = static_cast<int32_t>(static_cast<int8_t>(data[1]));
  const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
  sim::SetApplicationTextEncoding(encoding);

  std::u16string utf16;
  try {
    RYX::ApplicationTextToUTF16(text.data(), text.size(), utf16);
  } catch (const std::runtime_error&) {
    Require(!text.empty() && !CFStringIsEncodingAvailable(encoding));
    return 0;
  }
  Require(utf16.size() <= text.size());

  RYX::WideString wide;
  RYX::UniCharsToWideString(wide, utf16.c_str());
  Require(wide.size() == std::min(utf16.size(), utf16.find(u'\0')));
  CheckCopy(wide, capacity);
  RYX::WideString back;
  RYX::CFStringHolder(wide).ToWideString(back);
  Require(back == wide);
  return 0;
}
