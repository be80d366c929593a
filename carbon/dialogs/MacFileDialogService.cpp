// The basic suite's file dialogs are Navigation Services' dialogs, while they are loaded. The
// suite's file specification is the platform's, copied in and out whole.
#include <bit>
#include <cstddef>
#include <optional>

#include <mac/Files.h>

#include "carbon/dialogs/NavServicesDialog.h"
#include "carbon/dialogs/NavServicesInitializer.h"
#include "model/dialogs/ZEKFileDialogService.h"

namespace {

static_assert(sizeof(ZEKFileSpec) == sizeof(FSSpec));
static_assert(offsetof(ZEKFileSpec, parID) == offsetof(FSSpec, parID));
static_assert(offsetof(ZEKFileSpec, name) == offsetof(FSSpec, name));

std::optional<FSSpec> ToPlatform(const ZEKFileSpec* spec) {
  if (spec == nullptr) return std::nullopt;
  return std::bit_cast<FSSpec>(*spec);
}

const FSSpec* OrNull(const std::optional<FSSpec>& spec) {
  return spec ? &*spec : nullptr;
}

// Runs the dialog made from the arguments into a local result; out changes only on a choice.
template <typename Dialog, typename... Arguments>
bool RunInto(ZEKFileSpec& out, const ZEKString& message, Arguments... arguments) {
  if (!NavServicesInitializer::Global().IsLoaded()) return false;
  FSSpec chosen{};
  Dialog dialog(message, arguments..., chosen);
  if (!dialog.Run()) return false;
  out = std::bit_cast<ZEKFileSpec>(chosen);
  return true;
}

class MacFileDialogService final : public ZEKFileDialogService {
 public:
  bool RunGetFileDialog(const ZEKString& message, const ZEKFileFilter* filter,
                        const ZEKFileSpec* start, ZEKFileSpec& file) override {
    const std::optional<FSSpec> location = ToPlatform(start);
    return RunInto<NavServicesGetFile>(file, message, filter, OrNull(location));
  }
  bool RunPutFileDialog(const ZEKString& message, const ZEKFileSpec* start, const char* defaultName,
                        ZEKFileSpec& file) override {
    const std::optional<FSSpec> location = ToPlatform(start);
    return RunInto<NavServicesPutFile>(file, message, OrNull(location), defaultName);
  }
  bool RunGetDirectoryDialog(const ZEKString& message, const ZEKFileSpec* start,
                             ZEKFileSpec& folder) override {
    const std::optional<FSSpec> location = ToPlatform(start);
    return RunInto<NavServicesGetDir>(folder, message, OrNull(location));
  }
};

Tessel::InstalledForModule<MacFileDialogService> gMacFileDialogService;

}  // namespace
