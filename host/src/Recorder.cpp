/*
 * Keeps the host's logs and takes the snapshots that let a message be compared before and after
 * its handler ran. BeginMessage appends a record and returns its index, and EndMessage uses that
 * index to complete it. Violations collect in order until Expect takes one out.
 */
#include "Recorder.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace kxhost {

namespace {

// The header is the head of a ZEKResourceMessage when caller and selector say so: the dialog
// manager sends no other record with them.
std::optional<ZEKResourceMessage> ResourceRecord(const MessageRecord& record,
                                                 const KXMessageData* header) {
  static constexpr std::array<std::string_view, 4> kSelectors = {
      ZEK_FIND_RESOURCE_SELECTOR, ZEK_READ_SUBRESOURCE_SELECTOR, ZEK_READ_RESOURCE_SELECTOR,
      ZEK_RELOAD_RESOURCE_SELECTOR};
  // Both caller and selector must match by text, as the cast below reads past the plain header and
  // is only valid when a whole resource record lies there.
  if (header == nullptr || record.caller != ZEK_RESOURCE_CALLER ||
      std::ranges::find(kSelectors, record.selector) == kSelectors.end()) {
    return std::nullopt;
  }
  return *reinterpret_cast<const ZEKResourceMessage*>(header);
}

}  // namespace

// Records stand in the order the messages began. If message 0 sends message 1 from its handler,
// message 1 is ended first, yet each index still finds its own record.
std::size_t Recorder::BeginMessage(MessageRecord record, const KXMessageData* header) {
  record.globalsBefore = header ? header->globals : 0;
  if (header) record.headerBefore = *header;
  // Needs the caller and selector, so it must come before the record is moved into the log.
  record.resourceBefore = ResourceRecord(record, header);
  messages_.push_back(std::move(record));
  return messages_.size() - 1;
}

void Recorder::EndMessage(std::size_t index, KXErr result, const KXMessageData* header) {
  // Looked up afresh because the log may have been reallocated since the message began; at()
  // throws for an index that was not given out.
  MessageRecord& record = messages_.at(index);
  record.result = result;
  record.returned = true;
  record.globalsAfter = header ? header->globals : 0;
  record.headerAfter = header ? *header : KXMessageData{};
  record.resourceAfter = ResourceRecord(record, header);
}

void Recorder::Violate(ViolationKind kind, KXPluginRef plugin, uint64_t sequence,
                       std::string detail) {
  violations_.push_back({kind, plugin, sequence, std::move(detail)});
}

// Removes the oldest violation of the kind and no more, so two of the same kind take two calls.
// False means there was none.
bool Recorder::Expect(ViolationKind kind) {
  auto it = std::find_if(violations_.begin(), violations_.end(),
                         [kind](const Violation& v) { return v.kind == kind; });
  if (it == violations_.end()) return false;
  violations_.erase(it);
  return true;
}

const char* ToString(ViolationKind kind) {
  switch (kind) {
    case ViolationKind::kDoubleFree:
      return "double free";
    case ViolationKind::kForeignFree:
      return "foreign free";
    case ViolationKind::kReleaseWithoutAcquire:
      return "release without acquire";
    case ViolationKind::kUndefinedCall:
      return "undefined basic entry called";
    case ViolationKind::kPoisonedCall:
      return "poisoned table slot called";
    case ViolationKind::kUnimplementedSlot:
      return "unimplemented host slot called";
    case ViolationKind::kHandlerException:
      return "exception left a handler";
    case ViolationKind::kBadRegistration:
      return "bad suite registration";
    case ViolationKind::kTokenMisuse:
      return "host token misused";
    case ViolationKind::kLeaveOutOfOrder:
      return "leave out of order";
    case ViolationKind::kUnbalancedMessage:
      return "unbalanced prepare/finish";
    case ViolationKind::kReleasedTwice:
      return "host object released twice";
  }
  // Reached only for a value outside the enumerators above.
  return "?";
}

}  // namespace kxhost
