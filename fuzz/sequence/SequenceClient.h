// The client plug-in the sequence calls through: at start-up it acquires every version of every
// suite through its own basic suite, as a plug-in would, and releases them at shutdown; it answers
// the dialog manager's requests for items of its own type through the running sequence.
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <span>
#include <string>

#include <kxhost/ClientPlugin.h>
#include <zek/ZEKCustomItemMessage.h>

#include "ClientHooks.h"
#include "SequenceSlot.h"

class SequenceClient final : public kxhost::ClientPlugin {
 public:
  explicit SequenceClient(std::span<const SequenceSuite* const> suites) : suites_(suites) {}

  std::span<const SequenceSuite* const> Suites() const { return suites_; }
  // Null when the version was not acquired.
  const void* Table(const SequenceVersion& version) const {
    const auto found = tables_.find(&version);
    return found == tables_.end() ? nullptr : found->second;
  }
  template <typename T>
  const T* Table(const char* suite, int32_t version) const {
    for (const SequenceSuite* candidate : suites_) {
      if (std::strcmp(candidate->name, suite) != 0) continue;
      for (const SequenceVersion& entry : candidate->versions) {
        if (entry.version == version) return static_cast<const T*>(Table(entry));
      }
    }
    return nullptr;
  }
  // The first version start-up could not acquire, or empty.
  const std::string& Missing() const { return missing_; }

 protected:
  KXErr OnStartup(KXMessageData&) override {
    for (const SequenceSuite* suite : suites_) {
      for (const SequenceVersion& version : suite->versions) {
        const void* table = Acquire<void>(suite->name, version.version);
        if (table != nullptr) {
          tables_[&version] = table;
        } else if (missing_.empty()) {
          missing_ = std::string(suite->name) + " v" + std::to_string(version.version);
        }
      }
    }
    return 0;
  }
  KXErr OnShutdown(KXMessageData&) override {
    for (const SequenceSuite* suite : suites_) {
      for (const SequenceVersion& version : suite->versions) {
        if (tables_.erase(&version) > 0) Release(suite->name, version.version);
      }
    }
    return 0;
  }
  KXErr OnMessage(const char* caller, const char* selector, KXMessageData* message) override {
    ClientHooks* hooks = ClientHooks::Running();
    if (hooks != nullptr && message != nullptr && IsCustomItemRequest(caller, selector)) {
      hooks->BuildCustomItem(*reinterpret_cast<ZEKCreateCustomItemMessage*>(message));
    }
    return 0;
  }

 private:
  static bool IsCustomItemRequest(const char* caller, const char* selector) {
    return caller != nullptr && selector != nullptr &&
           std::strcmp(caller, ZEK_CUSTOM_ITEM_CALLER) == 0 &&
           std::strcmp(selector, ZEK_CREATE_CUSTOM_ITEM_SELECTOR) == 0;
  }

  std::span<const SequenceSuite* const> suites_;
  std::map<const SequenceVersion*, const void*> tables_;
  std::string missing_;
};
