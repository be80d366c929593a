// The dialog manager in-process with a client plug-in beside it that has a resource file of its
// own, so resource scopes and indexed strings meet the context, host procedures and chains they
// use.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <mac/Resources.h>

#include "InProcessHostFixture.h"

class ResourceContextFixture : public InProcessHostFixture {
 protected:
  // A resource file outside the chain, which the chain then leaves as it was.
  static SInt16 NewResourceFile(const std::string& name) {
    const std::vector<SInt16> chain = sim::ResourceChain();
    const SInt16 file = sim::AddResourceFile(name).RefNum();
    EXPECT_TRUE(sim::SetResourceChain(chain));
    return file;
  }
  // The plug-in's own resource file.
  SInt16 FileOf(KXPluginRef owner) { return host().ResourceFile(owner).RefNum(); }

  // The files of the chain, top first, and the current file.
  static std::pair<std::vector<int16_t>, int16_t> Chain() {
    return {kxhost::Host::ResourceChainNow(), CurResFile()};
  }

  // Live port tokens and entered resource scopes the host counts.
  int32_t OpenTokensAndScopes() {
    int32_t open = 0;
    for (const kxhost::Imbalance& imbalance : host().Balance()) {
      if (imbalance.what == "token" || imbalance.what == "enter") open += imbalance.count;
    }
    return open;
  }

  KXPluginRef client() const { return client_; }

  void AddClients(std::vector<KXPluginRef>& clients) override { client_ = AddQuietClient(clients); }

 private:
  KXPluginRef client_ = nullptr;
};
