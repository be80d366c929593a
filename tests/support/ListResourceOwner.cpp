/*
 * Encodes and decodes lists of an id and a text, and runs the plug-in that reads them for a test.
 * Startup acquires the suite, registers the format and attaches the store. A read message is
 * recorded, its bytes are found and decoded, and the entries go to the filler, whose answer
 * becomes the read's. One class serves plain and hierarchy lists: levels_ tells which kind of
 * reference the target is, and it is fixed by the constructor used.
 */
#include "ListResourceOwner.h"

#include <charconv>
#include <system_error>

namespace {

constexpr char kSeparator = '\t';
constexpr char kLineEnd = '\n';
constexpr int32_t kSuiteVersion = 3;

// Splits at the first tab only, so "12\tRed\tDark" gives id 12 and the text "Red\tDark". The text
// may be empty, but the tab must be there.
std::optional<ListResourceEntry> DecodeEntry(std::string_view line) {
  const std::size_t tab = line.find(kSeparator);
  if (tab == std::string_view::npos) return std::nullopt;
  ListResourceEntry entry;
  const char* end = line.data() + tab;
  const auto [stop, error] = std::from_chars(line.data(), end, entry.id);
  // The number must fill everything before the tab; "12x" or an empty id is refused.
  if (error != std::errc{} || stop != end) return std::nullopt;
  entry.text = line.substr(tab + 1);
  return entry;
}

}  // namespace

// Id 3 with the text "Blue" gives "3\tBlue\n". Nothing is escaped, so a text with a line end in it
// would not decode to the same entry.
std::string EncodeListResource(const std::vector<ListResourceEntry>& entries) {
  std::string bytes;
  for (const ListResourceEntry& entry : entries)
    bytes += std::to_string(entry.id) + kSeparator + entry.text + kLineEnd;
  return bytes;
}

// No bytes decode to an empty list, which is not a failure. One bad line, or a last line without
// its line end, refuses the whole.
std::optional<std::vector<ListResourceEntry>> DecodeListResource(std::string_view bytes) {
  std::vector<ListResourceEntry> entries;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find(kLineEnd);
    if (end == std::string_view::npos) return std::nullopt;
    std::optional<ListResourceEntry> entry = DecodeEntry(bytes.substr(0, end));
    if (!entry) return std::nullopt;
    entries.push_back(std::move(*entry));
    bytes.remove_prefix(end + 1);
  }
  return entries;
}

// Wraps the filler so that it takes an untyped target and casts it back to a plain list. The false
// goes with that cast: it makes Read record the target as a list as well.
ListResourceOwner::ListResourceOwner(kxhost::Host& host, Filler filler, kxhost::PluginConfig config)
    : ListResourceOwner(
          host,
          [fill = std::move(filler)](void* target, const std::vector<ListResourceEntry>& entries) {
            return fill(static_cast<ZEKListRef>(target), entries);
          },
          false, std::move(config)) {}

// The same for hierarchy lists, with true for levels.
ListResourceOwner::ListResourceOwner(kxhost::Host& host, LevelFiller filler,
                                     kxhost::PluginConfig config)
    : ListResourceOwner(
          host,
          [fill = std::move(filler)](void* target, const std::vector<ListResourceEntry>& entries) {
            return fill(static_cast<ZEKHierarchyListRef>(target), entries);
          },
          true, std::move(config)) {}

// Both public forms end here. The handler keeps a pointer to this object, so it must not move
// while the host can call it.
ListResourceOwner::ListResourceOwner(kxhost::Host& host, AnyFiller filler, bool levels,
                                     kxhost::PluginConfig config)
    : plugin_(
          host.AddPlugin(std::move(config),
                         [this](const char* caller, const char* selector, KXMessageData* message) {
                           return OnMessage(caller, selector, message);
                         })),
      filler_(std::move(filler)),
      levels_(levels) {}

KXErr ListResourceOwner::OnMessage(const char* caller, const char* selector,
                                   KXMessageData* message) {
  const std::string_view call(caller);
  const std::string_view what(selector);
  if (call == "KX Interface" && what == "Startup") return StartUp(*message);
  if (call == "KX Interface" && what == "Shutdown") {
    if (resources_ != nullptr)
      message->basic->ReleaseSuite(ZEK_CUSTOM_RESOURCE_SUITE, kSuiteVersion);
    resources_ = nullptr;
    return 0;
  }
  if (call != ZEK_RESOURCE_CALLER || what != ZEK_READ_RESOURCE_SELECTOR) return 0;
  const auto& record = *reinterpret_cast<const ZEKResourceMessage*>(message);
  // Reads of other formats are answered with 0 and leave no record.
  if (record.typeName == nullptr || std::string_view(record.typeName) != kFormat) return 0;
  return Read(record);
}

KXErr ListResourceOwner::StartUp(KXMessageData& message) {
  const void* suite = nullptr;
  if (const KXErr error =
          message.basic->AcquireSuite(ZEK_CUSTOM_RESOURCE_SUITE, kSuiteVersion, &suite)) {
    return error;
  }
  resources_ = static_cast<const ZEKCustomResourceSuite3*>(suite);
  const ZEKResourceFormatRecord format{kDescription, kVersion, kx::FourCC("TLST"), ".tlst", 0};
  ZEKResourceFormatRef registered = nullptr;
  if (const KXErr error = resources_->RegisterFormat(message.self, kFormat, &format, &registered))
    return error;
  // Needs resources_, so it follows the acquiring; its answer is the answer to the startup
  // message.
  return store_.Attach(resources_, plugin_);
}

KXErr ListResourceOwner::Read(const ZEKResourceMessage& message) {
  // Recorded before anything is checked, so a test also sees reads that fail. A null name is kept
  // as an empty one.
  Message& seen = messages_.emplace_back(Message{nullptr, nullptr, message.plugin, message.id,
                                                 message.name != nullptr ? message.name : ""});
  if (levels_) {
    seen.level = static_cast<ZEKHierarchyListRef>(message.target);
  } else {
    seen.list = static_cast<ZEKListRef>(message.target);
  }
  // Without the suite or a target there is nothing to look up or fill, and the filler is not
  // called.
  if (resources_ == nullptr || message.target == nullptr) return kBadResource;
  ZEKResourceLocation location{};
  const KXErr found =
      resources_->FindResource(message.plugin, kFormat, message.id, message.name, &location);
  // The lookup's own error is not passed on; all failures before the filler give kBadResource.
  if (found != 0 || location.data == nullptr) return kBadResource;
  const std::optional<std::vector<ListResourceEntry>> entries =
      DecodeListResource({static_cast<const char*>(location.data), location.size});
  if (!entries) return kBadResource;
  return filler_(message.target, *entries);
}
