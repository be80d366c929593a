// The read streams of "OV Data Filter Suite" and the log of every stream opened.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <kx/ov_suites.h>
#include <kxhost/HostRecords.h>

#include "HostObjects.h"

struct OVStreamOpaque {
  std::string owned;  // the bytes of a file or resource stream; empty for memory
  const unsigned char* data = nullptr;
  uint32_t size = 0;
  uint32_t position = 0;
  std::size_t record = 0;  // its entry in the log
};

namespace kxhost {

class DataStreams {
 public:
  // A stream over its own bytes.
  OVStream Open(KXPluginRef owner, StreamSource source, std::string bytes, uint64_t sequence);
  // A stream over the caller's memory, which it reads in place.
  OVStream OpenMemory(KXPluginRef owner, const void* data, uint32_t size, uint64_t sequence);
  OVStreamOpaque* Find(OVStream stream) const { return streams_.Find(stream); }
  Retirement Close(OVStream stream);
  StreamRecord& RecordOf(const OVStreamOpaque& stream) { return log_[stream.record]; }

  const std::vector<StreamRecord>& Log() const { return log_; }
  void AppendImbalances(std::vector<Imbalance>& out) const {
    streams_.AppendImbalances(out, "stream");
  }

  // A read that gets fewer bytes than asked answers -39.
  bool strictShortReads = false;

 private:
  OVStream Add(KXPluginRef owner, StreamSource source, OVStreamOpaque stream, uint64_t sequence);

  HostObjects<OVStreamOpaque> streams_;
  std::vector<StreamRecord> log_;
};

}  // namespace kxhost
