#pragma once

#include <zek/zek_types.h>

#include "suites/RefTarget.h"

namespace ZEKSpace {

// The item handle interface behind which both back ends sit.
class ItemRefTarget : public KindRefTarget<HandleKind::Item, ZEKItemRef> {};

}  // namespace ZEKSpace
