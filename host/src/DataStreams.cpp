/*
 * Creates and retires streams while keeping a log entry for each one that outlasts it. File and
 * resource streams own their bytes; memory streams only borrow the caller's.
 */
#include "DataStreams.h"

namespace kxhost {

OVStream DataStreams::Open(KXPluginRef owner, StreamSource source, std::string bytes,
                           uint64_t sequence) {
  OVStreamOpaque stream;
  stream.owned = std::move(bytes);
  OVStream made = Add(owner, source, std::move(stream), sequence);
  // Set only after the move into its final place: a short string stores its bytes inside the
  // object, so an earlier pointer would dangle.
  made->data = reinterpret_cast<const unsigned char*>(made->owned.data());
  made->size = static_cast<uint32_t>(made->owned.size());
  // Add logged a size of 0, because the stream's size was not yet set.
  log_[made->record].size = made->size;
  return made;
}

OVStream DataStreams::OpenMemory(KXPluginRef owner, const void* data, uint32_t size,
                                 uint64_t sequence) {
  OVStreamOpaque stream;
  stream.data = static_cast<const unsigned char*>(data);
  stream.size = size;
  return Add(owner, StreamSource::kMemory, std::move(stream), sequence);
}

OVStream DataStreams::Add(KXPluginRef owner, StreamSource source, OVStreamOpaque stream,
                          uint64_t sequence) {
  // An index rather than a pointer, since the log may reallocate as it grows.
  stream.record = log_.size();
  log_.push_back({sequence, owner, source, stream.size, 0, false});
  return &streams_.Make(owner, std::move(stream));
}

Retirement DataStreams::Close(OVStream stream) {
  // Marks the log while the stream can still be looked up, before it is retired.
  if (const OVStreamOpaque* live = streams_.Find(stream)) log_[live->record].closed = true;
  return streams_.Retire(stream);
}

}  // namespace kxhost
