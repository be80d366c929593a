#pragma once

#include <cstddef>

namespace RYX {

struct InternedText;

// An interned text: one pointer, equal exactly when the texts are equal. Identifiers are ordered
// by when their text was first interned, which is the same in every run; nothing relies on
// alphabetical order. The interning set is made on first use, so identifiers may be made during
// static initialisation, and it never shrinks.
class ID {
 public:
  // Interns the zero-terminated text; throws std::invalid_argument for null.
  explicit ID(const char* text);

  const char* GetText() const noexcept;

  friend bool operator==(ID a, ID b) noexcept { return a.text_ == b.text_; }
  friend bool operator<(ID a, ID b) noexcept;

 private:
  const InternedText* text_;
};

}  // namespace RYX
