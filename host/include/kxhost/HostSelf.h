// The application's pseudo plug-in. The application has no plug-in record of its own: it calls
// the dialog manager's host suites straight from their published tables, entry by index.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include <kx/kx_abi.h>

namespace kxhost {

class Host;

class HostSelf {
 public:
  explicit HostSelf(const Host& host) : host_(&host) {}

  // Entry index of "ZEK Host Suite" v1-6 or "ZEK Mac Host Suite" v1-2, as Proc. Throws
  // std::invalid_argument for any other suite and std::out_of_range when that version is not
  // published now (never registered, forgotten, freed, publisher unloaded) or is shorter.
  template <typename Proc>
  Proc Entry(std::string_view suite, int32_t version, std::size_t index) const {
    return reinterpret_cast<Proc>(Slot(suite, version, index));
  }

 private:
  KXProc Slot(std::string_view suite, int32_t version, std::size_t index) const;

  const Host* host_;
};

}  // namespace kxhost
