/*
 * Keeps the registered resource formats and finds, reads and streams the resources that belong to
 * them. A lookup tries stored data and files for the formats not marked as delivered, then the
 * cache of earlier answers, and last sends a message to the owners of delivered formats. Owners
 * run foreign code that may register or unregister formats meanwhile, so loops walk a snapshot and
 * check a pointer against the list before using it again. An open stream is listed together with
 * the stored data it reads, which must stay alive until the stream is closed.
 */
#include "frame/ZEKCustomResourceList.h"

#include <cstring>
#include <new>
#include <utility>

#include <kx/ov_suites.h>
#include <mac/Files.h>

#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"
#include "frame/PluginMessage.h"
#include "frame/SuiteAccessorCore.h"
#include "frame/ZEKContext.h"
#include "frame/ZEKResourceFileSearch.h"

namespace {

// Copies text into a record field of size bytes; false when it does not fit with its terminator.
bool CopyField(char* field, std::size_t size, const char* text) {
  const std::size_t length = std::strlen(text);
  if (length >= size) return false;
  std::memcpy(field, text, length + 1);
  return true;
}

// Throws when there is no context, so the lookups can use the reference without a test. Deliver
// and RemoveFormat can run without a context and ask ZEKContext::Get themselves.
ZEKContext& Context() {
  ZEKContext* context = ZEKContext::Get();
  if (context == nullptr) throw Tessel::KXErrException(kErrParameter);
  return *context;
}

// Store data of length 1 or more under the key, its address and length put into the location.
ZEKResourceStore::Buffer FindStored(ZEKContext& context, const ZEKResourceStore::Key& key,
                                    ZEKResourceLocation* location) {
  // The location gets only a bare address into the data. A caller that reads through it must hold
  // the returned buffer for as long as it reads.
  ZEKResourceStore::Buffer stored = context.GetResourceStore().Share(key);
  if (stored == nullptr || stored->empty()) return nullptr;
  if (location != nullptr) {
    location->data = stored->data();
    location->size = static_cast<uint32_t>(stored->size());
  }
  return stored;
}

bool IsEmpty(const ZEKResourceLocation& location) {
  return location.plugin == nullptr && location.data == nullptr && location.file.name[0] == 0;
}

// A resource message as the owner answered it.
struct Delivery {
  KXErr sent = kErrNone;      // the host's failure to deliver
  int32_t result = kErrNone;  // the owner's answer
  int32_t errorCode = 0;
  uintptr_t answer = 0;
  ZEKHostBlock data;  // a null block with a size counts as size 0
  uint32_t size = 0;
};

// Sends one message to the format's owner and gathers the answer. The host's failure to deliver
// and the owner's own result stay apart in the reply, so each caller decides which one counts.
Delivery Deliver(const ZEKCustomResource* format, KXPluginRef plugin, const char* typeName,
                 int32_t id, const char* resourceName, void* target, const void* callbacks,
                 const char* selector) {
  // The owner may unregister the format while it answers: nothing of it is read afterwards.
  const KXPluginRef owner = format->owner;
  ZEKResourceMessage message{};
  message.format = format;
  message.typeName = typeName;
  message.plugin = plugin;
  message.id = id;
  message.name = resourceName;
  message.target = target;
  message.callbacks = callbacks;
  Delivery reply;
  reply.sent =
      SendPluginMessage(owner, ZEK_RESOURCE_CALLER, selector, message.header, reply.result);
  // The block is adopted whatever the send and the owner answered, so callers can leave early on
  // an error and the reply still holds it.
  reply.data = AdoptHostBlock(message.data);
  reply.size = message.data != nullptr ? message.size : 0;
  reply.errorCode = message.errorCode;
  reply.answer = message.answer;
  if (ZEKContext* context = ZEKContext::Get())
    context->SetLastLoadError(message.errorCode, message.errorDetail);
  return reply;
}

// What an owner's error answers: '!MEM' is an allocation failure, anything else 'rErr'.
KXErr OwnerError(const Delivery& reply) {
  // This throws instead of returning, so a caller that passes the result on as an error code can
  // also be left by std::bad_alloc.
  if (reply.errorCode == kErrListOutOfMemory) throw std::bad_alloc();
  return kErrResourceMessageFailed;
}

}  // namespace

// Streams go first, while the stored data they read is still held in the open-stream list. The
// list owns its formats, so each one is deleted as it is taken out.
ZEKCustomResourceList::~ZEKCustomResourceList() {
  CloseOpenStreams();
  while (Count() > 0)
    delete RemoveFirst();
}

