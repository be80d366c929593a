/*
 * Registers the icon format at startup and passes matching read messages to the test's reader,
 * counting them. The suite acquired at startup is what the store works with, so shutdown both
 * releases it and detaches the store.
 */
#include "IconResourceOwner.h"

#include <string_view>

namespace {

// Used for acquiring and releasing alike, as the two must name the same version.
constexpr int32_t kSuiteVersion = 3;

}  // namespace

// The handler keeps a pointer to this object, which must stay in place while the host can call it.
IconResourceOwner::IconResourceOwner(kxhost::Host& host, Reader reader, kxhost::PluginConfig config)
    : plugin_(
          host.AddPlugin(std::move(config),
                         [this](const char* caller, const char* selector, KXMessageData* message) {
                           return OnMessage(caller, selector, message);
                         })),
      reader_(std::move(reader)) {}

KXErr IconResourceOwner::OnMessage(const char* caller, const char* selector,
                                   KXMessageData* message) {
  const std::string_view call(caller);
  const std::string_view what(selector);
  if (call == "KX Interface" && what == "Startup") {
    const void* suite = nullptr;
    if (const KXErr error =
            message->basic->AcquireSuite(ZEK_CUSTOM_RESOURCE_SUITE, kSuiteVersion, &suite))
      return error;
    resources_ = static_cast<const ZEKCustomResourceSuite3*>(suite);
    const ZEKResourceFormatRecord format{kDescription, kVersion, kx::FourCC("TICN"), ".ticn", 0};
    ZEKResourceFormatRef registered = nullptr;
    if (const KXErr error = resources_->RegisterFormat(message->self, ZEK_ICON_RESOURCE_FORMAT,
                                                       &format, &registered))
      return error;
    return store_.Attach(resources_, plugin_);
  }
  if (call == "KX Interface" && what == "Shutdown") {
    // Null if the start never got the suite; then there is nothing to release.
    if (resources_ != nullptr)
      message->basic->ReleaseSuite(ZEK_CUSTOM_RESOURCE_SUITE, kSuiteVersion);
    resources_ = nullptr;
    store_.Detach();
    return 0;
  }
  if (call != ZEK_RESOURCE_CALLER || what != ZEK_READ_RESOURCE_SELECTOR) return 0;
  const auto& record = *reinterpret_cast<const ZEKResourceMessage*>(message);
  // Reads of another format, or of none, are answered with 0 and not counted.
  if (record.typeName == nullptr || std::string_view(record.typeName) != ZEK_ICON_RESOURCE_FORMAT)
    return 0;
  // Counted before the reader runs, so a read it answers with an error counts too.
  ++reads_;
  return reader_(static_cast<ZEKIconRef>(record.target),
                 *static_cast<const ZEKIconResourceProcs*>(record.callbacks));
}
