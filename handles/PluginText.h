#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>

namespace ZEKSpace {

// A zero-terminated text a plug-in passed to a suite entry, read once when the entry starts.
// The entry hands on only this copy: a plug-in procedure that the call runs may rewrite its own
// buffer, and what the call works with stays the text given. Where the system caps a text, no
// more than cap units are read and the copy ends there. A null text stays null.
template <typename Char>
class PluginText {
 public:
  static constexpr std::size_t kUncapped = std::numeric_limits<std::size_t>::max();

  explicit PluginText(const Char* text, std::size_t cap = kUncapped) {
    if (text == nullptr) return;
    std::size_t length = 0;
    while (length < cap && text[length] != Char{})
      ++length;
    copy_.emplace(text, length);
  }

  // The terminated copy; null for a null text. Valid while this object lives.
  const Char* Get() const { return copy_ ? copy_->c_str() : nullptr; }

 private:
  std::optional<std::basic_string<Char>> copy_;
};

}  // namespace ZEKSpace
