/*
 * Looks for a plug-in's resource first as a file beside the plug-ins, then in the plug-in's
 * resource fork. Find drives the search: FindFile tries the names from ResourceFileCandidates
 * against the file table, and FindInResourceFork asks the Resource Manager when no file matches.
 * The search object keeps the refreshed table, the last plug-in's file name and the language code,
 * so lookups through one object share that work.
 */
#include "frame/ZEKResourceFileSearch.h"

#include <charconv>
#include <cstring>
#include <limits>

#include <mac/Files.h>
#include <mac/Resources.h>

#include "frame/PluginResourceScope.h"
#include "frame/ZEKContext.h"
#include "frame/ZEKFileTable.h"
#include "frame/ZEKHostSuites.h"

namespace {

std::string Decimal(int32_t id) {
  char text[16];
  const auto end = std::to_chars(text, text + sizeof text, id).ptr;
  return std::string(text, end);
}

// The extension goes on unless the name already has a dot of its own.
std::string WithExtension(std::string candidate, const char* extension) {
  // The dot of .bundle does not count: Foo.bundle128 with png becomes Foo.bundle128.png, while
  // Foo.plugin128 stays as it is.
  if (candidate.find('.') != std::string::npos && candidate.find(".bundle") == std::string::npos)
    return candidate;
  candidate += '.';
  return candidate + (extension[0] == '.' ? extension + 1 : extension);
}

// Resource loading off for a block: lookups then only say whether a resource exists.
class ResLoadOff : public Tessel::NoCopy {
 public:
  ResLoadOff() { SetResLoad(false); }
  ~ResLoadOff() { SetResLoad(true); }
};

// With loading off, an existing resource may come back as an empty handle, so only the handle
// itself is tested, not what it points to.
bool Counts(Handle resource) {
  return resource != nullptr && ResError() != resNotFound;
}

// Whether the host's access suite reports a resource chain for the plug-in.
bool HasResourceFile(KXPluginRef plugin) {
  const KXAccessSuite3* access = ZEKHostSuites::access;
  if (access == nullptr || access->GetAccess == nullptr || access->GetAccessInfo == nullptr)
    return false;
  KXAccessRef ref = nullptr;
  KXAccessInfo info{};
  if (access->GetAccess(plugin, &ref) != 0 || access->GetAccessInfo(ref, &info) != 0) return false;
  return (info.chain2 != nullptr ? info.chain2 : info.chain1) != nullptr;
}

}  // namespace

std::vector<std::string> ResourceFileCandidates(const char* pluginFile, int32_t id,
                                                const char* name, const char* language,
                                                const char* extension) {
  std::vector<std::string> candidates;
  const std::size_t extensionLength = extension != nullptr ? std::strlen(extension) : 0;
  // A leading dot counts towards the length: png and .png pass, .jpeg does not and yields no
  // candidates.
  if (extensionLength < 3 || extensionLength > 4) return candidates;
  const std::string suffix = language != nullptr ? language : "";
  std::vector<std::string> stems;
  // Plug-in file Foo, id 128, language de and extension png give Foo128de.png; id 0 adds no digits
  // here, unlike in the last named stem.
  if (pluginFile != nullptr) stems.push_back(pluginFile + (id != 0 ? Decimal(id) : "") + suffix);
  if (name != nullptr) {
    stems.push_back(name + suffix);
    stems.push_back(name + Decimal(id) + suffix);
  }
  const std::string self = pluginFile != nullptr ? ZEKFileTable::KeyOf(pluginFile) : "";
  for (std::string& stem : stems) {
    std::string candidate = WithExtension(std::move(stem), extension);
    // With id 0 and no language, a plug-in file Foo.plugin would yield its own name and be found
    // as its own resource.
    if (pluginFile != nullptr && ZEKFileTable::KeyOf(candidate) == self) continue;
    candidates.push_back(std::move(candidate));
  }
  return candidates;
}

