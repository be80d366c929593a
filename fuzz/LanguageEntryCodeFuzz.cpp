// Language list entry texts as a host dictionary gives them, in the Roman or the Japanese script:
// the code found is the text between its first single-byte "(" and the next single-byte ")",
// none is found exactly when there is no such pair, and the code buffer keeps at most 32 bytes
// of it and a terminator.
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzWorld.h"
#include "carbon/dialogs/LanguageCodeText.h"
#include "frame/ScriptUtilities.h"

namespace {

constexpr int16_t kJapanese = 1;

// The offset of the first single-byte c at or after from; npos when there is none.
std::size_t FirstSingle(const std::string& text, char c, std::size_t from, int16_t script) {
  for (std::size_t i = from; i < text.size(); ++i) {
    if (text[i] == c &&
        GetCharByteKind(text.c_str(), static_cast<int32_t>(i), script) == kSingleByte) {
      return i;
    }
  }
  return std::string::npos;
}

}  // namespace

// The first byte chooses the script (even: Roman, odd: Japanese); the rest, up to its first zero
// byte, is the entry text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!ReadyStringWorld(kJapanese) || size == 0 || size > 1024) return 0;
  const int16_t script = (data[0] & 1) != 0 ? kJapanese : int16_t{0};
  const std::string text(reinterpret_cast<const char*>(data + 1),
                         strnlen(reinterpret_cast<const char*>(data + 1), size - 1));
  const std::unique_ptr<char[]> block = ExactBlock(text.c_str(), text.size() + 1);

  const std::optional<std::string_view> code = FindLanguageCode(block.get(), script);
  const std::size_t open = FirstSingle(text, '(', 0, script);
  const std::size_t close =
      open == std::string::npos ? open : FirstSingle(text, ')', open + 1, script);
  Require(code.has_value() == (close != std::string::npos));
  if (!code) return 0;
  Require(code->data() == block.get() + open + 1);
  Require(code->size() == close - open - 1);

  const auto buffer = std::make_unique<char[]>(sizeof(LanguageCodeBuffer));
  CopyLanguageCode(*code, *reinterpret_cast<LanguageCodeBuffer*>(buffer.get()));
  const std::string copied(buffer.get());
  Require(copied == code->substr(0, kLanguageCodeLength));
  return 0;
}
