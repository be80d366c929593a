// The host's logs: messages, suite requests and violations.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <kxhost/HostRecords.h>

namespace kxhost {

class Recorder {
 public:
  // Messages are begun before the handler runs and ended after it; nested messages are recorded
  // in between, so the record is addressed by index. Each keeps the header as it is then (null:
  // none), and a resource message its whole record.
  std::size_t BeginMessage(MessageRecord record, const KXMessageData* header);
  void EndMessage(std::size_t index, KXErr result, const KXMessageData* header);

  void Request(SuiteRequest request) { requests_.push_back(std::move(request)); }
  void Violate(ViolationKind kind, KXPluginRef plugin, uint64_t sequence, std::string detail);
  bool Expect(ViolationKind kind);

  const std::vector<MessageRecord>& Messages() const { return messages_; }
  const std::vector<SuiteRequest>& Requests() const { return requests_; }
  const std::vector<Violation>& Violations() const { return violations_; }

 private:
  std::vector<MessageRecord> messages_;
  std::vector<SuiteRequest> requests_;
  std::vector<Violation> violations_;
};

}  // namespace kxhost
