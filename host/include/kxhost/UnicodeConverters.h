// The host's "ZEK Host Init Unicode Suite" converters, built on the shared encodings module.
// A Host owns one and offers it; string tests may use one on its own.
#pragma once

#include <cstdint>
#include <functional>

#include <kx/zek_host_abi.h>

namespace kxhost {

struct UnicodeCallCounts {
  int toUnicodeSizing = 0;     // ToUnicode with a null buffer
  int toUnicodeFilling = 0;    // ToUnicode with a buffer
  int fromUnicodeSizing = 0;   // FromUnicode with a null buffer
  int fromUnicodeFilling = 0;  // FromUnicode with a buffer
  int bestScript = 0;
  int adjustFont = 0;
  int unmappable = 0;  // characters that had no mapping, over all filling calls
};

enum class UnicodeProc : uint8_t { kToUnicode, kFromUnicode, kBestScript, kAdjustFont };

class UnicodeConverters {
 public:
  // The newest instance answers the table's calls (C functions carry no context).
  UnicodeConverters();
  ~UnicodeConverters();
  UnicodeConverters(const UnicodeConverters&) = delete;
  UnicodeConverters& operator=(const UnicodeConverters&) = delete;

  // The suite table; BestScript is null after SetBestScriptAvailable(false).
  const ZEKHostInitUnicodeSuite1* Table() const;
  void SetBestScriptAvailable(bool available);

  const UnicodeCallCounts& Counts() const { return counts_; }
  void ResetCounts() { counts_ = {}; }

  // Optional rewrite of AdjustFont's record (for example a negative size for a theme font).
  std::function<void(int16_t script, int32_t fontCode, ZEKFontRecord& font)> fontRule;

  // Asked first by every table entry (a host counts and injects here); a non-zero answer is
  // returned instead of converting.
  std::function<KXErr(UnicodeProc proc)> entryGate;

  // Longest text or buffer, in units or bytes, a conversion accepts; longer counts are bad.
  static constexpr uint32_t kMaxLength = 1u << 20;

  // The implementation behind the table's entries.
  KXErr ToUnicode(const char* text, uint32_t length, ZEKUniChar* buffer, uint32_t* count,
                  int16_t script);
  KXErr FromUnicode(const ZEKUniChar* text, uint32_t length, char* buffer, uint32_t* count,
                    int16_t script);
  KXErr BestScript(const ZEKUniChar* text, int16_t defaultScript, int16_t* script);
  KXErr AdjustFont(int16_t script, int32_t fontCode, ZEKFontRecord* font);

 private:
  ZEKHostInitUnicodeSuite1 table_;
  UnicodeCallCounts counts_;
  UnicodeConverters* previous_;
};

}  // namespace kxhost
