// Narrow Japanese strings copied out and truncated at any size: the copy is always terminated,
// never written past n, never ends on the first byte of a double-byte character and loses at
// most that one byte.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <sim/sim.h>

#include "FuzzWorld.h"
#include "frame/ScriptUtilities.h"
#include "frame/ZEKString.h"

namespace {

constexpr int16_t kJapanese = 1;
constexpr char kGuard = 0x5A;

bool EndsInFirstByte(const std::string& text) {
  return !text.empty() && GetCharByteKind(text.c_str(), static_cast<int16_t>(text.size() - 1),
                                          kJapanese) == kFirstByte;
}

// The string stops at its first zero byte, as the copy-outs read it.
void CheckCopyOut(const ZEKString& s, bool narrowCopy, int32_t n) {
  const std::size_t size = n > 0 ? static_cast<std::size_t>(n) : 0;
  std::vector<char> buffer(size + 4, kGuard);
  if (narrowCopy) {
    s.CopyNarrow(buffer.data(), n);
  } else {
    s.GetCString(buffer.data(), n);
  }
  for (std::size_t i = size; i < buffer.size(); ++i)
    Require(buffer[i] == kGuard);
  if (size == 0) return;
  Require(buffer[size - 1] == 0);
  const std::string copied(buffer.data());
  const std::string text(s.NarrowData());
  const std::size_t room = std::min(text.size(), size - 1);
  Require(copied.size() == room || copied.size() + 1 == room);
  Require(text.compare(0, copied.size(), copied) == 0);
  Require(!EndsInFirstByte(copied));
}

}  // namespace

// The first byte chooses the size (-2 to 253), the rest is the text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!ReadyStringWorld(kJapanese) || size == 0 || size > 4096) return 0;

  const int32_t n = static_cast<int32_t>(data[0]) - 2;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  const ZEKString s(text.c_str(), kJapanese);
  CheckCopyOut(s, false, n);
  CheckCopyOut(s, true, n);

  ZEKString truncated = s;
  truncated.Truncate(n);
  if (n < 0) {
    Require(truncated.NarrowLength() == s.NarrowLength());
  } else {
    const auto length = static_cast<std::size_t>(n);
    const std::string kept(truncated.NarrowData(), truncated.NarrowLength());
    if (length <= s.NarrowLength()) {
      Require(kept.size() == length || kept.size() + 1 == length);
      Require(!EndsInFirstByte(kept));
    } else {
      Require(kept.size() == length);
    }
  }
  return 0;
}
