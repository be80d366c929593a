// The platform's open-file, save-file and choose-folder dialogs.
#include <array>
#include <cstddef>
#include <new>

#include "frame/NoCopy.h"
#include "model/dialogs/ZEKFileDialogService.h"
#include "suites/BasicSuite.h"
#include "suites/BasicSuiteEntry.h"
#include "suites/DialogSuiteEntry.h"

using namespace ZEKSpace;

namespace {

// Runs the dialog into a local specification and hands it out only when the user chose, so a
// cancel or a failure leaves the plug-in's record as it was. A null message is empty.
template <typename Unit, typename Run>
ZEKBool RunFileDialog(const Unit* message, ZEKFileSpec* out, Run run) noexcept {
  // A null record, a cancel and a failure all answer 0, so the plug-in cannot tell them apart.
  return EntryResult(ZEKBool{0}, [&] {
    // Tested before the dialog runs, so the user is never asked for a choice that has nowhere to
    // go. The lambda's return type is deduced, which is why each return spells out ZEKBool.
    if (out == nullptr) return ZEKBool{0};
    // The dialog fills this cleared record, not the plug-in's. The start and result pointers may
    // therefore name the same record: it is overwritten only after the dialog has returned.
    ZEKFileSpec chosen{};
    if (!run(ZEKFileDialogService::Get(), BasicText(message), chosen)) return ZEKBool{0};
    *out = chosen;
    return ZEKBool{1};
  });
}

template <typename Unit>
ZEKBool GetFile(const Unit* message, const ZEKFileFilter* filter, const ZEKFileSpec* start,
                ZEKFileSpec* file) noexcept {
  return RunFileDialog(message, file,
                       [&](ZEKFileDialogService& s, const ZEKString& text, ZEKFileSpec& out) {
                         return s.RunGetFileDialog(text, filter, start, out);
                       });
}

template <typename Unit>
ZEKBool GetDirectory(const Unit* message, const ZEKFileSpec* start, ZEKFileSpec* folder) noexcept {
  return RunFileDialog(message, folder,
                       [&](ZEKFileDialogService& s, const ZEKString& text, ZEKFileSpec& out) {
                         return s.RunGetDirectoryDialog(text, start, out);
                       });
}

template <typename Unit>
ZEKBool PutFile(const Unit* message, const ZEKFileSpec* start, const char* defaultName,
                ZEKFileSpec* file) noexcept {
  return RunFileDialog(message, file,
                       [&](ZEKFileDialogService& s, const ZEKString& text, ZEKFileSpec& out) {
                         // The PluginText temporary lives until the full expression ends, so
                         // whatever Get() gives stays usable for the whole run of the dialog.
                         return s.RunPutFileDialog(text, start, PluginText(defaultName).Get(), out);
                       });
}

// The version 2 filter has types only: it gets an empty extension list, and a null one shows
// every type.
class ConvertedFilter : public Tessel::NoCopy {
 public:
  // Only the pointer to the types is taken over, so the plug-in's list must stay in place while
  // the converted filter is in use. Without an old filter the types are null and the count is -1.
  explicit ConvertedFilter(const ZEKFileFilterOld* old) {
    filter_ = new (storage_.data()) ZEKFileFilter;
    filter_->types = old != nullptr ? old->types : nullptr;
    filter_->count = old != nullptr ? old->count : int16_t{-1};
    filter_->extensions[0] = '\0';
  }
  const ZEKFileFilter* Get() const { return filter_; }

 private:
  // Aligned for the filter and one byte larger than it, so the terminator written to extensions[0]
  // has room even if the struct's own size counts none for the extension text.
  alignas(ZEKFileFilter) std::array<std::byte, sizeof(ZEKFileFilter) + 1> storage_{};
  // Points into this object's own storage_, so a copied object would refer to the storage of the
  // one it came from; hence the NoCopy base.
  ZEKFileFilter* filter_;
};

}  // namespace

extern "C" {

// The unnamed pointer is accepted for the signature's sake and ignored.
ZEKBool ZEKBasicSuite_GetFileDialog(const char* message, const ZEKFileFilter* filter,
                                    const ZEKFileSpec* start, void*, ZEKFileSpec* file) {
  return GetFile(message, filter, start, file);
}

ZEKBool ZEKBasicSuite_GetFileDialogW(const char16_t* message, const ZEKFileFilter* filter,
                                     const ZEKFileSpec* start, void*, ZEKFileSpec* file) {
  return GetFile(message, filter, start, file);
}

ZEKBool ZEKBasicSuite_GetFileDialogOld(const char* message, const ZEKFileFilterOld* filter,
                                       const ZEKFileSpec* start, void*, ZEKFileSpec* file) {
  // Lives until GetFile returns, which covers the dialog's run. A null old filter still reaches
  // the dialog as a filter object here, whereas the newer entries pass their null on.
  const ConvertedFilter converted(filter);
  return GetFile(message, converted.Get(), start, file);
}

ZEKBool ZEKBasicSuite_GetDirectoryDialog(const char* message, const ZEKFileSpec* start,
                                         ZEKFileSpec* folder) {
  return GetDirectory(message, start, folder);
}

ZEKBool ZEKBasicSuite_GetDirectoryDialogW(const char16_t* message, const ZEKFileSpec* start,
                                          ZEKFileSpec* folder) {
  return GetDirectory(message, start, folder);
}

ZEKBool ZEKBasicSuite_PutFileDialog(const char* message, void*, const ZEKFileSpec* start,
                                    const char* defaultName, ZEKFileSpec* file) {
  return PutFile(message, start, defaultName, file);
}

// Only the message is UTF-16 in this form; the default name stays 8-bit and is read as in the char
// entry.
ZEKBool ZEKBasicSuite_PutFileDialogW(const char16_t* message, void*, const ZEKFileSpec* start,
                                     const char* defaultName, ZEKFileSpec* file) {
  return PutFile(message, start, defaultName, file);
}

ZEKBool ZEKBasicSuite_PutFileDialogOld(const char* message, const ZEKFileSpec* start,
                                       const char* defaultName, ZEKFileSpec* file) {
  return PutFile(message, start, defaultName, file);
}

}  // extern "C"
