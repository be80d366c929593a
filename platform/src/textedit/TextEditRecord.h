// The record behind a TEHandle. Clients hold a real handle to a TERec and write its public fields;
// this world object keeps what TextEdit tracks privately and makes a record left undisposed show
// in CheckClean.
#pragma once

#include <string>
#include <string_view>

#include "core/Object.h"
#include "mac/TextEdit.h"

namespace textedit {

class TextEditRecord final : public core::Object {
 public:
  static constexpr sim::ObjectKind kKind = sim::ObjectKind::TERecord;

  explicit TextEditRecord(TEHandle handle) : Object(kKind), handle(handle) {}
  void DropPayload() override { handle = nullptr; }
  std::string Summary() const override;

  TEHandle handle;
  Point lastClick{0, 0};      // port-local, for double clicks
  bool caretShown = true;     // the caret's blink phase
  UInt32 caretToggledAt = 0;  // tick of the last blink
};

// The record behind a TEHandle; null (and misuse of api) for anything else.
TextEditRecord* VerifyRecord(TEHandle hTE, const char* api);

// The record's text: teLength bytes of hText, as far as the handle holds them.
std::string_view TextOf(const TERec& te);
// Replaces the bytes [from, to) with the insertion, at most the record's 32767 bytes in all, and
// lays the text out again. Answers the bytes inserted.
std::size_t Replace(TERec& te, std::size_t from, std::size_t to, std::string_view insertion);

// The selection as offsets into the text, clamped and ordered, whatever the client wrote.
struct Selection {
  std::size_t from;
  std::size_t to;
};
Selection SelectionOf(const TERec& te);
void Select(TERec& te, std::size_t from, std::size_t to);

}  // namespace textedit
