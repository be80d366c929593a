#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <kx/zek_host_abi.h>

// The system's string: 8-bit text in a script, or UTF-16 text. The value is wide exactly when the
// UTF-16 text is not empty, and then the 8-bit text is empty. Conversions between the forms go
// through the host's "ZEK Host Init Unicode Suite"; without it they throw 'S!Fd'.
class ZEKString {
 public:
  ZEKString();
  ZEKString(const char* text);
  ZEKString(const char* text, int16_t script);
  ZEKString(const char16_t* text);

  ZEKString& operator=(const char* text) { return SetText(text, DefaultScript()); }
  ZEKString& operator=(const char16_t* text) { return SetUnicode(text); }

  // Null texts clear the value.
  ZEKString& SetText(const char* text, int16_t script);
  ZEKString& SetUnicode(const char16_t* text);
  ZEKString& Assign(const ZEKString& other) { return *this = other; }

  void Clear();
  void ClearNarrow() {
    text8_.clear();
    DropMemo();
  }
  void ClearUnicode() {
    text16_.clear();
    DropMemo();
  }
  void SetUnicodeFlag(bool flag) { unicodeFlag_ = flag; }
  bool UnicodeFlag() const { return unicodeFlag_; }

  bool IsEmpty() const { return text8_.empty() && text16_.empty(); }
  bool IsNarrow() const { return text16_.empty(); }
  bool IsNarrowEmpty() const { return text8_.empty(); }
  std::size_t Length() const { return IsNarrow() ? text8_.size() : text16_.size(); }
  std::size_t NarrowLength() const { return text8_.size(); }
  std::size_t UnicodeLength() const { return text16_.size(); }
  int16_t GetScript() const { return script_; }
  const char* NarrowData() const { return text8_.c_str(); }
  const char16_t* UnicodeData() const { return text16_.c_str(); }

  bool IsLocalizationKey() const;
  bool IsSpaceAt(std::size_t index) const;
  // Wide: a unit above 127 (above 511 under context option 0x200000); narrow: a first byte of a
  // double-byte character in the string's script.
  bool HasHighCharacters() const;

  // Edits act on the current form. A position past the end throws 'Parm'; counts past the end
  // stop at the end.
  ZEKString& Truncate(int32_t length);
  ZEKString& InsertChars(std::size_t position, std::size_t count, int32_t character);
  ZEKString& Erase(std::size_t position, std::size_t count);
  ZEKString& Replace(std::size_t position, std::size_t count, const ZEKString& other);
  // Overwrites the whole buffer with zeros before emptying it, so a secret leaves no copy in
  // freed memory.
  ZEKString& Wipe();

  // Copy-outs write at most n - 1 units or bytes, zero-fill the rest of the n and never end on
  // the first byte of a double-byte character. A null buffer or n <= 0 writes nothing.
  void GetUnicode(char16_t* buffer, int32_t n) const;
  void CopyUnicode(char16_t* buffer, int32_t n) const;
  void GetCString(char* buffer, int32_t n) const;
  // What GetCString gives into 256 bytes, and that with A-Z folded to a-z, made on first use and
  // kept until the text changes (or the host's Unicode suite comes or goes).
  std::string_view MemoCString() const;
  std::string_view MemoFoldedCString() const;
  // How often the memo was made, for the benchmarks.
  static uint64_t MemoBuilds();
  void CopyNarrow(char* buffer, int32_t n) const;

  // With exact false, leading white space of both sides is skipped.
  static bool Equals(const ZEKString& a, const ZEKString& b, bool exact);
  bool operator!=(const ZEKString& other) const { return !Equals(*this, other, true); }
  bool EqualsText(const char* text, int16_t script, bool exact) const;
  static bool UnicodeEquals(const char* text, const char16_t* other, bool exact, int16_t script);

  static int16_t DefaultScript();

  // The host's Unicode suite, called by position; a nonzero host result is thrown.
  static bool HasUnicodeSuite();
  static void ToUnicode(const char* text, uint32_t length, char16_t* buffer, uint32_t* count,
                        int16_t script);
  static void FromUnicode(const char16_t* text, uint32_t length, char* buffer, uint32_t* count,
                          int16_t script);
  static int16_t GetBestScript(const char16_t* text);
  static void UnicodeHostProc3(int16_t script, int32_t fontCode, ZEKFontRecord* record);
  // Does nothing without the Unicode suite.
  static void CallUnicodeProc3ForText(const char16_t* text, int32_t fontCode, bool useRoman,
                                      ZEKFontRecord* record);

 private:
  friend class ZEKStringCF;
  static bool UnicodeEquals(std::string_view text, int16_t script, std::u16string_view other,
                            bool exact);
  static std::u16string Widened(std::string_view text, int16_t script);
  static std::string Narrowed(std::u16string_view text, int16_t script);

  ZEKString& AdoptUnicode(std::u16string text);
  void DropMemo() { memoState_ = 0; }
  void BuildMemo(uint8_t state) const;
  template <typename Edit>
  ZEKString& EditCurrent(Edit edit);

  std::string text8_;
  int16_t script_;
  std::u16string text16_;
  bool unicodeFlag_ = false;
  // The memo: the C string, a 0, then (once asked for) its folded form.
  mutable std::string memo_;
  mutable uint8_t memoState_ = 0;
};
