#include "frame/ZEKUnitNameTable.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <mac/Script.h>

#include "frame/ScriptUtilities.h"
#include "frame/ZEKContext.h"

namespace {

constexpr int32_t kCapacity = 100;
constexpr int32_t kUnitsLabelList = -4250;
constexpr int32_t kUnitNameList = -4300;
constexpr int32_t kLabelUnits = 7;
constexpr int32_t kLastUnits = 11;
constexpr int32_t kEndOfList = -1;
constexpr std::size_t kMaxName = 255;

bool IsSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view SkipSpace(std::string_view text) {
  while (!text.empty() && IsSpace(text.front()))
    text.remove_prefix(1);
  return text;
}

struct UnitLine {
  int32_t unit;
  std::string_view name;
};

// "<whole number> <word>": white space before either field is optional, the word ends at white
// space and keeps at most 255 bytes. A missing field or a number outside 32 bits is no line.
std::optional<UnitLine> ParseUnitLine(std::string_view text) {
  text = SkipSpace(text);
  if (text.size() > 1 && text.front() == '+' && text[1] >= '0' && text[1] <= '9') {
    text.remove_prefix(1);
  }
  int32_t unit = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), unit);
  if (error != std::errc()) return std::nullopt;
  text = SkipSpace(text.substr(static_cast<std::size_t>(end - text.data())));
  std::size_t length = 0;
  while (length < text.size() && length < kMaxName && !IsSpace(text[length]))
    ++length;
  if (length == 0) return std::nullopt;
  return UnitLine{unit, text.substr(0, length)};
}

// The table while it is built; whatever it holds when it ends unfinished is freed.
class UnitTableBuilder {
 public:
  explicit UnitTableBuilder(const KXBasicSuite& basic) : basic_(basic) {}
  ~UnitTableBuilder() {
    if (entries_ == nullptr) return;
    for (int32_t i = 0; i < count_; ++i)
      delete[] entries_[i].name;
    basic_.FreeBlock(entries_);
  }

  bool Allocate() {
    void* block = nullptr;
    if (basic_.AllocateBlock(kCapacity * sizeof(ZEKUnitName), &block) != 0) return false;
    entries_ = static_cast<ZEKUnitName*>(block);
    return entries_ != nullptr;
  }

  bool Add(std::string_view name, int32_t unit, bool lowercase) {
    char* copy = new (std::nothrow) char[name.size() + 1];
    if (copy == nullptr) return false;
    std::memcpy(copy, name.data(), name.size());
    copy[name.size()] = '\0';
    if (lowercase) LowercaseCStringDBCS(copy);
    entries_[count_++] = {copy, static_cast<uint32_t>(name.size()), unit};
    return true;
  }

  // Sorted by name in descending byte order, ended by the zero entry; null when the block cannot
  // be resized, and then everything is freed.
  ZEKUnitName* Finish() {
    std::stable_sort(entries_, entries_ + count_, [](const ZEKUnitName& a, const ZEKUnitName& b) {
      return std::strcmp(a.name, b.name) > 0;
    });
    void* resized = nullptr;
    if (basic_.ReallocateBlock(entries_, (count_ + 1) * sizeof(ZEKUnitName), &resized) != 0 ||
        resized == nullptr) {
      return nullptr;
    }
    entries_ = static_cast<ZEKUnitName*>(resized);
    entries_[count_] = {nullptr, 0, 0};
    return std::exchange(entries_, nullptr);
  }

 private:
  const KXBasicSuite& basic_;
  ZEKUnitName* entries_ = nullptr;
  int32_t count_ = 0;
};

// A string of the dialog manager's own lists as 8-bit text of at most 255 bytes.
std::string ReadNarrow(ZEKContext& context, int32_t listID, int32_t index) {
  ZEKString text;
  context.GetIndexString(context.GetPluginRef(), listID, index, text);
  char buffer[kMaxName + 1];
  text.GetCString(buffer, sizeof buffer);
  return buffer;
}

}  // namespace

ZEKUnitName* BuildUnitNameTable(ZEKContext& context, const KXBasicSuite& basic) {
  UnitTableBuilder table(basic);
  if (!table.Allocate()) return nullptr;
  const int32_t labelIndex = GetSystemScript() == smJapanese ? 2 : 1;
  if (!table.Add(ReadNarrow(context, kUnitsLabelList, labelIndex), kLabelUnits, false)) {
    return nullptr;
  }
  for (int32_t n = 1; n < kCapacity; ++n) {
    const std::string line = ReadNarrow(context, kUnitNameList, n);
    if (line.empty()) break;
    const std::optional<UnitLine> parsed = ParseUnitLine(line);
    if (!parsed || parsed->unit == kEndOfList) break;
    if (parsed->unit < 0 || parsed->unit > kLastUnits) continue;
    if (!table.Add(parsed->name, parsed->unit, true)) return nullptr;
  }
  return table.Finish();
}

void FreeUnitNameTable(ZEKUnitName* table, const KXBasicSuite& basic) {
  if (table == nullptr) return;
  for (const ZEKUnitName* entry = table; entry->name != nullptr; ++entry)
    delete[] entry->name;
  basic.FreeBlock(table);
}
