// A client plug-in that owns "ZEK Icon Resource": at its start it registers the format and stores
// an entry for each id it was given; asked by "ZEK Read Resource" to read one into an icon, it
// hands the icon and the message's callbacks to the test's reader, whose answer is the read's.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <kx/kx_abi.h>
#include <kx/zek_host_abi.h>
#include <kxhost/Host.h>
#include <zek/ZEKCustomResourceSuite.h>

#include "ClientResourceStore.h"

class IconResourceOwner {
 public:
  static constexpr const char* kDescription = "Test icon resources";
  static constexpr uint32_t kVersion = 1;

  using Reader = std::function<KXErr(ZEKIconRef icon, const ZEKIconResourceProcs& procs)>;

  IconResourceOwner(kxhost::Host& host, Reader reader,
                    kxhost::PluginConfig config = {"Icon Owner", "IconOwner.plugin"});
  IconResourceOwner(const IconResourceOwner&) = delete;
  IconResourceOwner& operator=(const IconResourceOwner&) = delete;

  KXPluginRef Plugin() const { return plugin_; }
  // The owner has an icon resource of the id.
  KXErr Store(int32_t id) { return store_.Store(plugin_, id, "icon"); }
  int32_t Reads() const { return reads_; }

 private:
  KXErr OnMessage(const char* caller, const char* selector, KXMessageData* message);

  KXPluginRef plugin_ = nullptr;
  Reader reader_;
  const ZEKCustomResourceSuite3* resources_ = nullptr;
  ClientResourceStore store_{kDescription, kVersion};
  int32_t reads_ = 0;
};
