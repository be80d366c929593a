/*
 * Answers an FSRef for the frameworks folder, the only folder type and volume constant accepted,
 * after giving an injected failure the first say and making the folder if asked; foundRef is
 * written on success alone.
 */
#include <system_error>

#include "core/FaultList.h"
#include "files/FSRefs.h"
#include "files/FileState.h"
#include "mac/Files.h"
#include "mac/MacErrors.h"

OSErr FSFindFolder(short vRefNum, OSType folderType, Boolean createFolder, FSRef* foundRef) {
  if (const std::optional<int32_t> injected =
          core::InjectedFailure(sim::Api::FSFindFolder, fnfErr)) {
    return static_cast<OSErr>(*injected);
  }
  if (foundRef == nullptr) return paramErr;
  if (vRefNum != kOnAppropriateDisk || folderType != kFrameworksFolderType) return fnfErr;
  const std::optional<std::filesystem::path> folder = files::AbsolutePath(files::kFrameworksFolder);
  if (!folder) return fnfErr;
  std::error_code error;
  if (!std::filesystem::is_directory(*folder, error)) {
    // A file standing at that path makes create_directories answer false, so it too ends in
    // fnfErr.
    if (!createFolder || !std::filesystem::create_directories(*folder, error)) return fnfErr;
  }
  *foundRef = files::MakeFSRef(files::kFrameworksFolder);
  return noErr;
}
