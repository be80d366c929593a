// The four tree shapes the tests and benchmarks build, as a plug-in builds them: every entry
// appended with InsertEntry(-1), then given its text and an id (1, 2, ... in pre-order).
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "frame/ZEKString.h"
#include "model/lists/ZEKHierarchyList.h"
#include "model/lists/ZEKListEntry.h"

namespace tree_shapes {

// All rows in the root; one root row holding every other row; 100 root rows sharing the rest
// evenly; a chain of levels (1000 unless told), each holding its share of rows, the last of
// which opens the next level.
enum Shape : int64_t { kFlatRoot, kOneBranch, kWideDeep, kChain };
inline constexpr int32_t kWideBranches = 100;
inline constexpr int32_t kChainDepth = 1000;

inline const char* NameOf(int64_t shape) {
  static constexpr std::array<const char*, 4> kNames = {"flat", "branch", "wide", "chain"};
  return kNames[static_cast<std::size_t>(shape)];
}

// "entry 0000000042": 16 characters, distinct, in the order made.
inline std::string TextOf(int64_t i) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "entry %010lld", static_cast<long long>(i));
  return text.data();
}

inline ZEKString StringOf(const std::string& text, bool wide) {
  if (!wide) return ZEKString(text.c_str());
  const std::u16string units(text.begin(), text.end());
  return ZEKString(units.c_str());
}

class Builder {
 public:
  explicit Builder(bool wideTexts, int32_t chainDepth = kChainDepth)
      : wide_(wideTexts), chainDepth_(chainDepth) {}

  ZEKListEntry* Append(ZEKHierarchyList& level) {
    ZEKListEntry* entry = level.InsertEntry(-1);
    entry->SetText(StringOf(TextOf(made_), wide_));
    entry->SetID(static_cast<int32_t>(++made_));
    return entry;
  }
  void AppendMany(ZEKHierarchyList& level, int64_t n) {
    for (int64_t i = 0; i < n; ++i)
      Append(level);
  }
  // rows entries in all, the branch rows included.
  void Build(ZEKHierarchyList& root, int64_t shape, int64_t rows) {
    switch (shape) {
      case kFlatRoot:
        AppendMany(root, rows);
        break;
      case kOneBranch:
        AppendMany(*Append(root)->CreateChildList(), rows - 1);
        break;
      case kWideDeep: {
        const int64_t share = rows / kWideBranches;
        for (int32_t b = 0; b < kWideBranches; ++b)
          AppendMany(*Append(root)->CreateChildList(), share - 1);
        break;
      }
      default: {
        const int64_t share = rows / chainDepth_;
        ZEKHierarchyList* level = &root;
        for (int32_t d = 0; d < chainDepth_; ++d) {
          AppendMany(*level, share - 1);
          ZEKListEntry* opener = Append(*level);
          if (d + 1 < chainDepth_) level = opener->CreateChildList();
        }
        break;
      }
    }
  }
  int64_t Made() const { return made_; }

 private:
  bool wide_;
  int32_t chainDepth_;
  int64_t made_ = 0;
};

}  // namespace tree_shapes