// On success the list owns the new record, and the caller's pointer, which may be null, is set
// only then. Each failure after the allocation deletes the record.
KXErr ZEKCustomResourceList::AddFormat(KXPluginRef owner, uintptr_t reserved, const char* name,
                                       const char* description, uint32_t version, uint32_t type,
                                       const char* extension, uint32_t flags,
                                       ZEKCustomResource** format) {
  if (owner == nullptr || name == nullptr || description == nullptr) return kErrToolkitParameter;
  auto* record = new (std::nothrow) ZEKCustomResource;
  if (record == nullptr) return kErrListOutOfMemory;
  // Description and extension live in fixed-size fields, and a text that does not fit is refused,
  // not cut: a field of 8 bytes takes 7 characters. A null extension is stored as an empty one.
  if (!CopyField(record->description, sizeof record->description, description) ||
      !CopyField(record->extension, sizeof record->extension, extension ? extension : "")) {
    delete record;
    return kErrToolkitParameter;
  }
  // Name, description and version together identify a format. Owner, type and extension are not
  // compared, so a second owner cannot register the same three.
  if (FindFormat(name, description, version) != nullptr) {
    delete record;
    return kErrNotUnique;
  }
  record->owner = owner;
  record->reserved = reserved;
  record->name = name;
  record->version = version;
  record->type = type;
  record->flags = flags;
  const KXErr appended = Append(record);
  if (appended != kErrNone) {
    delete record;
    return appended;
  }
  if (format != nullptr) *format = record;
  return kErrNone;
}

ZEKCustomResource* ZEKCustomResourceList::FindFormat(const char* name, const char* description,
                                                     uint32_t version) {
  if (name == nullptr || description == nullptr) return nullptr;
  for (int32_t i = 0; i < Count(); ++i) {
    auto* format = static_cast<ZEKCustomResource*>(*ElementAddress(i));
    if (format->version == version && format->name.Equals(name) &&
        std::strcmp(format->description, description) == 0) {
      return format;
    }
  }
  return nullptr;
}

KXErr ZEKCustomResourceList::RemoveFormat(const char* name, const char* description,
                                          uint32_t version) {
  ZEKCustomResource* format = FindFormat(name, description, version);
  if (format == nullptr) return kErrNotFound;
  // The order matters: once out of the list the format is no longer found by FindByReference, then
  // the cache drops the entries that point to it, and only then is it deleted.
  Remove(format);
  if (ZEKContext* context = ZEKContext::Get()) {
    if (ZEKCachedResourceList* cache = context->GetCachedResourceList())
      cache->RemoveFormat(format);
  }
  delete format;
  return kErrNone;
}

// Compares addresses and never reads through the reference, so it can be asked about a format that
// may already be deleted.
ZEKCustomResource* ZEKCustomResourceList::FindByReference(const void* reference) {
  for (int32_t i = 0; i < Count(); ++i) {
    auto* format = static_cast<ZEKCustomResource*>(*ElementAddress(i));
    if (format == reference) return format;
  }
  return nullptr;
}

// The copy keeps a loop steady while owners add or remove formats, but it does not keep the
// formats alive. After a message, check an entry with FindByReference before reading it.
std::vector<ZEKCustomResource*> ZEKCustomResourceList::Snapshot() {
  std::vector<ZEKCustomResource*> formats;
  formats.reserve(static_cast<std::size_t>(Count()));
  for (int32_t i = 0; i < Count(); ++i)
    formats.push_back(static_cast<ZEKCustomResource*>(*ElementAddress(i)));
  return formats;
}

