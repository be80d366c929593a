#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <kx/kx_abi.h>
#include <zek/ZEKCustomResourceSuite.h>

#include "frame/List.h"
#include "frame/ZEKCachedResourceList.h"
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

// What a search found: the format whose resource it is and the search's answer word, non-null
// when found (the format's address, or the word the cache or the owner answered), with what keeps
// the location's data alive.
struct ZEKFoundResource {
  ZEKCustomResource* format = nullptr;
  uintptr_t answer = 0;
  std::shared_ptr<const void> data;
  explicit operator bool() const { return answer != 0; }
};

class ZEKResourceFileSearch;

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
  // '!Fnd' when FindFormat finds nothing; otherwise the record is removed and freed with the
  // resources its owner delivered, and 0.
  KXErr RemoveFormat(const char* name, const char* description, uint32_t version);
  // The record whose address a plug-in handed back, found without reading at that address; null
  // for anything that is no record of this list.
  ZEKCustomResource* FindByReference(const void* reference);

  // Where a resource of type typeName exists for the plug-in, with the location (when given)
  // cleared and then filled. Searched in order: for each format of that name whose owner does not
  // deliver on request, the context's store under (description, version, plugin, id), then the
  // files beside the plug-ins and the plug-in's resource fork; then the resources owners
  // delivered; then each format whose owner delivers on request and whose resource exists as a
  // file or in the fork, by asking the owner ("ZEK Read Subresource" with a location, "ZEK Find
  // Resource" without one; that route leaves the location empty). Location data stays valid until
  // the next store, erase, delivery or unregistration. An owner's '!MEM' throws std::bad_alloc,
  // any other error it answers 'rErr'. Throws 'Parm' without a global context.
  ZEKFoundResource FindResource(KXPluginRef plugin, const char* typeName, int32_t id,
                                const char* resourceName, ZEKResourceLocation* location);

  // Resource data of the store under (name, index, plugin, id) of length 1 or more: true, with the
  // location (when given) cleared and given its data and length.
  static bool FindStoredResource(KXPluginRef plugin, const char* name, int32_t index, int32_t id,
                                 ZEKResourceLocation* location);
  // A file beside the plug-ins or a resource of the type in the plug-in's resource fork: true,
  // with the location (when given) cleared and given the file or the plug-in.
  static bool FindPNGSource(KXPluginRef plugin, uint32_t type, const char* extension, int32_t id,
                            const char* name, bool localized, ZEKResourceLocation* location);

  // Opens a read stream of the host's "OV Data Filter Suite" on the format's resource: 'noSe'
  // without that suite, 'Parm' for a format reference that is no record of this list, 'r!fd' when
  // the resource is not found or was delivered by message (it has no location), and the data
  // filter's own failure otherwise (a stream opened is closed again). Data of the store or the
  // cache stays alive until the stream is closed.
  KXErr OpenStream(const void* formatRef, KXPluginRef plugin, int32_t id, const char* name,
                   ZEKResourceStream* stream);
  // Closes a stream; 'noSe' without the data filter suite, else its answer. Streams still open
  // when the list ends are closed then.
  KXErr CloseStream(ZEKResourceStream stream);

  // Sends a "ZEK Resource Caller" message with selector (ZEK_READ_RESOURCE_SELECTOR or
  // ZEK_RELOAD_RESOURCE_SELECTOR) to the format's owner, asking it to fill target through
  // callbacks. The owner's error code and detail become the context's last load error, whatever
  // the result, and a data block it hands back is freed. Answers 'rErr' without sending for a
  // null format; the host's failure to deliver ('hPlg' for an owner not started) as it is; 'rErr'
  // when the owner answered an error, except that its error code '!MEM' throws std::bad_alloc.
  static KXErr SendResourceMessage(const ZEKCustomResource* format, KXPluginRef plugin,
                                   const char* typeName, int32_t id, const char* resourceName,
                                   void* target, const void* callbacks, const char* selector);

 private:
  std::vector<ZEKCustomResource*> Snapshot();
  ZEKFoundResource FindByMessage(KXPluginRef plugin, const char* typeName, int32_t id,
                                 const char* resourceName, ZEKResourceLocation* location,
                                 ZEKResourceFileSearch& files);

  // Closes the streams still open, whose data goes with this list.
  void CloseOpenStreams() noexcept;

  // Every stream opened and not yet closed, with what it keeps alive (null for files and forks).
  std::map<ZEKResourceStream, std::shared_ptr<const void>> openStreams_;
};