bool FindInResourceFork(KXPluginRef plugin, uint32_t type, int32_t id, const char* name) {
  if (plugin == nullptr || !HasResourceFile(plugin)) return false;
  // The Get1 calls look only in the current resource file, so the scope is entered before them. It
  // also outlives loadOff, so loading is on again when it ends.
  const PluginResourceScope scope(plugin);
  const ResLoadOff loadOff;
  // A resource id is 16 bits: a wider one names no resource rather than another one.
  if (id >= std::numeric_limits<ResID>::min() && id <= std::numeric_limits<ResID>::max() &&
      Counts(Get1Resource(type, static_cast<ResID>(id)))) {
    return true;
  }
  // An empty name names nothing, not every unnamed resource.
  const std::size_t length = name != nullptr ? std::strlen(name) : 0;
  // A Pascal string keeps its length in one byte, so a longer name cannot be asked for.
  if (length == 0 || length > 255) return false;
  Str255 pascal{static_cast<unsigned char>(length)};
  std::memcpy(pascal + 1, name, length);
  return Counts(Get1NamedResource(type, pascal));
}

bool ZEKResourceFileSearch::Find(KXPluginRef plugin, uint32_t type, const char* extension,
                                 int32_t id, const char* name, bool localized,
                                 ZEKResourceLocation* location) {
  // A localised search tries files with the language code, the fork, plain files, then the fork
  // again, so a resource in the fork wins over a file without the code.
  for (bool withLanguage : {true, false}) {
    if (withLanguage && !localized) continue;
    if (location != nullptr) *location = ZEKResourceLocation{};
    if (FindFile(plugin, extension, id, name, withLanguage ? LanguageCode() : nullptr, location))
      return true;
    if (FindInResourceFork(plugin, type, id, name)) {
      if (location != nullptr) location->plugin = plugin;
      return true;
    }
  }
  return false;
}

bool ZEKResourceFileSearch::FindFile(KXPluginRef plugin, const char* extension, int32_t id,
                                     const char* name, const char* language,
                                     ZEKResourceLocation* location) {
  const char* pluginFile = plugin != nullptr ? PluginFileName(plugin) : nullptr;
  const std::vector<std::string> candidates =
      ResourceFileCandidates(pluginFile, id, name, language, extension);
  if (candidates.empty()) return false;
  // One refresh serves all lookups of this object; changes in the folder after it are not seen.
  if (!refreshed_) files_.Refresh();
  refreshed_ = true;
  for (const std::string& candidate : candidates) {
    const FSSpec* file = files_.Find(candidate.c_str());
    if (file == nullptr) continue;
    if (location != nullptr) {
      static_assert(sizeof location->file == sizeof *file);
      std::memcpy(&location->file, file, sizeof *file);
    }
    return true;
  }
  return false;
}

const char* ZEKResourceFileSearch::PluginFileName(KXPluginRef plugin) {
  // A failed query leaves hasPluginName_ false, so it is repeated at the next call even for the
  // same plug-in.
  if (namedPlugin_ != plugin || !hasPluginName_) {
    namedPlugin_ = plugin;
    hasPluginName_ = false;
    const KXPluginsSuite4* plugins = ZEKHostSuites::plugins;
    FSSpec spec{};
    if (plugins != nullptr && plugins->GetPluginFileSpec != nullptr &&
        plugins->GetPluginFileSpec(plugin, &spec) == 0) {
      pluginName_ = ZEKFileTable::NameOf(spec);
      hasPluginName_ = true;
    }
  }
  return hasPluginName_ ? pluginName_.c_str() : nullptr;
}

const char* ZEKResourceFileSearch::LanguageCode() {
  if (!hasLanguage_) {
    if (const ZEKContext* context = ZEKContext::Get()) {
      ZEKString code;
      context->GetLanguageCode(code);
      char text[64];
      code.GetCString(text, sizeof text);
      language_ = text;
    }
    // Set even without a context, so the code is looked up once for each object.
    hasLanguage_ = true;
  }
  return language_.c_str();
}
