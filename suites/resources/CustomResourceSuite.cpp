// Plug-ins register resource formats, find resources of a format and keep resource data in the
// global context's store. Without a context (before start-up, after shutdown) every entry that
// needs it answers 'Parm'.
#include "suites/resources/CustomResourceSuite.h"

#include "frame/ErrorCodes.h"
#include "frame/HostSuiteContext.h"
#include "frame/KXErrException.h"
#include "frame/ZEKCustomResourceList.h"
#include "handles/SuiteEntry.h"

using namespace ZEKSpace;
using Tessel::ThrowIfError;

namespace {

// Each entry hands its work to EntryError as a lambda and signals failure by throwing, so the code
// EntryError returns is the entry's result. Format entries work on the context's format list,
// while the data entries go straight to the context's resource store under a four-part key. A
// format ref given to a plug-in is the list's own ZEKCustomResource pointer, cast to an opaque
// type.
KXErr Unimplemented() noexcept {
  return kErrUnimplemented;
}

// Runs body on the context's formats; an empty list stands in before the first registration.
template <typename Body>
void WithFormats(Body body) {
  // The return matters: without it the body would run a second time on the empty list.
  if (ZEKCustomResourceList* list = HostSuiteContext().GetCustomResourceList()) return body(*list);
  // This list dies with the call, so WithFormats suits lookups and removals but must not be used
  // to add a format.
  ZEKCustomResourceList none;
  body(none);
}

ZEKResourceStore::Key StoreKey(const char* name, int32_t id1, uintptr_t id2, uint32_t id3) {
  return {RequirePointer(name), id1, id2, id3};
}

}  // namespace

extern "C" {

KXErr ZEKCustomResourceSuite_RegisterFormat(KXPluginRef plugin, const char* name,
                                            const ZEKResourceFormatRecord* format,
                                            ZEKResourceFormatRef* formatRef) {
  return EntryError([&] {
    // The pointer is checked before the write below, and the ref is cleared early so that a failed
    // registration leaves null rather than an old value.
    RequirePointer(formatRef);
    *formatRef = nullptr;
    // The call below reads the record's fields, so null has to be stopped here.
    if (format == nullptr) throw Tessel::KXErrException(kErrToolkitParameter);
    ZEKCustomResource* added = nullptr;
    // Registration asks for the context's lasting list. In WithFormats' temporary one the new
    // format would vanish and leave the caller's ref dangling.
    ThrowIfError(HostSuiteContext().ProvideCustomResourceList().AddFormat(
        plugin, 0, name, format->description, format->version, format->type, format->extension,
        format->flags, &added));
    *formatRef = reinterpret_cast<ZEKResourceFormatRef>(added);
  });
}

KXErr ZEKCustomResourceSuite_UnregisterFormat(const char* name, const char* description,
                                              uint32_t version) {
  return EntryError([&] {
    WithFormats([&](ZEKCustomResourceList& formats) {
      ThrowIfError(formats.RemoveFormat(name, description, version));
    });
  });
}

KXErr ZEKCustomResourceSuite_OpenResourceStream(ZEKResourceFormatRef format, KXPluginRef plugin,
                                                int32_t id, const char* name,
                                                ZEKResourceStream* stream) {
  return EntryError([&] {
    WithFormats([&](ZEKCustomResourceList& formats) {
      ThrowIfError(formats.OpenStream(format, plugin, id, name, stream));
    });
  });
}

KXErr ZEKCustomResourceSuite_CloseResourceStream(ZEKResourceStream stream) {
  return EntryError([&] {
    WithFormats([&](ZEKCustomResourceList& formats) { ThrowIfError(formats.CloseStream(stream)); });
  });
}

KXErr ZEKCustomResourceSuite_FindResource(KXPluginRef plugin, const char* typeName, int32_t id,
                                          const char* name, ZEKResourceLocation* location) {
  return EntryError([&] {
    WithFormats([&](ZEKCustomResourceList& formats) {
      // FindResource answers with a bool, not an error code, so ThrowIfError cannot be used and a
      // miss is turned into an error here.
      if (!formats.FindResource(plugin, typeName, id, name, location))
        throw Tessel::KXErrException(kErrResourceNotFound);
    });
  });
}

// Needs no context, so the answer is the same before start-up and after shutdown.
KXErr ZEKCustomResourceSuite_Unimplemented5(void) {
  return Unimplemented();
}

KXErr ZEKCustomResourceSuite_Unimplemented6(void) {
  return Unimplemented();
}

KXErr ZEKCustomResourceSuite_Unimplemented7(void) {
  return Unimplemented();
}

KXErr ZEKCustomResourceSuite_Unimplemented8(void) {
  return Unimplemented();
}

KXErr ZEKCustomResourceSuite_Unimplemented9(void) {
  return Unimplemented();
}

KXErr ZEKCustomResourceSuite_LookupFormat(const char* name, const ZEKResourceFormatKey* key,
                                          ZEKResourceFormatRef* formatRef) {
  return EntryError([&] {
    RequirePointer(formatRef);
    *formatRef = nullptr;
    // Checked after the ref is cleared, so a bad key also leaves the caller with null.
    RequirePointer(key);
    WithFormats([&](ZEKCustomResourceList& formats) {
      ZEKCustomResource* found = formats.FindFormat(name, key->description, key->version);
      if (found == nullptr) throw Tessel::KXErrException(kErrNotFound);
      *formatRef = reinterpret_cast<ZEKResourceFormatRef>(found);
    });
  });
}

KXErr ZEKCustomResourceSuite_StoreResourceData(const char* name, int32_t id1, uintptr_t id2,
                                               uint32_t id3, const void* data, uint32_t length) {
  return EntryError([&] {
    // Fetched before the arguments are checked, so a missing context is reported ahead of bad
    // data.
    ZEKResourceStore& store = HostSuiteContext().GetResourceStore();
    // Null data with length 0 passes and stores an empty entry; null with length 16 is refused.
    if (data == nullptr && length > 0) throw Tessel::KXErrException(kErrParameter);
    // A refused insert is reported as a duplicate key, so replacing data takes a removal first.
    if (!store.Insert(StoreKey(name, id1, id2, id3), data, length))
      throw Tessel::KXErrException(kErrNotUnique);
  });
}

KXErr ZEKCustomResourceSuite_RemoveResourceData(const char* name, int32_t id1, uintptr_t id2,
                                                uint32_t id3) {
  return EntryError(
      [&] { HostSuiteContext().GetResourceStore().Erase(StoreKey(name, id1, id2, id3)); });
}

}  // extern "C"
