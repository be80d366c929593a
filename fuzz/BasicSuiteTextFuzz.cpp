// Texts and buffers a plug-in hands the basic suite: any bytes as an 8-bit and as a UTF-16 text
// to convert to a number or translate as a localisation key, and any buffer size to copy an
// indexed string or a number's text into. A failed conversion leaves the value alone, a key that
// is not translated leaves buffer and length alone, and every copy is terminated within its
// buffer, which is exactly its size.
//
// Header: units (signed byte), precision (signed byte), string index (signed byte), show-units
// flag, buffer size (big-endian 16 bits), the value shown as big-endian float bits. The rest is
// the text; in UTF-16 form big-endian units.
#include <cstring>
#include <memory>
#include <string>

#include "FuzzWorld.h"
#include "frame/ZEKPlugin.h"
#include "suites/BasicSuite.h"

namespace {

constexpr int16_t kUnitNameList = -4300;

// The world with a dictionary for the client, so that keys find translations.
struct BasicWorld {
  BasicWorld() {
    ZEKString code;
    world.Context().GetLanguageCode(code);
    world.host().Files().Add("", std::string("Client.plugin") + code.NarrowData() + ".glx",
                             "# Fuzz\n$$$/Fuzz/A=Translated\n$$$/Fuzz/B=\x82\xa0\x82\xa2\n");
  }
  FuzzWorld world;
};

bool SameBits(float a, float b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

template <typename Unit>
bool TerminatedWithin(const Unit* buffer, uint16_t size) {
  for (uint16_t i = 0; i < size; ++i) {
    if (buffer[i] == Unit{}) return true;
  }
  return false;
}

template <typename Unit, typename Parse>
void RequireParsedOrUntouched(const std::basic_string<Unit>& text, Parse parse) {
  auto block = std::make_unique<Unit[]>(text.size() + 1);
  std::memcpy(block.get(), text.c_str(), (text.size() + 1) * sizeof(Unit));
  constexpr float kBefore = -12345.0f;
  float value = kBefore;
  if (!parse(block.get(), &value)) Require(SameBits(value, kBefore));
}

// A copy into a block of exactly size units: terminated within it when there is room.
template <typename Unit, typename Copy>
void RequireCopiedWithin(uint16_t size, Copy copy) {
  auto block = std::make_unique<Unit[]>(size);
  copy(size > 0 ? block.get() : nullptr, size);
  if (size > 0) Require(TerminatedWithin(block.get(), size));
}

void RequireTranslatedWithin(KXPluginRef client, const std::string& key, uint16_t size) {
  const std::unique_ptr<char[]> text = ExactBlock(key.c_str(), std::strlen(key.c_str()) + 1);
  auto buffer = std::make_unique<char[]>(size + 1u);
  std::memset(buffer.get(), 'x', size + 1u);
  uint32_t length = size;
  const bool translated =
      ZEKBasicSuite_TranslateGlosaString(client, text.get(), buffer.get(), &length) != 0;
  if (!translated) {
    Require(length == size);
    for (uint32_t i = 0; i <= size; ++i)
      Require(buffer[i] == 'x');
    return;
  }
  Require(buffer[size] == 'x');
  if (size > 0) Require(TerminatedWithin(buffer.get(), size));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  return SkipLeakSearchPerInput(argc, argv);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static RenewedWorld<BasicWorld> worlds;
  BasicWorld& basic = worlds.Next();
  FuzzBytes bytes(data, size);
  const int32_t units = static_cast<int8_t>(bytes.Byte());
  const int32_t precision = static_cast<int8_t>(bytes.Byte());
  const int16_t index = static_cast<int8_t>(bytes.Byte());
  const ZEKBool showUnits = bytes.Byte() & 1;
  const uint16_t bufferSize = bytes.U16();
  const float value = bytes.Float();
  const std::string text = bytes.Rest();
  const std::string narrow(text.c_str());
  const std::u16string wide = BigEndianUnits(text);
  const KXPluginRef client = basic.world.Client();

  // As during a message: what a translation acquires is given back at its end.
  ZEKPlugin message;
  RequireParsedOrUntouched(
      narrow, [&](const char* t, float* v) { return ZEKBasicSuite_TextToValue(t, v, units) != 0; });
  RequireParsedOrUntouched(std::u16string(wide.c_str()), [&](const char16_t* t, float* v) {
    return ZEKBasicSuite_TextToValueW(t, v, units) != 0;
  });
  RequireTranslatedWithin(client, narrow, bufferSize);
  RequireCopiedWithin<char>(bufferSize, [&](char* buffer, uint16_t n) {
    ZEKBasicSuite_GetIndexString(client, kUnitNameList, index, buffer, n);
  });
  RequireCopiedWithin<char16_t>(bufferSize, [&](char16_t* buffer, uint16_t n) {
    ZEKBasicSuite_GetIndexStringW(client, kUnitNameList, index, buffer, n);
  });
  RequireCopiedWithin<char>(bufferSize, [&](char* buffer, uint16_t n) {
    ZEKBasicSuite_ValueToText(value, buffer, n, units, precision, showUnits);
  });
  RequireCopiedWithin<char16_t>(bufferSize, [&](char16_t* buffer, uint16_t n) {
    ZEKBasicSuite_ValueToTextW(value, buffer, n, units, precision, showUnits);
  });
  basic.world.CheckHost();
  return 0;
}
