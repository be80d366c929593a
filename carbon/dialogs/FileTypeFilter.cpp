#include "carbon/dialogs/FileTypeFilter.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include <mac/Files.h>

#include "carbon/dialogs/CallbackDiagnostics.h"
#include "frame/ScriptUtilities.h"

namespace {

// The longest extension looked at, and the bytes of a name an FSSpec can hold.
constexpr std::size_t kMaxExtension = 255;
constexpr unsigned char kMaxSpecName = sizeof(Str63) - 1;

bool EndsExtension(char c) {
  return c == '\0' || c == ',' || c == ' ';
}

}  // namespace

FileTypeFilter::FileTypeFilter(const OSType* types, int16_t count, const char* extensions)
    : count_(types != nullptr && count > 0 ? count : 0),
      types_(count_ > 0 ? types : nullptr),
      extensions_(extensions != nullptr ? extensions : "") {
  LowercaseCStringDBCS(extensions_.data());
}

FileTypeFilter::FileTypeFilter(const ZEKFileFilter* record)
    : FileTypeFilter(record != nullptr ? record->types : nullptr,
                     record != nullptr ? record->count : 0,
                     record != nullptr ? record->extensions : nullptr) {}

bool FileTypeFilter::MatchesType(OSType type) const {
  return std::find(types_, types_ + count_, type) != types_ + count_;
}

bool FileTypeFilter::MatchesExtension(const unsigned char* name) const {
  if (extensions_.empty() || name == nullptr) return false;
  const char* text = reinterpret_cast<const char*>(name + 1);
  const char* end = text + name[0];
  const char* dot =
      std::find(std::make_reverse_iterator(end), std::make_reverse_iterator(text), '.').base();
  // base() is one past the '.' found, or text when there is none.
  if (dot == text || dot == end) return false;
  char extension[kMaxExtension + 1];
  const std::size_t copied = std::min<std::size_t>(end - dot, kMaxExtension);
  std::memcpy(extension, dot, copied);
  extension[copied] = '\0';
  // A zero byte in the name ends the extension where the search would end it.
  const std::size_t length = std::strlen(extension);
  if (length == 0) return false;
  LowercaseCStringDBCS(extension);

  // Each search goes on one byte after the last hit and never rescans the list before it, so a
  // long list costs one pass.
  const std::string_view needle(extension, length);
  for (std::size_t hit = extensions_.find(needle); hit != std::string::npos;
       hit = extensions_.find(needle, hit + 1)) {
    if (hit != 0 && extensions_[hit - 1] == '.' && EndsExtension(extensions_.c_str()[hit + length]))
      return true;
  }
  return false;
}

Boolean NavFileObjectFilter(AEDesc* item, void* info, void* callBackUD, NavFilterModes) {
  return RunRecordedCallback<Boolean>("NavFileObjectFilter", false, [&]() -> Boolean {
    const auto* filter = static_cast<const FileTypeFilter*>(callBackUD);
    if (filter == nullptr || !filter->HasEntries()) return true;
    if (item == nullptr || item->descriptorType != typeFSS) return true;
    if (const auto* about = static_cast<const NavFileOrFolderInfo*>(info)) {
      if (about->isFolder || filter->MatchesType(about->fileAndFolder.fileInfo.finderInfo.fdType))
        return true;
    }
    if (item->dataHandle == nullptr || *item->dataHandle == nullptr) return false;
    FSSpec spec;
    std::memcpy(&spec, *item->dataHandle, sizeof spec);
    // A name longer than the record holds is read no further than the record.
    spec.name[0] = std::min(spec.name[0], kMaxSpecName);
    return filter->MatchesExtension(spec.name);
  });
}