// The first pass skips formats marked as delivered and asks the store, then the files, for each
// remaining format of the type. Only when that finds nothing are the cache and then the owners
// asked, so a message is the last resort. The location is reset at the start and stays empty when
// nothing is found.
ZEKFoundResource ZEKCustomResourceList::FindResource(KXPluginRef plugin, const char* typeName,
                                                     int32_t id, const char* resourceName,
                                                     ZEKResourceLocation* location) {
  if (location != nullptr) *location = ZEKResourceLocation{};
  ZEKContext& context = Context();
  if (typeName == nullptr) return {};
  ZEKResourceFileSearch files(context.GetFileTable());
  for (ZEKCustomResource* format : Snapshot()) {
    if ((format->flags & ZEK_RESOURCE_FORMAT_DELIVERED) != 0 || !format->name.Equals(typeName))
      continue;
    // Without an owner to answer, the format's own address serves as the non-zero answer.
    const uintptr_t answer = reinterpret_cast<uintptr_t>(format);
    // The store's key has no place for the resource name: description, version, plug-in and id
    // decide alone.
    if (ZEKResourceStore::Buffer stored =
            FindStored(context,
                       {format->description, static_cast<int32_t>(format->version),
                        reinterpret_cast<uintptr_t>(plugin), static_cast<uint32_t>(id)},
                       location)) {
      return {format, answer, std::move(stored)};
    }
    if (files.Find(plugin, format->type, format->extension, id, resourceName,
                   (format->flags & ZEK_RESOURCE_FORMAT_LOCALIZED) != 0, location)) {
      return {format, answer, nullptr};
    }
  }
  const ZEKPooledString type(typeName);
  const char* name = resourceName != nullptr ? ZEKPooledString(resourceName).Get() : nullptr;
  if (ZEKCachedResourceList* cache = context.GetCachedResourceList()) {
    // A hit repeats the owner's earlier answer without a new message, and the block's data is
    // returned along with it.
    if (const ZEKCachedResourceBlock* block = cache->Find(plugin, type.Get(), id, name)) {
      if (location != nullptr) {
        *location = ZEKResourceLocation{};
        location->data = block->data.get();
        location->size = block->size;
      }
      return {const_cast<ZEKCustomResource*>(block->format), block->result, block->data};
    }
  }
  return FindByMessage(plugin, type.Get(), id, name, location, files);
}

ZEKFoundResource ZEKCustomResourceList::FindByMessage(KXPluginRef plugin, const char* typeName,
                                                      int32_t id, const char* resourceName,
                                                      ZEKResourceLocation* location,
                                                      ZEKResourceFileSearch& files) {
  // The file search only tests here whether a matching file exists, hence its null location;
  // without one the owner is not asked. FindByReference stands first in the condition because the
  // later terms read the format.
  for (ZEKCustomResource* format : Snapshot()) {
    // An owner answering an earlier format may have unregistered this one.
    if (FindByReference(format) == nullptr ||
        (format->flags & ZEK_RESOURCE_FORMAT_DELIVERED) == 0 ||
        !files.Find(plugin, format->type, format->extension, id, resourceName,
                    (format->flags & ZEK_RESOURCE_FORMAT_LOCALIZED) != 0, nullptr)) {
      continue;
    }
    // A caller that passes a location wants the data of a subresource, one that passes null wants
    // the resource itself; the selector tells the owner which.
    const bool subresource = location != nullptr;
    Delivery reply =
        Deliver(format, plugin, typeName, id, resourceName, nullptr, nullptr,
                subresource ? ZEK_READ_SUBRESOURCE_SELECTOR : ZEK_FIND_RESOURCE_SELECTOR);
    if (reply.sent != kErrNone) continue;  // the owner cannot be reached: it has nothing
    if (reply.result != kErrNone) throw Tessel::KXErrException(OwnerError(reply));
    // An answer of 0 means the owner has nothing, and the search goes on. The format is looked up
    // again because its owner may have unregistered it while answering, and a deleted one must not
    // be returned.
    if (reply.answer == 0 || FindByReference(format) == nullptr) continue;
    // A delivered subresource is kept by nothing: its block goes with the reply.
    if (!subresource) {
      Context().ProvideCachedResourceList().Add({plugin, typeName, id, resourceName, reply.answer,
                                                 format, std::move(reply.data), reply.size});
    }
    return {format, reply.answer, nullptr};
  }
  return {};
}

// Asks the store alone, with no format, file or message involved. The buffer is not handed to the
// caller, who gets only the address and size.
bool ZEKCustomResourceList::FindStoredResource(KXPluginRef plugin, const char* name, int32_t index,
                                               int32_t id, ZEKResourceLocation* location) {
  if (location != nullptr) *location = ZEKResourceLocation{};
  if (name == nullptr) return false;
  return FindStored(Context(),
                    {name, index, reinterpret_cast<uintptr_t>(plugin), static_cast<uint32_t>(id)},
                    location) != nullptr;
}

bool ZEKCustomResourceList::FindPNGSource(KXPluginRef plugin, uint32_t type, const char* extension,
                                          int32_t id, const char* name, bool localized,
                                          ZEKResourceLocation* location) {
  ZEKResourceFileSearch files(Context().GetFileTable());
  return files.Find(plugin, type, extension, id, name, localized, location);
}

