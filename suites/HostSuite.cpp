// The host's view of the values and callbacks it handed over at start-up. Every entry works on the
// global context; without one (before start-up, after shutdown) it does nothing and answers 0.
#include "suites/HostSuite.h"

#include "frame/HostSuiteContext.h"
#include "handles/PluginText.h"
#include "handles/SuiteEntry.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKTracker.h"

using namespace ZEKSpace;

namespace {

// The language code buffer the host passes holds at least this many bytes.
constexpr int32_t kLanguageCodeBytes = 34;

// Runs body on the context and the record or text; nothing for a null one.
template <typename Pointer, typename Body>
void WithPointer(Pointer* pointer, Body body) noexcept {
  EntryVoid([&] {
    if (pointer != nullptr) body(HostSuiteContext(), pointer);
  });
}

// A copy-out into a buffer of size units: empty first, so that a failed conversion leaves a
// terminated buffer behind.
template <typename Unit, typename Copy>
void CopyOut(Unit* buffer, int32_t size, Copy copy) noexcept {
  EntryVoid([&] {
    if (buffer == nullptr || size <= 0) return;
    buffer[0] = 0;
    copy(HostSuiteContext(), buffer, size);
  });
}

// Both forms of the host string: 8-bit text never ends on a lead byte.
void CopyHostString(ZEKContext& context, char* buffer, int32_t size) {
  ZEKString text;
  context.GetHostString(text);
  text.GetCString(buffer, size);
}
void CopyHostString(ZEKContext& context, char16_t* buffer, int32_t size) {
  ZEKString text;
  context.GetHostString(text);
  text.GetUnicode(buffer, size);
}

template <typename Unit>
void GetHostStringAs(Unit* buffer, int16_t size) noexcept {
  CopyOut(buffer, size, [](ZEKContext& c, Unit* out, int32_t n) { CopyHostString(c, out, n); });
}

// The host string becomes the text, in the default script when it is 8-bit.
template <typename Unit>
void SetHostStringTo(const Unit* text) noexcept {
  WithPointer(text, [](ZEKContext& c, const Unit* in) {
    c.SetHostString(ZEKString(PluginText(in).Get()));
  });
}

}  // namespace

extern "C" {

void ZEKHostSuite_SetPortCreatedProc(ZEKPortCreatedProc proc) {
  EntryVoid([&] { HostSuiteContext().SetPortCreatedProc(proc); });
}

ZEKPortCreatedProc ZEKHostSuite_GetPortCreatedProc(void) {
  return EntryResult(HostNeutral::GetPortCreatedProc,
                     [] { return HostSuiteContext().GetPortCreatedProc(); });
}

ZEKBool ZEKHostSuite_IsModalLoopRunning(void) {
  return EntryResult(HostNeutral::IsModalLoopRunning, [] {
    const ZEKTracker* tracker = GetCurrentTracker();
    const bool tracking = tracker != nullptr && tracker->GetObject() != nullptr;
    return static_cast<ZEKBool>(tracking || HostSuiteContext().IsModalLoopRunning());
  });
}

void ZEKHostSuite_SetScreenRectProc(ZEKScreenRectProc proc) {
  EntryVoid([&] { HostSuiteContext().SetScreenRectProc(proc); });
}

ZEKScreenRectProc ZEKHostSuite_GetScreenRectProc(void) {
  return EntryResult(HostNeutral::GetScreenRectProc,
                     [] { return HostSuiteContext().GetScreenRectProc(); });
}

void ZEKHostSuite_SetHostInfo(const ZEKHostPortProcs* info) {
  WithPointer(info, [](ZEKContext& c, const ZEKHostPortProcs* in) { c.SetHostPortProcs(*in); });
}

void ZEKHostSuite_GetHostInfo(ZEKHostPortProcs* info) {
  WithPointer(info, [](ZEKContext& c, ZEKHostPortProcs* out) { *out = c.GetHostPortProcs(); });
}

void ZEKHostSuite_SetHostString(const char* text) {
  SetHostStringTo(text);
}

void ZEKHostSuite_GetHostString(char* buffer, int16_t size) {
  GetHostStringAs(buffer, size);
}

void ZEKHostSuite_SetHostStringUnicode(const char16_t* text) {
  SetHostStringTo(text);
}

void ZEKHostSuite_GetHostStringUnicode(char16_t* buffer, int16_t size) {
  GetHostStringAs(buffer, size);
}

void ZEKHostSuite_SetHostRecord(const ZEKHostRecord* record) {
  WithPointer(record, [](ZEKContext& c, const ZEKHostRecord* in) { c.SetHostRecord(*in); });
}

void ZEKHostSuite_GetHostRecord(ZEKHostRecord* record) {
  WithPointer(record, [](ZEKContext& c, ZEKHostRecord* out) { *out = c.GetHostRecord(); });
}

uint32_t ZEKHostSuite_GetZEKVersion(void) {
  return ZEK_HOST_SUITE_ZEK_VERSION;
}

void ZEKHostSuite_SetDefaultItemInfo(const ZEKDefaultItemRecord* record) {
  WithPointer(record,
              [](ZEKContext& c, const ZEKDefaultItemRecord* in) { c.SetItemDefaults(*in); });
}

void ZEKHostSuite_GetDefaultItemInfo(ZEKDefaultItemRecord* record) {
  WithPointer(record, [](ZEKContext& c, ZEKDefaultItemRecord* out) { *out = c.GetItemDefaults(); });
}

void ZEKHostSuite_SetLanguageCode(const char* code) {
  WithPointer(code, [](ZEKContext& c, const char* in) {
    c.SetLanguageCode(ZEKString(PluginText(in).Get()));
  });
}

void ZEKHostSuite_GetLanguageCode(char* buffer) {
  CopyOut(buffer, kLanguageCodeBytes, [](ZEKContext& c, char* out, int32_t n) {
    ZEKString code;
    c.GetLanguageCode(code);
    code.GetCString(out, n);
  });
}

void ZEKHostSuite_Reserved(void) {}

int32_t ZEKHostSuite_ReturnZero(void) {
  return HostNeutral::ReturnZero;
}

ZEKBool ZEKHostSuite_IsLanguageDialogKey(char character) {
  return EntryResult(HostNeutral::IsLanguageDialogKey, [&] {
    return static_cast<ZEKBool>(HostSuiteContext().IsLanguageDialogKey(character));
  });
}

ZEKBool ZEKHostSuite_CanHostHandleKeys(void) {
  return EntryResult(HostNeutral::CanHostHandleKeys, [] {
    HostSuiteContext();  // none before start-up and after shutdown
    return static_cast<ZEKBool>(ZEKDialog::CanHostHandleKeys());
  });
}

}  // extern "C"
