/*
 * Lets C callers make version records, set and read their fields, and read a whole record as a
 * packed number or a formatted string. The entry functions hold almost no logic: each passes its
 * arguments to one of the templates or helpers at the top, which does the work inside Entry. A
 * handle is the record's address, given out by CreateRecord and checked by RequireVersion on each
 * later call. Text comes in through TextIn and goes out through TextOut.
 */
#include "toolkit/suites/kxryx_VersionSuite.h"

#include <functional>
#include <memory>

#include "toolkit/core/ryx_VersionInfo.h"
#include "toolkit/suites/kxryx_SuiteEntry.h"
#include "toolkit/suites/kxryx_Text.h"
#include "toolkit/suites/kxryx_ValueHandles.h"

using namespace KXRYX;
using RYX::VersionInfo;

namespace {

// Keeps the record make builds and writes its handle, unless out is null: then nothing is made.
template <typename Make>
KXErr CreateRecord(RYXVersionRef* out, Make make) {
  // The handle is written last, so when make refuses a null text, the caller's variable keeps its
  // old value.
  return Entry([&] {
    RYXVersionRef& version = Require(out);
    version = VersionRefOf(VersionInfo::Keep(make()));
  });
}

// Sets one number field.
KXErr SetNumber(RYXVersionRef version, void (VersionInfo::*set)(uint32_t), uint32_t value) {
  // set points to a member function, so this one body serves the setters of all the number fields.
  return Entry([&] { (RequireVersion(version).*set)(value); });
}

// Sets one text field; 'PARM' for a null text.
KXErr SetText(RYXVersionRef version, void (VersionInfo::*set)(const RYX::WideString&),
              const char16_t* text) {
  // The record is looked up before the text is converted, so a bad handle is refused ahead of a
  // null text, and a null text is refused before the field changes.
  return Entry([&] {
    VersionInfo& record = RequireVersion(version);
    (record.*set)(TextIn(text));
  });
}

// Writes the number read answers into out, after reading.
template <typename Read>
KXErr GetNumber(RYXVersionRef version, uint32_t* out, Read read) {
  // out is checked before the handle. If the handle is then refused, the caller's number is left
  // as it was.
  return Entry([&] {
    uint32_t& number = Require(out);
    number = read(RequireVersion(version));
  });
}

// Copies the text read answers into the caller's buffer.
template <typename Read>
KXErr GetText(RYXVersionRef version, uint32_t capacity, char16_t* buffer, Read read) {
  // The handle is checked and the text read before TextOut looks at the buffer. read may return a
  // temporary; it lives until TextOut has finished copying.
  return Entry([&] { TextOut(read(RequireVersion(version)), capacity, buffer); });
}

// The record in one of its display styles.
auto Formatted(uint32_t style) {
  // style is captured by value because the returned reader is used after this function has ended.
  return [style](const VersionInfo& record) { return record.Format(style); };
}

}  // namespace

extern "C" {

KXErr RYXVersionSuite_Create(RYXVersionRef* version) {
  return CreateRecord(version, [] { return std::make_unique<VersionInfo>(); });
}

KXErr RYXVersionSuite_CreateFromNumbers(uint32_t major, uint32_t minor, uint32_t patch,
                                        const char16_t* stageText, uint32_t stage,
                                        RYXVersionRef* version) {
  // TextIn is called inside the lambda, not before it, so that a null stageText is refused within
  // Entry and only after the version pointer has been checked. Capturing by reference is fine here
  // because CreateRecord runs the lambda before it returns.
  return CreateRecord(version, [&] {
    return std::make_unique<VersionInfo>(major, minor, patch, TextIn(stageText), stage);
  });
}

KXErr RYXVersionSuite_CreateFromStrings(const char16_t* major, const char16_t* minorAndPatch,
                                        const char16_t* stageText, const char16_t* stage,
                                        const char16_t* qualifier, const char16_t* owner,
                                        const char16_t* build, const char16_t* build2,
                                        const char16_t* note, RYXVersionRef* version) {
  // All nine texts are required: one null among them means no record is made. C++ does not fix the
  // order in which they are converted, but each null gives the same 'PARM'.
  return CreateRecord(version, [&] {
    return std::make_unique<VersionInfo>(TextIn(major), TextIn(minorAndPatch), TextIn(stageText),
                                         TextIn(stage), TextIn(qualifier), TextIn(owner),
                                         TextIn(build), TextIn(build2), TextIn(note));
  });
}

// The setter and getter of each number field and each text field.
#define RYX_VERSION_NUMBER_FIELD(Field)                                      \
  KXErr RYXVersionSuite_Set##Field(RYXVersionRef version, uint32_t value) {  \
    return SetNumber(version, &VersionInfo::Set##Field, value);              \
  }                                                                          \
  KXErr RYXVersionSuite_Get##Field(RYXVersionRef version, uint32_t* value) { \
    return GetNumber(version, value, std::mem_fn(&VersionInfo::Get##Field)); \
  }
#define RYX_VERSION_TEXT_FIELD(Field)                                                            \
  KXErr RYXVersionSuite_Set##Field(RYXVersionRef version, const char16_t* text) {                \
    return SetText(version, &VersionInfo::Set##Field, text);                                     \
  }                                                                                              \
  KXErr RYXVersionSuite_Get##Field(RYXVersionRef version, uint32_t capacity, char16_t* buffer) { \
    return GetText(version, capacity, buffer, std::mem_fn(&VersionInfo::Get##Field));            \
  }
// Each row makes two entry functions. Major, for example, gives RYXVersionSuite_SetMajor and
// RYXVersionSuite_GetMajor, which forward to VersionInfo::SetMajor and VersionInfo::GetMajor, so a
// row's name must match the member names exactly.
RYX_VERSION_NUMBER_FIELD(Major)
RYX_VERSION_NUMBER_FIELD(Minor)
RYX_VERSION_NUMBER_FIELD(Patch)
RYX_VERSION_TEXT_FIELD(StageText)
RYX_VERSION_NUMBER_FIELD(Stage)
RYX_VERSION_TEXT_FIELD(Qualifier)
RYX_VERSION_TEXT_FIELD(OwnerText)
RYX_VERSION_NUMBER_FIELD(Build)
RYX_VERSION_NUMBER_FIELD(Build2)
RYX_VERSION_TEXT_FIELD(Note)
#undef RYX_VERSION_TEXT_FIELD
#undef RYX_VERSION_NUMBER_FIELD

KXErr RYXVersionSuite_GetPackedVersion(RYXVersionRef version, uint32_t* packed) {
  return GetNumber(version, packed, std::mem_fn(&VersionInfo::GetPacked));
}

KXErr RYXVersionSuite_GetVersionString(RYXVersionRef version, uint32_t capacity, char16_t* buffer) {
  // Differs from the long form below only in the style number handed to Format. A buffer too small
  // for the result is refused with 'str<'.
  return GetText(version, capacity, buffer, Formatted(1));
}

KXErr RYXVersionSuite_GetLongVersionString(RYXVersionRef version, uint32_t capacity,
                                           char16_t* buffer) {
  return GetText(version, capacity, buffer, Formatted(2));
}

}  // extern "C"
