#pragma once

#include <zek/ZEKBasicSuite.h>

#include "frame/InstalledService.h"
#include "frame/ZEKString.h"

// The platform's open-file, save-file and choose-folder dialogs that the basic suite offers
// plug-ins; the platform side implements it and installs it for the module's life. Each answers
// true when the user chose, and false, leaving the out specification alone, when the user
// cancelled or the platform has no such dialogs. A platform failure throws; the suite answers
// false.
class ZEKFileDialogService : public Tessel::InstalledService<ZEKFileDialogService> {
 public:
  virtual ~ZEKFileDialogService() = default;

  // filter: null shows every file. start: null, or one whose name is empty, opens at the
  // platform's default location.
  virtual bool RunGetFileDialog(const ZEKString& message, const ZEKFileFilter* filter,
                                const ZEKFileSpec* start, ZEKFileSpec& file) = 0;
  // defaultName: a zero-terminated 8-bit name, or null for none.
  virtual bool RunPutFileDialog(const ZEKString& message, const ZEKFileSpec* start,
                                const char* defaultName, ZEKFileSpec& file) = 0;
  // folder receives the chosen folder's own specification (its parent's id and its name).
  virtual bool RunGetDirectoryDialog(const ZEKString& message, const ZEKFileSpec* start,
                                     ZEKFileSpec& folder) = 0;
};
