// Language codes as a plug-in hands them to "ZEK Host Suite" SetLanguageCode, on a Japanese
// system: any bytes, of any length. The code read back is the longest start of them, cut at the
// first zero byte, that holds at most 33 bytes and does not end in the first byte of a
// double-byte character.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include <zek/ZEKHostSuite.h>

#include "FuzzWorld.h"
#include "frame/ScriptUtilities.h"

namespace {

constexpr int16_t kJapanese = 1;
constexpr std::size_t kKept = 33;

class LanguageCodeWorld {
 public:
  LanguageCodeWorld() {
    const void* table = nullptr;
    Require(Basic().AcquireSuite(ZEK_HOST_SUITE, 6, &table) == 0 && table != nullptr);
    suite_ = static_cast<const ZEKHostSuite6*>(table);
  }
  ~LanguageCodeWorld() { Basic().ReleaseSuite(ZEK_HOST_SUITE, 6); }
  LanguageCodeWorld(const LanguageCodeWorld&) = delete;
  LanguageCodeWorld& operator=(const LanguageCodeWorld&) = delete;

  FuzzWorld& world() { return world_; }
  const ZEKHostSuite6& suite() const { return *suite_; }

 private:
  const KXBasicSuite& Basic() { return *world_.host().Basic(world_.Client()); }

  FuzzWorld world_;
  const ZEKHostSuite6* suite_ = nullptr;
};

// The start of the text a character-boundary cut at most kKept bytes long keeps.
std::string Expected(const std::string& text) {
  const LeadByteTable leads(kJapanese);
  std::size_t end = 0;
  for (std::size_t i = 0; i < text.size() && i < kKept;) {
    const std::size_t width = leads.IsLead(static_cast<uint8_t>(text[i])) ? 2 : 1;
    if (i + width > kKept || i + width > text.size()) break;
    i += width;
    end = i;
  }
  return text.substr(0, end);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  return SkipLeakSearchPerInput(argc, argv);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static RenewedWorld<LanguageCodeWorld> worlds;
  LanguageCodeWorld& world = worlds.Next();
  if (size > 4096) return 0;
  const std::string given(reinterpret_cast<const char*>(data), size);
  world.suite().SetLanguageCode(given.c_str());
  char code[kKept + 8];
  std::fill(std::begin(code), std::end(code), 'Z');
  world.suite().GetLanguageCode(code);
  Require(std::string(code) == Expected(given.c_str()));
  world.world().CheckHost();
  return 0;
}
