#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <kx/kx_abi.h>
#include <zek/ZEKCustomResourceSuite.h>

#include "frame/NoCopy.h"

class ZEKFileTable;

// The file names a resource is looked for under beside the plug-ins, in order: the plug-in's file
// name with the id (when not 0), the resource name, the resource name with the id; each with the
// language code when one is given, and the extension unless the name has a dot of its own that is
// not ".bundle". None unless the extension has 3 or 4 characters; a name equal to the plug-in's
// own file name, ignoring case, is left out (the plug-in itself is no resource file).
std::vector<std::string> ResourceFileCandidates(const char* pluginFile, int32_t id,
                                                const char* name, const char* language,
                                                const char* extension);

// One search for a resource in the files beside the plug-ins and in a plug-in's resource fork. It
// brings the file table up to date on its first file lookup only, and asks the host for each
// plug-in's file name and for the language code once.
class ZEKResourceFileSearch : public Tessel::NoCopy {
 public:
  explicit ZEKResourceFileSearch(ZEKFileTable& files) : files_(files) {}

  // True when the resource is a file (the location, when given, gets its specification) or a
  // resource of the type in the plug-in's resource fork (the location gets the plug-in). When
  // localized and nothing was found, the names without the language code are tried too.
  bool Find(KXPluginRef plugin, uint32_t type, const char* extension, int32_t id, const char* name,
            bool localized, ZEKResourceLocation* location);

 private:
  bool FindFile(KXPluginRef plugin, const char* extension, int32_t id, const char* name,
                const char* language, ZEKResourceLocation* location);
  const char* PluginFileName(KXPluginRef plugin);
  const char* LanguageCode();

  ZEKFileTable& files_;
  bool refreshed_ = false;
  KXPluginRef namedPlugin_ = nullptr;
  bool hasPluginName_ = false;
  std::string pluginName_;
  bool hasLanguage_ = false;
  std::string language_;
};

// True when the plug-in's resource fork holds a resource of the type with the id or, failing
// that, the name. The plug-in's resource file is made current and resource loading is off only
// for the lookups; a plug-in the host reports no resource file for is not searched.
bool FindInResourceFork(KXPluginRef plugin, uint32_t type, int32_t id, const char* name);
