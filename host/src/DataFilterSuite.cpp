/*
 * Offers read-only streams over area files, caller memory and plug-in resources through one table
 * of C functions. The three open calls create a stream in the core's DataStreams, and the others
 * look the handle up there before using it. Reading and seeking share the stream's position, which
 * they keep between 0 and its size.
 */
#include "DataFilterSuite.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <mac/MacMemory.h>
#include <mac/Resources.h>

#include "HostCore.h"
#include "SlotRecorders.h"

namespace kxhost {

namespace {

constexpr uint32_t kMaxStream = std::numeric_limits<uint32_t>::max();

KXErr Attach(void*, OVStream stream) {
  return CheckedEntry(HostCall::kAttach, nullptr, kErrPlugin, [&](HostCore& core) {
    OVStreamOpaque* live = core.streams.Find(stream);
    if (!live) return kErrArgument;
    // Only counts the attachment in the stream's log record; Close does not consult that count, so
    // one close retires the stream however often it was attached.
    ++core.streams.RecordOf(*live).attached;
    return KXErr{0};
  });
}

KXErr Close(OVStream stream, int32_t) {
  return CheckedEntry(HostCall::kClose, nullptr, kErrPlugin, [&](HostCore& core) {
    return core.Retired(core.streams.Close(stream), "stream");
  });
}

// Copies what is left up to count; the end is no error unless reads are strict.
KXErr Read(OVStream stream, uint32_t count, void* buffer) {
  return CheckedEntry(HostCall::kRead, nullptr, kErrPlugin, [&](HostCore& core) {
    OVStreamOpaque* live = core.streams.Find(stream);
    // A null buffer is accepted only when no bytes are asked for.
    if (!live || (!buffer && count > 0)) return kErrArgument;
    // The subtraction cannot wrap because position never exceeds size. With size 10 and position
    // 8, a request for 5 copies 2.
    uint32_t copied = std::min(count, live->size - live->position);
    if (copied > 0) std::memcpy(buffer, live->data + live->position, copied);
    live->position += copied;
    // Even when a strict short read answers an error, the bytes that were left have been copied
    // and the position has moved to the end. A count of 0 is never short.
    return copied < count && core.streams.strictShortReads ? kErrEndOfFile : KXErr{0};
  });
}

// Absolute, clamped to the stream; -1 is the end.
KXErr Seek(OVStream stream, int32_t position) {
  return CheckedEntry(HostCall::kSeek, nullptr, kErrPlugin, [&](HostCore& core) {
    OVStreamOpaque* live = core.streams.Find(stream);
    if (!live) return kErrArgument;
    // For a 10-byte stream, -1 gives 10, -5 gives 0 and 25 gives 10. The clamp upholds the bound
    // that Read's subtraction depends on.
    if (position == -1)
      live->position = live->size;
    else
      live->position = std::min(static_cast<uint32_t>(std::max(position, 0)), live->size);
    return KXErr{0};
  });
}

KXErr Tell(OVStream stream, uint32_t* position) {
  return CheckedEntry(HostCall::kTell, nullptr, kErrPlugin, [&](HostCore& core) {
    OVStreamOpaque* live = core.streams.Find(stream);
    if (!live || !position) return kErrArgument;
    *position = live->position;
    return KXErr{0};
  });
}

// Only files of the area open, and only for reading.
KXErr OpenFile(const FSSpec* file, const char* mode, int32_t, int32_t, OVStream* stream) {
  return CheckedEntry(HostCall::kOpenFile, nullptr, kErrPlugin, [&](HostCore& core) {
    if (!stream || !mode || std::strcmp(mode, "read") != 0) return kErrArgument;
    *stream = nullptr;
    // A null file spec takes the same path as an unknown file, and the caller's stream is already
    // null by then.
    std::optional<std::string> bytes = file ? core.files.Read(*file) : std::nullopt;
    if (!bytes) return kErrFileNotFound;
    // Stream sizes are 32-bit, so a longer file is refused rather than cut short by the later
    // cast.
    if (bytes->size() > kMaxStream) return kErrArgument;
    *stream = core.streams.Open(core.Receiver(), StreamSource::kFile, std::move(*bytes),
                                core.NextSequence());
    return KXErr{0};
  });
}

KXErr OpenMemory(const void* data, uint32_t size, OVStream* stream) {
  return CheckedEntry(HostCall::kOpenMemory, nullptr, kErrPlugin, [&](HostCore& core) {
    // The stream will point into the caller's memory, so that memory must outlive it; null data is
    // fine for an empty stream.
    if (!stream || (!data && size > 0)) return kErrArgument;
    *stream = core.streams.OpenMemory(core.Receiver(), data, size, core.NextSequence());
    return KXErr{0};
  });
}

// Puts the stand-in's chain back as it was.
class ChainRestorer {
 public:
  // Saves the current chain on construction, so it must be created before the chain is changed.
  ChainRestorer() : saved_(ResourceChains::Now()) {}
  ~ChainRestorer() { ResourceChains::Apply(saved_); }
  ChainRestorer(const ChainRestorer&) = delete;
  ChainRestorer& operator=(const ChainRestorer&) = delete;

