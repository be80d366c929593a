#pragma once

#include <zek/zek_types.h>

#include "suites/RefTarget.h"

namespace ZEKSpace {

// The dialog handle interface behind which both back ends sit.
class DialogRefTarget : public KindRefTarget<HandleKind::Dialog, ZEKDialogRef> {};

}  // namespace ZEKSpace
