// How a handle copies a model object's text into a plug-in's buffer, for dialogs, items and
// entries alike.
#pragma once

#include <cstdint>

#include "frame/ZEKString.h"

namespace ZEKSpace {

// Copies the text into the caller's buffer of length units, terminated within it; nothing for a
// length below 1. With the host's Unicode suite each form converts from the other, so a text
// held as UTF-16 (a translated key, say) still reads in 8 bits.
void CopyTextOut(const ZEKString& text, char* buffer, int32_t length);
void CopyTextOut(const ZEKString& text, char16_t* buffer, int32_t length);
// The text's length in the units it holds, capped to what an int32_t counts.
int32_t TextLengthOf(const ZEKString& text);
// Buffer sizes plug-ins give the entry suites count in 16 bits: only the low half of the
// argument is the size.
inline int32_t LowSize(int32_t size) {
  return static_cast<uint16_t>(static_cast<uint32_t>(size));
}

}  // namespace ZEKSpace

// The text entries of suite ZEK<Suite>, whose handles ZEK<Suite>Ref reach a <Suite>RefTarget
// through <Suite>Of: texts are copied before the handle object sees them, null texts and buffers
// are refused, buffer sizes count in 16 bits, and both length entries count the one string in the
// units it holds.
#define ZEK_ENTRY_TEXT_ENTRIES(Suite)                                                             \
  void ZEK##Suite##Suite_SetText(ZEK##Suite##Ref entry, const char* text) {                       \
    ZEK_HANDLE_VOID(                                                                              \
        ::ZEKSpace::Suite##RefTarget& target = ::ZEKSpace::Suite##Of(entry);                      \
        target.SetText(::ZEKSpace::PluginText(::ZEKSpace::RequirePointer(text)).Get()));          \
  }                                                                                               \
  void ZEK##Suite##Suite_SetTextUnicode(ZEK##Suite##Ref entry, const char16_t* text) {            \
    ZEK_HANDLE_VOID(                                                                              \
        ::ZEKSpace::Suite##RefTarget& target = ::ZEKSpace::Suite##Of(entry);                      \
        target.SetTextUnicode(::ZEKSpace::PluginText(::ZEKSpace::RequirePointer(text)).Get()));   \
  }                                                                                               \
  void ZEK##Suite##Suite_GetText(ZEK##Suite##Ref entry, char* buffer, int32_t size) {             \
    ZEK_HANDLE_VOID(                                                                              \
        ::ZEKSpace::Suite##RefTarget& target = ::ZEKSpace::Suite##Of(entry);                      \
        target.GetText(::ZEKSpace::RequirePointer(buffer), ::ZEKSpace::LowSize(size)));           \
  }                                                                                               \
  void ZEK##Suite##Suite_GetTextUnicode(ZEK##Suite##Ref entry, char16_t* buffer, int32_t size) {  \
    ZEK_HANDLE_VOID(                                                                              \
        ::ZEKSpace::Suite##RefTarget& target = ::ZEKSpace::Suite##Of(entry);                      \
        target.GetTextUnicode(::ZEKSpace::RequirePointer(buffer), ::ZEKSpace::LowSize(size)));    \
  }                                                                                               \
  int32_t ZEK##Suite##Suite_GetTextLength(ZEK##Suite##Ref entry) {                                \
    ZEK_HANDLE_RESULT(Suite, GetTextLength, ::ZEKSpace::Suite##Of(entry).GetTextLength());        \
  }                                                                                               \
  int32_t ZEK##Suite##Suite_GetTextLengthUnicode(ZEK##Suite##Ref entry) {                         \
    ZEK_HANDLE_RESULT(Suite, GetTextLengthUnicode, ::ZEKSpace::Suite##Of(entry).GetTextLength()); \
  }