 private:
  std::vector<int16_t> saved_;
};

// The bytes of the resource in the plug-in's own stand-in file, by id, else by name.
std::optional<std::string> ResourceBytes(const KXPlugin& plugin, uint32_t type, int32_t id,
                                         const char* name) {
  // Declared ahead of Apply so that every return below, including the failing ones, puts the chain
  // back.
  ChainRestorer restorer;
  if (!ResourceChains::Apply(plugin.chain2)) return std::nullopt;
  Handle found = nullptr;
  // An id outside 16 bits skips the lookup, since the cast could make it match another resource:
  // 65537 would turn into 1. The search by name still gets its chance.
  if (id >= std::numeric_limits<int16_t>::min() && id <= std::numeric_limits<int16_t>::max())
    found = Get1Resource(type, static_cast<ResID>(id));
  std::size_t length = name ? std::strlen(name) : 0;
  // A Pascal string keeps its length in the first byte, so a name over 255 bytes cannot be
  // expressed and counts as not found.
  if (!found && length > 0 && length <= 255) {
    Str255 pascal{};
    pascal[0] = static_cast<unsigned char>(length);
    std::memcpy(pascal + 1, name, length);
    found = Get1NamedResource(type, pascal);
  }
  if (found && GetHandleSize(found) == 0) LoadResource(found);  // left unloaded by ResLoad off
  if (!found) return std::nullopt;
  auto size = static_cast<std::size_t>(std::max<Size>(GetHandleSize(found), 0));
  // Copies the bytes out before the restorer runs, so the result does not depend on the handle. A
  // resource with no bytes gives an empty string, which is distinct from not found.
  return size > 0 && *found ? std::string(*found, size) : std::string();
}

KXErr OpenResource(KXPluginRef plugin, uint32_t type, int32_t id, const char* name,
                   OVStream* stream) {
  return CheckedEntry(HostCall::kOpenResource, plugin, kErrPlugin, [&](HostCore& core) {
    if (!stream) return kErrArgument;
    *stream = nullptr;
    // The ref is looked up first, because ResourceBytes needs a real plug-in whose chain it can
    // apply.
    KXPlugin* owner = core.plugins.Find(plugin);
    if (!owner) return kErrPlugin;
    std::optional<std::string> bytes = ResourceBytes(*owner, type, id, name);
    if (!bytes) return kErrResourceNotFound;
    *stream = core.streams.Open(core.Receiver(), StreamSource::kResource, std::move(*bytes),
                                core.NextSequence());
    return KXErr{0};
  });
}

OVDataFilterSuite2 MakeTable() {
  OVDataFilterSuite2 table{};
  table.Attach = &Attach;
  table.Close = &Close;
  table.Read = &Read;
  table.Seek = &Seek;
  table.Tell = &Tell;
  table.OpenFile = &OpenFile;
  table.OpenMemory = &OpenMemory;
  table.OpenResource = &OpenResource;
  FillUnimplemented<HostSuiteId::kDataFilter2>(table);
  return table;
}

}  // namespace

const OVDataFilterSuite2& DataFilterSuite::Table() {
  static const OVDataFilterSuite2 table = MakeTable();
  return table;
}

}  // namespace kxhost
