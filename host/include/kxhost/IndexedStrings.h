// The host's indexed strings, answered by "ZEK Host Init Suite" entries 7 (8-bit) and 8 (UTF-16).
// A fresh host holds the preset lists -4100, -4200, -4250, -4300 (normal unit names), -4400,
// -4500 and -4600. 8-bit texts are in the system script: a string set in one form is converted
// to the other with the stand-in's system script when it is asked for.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace kxhost {

// Variants of list -4300, each line "%d %s": a units code and a one-word name.
enum class UnitNames : uint8_t {
  kNormal,         // names for codes 1 to 11; "inch" and "in" both present
  kMalformed,      // "1 pt", "12 dozen" (code outside 0..11), "2 in", "inch" (no code), "3 mm"
  kMinusOneEnded,  // "1 pt", "2 in", "-1 end", "2 inch"
  kEmpty,          // one empty string
};

class IndexedStrings {
 public:
  IndexedStrings();

  void Set(int32_t listID, int32_t index, std::string_view text8);
  void Set(int32_t listID, int32_t index, std::u16string_view text16);
  void Remove(int32_t listID, int32_t index);
  void RemoveList(int32_t listID);
  void Clear();
  // Replaces every preset list with its preset, and -4300 with the normal unit names.
  void LoadPresets();
  // Replaces list -4300.
  void LoadUnitNames(UnitNames variant);

  // Null when absent.
  std::optional<std::string> Text8(int32_t listID, int32_t index) const;
  std::optional<std::u16string> Text16(int32_t listID, int32_t index) const;

 private:
  using Item = std::variant<std::string, std::u16string>;  // in the form it was set
  const Item* Find(int32_t listID, int32_t index) const;

  std::map<std::pair<int32_t, int32_t>, Item> items_;
};

}  // namespace kxhost
