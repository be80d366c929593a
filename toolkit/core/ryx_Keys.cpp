/*
 * Turns each row of the key list into a function holding its own static key.
 */
#include "toolkit/core/ryx_Keys.h"

namespace RYX::Keys {

#define RYX_DEFINE_KEY(name, text) \
  const ID& name() {               \
    static const ID key(text);     \
    return key;                    \
  }
RYX_KEYS(RYX_DEFINE_KEY)
#undef RYX_DEFINE_KEY

}  // namespace RYX::Keys
