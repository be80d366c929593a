// A client plug-in that owns "ZEK List Resource": at its start it registers the format and
// stores its lists with StoreResourceData; asked by "ZEK Read Resource" to read one into a list
// (or, for an owner made with a level filler, into a level of a tree), it finds the stored bytes,
// decodes them and hands the target's handle and the entries to its filler, the plug-in's own
// handler that fills the target through the list and entry suites (or the hierarchy list and
// list entry suites).
//
// The format: one line per entry, its id and its text separated by '\t', ending in '\n'.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <kx/kx_abi.h>
#include <kx/zek_host_abi.h>
#include <kxhost/Host.h>
#include <zek/ZEKCustomResourceSuite.h>

#include "ClientResourceStore.h"

struct ListResourceEntry {
  int32_t id = 0;
  std::string text;

  bool operator==(const ListResourceEntry&) const = default;
};

std::string EncodeListResource(const std::vector<ListResourceEntry>& entries);
// Nothing for bytes that are not of the format.
std::optional<std::vector<ListResourceEntry>> DecodeListResource(std::string_view bytes);

class ListResourceOwner {
 public:
  static constexpr const char* kFormat = "ZEK List Resource";
  static constexpr const char* kDescription = "Test list resources";
  static constexpr uint32_t kVersion = 1;
  // The owner's answer to a read it cannot serve: no list, no stored resource, bytes not of the
  // format.
  static constexpr KXErr kBadResource = kx::FourCCErr("rFmt");

  // Fills the list with the entries; its answer is the read's.
  using Filler =
      std::function<KXErr(ZEKListRef list, const std::vector<ListResourceEntry>& entries)>;
  using LevelFiller = std::function<KXErr(ZEKHierarchyListRef level,
                                          const std::vector<ListResourceEntry>& entries)>;

  // What the owner was asked, one record per read of its format: the target in the field of its
  // kind.
  struct Message {
    ZEKListRef list = nullptr;
    ZEKHierarchyListRef level = nullptr;
    KXPluginRef plugin = nullptr;
    int32_t id = 0;
    std::string name;
  };

  ListResourceOwner(kxhost::Host& host, Filler filler,
                    kxhost::PluginConfig config = {"List Owner", "ListOwner.plugin"});
  ListResourceOwner(kxhost::Host& host, LevelFiller filler,
                    kxhost::PluginConfig config = {"Level Owner", "LevelOwner.plugin"});
  ListResourceOwner(const ListResourceOwner&) = delete;
  ListResourceOwner& operator=(const ListResourceOwner&) = delete;

  KXPluginRef Plugin() const { return plugin_; }

  // Stores the list under the owner's own reference and the id: kept until the owner starts,
  // stored at once after. StoreResourceData's answer (0 while kept).
  KXErr Store(int32_t id, const std::vector<ListResourceEntry>& entries) {
    return StoreBytes(id, EncodeListResource(entries));
  }
  KXErr StoreBytes(int32_t id, std::string bytes) {
    return store_.Store(plugin_, id, std::move(bytes));
  }

  const std::vector<Message>& Messages() const { return messages_; }

 private:
  KXErr OnMessage(const char* caller, const char* selector, KXMessageData* message);
  KXErr StartUp(KXMessageData& message);
  KXErr Read(const ZEKResourceMessage& message);

  // The target as the message gives it.
  using AnyFiller =
      std::function<KXErr(void* target, const std::vector<ListResourceEntry>& entries)>;
  ListResourceOwner(kxhost::Host& host, AnyFiller filler, bool levels, kxhost::PluginConfig config);

  KXPluginRef plugin_ = nullptr;
  AnyFiller filler_;
  bool levels_;
  const ZEKCustomResourceSuite3* resources_ = nullptr;
  ClientResourceStore store_{kDescription, kVersion};
  std::vector<Message> messages_;
};
