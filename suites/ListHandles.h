#pragma once

#include <zek/zek_types.h>

#include "handles/EntryRefTarget.h"
#include "handles/ListRefTarget.h"

namespace ZEKSpace {

// The handle object behind a live list or entry handle; 'Parm' for any other handle.
ListRefTarget& ListOf(ZEKListRef list);
EntryRefTarget& EntryOf(ZEKEntryRef entry);

}  // namespace ZEKSpace