// Finds the resource, opens it by the kind of location found, then lists the stream and attaches
// it. The caller's stream is null until all of that has succeeded.
KXErr ZEKCustomResourceList::OpenStream(const void* formatRef, KXPluginRef plugin, int32_t id,
                                        const char* name, ZEKResourceStream* stream) {
  if (stream == nullptr) return kErrParameter;
  *stream = nullptr;
  Tessel::Suite<OVDataFilterSuite2> filter(OV_DATA_FILTER_SUITE, 2);
  if (!filter.IsAvailable()) return kErrResourceStreamSuiteMissing;
  const ZEKCustomResource* format = FindByReference(formatRef);
  if (format == nullptr) return kErrParameter;
  // Read before FindResource, which may message owners: one of them could unregister the format
  // before the type is needed.
  const uint32_t type = format->type;
  ZEKResourceLocation location{};
  ZEKFoundResource found = FindResource(plugin, format->name.Get(), id, name, &location);
  // A resource an owner delivered by message has no location to read from.
  if (!found || IsEmpty(location)) return kErrResourceNotFound;
  OVStream opened = nullptr;
  KXErr result = kErrNone;
  if (location.plugin != nullptr) {
    result = filter->OpenResource(location.plugin, type, id, name, &opened);
  } else if (location.data != nullptr) {
    result = filter->OpenMemory(location.data, location.size, &opened);
  } else {
    FSSpec file{};
    static_assert(sizeof file == sizeof location.file);
    // The equal size checked above lets the bytes be copied across without casting between two
    // unrelated types.
    std::memcpy(&file, &location.file, sizeof file);
    result = filter->OpenFile(&file, "read", 0, 0, &opened);
  }
  if (result != kErrNone) return result;
  const auto key = reinterpret_cast<ZEKResourceStream>(opened);
  try {
    // The stored data is parked with the stream before attaching, so its bytes outlive this call.
    // A stream without stored data is listed too, with null, so that shutdown closes it.
    openStreams_.insert_or_assign(key, std::move(found.data));
    result = filter->Attach(nullptr, opened);
  } catch (...) {
    result = kErrOutOfMemory;
  }
  if (result != kErrNone) {
    // Undoes both steps, whether the listing threw or the attach failed.
    openStreams_.erase(key);
    filter->Close(opened, 0);
    return result;
  }
  *stream = key;
  return kErrNone;
}

KXErr ZEKCustomResourceList::CloseStream(ZEKResourceStream stream) {
  if (stream == nullptr) return kErrParameter;
  Tessel::Suite<OVDataFilterSuite2> filter(OV_DATA_FILTER_SUITE, 2);
  if (!filter.IsAvailable()) return kErrResourceStreamSuiteMissing;
  const KXErr result = filter->Close(reinterpret_cast<OVStream>(stream), 0);
  // Only a successful close drops the entry. After a failure the stream may still read its data,
  // so both stay listed and CloseOpenStreams tries again.
  if (result == kErrNone) openStreams_.erase(stream);
  return result;
}

void ZEKCustomResourceList::CloseOpenStreams() noexcept {
  if (openStreams_.empty()) return;
  try {
    Tessel::Suite<OVDataFilterSuite2> filter(OV_DATA_FILTER_SUITE, 2);
    if (filter.IsAvailable()) {
      for (const auto& [stream, data] : openStreams_)
        filter->Close(reinterpret_cast<OVStream>(stream), 0);
    }
  } catch (...) {
    // Shutting down: a host that refuses leaves its streams to itself.
  }
  // Cleared after the closing loop, since this may release the data the streams were reading.
  openStreams_.clear();
}

KXErr ZEKCustomResourceList::SendResourceMessage(const ZEKCustomResource* format,
                                                 KXPluginRef plugin, const char* typeName,
                                                 int32_t id, const char* resourceName, void* target,
                                                 const void* callbacks, const char* selector) {
  if (format == nullptr) return kErrResourceMessageFailed;
  const Delivery reply = Deliver(format, plugin, ZEKPooledString(typeName).Get(), id, resourceName,
                                 target, callbacks, selector);
  // The owner's error wins over the host's failure to deliver, which is returned only when the
  // owner's result is 0. Any data block in the reply is not passed on.
  return reply.result == kErrNone ? reply.sent : OwnerError(reply);
}
