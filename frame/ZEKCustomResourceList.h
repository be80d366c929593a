#pragma once

#include <cstdint>

#include <kx/kx_abi.h>
#include <zek/ZEKCustomResourceSuite.h>

#include "frame/List.h"
#include "frame/ZEKPooledString.h"

// One registered resource format. Its address is the format reference plug-ins are handed and
// resource messages carry.
struct ZEKCustomResource {
  static constexpr std::size_t kDescriptionSize = 68;  // 67 characters and the terminator
  static constexpr std::size_t kExtensionSize = 8;

  KXPluginRef owner = nullptr;  // resource messages go to it
  uintptr_t reserved = 0;
  ZEKPooledString name;
  char description[kDescriptionSize] = {};
  uint32_t version = 0;
  uint32_t type = 0;  // platform resource type in resource forks
  char extension[kExtensionSize] = {};
  uint32_t flags = 0;  // bit 0: the owner delivers on request; bit 1: localised file names
};

// The registered resource formats, in registration order: the global context holds one from the
// first registration to its termination. A format is identified by (name, description, version).
class ZEKCustomResourceList : public List<ZEKCustomResource*> {
 public:
  ZEKCustomResourceList() = default;
  ~ZEKCustomResourceList() override;

  // 'PARM' for a null owner, name or description, a description over 67 or an extension over 7
  // characters; '!Unq' when the format exists; '!MEM' when it cannot be kept. Otherwise appends
  // the record and stores its address through format (when given) and answers 0.
  KXErr AddFormat(KXPluginRef owner, uintptr_t reserved, const char* name, const char* description,
                  uint32_t version, uint32_t type, const char* extension, uint32_t flags,
                  ZEKCustomResource** format);
  // The first record with that name, description (byte for byte) and version; null when none.
  ZEKCustomResource* FindFormat(const char* name, const char* description, uint32_t version);
  // '!Fnd' when FindFormat finds nothing; otherwise the record is removed and freed, and 0.
  KXErr RemoveFormat(const char* name, const char* description, uint32_t version);
  // The record whose address a plug-in handed back, found without reading at that address; null
  // for anything that is no record of this list.
  ZEKCustomResource* FindByReference(const void* reference);

  // The format under which a resource of type typeName exists for the plug-in, with the location
  // (when given) cleared and then filled; null when there is none. Searched: the context's
  // in-memory store under (description, version, plugin, id) of each format of that name whose
  // owner does not deliver on request. Throws 'Parm' without a global context.
  ZEKCustomResource* FindResource(KXPluginRef plugin, const char* typeName, int32_t id,
                                  const char* resourceName, ZEKResourceLocation* location);

  // Sends a "ZEK Resource Caller" message with selector (ZEK_READ_RESOURCE_SELECTOR or
  // ZEK_RELOAD_RESOURCE_SELECTOR) to the format's owner, asking it to fill target through
  // callbacks. The owner's error code and detail become the context's last load error, whatever
  // the result. Answers 0 without sending for a null format; the host's failure to deliver
  // ('hPlg' for an owner not started) as it is; 'rErr' when the owner answered an error, except
  // that its error code '!MEM' throws std::bad_alloc.
  static KXErr SendResourceMessage(const ZEKCustomResource* format, KXPluginRef plugin,
                                   const char* typeName, int32_t id, const char* resourceName,
                                   void* target, const void* callbacks, const char* selector);
};
