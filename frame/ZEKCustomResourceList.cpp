#include "frame/ZEKCustomResourceList.h"

#include <cstring>
#include <new>

#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"
#include "frame/PluginMessage.h"
#include "frame/ZEKContext.h"

namespace {

// Copies text into a record field of size bytes; false when it does not fit with its terminator.
bool CopyField(char* field, std::size_t size, const char* text) {
  const std::size_t length = std::strlen(text);
  if (length >= size) return false;
  std::memcpy(field, text, length + 1);
  return true;
}

ZEKContext& Context() {
  ZEKContext* context = ZEKContext::Get();
  if (context == nullptr) throw Tessel::KXErrException(kErrParameter);
  return *context;
}

}  // namespace

ZEKCustomResourceList::~ZEKCustomResourceList() {
  while (Count() > 0)
    delete RemoveFirst();
}

KXErr ZEKCustomResourceList::AddFormat(KXPluginRef owner, uintptr_t reserved, const char* name,
                                       const char* description, uint32_t version, uint32_t type,
                                       const char* extension, uint32_t flags,
                                       ZEKCustomResource** format) {
  if (owner == nullptr || name == nullptr || description == nullptr) return kErrToolkitParameter;
  auto* record = new (std::nothrow) ZEKCustomResource;
  if (record == nullptr) return kErrListOutOfMemory;
  if (!CopyField(record->description, sizeof record->description, description) ||
      !CopyField(record->extension, sizeof record->extension, extension ? extension : "")) {
    delete record;
    return kErrToolkitParameter;
  }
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
  Remove(format);
  delete format;
  return kErrNone;
}

ZEKCustomResource* ZEKCustomResourceList::FindByReference(const void* reference) {
  for (int32_t i = 0; i < Count(); ++i) {
    auto* format = static_cast<ZEKCustomResource*>(*ElementAddress(i));
    if (format == reference) return format;
  }
  return nullptr;
}

ZEKCustomResource* ZEKCustomResourceList::FindResource(KXPluginRef plugin, const char* typeName,
                                                       int32_t id,
                                                       const char* /*resourceName: for files*/,
                                                       ZEKResourceLocation* location) {
  if (location != nullptr) *location = ZEKResourceLocation{};
  if (typeName == nullptr) return nullptr;
  const ZEKResourceStore& store = Context().GetResourceStore();
  for (int32_t i = 0; i < Count(); ++i) {
    auto* format = static_cast<ZEKCustomResource*>(*ElementAddress(i));
    if ((format->flags & ZEK_RESOURCE_FORMAT_DELIVERED) != 0 || !format->name.Equals(typeName))
      continue;
    const ZEKResourceStore::Key key{format->description, static_cast<int32_t>(format->version),
                                    reinterpret_cast<uintptr_t>(plugin), static_cast<uint32_t>(id)};
    const uint32_t size = store.Size(key);
    if (size == 0) continue;
    if (location != nullptr) {
      location->data = store.Find(key);
      location->size = size;
    }
    return format;
  }
  return nullptr;
}

KXErr ZEKCustomResourceList::SendResourceMessage(const ZEKCustomResource* format,
                                                 KXPluginRef plugin, const char* typeName,
                                                 int32_t id, const char* resourceName, void* target,
                                                 const void* callbacks, const char* selector) {
  if (format == nullptr) return kErrNone;
  // The owner may unregister the format while it answers: nothing of it is read afterwards.
  const KXPluginRef owner = format->owner;
  ZEKResourceMessage message{};
  message.format = format;
  message.typeName = ZEKPooledString(typeName).Get();
  message.plugin = plugin;
  message.id = id;
  message.name = resourceName;
  message.target = target;
  message.callbacks = callbacks;
  int32_t answer = 0;
  const KXErr sent =
      SendPluginMessage(owner, ZEK_RESOURCE_CALLER, selector, message.header, answer);
  if (ZEKContext* context = ZEKContext::Get())
    context->SetLastLoadError(message.errorCode, message.errorDetail);
  if (answer == kErrNone) return sent;
  if (message.errorCode == kErrListOutOfMemory) throw std::bad_alloc();
  return kErrResourceMessageFailed;
}
