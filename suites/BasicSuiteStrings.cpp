// Indexed strings and localisation keys for plug-ins without a dialog of their own.
#include "frame/GlosaStrings.h"
#include "frame/HostSuiteContext.h"
#include "suites/BasicSuite.h"
#include "suites/BasicSuiteEntry.h"
#include "suites/DialogSuiteEntry.h"
#include "suites/TextCopyOut.h"

using namespace ZEKSpace;

namespace {

// Both forms: the buffer is terminated empty first, so a failed lookup leaves no stale text.
template <typename Unit>
KXErr GetIndexStringAs(KXPluginRef plugin, int16_t listId, int16_t index, Unit* buffer,
                       uint16_t size) noexcept {
  return EntryError([&] {
    RequirePointer(buffer);
    if (size == 0) return;
    buffer[0] = Unit{};
    ZEKString text;
    HostSuiteContext().GetIndexString(plugin, listId, index, text);
    CopyTextOut(text, buffer, size);
  });
}

}  // namespace

extern "C" {

KXErr ZEKBasicSuite_GetIndexString(KXPluginRef plugin, int16_t listId, int16_t index, char* buffer,
                                   uint16_t size) {
  return GetIndexStringAs(plugin, listId, index, buffer, size);
}

KXErr ZEKBasicSuite_GetIndexStringW(KXPluginRef plugin, int16_t listId, int16_t index,
                                    char16_t* buffer, uint16_t length) {
  return GetIndexStringAs(plugin, listId, index, buffer, length);
}

ZEKBool ZEKBasicSuite_TranslateGlosaString(KXPluginRef plugin, const char* key, char* buffer,
                                           uint32_t* length) {
  return EntryResult(BasicNeutral::TranslateGlosaString, [&] {
    if (key == nullptr || length == nullptr) return ZEKBool{0};
    const ZEKString text = BasicText(key);
    if (!text.IsLocalizationKey()) return ZEKBool{0};
    // A zero length has no room even for the terminator: only the length is answered.
    char* target = *length == 0 ? nullptr : buffer;
    return ToBool(GetLocalizedCString(text, plugin, target, length));
  });
}

}  // extern "C"
