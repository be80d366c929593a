#include "toolkit/suites/kxryx_IDSuite.h"

#include <cstddef>
#include <memory>
#include <type_traits>

#include "toolkit/core/ryx_ID.h"
#include "toolkit/suites/kxryx_ClientValues.h"
#include "toolkit/suites/kxryx_SuiteEntry.h"
#include "toolkit/suites/kxryx_SuiteHandles.h"

using namespace KXRYX;

namespace {

// An identifier value a plug-in made: an identifier handle as long as it exists. The value comes
// first, so its address, the handle, is the record's.
struct ClientID {
  explicit ClientID(const char* text) : id(text), handle(&id, SuiteHandle::Identifier) {}

  const RYX::ID id;
  const ScopedSuiteHandle handle;
};
static_assert(std::is_standard_layout_v<ClientID> && offsetof(ClientID, id) == 0);

// Only these can be disposed, never the toolkit's own keys.
ClientValues<ClientID> gIDs;

}  // namespace

extern "C" {

KXErr RYXIDSuite_Create(const char* text, const RYXIdentifier** identifier) {
  return Entry([&] {
    const RYXIdentifier*& out = Require(identifier);
    const ClientID& made = gIDs.Adopt(std::make_unique<ClientID>(&Require(text)));
    out = reinterpret_cast<const RYXIdentifier*>(&made.id);
  });
}

KXErr RYXIDSuite_Dispose(const RYXIdentifier* identifier) {
  return Entry([&] {
    if (!gIDs.Delete(identifier)) Refuse(kErrToolkitParameter);
  });
}

}  // extern "C"
